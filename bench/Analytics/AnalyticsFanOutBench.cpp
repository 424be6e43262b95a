// One event with five parameters through AnalyticsController to the attribution, analytics event and
// crash-report providers and their recording clients, against calling the same three providers
// directly (the baseline). Both report nanoseconds and heap allocations per event; the controller's
// share of the direct calls' time shows what its fan-out (its log line and the pass over the list) costs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "Analytics/Adjust/AdjustAnalyticsProvider.h"
#include "Analytics/AnalyticsController.h"
#include "Analytics/Crashlytics/CrashlyticsAnalyticsProvider.h"
#include "Analytics/Firebase/FirebaseAnalyticsProvider.h"
#include "Platform/Adjust/Adjust.h"
#include "Platform/Crashlytics/Crashlytics.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Firebase/FirebaseAnalytics.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/Baseline.h"

namespace {

using namespace Zelvo::Analytics;
namespace AdjustAnalytics = Zelvo::Analytics::Adjust;
namespace FirebaseAnalytics = Zelvo::Analytics::Firebase;
namespace CrashlyticsAnalytics = Zelvo::Analytics::Crashlytics;

// The log is kept, not written anywhere, so that the terminal's speed is not measured.
class DiscardingSink final : public Engine::LogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

class Processor final : public AnalyticsProcessor {
    ZELVO_CLASS(Processor, AnalyticsProcessor, "Bench")

public:
    void AppendPropertiesToInstallEvent(ParameterDictionary&) override {}

protected:
    void CollectAllUserProperties() override {}
    void SubscribeForEvents() override {}
};

// Each remembers itself, so that the direct calls reach the very providers the controller holds.
struct Attribution : AdjustAnalytics::AdjustAnalyticsProvider {
    ZELVO_CLASS(Attribution, AdjustAnalytics::AdjustAnalyticsProvider, "Bench")

public:
    Attribution() { last = this; }
    static inline Attribution* last = nullptr;
};
struct Events : FirebaseAnalytics::FirebaseAnalyticsProvider {
    ZELVO_CLASS(Events, FirebaseAnalytics::FirebaseAnalyticsProvider, "Bench")

public:
    Events() { last = this; }
    static inline Events* last = nullptr;
};
struct CrashReports : CrashlyticsAnalytics::CrashlyticsAnalyticsProvider {
    ZELVO_CLASS(CrashReports, CrashlyticsAnalytics::CrashlyticsAnalyticsProvider, "Bench")

public:
    CrashReports() { last = this; }
    static inline CrashReports* last = nullptr;
};

// The game's start-up, once per process, with the three providers enabled.
AnalyticsController& Controller() {
    static AnalyticsController* controller = [] {
        Engine::EngineLog::SetSink(std::make_shared<DiscardingSink>());
        const auto data = std::filesystem::temp_directory_path() / "zelvo-analytics-bench";
        std::filesystem::create_directories(data);
        Engine::Application::SetDataPath(data.string());
        Engine::Application::SetIsEditor(true);  // no delayed attribution query to schedule

        auto* made = new AnalyticsController();
        made->Init([] { return 3600; });
        made->SetUserId("player-1");
        made->CreateProcessor<Processor>();
        made->SetStoreTaxInPercent(15);
        auto adjust = std::make_shared<AdjustAnalytics::AdjustAnalyticsConfig>();
        adjust->appToken = "app-token";
        adjust->eventTokens = {{"PlayerLevelUp", "tok-level"}};
        made->CreateProvider<Attribution>(adjust);
        made->CreateProvider<Events>(std::make_shared<FirebaseAnalytics::FirebaseAnalyticsConfig>());
        made->CreateProvider<CrashReports>(std::make_shared<CrashlyticsAnalytics::CrashlyticsAnalyticsConfig>());
        return made;
    }();
    return *controller;
}

const ParameterDictionary& Parameters() {
    static const ParameterDictionary parameters{{"PlayerLevel", 12},
                                                {"Gold", std::int64_t{125000}},
                                                {"Accuracy", 0.875},
                                                {"Hero", "Captain Ardent"},
                                                {"Boss", true}};
    return parameters;
}

constexpr const char* kBaseline = "AnalyticsFanOut_DirectToTheThreeProviders";

template <class Send>
void Measure(benchmark::State& state, const char* benchmarkName, Send&& send) {
    const std::string name = "PlayerLevelUp";
    const ParameterDictionary& parameters = Parameters();
    const auto before = Bench::Allocations();
    std::int64_t sent = 0;
    Bench::Timer timer(state, benchmarkName);
    for (auto _ : state) {
        send(name, parameters);
        // The clients keep every call; both runs empty them at the same pace.
        if (++sent % 1024 == 0) {
            ::Adjust::Adjust::Calls().Clear();
            ::Firebase::Analytics::FirebaseAnalytics::Calls().Clear();
            ::Firebase::Crashlytics::Crashlytics::Calls().Clear();
        }
    }
    timer.Stop();
    if (std::string_view(benchmarkName) != kBaseline) Bench::CompareWithBaseline(state, timer, kBaseline);
    state.counters["allocs/event"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
}

void AnalyticsFanOut_DirectToTheThreeProviders(benchmark::State& state) {
    Controller();
    Measure(state, kBaseline, [](const std::string& name, const ParameterDictionary& parameters) {
        Attribution::last->TrackEvent(name, &parameters, true);
        Events::last->TrackEvent(name, &parameters, true);
        CrashReports::last->TrackEvent(name, &parameters, true);
    });
}
BENCHMARK(AnalyticsFanOut_DirectToTheThreeProviders);

void AnalyticsFanOut_ThroughTheController(benchmark::State& state) {
    AnalyticsController& controller = Controller();
    Measure(state, "AnalyticsFanOut_ThroughTheController",
            [&](const std::string& name, const ParameterDictionary& parameters) {
                controller.TrackEvent(name, &parameters, true);
            });
}
BENCHMARK(AnalyticsFanOut_ThroughTheController);

}  // namespace
