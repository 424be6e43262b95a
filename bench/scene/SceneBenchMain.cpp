// Runs the scene benchmarks and compares each against its baseline from the same run. Exits with
// failure when the pool is not at least 10 times cheaper than cloning.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console report, plus the best time per iteration of every benchmark over its repetitions:
// the least disturbed by other work on the machine.
class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const double time = run.GetAdjustedRealTime();
            const auto [entry, added] = perIteration_.emplace(run.run_name.function_name, time);
            if (!added && time < entry->second) entry->second = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // How many times `baseline` takes as long as `measured`; 0 when either did not run.
    double Ratio(const std::string& baseline, const std::string& measured) const {
        const auto b = perIteration_.find(baseline);
        const auto m = perIteration_.find(measured);
        if (b == perIteration_.end() || m == perIteration_.end() || m->second <= 0) return 0;
        return b->second / m->second;
    }

    bool Ran(const std::string& name) const { return perIteration_.count(name) != 0; }

private:
    std::map<std::string, double> perIteration_;
};

constexpr double kPoolMustBeCheaperBy = 10;

}  // namespace

int main(int argc, char** argv) {
    // Repetitions interleaved across benchmarks, so that a measurement and its baseline see the
    // same load on the machine; the command line can override both.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleaving.data()});
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int status = 0;
    if (reporter.Ran("SceneObjectPool_GetAndRelease") && reporter.Ran("Clone_AndDestroy")) {
        const double ratio = reporter.Ratio("Clone_AndDestroy", "SceneObjectPool_GetAndRelease");
        std::printf("Pool fetch and release is %.1f times cheaper than cloning and destroying (needs %.0f)\n", ratio,
                    kPoolMustBeCheaperBy);
        if (ratio < kPoolMustBeCheaperBy) status = 1;
    }
    for (const char* registry : {"ObjectsHolder_RegisterObject", "ObjectsHolder_RegisterObjectWithSubscriber",
                                 "ObjectsHolder_SubscribeForObject"}) {
        if (reporter.Ran(registry) && reporter.Ran("Baseline_MapInsert")) {
            std::printf("%s takes %.2f times as long as a plain map insert\n", registry,
                        1 / reporter.Ratio("Baseline_MapInsert", registry));
        }
    }
    return status;
}
