/*
 * Runs a short scripted session: the engine is set up on a manual clock, the probes and the
 * analytics manager are started, frames are played, and the calls each service client received are
 * printed. Game time moves by a fixed step per frame while the web probes need real time, so the
 * play loop keeps both in view. The log sink, clock and folders are set before the rest uses the
 * engine, and the profile is filled before analytics starts.
 */
#include "SampleGame.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <random>
#include <thread>

#include "Platform/Adjust/Adjust.h"
#include "Platform/Crashlytics/Crashlytics.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "Platform/Engine/Web/WebRequest.h"
#include "Platform/Firebase/FirebaseAnalytics.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Analytics/GameMessages.h"
#include "Scripts/Analytics/GameServices.h"
#include "Tools/Internet/GeoIP.h"
#include "Tools/Internet/InternetConnectionChecker.h"
#include "Tools/Log/Log.h"

namespace Sample {

namespace {

using Zelvo::Tools::Internet::GeoIP;
using Zelvo::Tools::Internet::InternetConnectionChecker;
using Zelvo::Tools::Log::Log;

constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr int kRequestTimeoutSeconds = 5;
constexpr int kGeoAttempts = 3;
// Real time the sample waits at most for the probes once the played seconds are over.
constexpr auto kProbeGrace = std::chrono::seconds(30);

class StdoutLogSink final : public Engine::LogSink {
public:
    void Write(Engine::LogLevel level, std::string_view line) override {
        const char* tag = level == Engine::LogLevel::Error ? "E " : level == Engine::LogLevel::Warning ? "W " : "I ";
        // A string_view need not end in a null character, so its length goes in as the precision,
        // which printf takes as an int.
        std::printf("%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
};

// A player id that stays the same from run to run of one data folder.
std::string PlayerId() {
    constexpr const char* kKey = "SamplePlayerId";
    if (Engine::PlayerPrefs::HasKey(kKey)) return Engine::PlayerPrefs::GetString(kKey);
    std::random_device device;
    // Eight hex digits from each of the two draws, and the terminating null.
    char id[17];
    std::snprintf(id, sizeof id, "%08x%08x", device(), device());
    Engine::PlayerPrefs::SetString(kKey, id);
    return id;
}

Store::Product ShieldPack() {
    Store::Product product;
    product.definition.id = "com.zelvogames.laststand.shield_pack";
    product.metadata.localizedPrice = Store::Decimal::Parse("4.99");
    product.metadata.isoCurrencyCode = "EUR";
    product.transactionId = "GPA.3321-7781-0042-55190";
    // JSON nested three deep: Payload is a text holding an object, whose json member is again a
    // text, hence the growing runs of backslashes that the raw string keeps as written. The
    // transaction id appears in it twice and has to match the one set above.
    product.receipt =
        R"({"Store":"GooglePlay","TransactionID":"GPA.3321-7781-0042-55190","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.3321-7781-0042-55190\\\",\\\"productId\\\":\\\"shield_pack\\\"}\",\"signature\":\"c2lnbmF0dXJl\"}"})";
    return product;
}

void PrintCalls(const char* client, const Sdk::CallRecorder& recorder) {
    std::printf("\n%s received %zu calls:\n", client, recorder.Calls().size());
    for (const std::string& line : recorder.Lines()) std::printf("  %s\n", line.c_str());
}

// The two probes report differently: one through a flag that its event sets, the other through its
// status. Any status but Pending counts as done, whatever the outcome.
bool ProbesDone(bool geoDone) {
    return geoDone && InternetConnectionChecker::ConnectionStatus() != InternetConnectionChecker::Status::Pending;
}

// What the game does while it is played, at its moment of game time.
struct TimedGameEvent {
    double at;  // seconds of game time played
    void (*happen)();
};

// Must stay sorted by time. Play walks the table with one pointer and stops at the first entry not
// yet due, so an entry placed behind a later one would happen late.
constexpr TimedGameEvent kGameEvents[] = {
    {1.0,
     [] {
         // The profile changes before the message goes out, so a subscriber that reads it finds
         // the quest already gone. The level-up below keeps the same order.
         Zelvo::Game::GameServices::Profile().RemoveActiveQuest("Hold the relay");
         Zelvo::Game::GameServices::Bus().Publish(Zelvo::Game::QuestCompletedMessage{"Hold the relay"});
     }},
    {1.5,
     [] {
         ::Adjust::AdjustAttribution attribution;
         attribution.adid = "a1d2c3b4";
         attribution.network = "Organic";
         attribution.campaign = "winter_launch";
         ::Adjust::Adjust::ReportAttribution(attribution);
     }},
    {2.0,
     [] {
         Zelvo::Game::GameServices::Profile().SetLevel(4);
         Zelvo::Game::GameServices::Bus().Publish(Zelvo::Game::PlayerLevelUpMessage{4});
     }},
    {3.0,
     [] {
         Zelvo::Game::GameServices::Bus().Publish(Zelvo::Game::PurchaseCompletedMessage{ShieldPack(), true});
     }},
};

// The engine as the game starts it: log to stdout, a manual clock, the data and resources folders,
// the install source, and the probes' address when one is given.
bool SetUpEngine(const SampleOptions& options, const std::shared_ptr<Engine::ManualClock>& clock) {
    std::error_code error;
    // The error_code overload reports a failure instead of throwing, so a bad folder ends in a
    // message and exit code 1. A folder that already exists is not an error.
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        std::fprintf(stderr, "cannot use the data folder %s: %s\n", options.dataFolder.c_str(),
                     error.message().c_str());
        return false;
    }
    Engine::EngineLog::SetSink(std::make_shared<StdoutLogSink>());
    Engine::Runtime::Get().SetClock(clock);
    Engine::Application::SetDataPath(options.dataFolder);
    Engine::Resources::SetFolder(options.resourcesFolder);
    Engine::Application::SetInstallerName("com.android.vending");
    Engine::Application::SetInstallMode(Engine::InstallMode::Store);
    // Without an address neither setting is touched, and the probes keep their own targets.
    if (options.probeAddress) {
        Engine::Application::SetSetting(std::string(GeoIP::GeoPluginUrlSetting), *options.probeAddress);
        Engine::Application::SetSetting(std::string(InternetConnectionChecker::PingIpSetting), *options.probeAddress);
    }
    return true;
}

// Plays frames until the played seconds are over and both probes have completed (or the grace has
// run out), with each timed game event at its moment.
void Play(const SampleOptions& options, Engine::ManualClock& clock, const bool& geoDone) {
    // Measured in real time from the start of play: with 4 seconds asked for, the probes are given
    // up after 34 real seconds.
    const auto graceEnd =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds) + kProbeGrace;
    const TimedGameEvent* next = std::begin(kGameEvents);
    double played = 0;
    while (played < options.seconds || !ProbesDone(geoDone)) {
        // The deadline counts only once the game time has been played, so a slow machine still
        // plays all of it.
        if (played >= options.seconds && std::chrono::steady_clock::now() > graceEnd) {
            Log::Warning("Sample", "The connectivity probes did not finish in time");
            break;
        }
        // The clock moves first, so that the frame runs at the new time; timed events follow after
        // the frame.
        clock.Advance(kFrameSeconds);
        played += kFrameSeconds;
        Zelvo::Game::GameServices::Profile().AddGameTime(static_cast<float>(kFrameSeconds));
        Engine::Runtime::Get().RunFrame();
        // Catches up with all events that are due, several in one frame if need be. An event at
        // 1.0 comes at about the 30th frame. With 2 seconds asked for and both probes done by
        // then, the purchase at 3.0 never happens.
        for (; next != std::end(kGameEvents) && played >= next->at; ++next) next->happen();
        // Web requests complete on their own thread; give them real time only while one runs.
        if (Engine::WebRequest::RunningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void Report() {
    PrintCalls("Adjust", ::Adjust::Adjust::Calls());
    PrintCalls("Firebase app", ::Firebase::FirebaseApp::Calls());
    PrintCalls("Firebase Analytics", ::Firebase::Analytics::FirebaseAnalytics::Calls());
    PrintCalls("Crashlytics", ::Firebase::Crashlytics::Crashlytics::Calls());
}

}  // namespace

int RunSampleGame(const SampleOptions& options) {
    auto clock = std::make_shared<Engine::ManualClock>();
    if (!SetUpEngine(options, clock)) return 1;

    Log::Info("Sample", "Data folder " + options.dataFolder);
    auto& profile = Zelvo::Game::GameServices::Profile();
    profile.SetLevel(3);
    profile.AddActiveQuest("Hold the relay");
    profile.AddActiveQuest("Find the lost squad");

    bool geoDone = false;
    // Subscribed before Init, so that an early result is not missed. Play reads the same flag by
    // reference and keeps running frames until it is set.
    GeoIP::CountryCodeGotEvent().Subscribe([&geoDone](const std::string& country, const std::string& region) {
        Log::Info("Sample", "Country \"" + country + "\", region \"" + region + "\"");
        geoDone = true;
    });
    GeoIP::Init(kRequestTimeoutSeconds, kGeoAttempts);

    Zelvo::Game::AnalyticsManager analytics;
    analytics.Start(PlayerId());

    InternetConnectionChecker::OnConnectionCheckedEvent().Subscribe(
        [](bool connected) { Log::Info("Sample", connected ? "Internet reachable" : "Internet not reachable"); });
    InternetConnectionChecker::Init(kRequestTimeoutSeconds);
    InternetConnectionChecker::CheckInternet();

    Play(options, *clock, geoDone);

    Log::Info("Sample", "Quitting after " + std::to_string(Engine::Time::FrameCount()) + " frames");
    Engine::Application::Quit();
    // One more frame lets work still waiting in the main-thread queue run, so that the calls it
    // makes are in the report.
    Engine::Runtime::Get().RunFrame();
    Report();
    // Closed after the last frame, so that code run in it can still use the preferences.
    Engine::PlayerPrefs::Close();
    return 0;
}

}  // namespace Sample
