// A first day with the toolkit, in a project of its own: three seconds of frames on the manual
// clock with a component, a routine, the pool, the object registry, the time formatter, a
// configuration asset and one analytics event. Exits non-zero when something is not as printed.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/AnalyticsController.h"
#include "Analytics/AnalyticsProcessor.h"
#include "Analytics/Firebase/FirebaseAnalyticsConfig.h"
#include "Analytics/Firebase/FirebaseAnalyticsProvider.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Reflection/SerializedField.h"
#include "Platform/Firebase/FirebaseAnalytics.h"
#include "Tools/ObjectsHolder/ObjectId.h"
#include "Tools/ObjectsHolder/ObjectsHolder.h"
#include "Tools/Pool/SceneObjectPool.h"
#include "Tools/Routines/Routines.h"
#include "Tools/Singleton/ConfigSingleton.h"
#include "Tools/Time/TimeFormatter.h"

using namespace Zelvo;

// Every class the engine makes, loads or names by its type declares its class information.
class Spinner final : public Engine::ScriptComponent {
    ZELVO_CLASS(Spinner, Engine::ScriptComponent, "")

public:
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

// A configuration asset: Resources/Tuning.json fills the fields it describes.
class Tuning final : public Tools::Singleton::ConfigSingleton<Tuning> {
    ZELVO_CLASS(Tuning, Tools::Singleton::ConfigSingleton<Tuning>, "")

public:
    static void DescribeClass(Engine::ClassBuilder<Tuning>& b) {
        b.Field("waveSeconds", &Tuning::waveSeconds, Engine::Access::Public)
            .Field("enemiesPerWave", &Tuning::enemiesPerWave, Engine::Access::Public);
    }
    float waveSeconds = 1;
    std::int32_t enemiesPerWave = 1;
};

// The game's analytics processor; this one adds nothing of its own.
class OwnProcessor final : public Analytics::AnalyticsProcessor {
    ZELVO_CLASS(OwnProcessor, Analytics::AnalyticsProcessor, "")

public:
    void AppendPropertiesToInstallEvent(Analytics::ParameterDictionary&) override {}

protected:
    void CollectAllUserProperties() override {}
    void SubscribeForEvents() override {}
};

namespace {
int failures = 0;
void Expect(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok:  " : "FAIL:", what.c_str());
    if (!ok) ++failures;
}
}  // namespace

int main(int argc, char** argv) {
    // The preferences (install flags among them) go to a folder of this game's own; the default
    // folder is shared by every program on the machine.
    Engine::Application::SetDataPath(argc > 1 ? argv[1] : "own-game-data");
    Engine::Application::SetInstallerName("com.android.vending");
    Engine::Resources::SetFolder(OWN_GAME_RESOURCES);
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::Get().SetClock(clock);

    const auto tuning = Tuning::Instance();
    if (!tuning) return 1;  // the log names the file it looked for

    const auto hero = Engine::SceneObject::Create("Hero");
    const auto spinner = hero->AddComponent<Spinner>();

    int repeats = 0;
    Tools::Routines::Routines::RepeatEverySeconds(0.25f, [&] { ++repeats; });

    // Fields that a scene would fill are set while the object is inactive, before its OnCreated.
    const auto enemyTemplate = Engine::SceneObject::Create("Enemy");
    const auto pools = Engine::SceneObject::Create("Enemies");
    pools->SetActive(false);
    const auto pool = pools->AddComponent<Tools::Pool::SceneObjectPool>();
    Engine::SetSerializedField(*pool, "objectTemplate", enemyTemplate);
    Engine::SetSerializedField(*pool, "initialCount", tuning->enemiesPerWave);
    pools->SetActive(true);

    std::shared_ptr<Tools::ObjectsHolder::ObjectId> boss;
    Tools::ObjectsHolder::ObjectsHolder::SubscribeForObject("Boss", [&](const auto& id) { boss = id; });
    const auto bossObject = Engine::SceneObject::Create("Boss");
    bossObject->SetActive(false);
    Engine::SetSerializedField(*bossObject->AddComponent<Tools::ObjectsHolder::ObjectId>(), "objectId",
                               std::string("Boss"));
    bossObject->SetActive(true);  // registers the id; the subscriber hears of it

    Analytics::AnalyticsController analytics;
    analytics.Init([] { return static_cast<std::int32_t>(Engine::Time::GetTime()); });
    analytics.CreateProcessor<OwnProcessor>();
    if (auto config = Analytics::Firebase::FirebaseAnalyticsConfig::Instance(); config && config->isEnabled) {
        analytics.CreateProvider<Analytics::Firebase::FirebaseAnalyticsProvider>(config);
    }

    // One wave of the pool's enemies, as long as the tuning says, at 30 frames a second.
    std::vector<std::shared_ptr<Engine::SceneObject>> wave;
    for (int i = 0; i < tuning->enemiesPerWave; ++i) wave.push_back(pool->GetObject());
    const int frames = static_cast<int>(tuning->waveSeconds * 30);
    for (int frame = 0; frame < frames; ++frame) {
        clock->Advance(1.0 / 30);
        Engine::Runtime::Get().RunFrame();
    }
    for (const auto& enemy : wave) pool->ReleaseObject(enemy);

    const Analytics::ParameterDictionary cleared{{"Enemies", tuning->enemiesPerWave}};
    analytics.TrackEvent("WaveCleared", &cleared, /*isImportant=*/true);

    const auto played =
        std::chrono::duration_cast<Tools::Time::TimeSpan>(std::chrono::duration<double>(Engine::Time::GetTime()));
    Expect(spinner->frames == frames, "the component ran " + std::to_string(spinner->frames) + " frames");
    Expect(repeats == 11, "the quarter-second repeat ran " + std::to_string(repeats) + " times");
    Expect(pool->GetObject() == wave.front(), "the pool hands out the enemy that waited longest");
    Expect(boss && boss->GetSceneObjectPtr() == bossObject, "the registry found the boss");
    Expect(Tools::Time::TimeFormatter::FormatLongTime(played) == "3s",
           "the formatter reads the game time as " + Tools::Time::TimeFormatter::FormatLongTime(played));
    const auto calls = ::Firebase::Analytics::FirebaseAnalytics::Calls().Lines();
    Expect(!calls.empty() && calls.back() == R"(LogEvent(name="WaveCleared", Enemies=4, GameTime=3))",
           "the analytics client received " + (calls.empty() ? std::string("nothing") : calls.back()));
    return failures == 0 ? 0 : 1;
}
