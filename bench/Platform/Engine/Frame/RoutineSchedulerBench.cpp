// Frames of the engine with many routines: waiting ones must cost nothing, due ones little each.
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Engine/Frame/Clock.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Tools/Routines/Routines.h"
#include "bench/Support/AllocationCounter.h"

namespace {

using Zelvo::Tools::Routines::Routines;
// Shared by the waiting, due and plain-loop runs, so that their figures can be set side by side.
constexpr int kRoutines = 100000;

// A manual clock and the Routines host, so that frames differ only in their routines.
class Frames {
public:
    Frames() : clock_(std::make_shared<Engine::ManualClock>()) {
        Engine::Runtime::Get().SetClock(clock_);
        // Called only for its effect: the first use of the host happens here, before MeasureFrames
        // starts counting allocations.
        Routines::Instance();
    }
    // The runtime outlives this object. Routines left running would burden the frames of the next
    // benchmark and, in the due case, call back into a counter that no longer exists.
    ~Frames() {
        for (const auto& handle : handles) Routines::Stop(handle);
    }
    void Run(double seconds) {
        clock_->Advance(seconds);
        Engine::Runtime::Get().RunFrame();
    }

    // Filled by the benchmarks; the destructor stops only the routines whose handles are in here.
    std::vector<Engine::RoutineHandle> handles;

private:
    std::shared_ptr<Engine::ManualClock> clock_;
};

template <class Frame>
void MeasureFrames(benchmark::State& state, Frame&& frame) {
    // Read after the caller has started its routines, so that only allocations from the frames
    // onward are counted.
    const auto before = Bench::Allocations();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
}

// The cost of a frame without routines from here; the waiting run uses the same step, so the
// difference between the two is what waiting costs.
void RoutineScheduler_EmptyFrame(benchmark::State& state) {
    Frames frames;
    MeasureFrames(state, [&] { frames.Run(1.0 / 60); });
}
BENCHMARK(RoutineScheduler_EmptyFrame);

void RoutineScheduler_FrameWith100kRoutinesWaitingOnGameTime(benchmark::State& state) {
    Frames frames;
    // At 1/60 s a frame, 1e6 s takes 60 million frames to pass, so the routines stay waiting in
    // any run shorter than that and their null callback is not due.
    for (int i = 0; i < kRoutines; ++i) frames.handles.push_back(Routines::WaitForSeconds(1e6f, nullptr));
    MeasureFrames(state, [&] { frames.Run(1.0 / 60); });
}
BENCHMARK(RoutineScheduler_FrameWith100kRoutinesWaitingOnGameTime);

// Every routine is a repeat of one second and every frame is a second long, so all of them run.
void RoutineScheduler_FrameWith100kRoutinesDue(benchmark::State& state) {
    Frames frames;
    int calls = 0;
    const Routines::Callback callback = [&calls] { ++calls; };
    for (int i = 0; i < kRoutines; ++i) frames.handles.push_back(Routines::RepeatEverySeconds(1, callback));
    MeasureFrames(state, [&] { frames.Run(1.0); });
    state.SetItemsProcessed(state.iterations() * kRoutines);
    // kIsRate divides the number of calls by the run's time and kInvert turns that into seconds
    // per call. Ten frames of 100,000 routines in 20 ms are 50 million calls a second, inverted
    // 2e-8 s, which is printed as 20n.
    state.counters["ns/routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRoutines,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(RoutineScheduler_FrameWith100kRoutinesDue)->Unit(benchmark::kMillisecond);

// For scale: the same callback called 100,000 times through std::function.
void RoutineScheduler_Loop100kStdFunctionCalls(benchmark::State& state) {
    int calls = 0;
    std::vector<std::function<void()>> callbacks(kRoutines, [&calls] { ++calls; });
    for (auto _ : state) {
        for (const auto& callback : callbacks) callback();
        // Keeps the counter's increments from being merged across passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRoutines);
    state.counters["ns/routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRoutines,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(RoutineScheduler_Loop100kStdFunctionCalls)->Unit(benchmark::kMillisecond);

}  // namespace
