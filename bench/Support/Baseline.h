#pragma once

// Every benchmark program reports its comparisons the same way: a run compared with a baseline
// gets the counter "% of <baseline>", the share of one baseline iteration's time that one of its own
// iterations takes. Both are timed here around their loops, paused spans left out as Google
// Benchmark leaves them out, since a benchmark cannot read Google Benchmark's own timer. The baseline
// must have run earlier in the same process.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

namespace Bench {

class Timer {
public:
    // Right before the loop; `name` is what the comparisons call this benchmark.
    Timer(benchmark::State& state, std::string name);

    // In place of state.PauseTiming() and state.ResumeTiming().
    void Pause();
    void Resume();

    // Right after the loop. Returns this run's seconds per iteration and remembers them under the
    // name (the best of the runs with the most iterations, so that warm-up runs do not count).
    double Stop();
    double SecondsPerIteration() const { return secondsPerIteration_; }

private:
    using Clock = std::chrono::steady_clock;
    benchmark::State& state_;
    std::string name_;
    Clock::time_point started_;
    Clock::time_point pausedAt_;
    Clock::duration paused_{};
    double secondsPerIteration_ = 0;
};

// The remembered seconds per iteration of the named benchmark; 0 when it has not run.
double SecondsPerIteration(const std::string& name);

// Sets "% of <baseline>" on a run whose timer has stopped. With a limit, a share above it labels
// the run "above the limit of N %".
void CompareWithBaseline(benchmark::State& state, const Timer& timer, const std::string& baseline,
                         double limitPercent = 0);

}  // namespace Bench
