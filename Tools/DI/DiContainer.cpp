/*
 * Holds the container's shared map and its error text outside the header's templates.
 */
#include "Tools/DI/DiContainer.h"

namespace Zelvo::Tools::DI {

DiContainer::InstanceMap& DiContainer::Instances() {
    // Created on first use and not deleted, so bindings remain reachable even during static
    // destruction.
    static auto* instances = new InstanceMap();  // lives for the process
    return *instances;
}

std::string DiContainer::NoInstanceMessage(const std::string& typeName) {
    return "[" + StaticClass().simpleName + "] No instance with type " + typeName + "!";
}

}  // namespace Zelvo::Tools::DI
