#pragma once

#include <memory>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tools/Log/Log.h"

namespace Zelvo::Tools::Singleton {

// A configuration asset loaded on first use from `<Engine::Resources::Folder()>/<simple class
// name>.json` (the folder is "Resources" under the working folder unless Resources::SetFolder names
// another; the class MyGameConfig reads Resources/MyGameConfig.json). A missing asset is reported at
// every access, followed by a line naming the file it looked for, and tried again at the next.
template <class T>
class ConfigSingleton : public Engine::DataAsset {
    ZELVO_CLASS(ConfigSingleton, Engine::DataAsset, "Zelvo::Tools::Singleton")

public:
    static std::shared_ptr<T> Instance() {
        Engine::RequireOwnClass<T>();
        if (Engine::IsNull(instance_)) {
            instance_ = Engine::Resources::Load<T>(T::StaticClass().simpleName);
            if (Engine::IsNull(instance_)) {
                // The system's line stays exactly as it is; where it looked follows on a line of its own.
                const auto file = Engine::Resources::FileOf(T::StaticClass().simpleName);
                Log::Log::Error(T::StaticClass(), "A required asset is missing in the Resources folder");
                Log::Log::Info(T::StaticClass(), "Looked for " + file.string());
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
