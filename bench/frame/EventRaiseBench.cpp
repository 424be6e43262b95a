// Raising an event with four subscribers, against a plain loop over std::function and against
// boost::signals2 and sigc++ with the same four slots. Each reports its heap allocations per raise.
#include <array>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>
#include <boost/signals2/signal.hpp>

#include "Platform/Engine/Core/Event.h"
#include "bench/frame/AllocationCounter.h"

namespace {

// Each benchmark connects one slot per receiver to its dispatcher, then passes a raising lambda to
// the shared Measure, so setup stays out of both the timing and the allocation count. The
// receivers are declared before the dispatcher and so outlive it, which matters because the slots
// only point at them. The sigc::trackable base serves the sigc++ case, where mem_fun ties a slot
// to its receiver's lifetime.
struct Receiver : sigc::trackable {
    int hits = 0;
    void Hit() { ++hits; }
};

template <class Raise>
void Measure(benchmark::State& state, std::array<Receiver, 4>& receivers, Raise&& raise) {
    // Read after the caller has subscribed, so only allocations made while raising are counted.
    const auto before = Bench::Allocations();
    for (auto _ : state) {
        raise();
        // Forces pending writes out to memory, so the hits of successive raises cannot be folded
        // into one addition.
        benchmark::ClobberMemory();
    }
    // An average: 2,000 allocations over 1,000 raises give 2, while a single one-off allocation
    // fades towards 0.
    state.counters["allocs/raise"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(receivers[0].hits);
}

void StdFunctionLoop(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    std::vector<std::function<void()>> callbacks;
    for (auto& receiver : receivers) callbacks.emplace_back([r = &receiver] { r->Hit(); });
    Measure(state, receivers, [&] {
        for (const auto& callback : callbacks) callback();
    });
}
BENCHMARK(StdFunctionLoop);

void EngineEvent(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    Engine::Event<void()> event;
    for (auto& receiver : receivers) event.Subscribe(Engine::Bind<&Receiver::Hit>(&receiver));
    Measure(state, receivers, [&] { event.Raise(); });
}
BENCHMARK(EngineEvent);

void EngineEventOfLambdas(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    Engine::Event<void()> event;
    // The same one-pointer closure as in the std::function loop, so the two differ only in how
    // they store and call it.
    for (auto& receiver : receivers) event.Subscribe([r = &receiver] { r->Hit(); });
    Measure(state, receivers, [&] { event.Raise(); });
}
BENCHMARK(EngineEventOfLambdas);

void BoostSignals2(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    boost::signals2::signal<void()> signal;
    for (auto& receiver : receivers) signal.connect([r = &receiver] { r->Hit(); });
    Measure(state, receivers, [&] { signal(); });
}
BENCHMARK(BoostSignals2);

void SigcSignal(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    sigc::signal<void()> signal;
    for (auto& receiver : receivers) signal.connect(sigc::mem_fun(receiver, &Receiver::Hit));
    Measure(state, receivers, [&] { signal.emit(); });
}
BENCHMARK(SigcSignal);

}  // namespace
