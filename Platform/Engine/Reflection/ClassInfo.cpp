/*
 * Walks the base pointers of class descriptors to test ancestry and to gather fields. The lists
 * returned point into the descriptors' own field vectors, so adding a field to a descriptor can
 * invalidate them.
 */
#include "Platform/Engine/Reflection/ClassInfo.h"

namespace Engine {

bool ClassInfo::IsSubclassOf(const ClassInfo& other) const {
    for (const ClassInfo* current = base; current != nullptr; current = current->base) {
        // Classes are told apart by the address of their descriptor, not by name.
        if (current == &other) return true;
    }
    return false;
}

std::vector<const FieldInfo*> ClassInfo::InstanceFields() const {
    std::vector<const FieldInfo*> result;
    for (const FieldInfo& field : fields) result.push_back(&field);
    for (const ClassInfo* current = base; current != nullptr; current = current->base) {
        for (const FieldInfo& field : current->fields) {
            if (field.access != Access::Private) result.push_back(&field);
        }
    }
    return result;
}

std::vector<const FieldInfo*> ClassInfo::SerializedFields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* current = this; current != nullptr; current = current->base) chain.push_back(current);
    std::vector<const FieldInfo*> result;
    // The chain runs from this class to its root, so reading it backwards gives, for C derived
    // from B derived from A, the fields of A, B, then C.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& field : (*it)->fields) {
            if (field.IsSerialized()) result.push_back(&field);
        }
    }
    return result;
}

}  // namespace Engine
