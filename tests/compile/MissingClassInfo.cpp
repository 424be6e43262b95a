// Every call that takes a class by its type, each with a class of its own. Compiled with
// ZELVO_FORGET=n, the class of call n leaves out its ZELVO_CLASS line and only inherits its base's
// class information; the build must then stop with the message that says what to write. With
// ZELVO_FORGET=0 everything compiles, so a refusal is the call's own and not a broken file.
#include <memory>
#include <string>

#include "Analytics/AnalyticsController.h"
#include "Analytics/AnalyticsProcessor.h"
#include "Analytics/Firebase/FirebaseAnalyticsConfig.h"
#include "Analytics/Firebase/FirebaseAnalyticsProvider.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Tools/DI/DiContainer.h"
#include "Tools/Log/Log.h"
#include "Tools/Singleton/ConfigSingleton.h"
#include "Tools/Singleton/PersistentComponentSingleton.h"
#include "Tools/Singleton/Singleton.h"

#ifndef ZELVO_FORGET
#define ZELVO_FORGET 0
#endif

namespace Check {

class Added : public Engine::ScriptComponent {
#if ZELVO_FORGET != 1
    ZELVO_CLASS(Added, Engine::ScriptComponent, "Check")
#endif
public:
    int value = 12345;
};

class Found : public Engine::ScriptComponent {
#if ZELVO_FORGET != 2
    ZELVO_CLASS(Found, Engine::ScriptComponent, "Check")
#endif
};

class Table : public Engine::DataAsset {
#if ZELVO_FORGET != 3
    ZELVO_CLASS(Table, Engine::DataAsset, "Check")
#endif
};

class Settings : public Zelvo::Tools::Singleton::ConfigSingleton<Settings> {
#if ZELVO_FORGET != 4
    ZELVO_CLASS(Settings, Zelvo::Tools::Singleton::ConfigSingleton<Settings>, "Check")
#endif
};

class Service : public Zelvo::Tools::Singleton::PersistentComponentSingleton<Service> {
#if ZELVO_FORGET != 5
    ZELVO_CLASS(Service, Zelvo::Tools::Singleton::PersistentComponentSingleton<Service>, "Check")
#endif
};

class Registry : public Zelvo::Tools::Singleton::Singleton<Registry> {
#if ZELVO_FORGET != 6
    ZELVO_CLASS(Registry, Zelvo::Tools::Singleton::Singleton<Registry>, "Check")
#endif
public:
    Registry() = default;
};

class Bound : public Engine::DataAsset {
#if ZELVO_FORGET != 7
    ZELVO_CLASS(Bound, Engine::DataAsset, "Check")
#endif
};

class Described : public Engine::ScriptComponent {
#if ZELVO_FORGET != 8
    ZELVO_CLASS(Described, Engine::ScriptComponent, "Check")
#endif
};

class Provider : public Zelvo::Analytics::Firebase::FirebaseAnalyticsProvider {
#if ZELVO_FORGET != 9
    ZELVO_CLASS(Provider, Zelvo::Analytics::Firebase::FirebaseAnalyticsProvider, "Check")
#endif
};

class Processor : public Zelvo::Analytics::AnalyticsProcessor {
#if ZELVO_FORGET != 10
    ZELVO_CLASS(Processor, Zelvo::Analytics::AnalyticsProcessor, "Check")
#endif
public:
    void AppendPropertiesToInstallEvent(Zelvo::Analytics::ParameterDictionary&) override {}

protected:
    void CollectAllUserProperties() override {}
    void SubscribeForEvents() override {}
};

// Never run: the file only has to compile, or not.
[[maybe_unused]] void Calls(Zelvo::Analytics::AnalyticsController& controller) {
    const auto object = Engine::SceneObject::Create();
    object->AddComponent<Added>();
    object->GetComponent<Found>();
    Engine::Resources::Load<Table>("Table");
    Settings::Instance();
    Service::Instance();
    Registry::Instance();
    Zelvo::Tools::DI::DiContainer::BindInstance(std::make_shared<Bound>());
    Zelvo::Tools::Log::Log::RegisterSenderDescriber<Described>([](const Described&) { return std::string(); });
    controller.CreateProvider<Provider>(std::make_shared<Zelvo::Analytics::Firebase::FirebaseAnalyticsConfig>());
    controller.CreateProcessor<Processor>();
}

}  // namespace Check
