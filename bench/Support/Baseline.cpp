/*
 * Times benchmark loops with a steady clock and keeps one best result per name in a table shared
 * by the whole process. A timer's span starts at construction, pauses are summed up and
 * subtracted, and Stop files the result, which later comparisons look up by name. A comparison
 * therefore needs a stopped timer and a baseline that was filed before; lacking either, it sets no
 * counter.
 */
#include "bench/Support/Baseline.h"

#include <cstdio>
#include <map>
#include <utility>

namespace Bench {
namespace {

struct Best {
    benchmark::IterationCount iterations = 0;
    double secondsPerIteration = 0;
};

std::map<std::string, Best>& Remembered() {
    static auto* remembered = new std::map<std::string, Best>();  // lives for the run
    return *remembered;
}

}  // namespace

Timer::Timer(benchmark::State& state, std::string name)
    : state_(state), name_(std::move(name)), started_(Clock::now()) {}

void Timer::Pause() {
    state_.PauseTiming();
    pausedAt_ = Clock::now();
}

void Timer::Resume() {
    paused_ += Clock::now() - pausedAt_;
    state_.ResumeTiming();
}

double Timer::Stop() {
    const auto iterations = state_.iterations();
    // Without iterations there is nothing to divide by, and the table is left alone.
    if (iterations <= 0) return 0;
    const std::chrono::duration<double> elapsed = Clock::now() - started_ - paused_;
    secondsPerIteration_ = elapsed.count() / static_cast<double>(iterations);
    Best& best = Remembered()[name_];
    // After 1 iteration at 900 ns, a run of 1,000 at 50 ns replaces it; another 1,000 at 48 ns
    // does too, but one at 52 ns does not.
    if (iterations > best.iterations ||
        (iterations == best.iterations && secondsPerIteration_ < best.secondsPerIteration)) {
        best = {iterations, secondsPerIteration_};
    }
    return secondsPerIteration_;
}

double SecondsPerIteration(const std::string& name) {
    const auto found = Remembered().find(name);
    return found == Remembered().end() ? 0 : found->second.secondsPerIteration;
}

void CompareWithBaseline(benchmark::State& state, const Timer& timer, const std::string& baseline,
                         double limitPercent) {
    const double base = SecondsPerIteration(baseline);
    if (base <= 0 || timer.SecondsPerIteration() <= 0) return;
    const double percent = 100 * timer.SecondsPerIteration() / base;
    state.counters["% of " + baseline] = percent;
    // A label, not an error: an error would also end Google Benchmark's search for the iteration count.
    if (limitPercent > 0 && percent > limitPercent) {
        char label[64];
        std::snprintf(label, sizeof label, "above the limit of %.0f %%", limitPercent);
        state.SetLabel(label);
    }
}

}  // namespace Bench
