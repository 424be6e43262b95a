#include "SampleGame.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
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
        std::printf("%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
};

// A player id that stays the same from run to run of one data folder.
std::string PlayerId() {
    constexpr const char* kKey = "SamplePlayerId";
    if (Engine::PlayerPrefs::HasKey(kKey)) return Engine::PlayerPrefs::GetString(kKey);
    std::random_device device;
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
    product.receipt =
        R"({"Store":"GooglePlay","TransactionID":"GPA.3321-7781-0042-55190","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.3321-7781-0042-55190\\\",\\\"productId\\\":\\\"shield_pack\\\"}\",\"signature\":\"c2lnbmF0dXJl\"}"})";
    return product;
}

void PrintCalls(const char* client, const Sdk::CallRecorder& recorder) {
    std::printf("\n%s received %zu calls:\n", client, recorder.Calls().size());
    for (const std::string& line : recorder.Lines()) std::printf("  %s\n", line.c_str());
}

bool ProbesDone(bool geoDone) {
    return geoDone && InternetConnectionChecker::ConnectionStatus() != InternetConnectionChecker::Status::Pending;
}

}  // namespace

int RunSampleGame(const SampleOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        std::fprintf(stderr, "cannot use the data folder %s: %s\n", options.dataFolder.c_str(),
                     error.message().c_str());
        return 1;
    }

    Engine::EngineLog::SetSink(std::make_shared<StdoutLogSink>());
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime& engine = Engine::Runtime::Get();
    engine.SetClock(clock);
    Engine::Application::SetDataPath(options.dataFolder);
    Engine::Resources::SetFolder(options.resourcesFolder);
    Engine::Application::SetInstallerName("com.android.vending");
    Engine::Application::SetInstallMode(Engine::InstallMode::Store);
    if (options.probeAddress) {
        Engine::Application::SetSetting(std::string(GeoIP::GeoPluginUrlSetting), *options.probeAddress);
        Engine::Application::SetSetting(std::string(InternetConnectionChecker::PingIpSetting), *options.probeAddress);
    }

    Log::Info("Sample", "Data folder " + options.dataFolder);
    auto& profile = Zelvo::Game::GameServices::Profile();
    profile.SetLevel(3);
    profile.AddActiveQuest("Hold the relay");
    profile.AddActiveQuest("Find the lost squad");

    bool geoDone = false;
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

    auto& bus = Zelvo::Game::GameServices::Bus();
    bool questDone = false, levelDone = false, attributionDone = false, purchaseDone = false;
    const auto graceEnd =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds) + kProbeGrace;
    double played = 0;
    while (played < options.seconds || !ProbesDone(geoDone)) {
        if (played >= options.seconds && std::chrono::steady_clock::now() > graceEnd) {
            Log::Warning("Sample", "The connectivity probes did not finish in time");
            break;
        }
        clock->Advance(kFrameSeconds);
        played += kFrameSeconds;
        profile.AddGameTime(static_cast<float>(kFrameSeconds));
        engine.RunFrame();

        if (!questDone && played >= 1.0) {
            questDone = true;
            profile.RemoveActiveQuest("Hold the relay");
            bus.Publish(Zelvo::Game::QuestCompletedMessage{"Hold the relay"});
        }
        if (!attributionDone && played >= 1.5) {
            attributionDone = true;
            ::Adjust::AdjustAttribution attribution;
            attribution.adid = "a1d2c3b4";
            attribution.network = "Organic";
            attribution.campaign = "winter_launch";
            ::Adjust::Adjust::ReportAttribution(attribution);
        }
        if (!levelDone && played >= 2.0) {
            levelDone = true;
            profile.SetLevel(4);
            bus.Publish(Zelvo::Game::PlayerLevelUpMessage{4});
        }
        if (!purchaseDone && played >= 3.0) {
            purchaseDone = true;
            bus.Publish(Zelvo::Game::PurchaseCompletedMessage{ShieldPack(), true});
        }
        // Web requests complete on their own thread; give them real time only while one runs.
        if (Engine::WebRequest::RunningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    Log::Info("Sample", "Quitting after " + std::to_string(Engine::Time::FrameCount()) + " frames");
    Engine::Application::Quit();
    engine.RunFrame();

    PrintCalls("Adjust", ::Adjust::Adjust::Calls());
    PrintCalls("Firebase app", ::Firebase::FirebaseApp::Calls());
    PrintCalls("Firebase Analytics", ::Firebase::Analytics::FirebaseAnalytics::Calls());
    PrintCalls("Crashlytics", ::Firebase::Crashlytics::Crashlytics::Calls());
    Engine::PlayerPrefs::Close();
    return 0;
}

}  // namespace Sample
