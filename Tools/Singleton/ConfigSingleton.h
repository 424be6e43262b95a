#pragma once

#include <memory>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tools/Log/Log.h"

namespace Zelvo::Tools::Singleton {

// A configuration asset loaded from the resources folder, under the simple name of its class, on
// first use. A missing asset is reported at every access and tried again at the next.
template <class T>
class ConfigSingleton : public Engine::DataAsset {
    ZELVO_CLASS(ConfigSingleton, Engine::DataAsset, "Zelvo::Tools::Singleton")

public:
    static std::shared_ptr<T> Instance() {
        Engine::RequireOwnClass<T>();
        if (Engine::IsNull(instance_)) {
            instance_ = Engine::Resources::Load<T>(T::StaticClass().simpleName);
            if (Engine::IsNull(instance_)) {
                Log::Log::Error(T::StaticClass(), "A required asset is missing in the Resources folder");
            }
        }
        return instance_;
    }

protected:
    ConfigSingleton() = default;

private:
    static inline std::shared_ptr<T> instance_;
};

}  // namespace Zelvo::Tools::Singleton
