// Raising an event with four subscribers, against a plain loop over std::function and against
// boost::signals2 and sigc++ with the same four slots. Each reports its heap allocations per raise and
// its time as a share of the std::function loop's.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>
#include <boost/signals2/signal.hpp>

#include "Platform/Engine/Core/Event.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/Baseline.h"

namespace {

// Every variant calls this same method, so the runs differ only in how the call is dispatched. The
// sigc::trackable base lets slots made by sigc::mem_fun disconnect themselves when their receiver
// is destroyed.
struct Receiver : sigc::trackable {
    int hits = 0;
    void Hit() { ++hits; }
};

constexpr const char* kBaseline = "EventRaise_StdFunctionLoop";

template <class Raise>
void Measure(benchmark::State& state, const char* name, std::array<Receiver, 4>& receivers, Raise&& raise) {
    // The callers subscribe before they call Measure, so what subscribing allocates stays out of
    // the count.
    const auto before = Bench::Allocations();
    Bench::Timer timer(state, name);
    for (auto _ : state) {
        raise();
        // Forces the increments out to memory on each pass, so that the compiler cannot merge the
        // hits of several raises.
        benchmark::ClobberMemory();
    }
    timer.Stop();
    // The baseline is not compared with itself. The string_view makes this a comparison of text,
    // where two const char pointers would compare addresses.
    if (std::string_view(name) != kBaseline) Bench::CompareWithBaseline(state, timer, kBaseline);
    state.counters["allocs/raise"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(receivers[0].hits);
}

void EventRaise_StdFunctionLoop(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    std::vector<std::function<void()>> callbacks;
    callbacks.reserve(receivers.size());
    for (auto& receiver : receivers) callbacks.emplace_back([r = &receiver] { r->Hit(); });
    Measure(state, "EventRaise_StdFunctionLoop", receivers, [&] {
        for (const auto& callback : callbacks) callback();
    });
}
// Registered first, because benchmarks run in registration order by default and the others look up
// this one's remembered time.
BENCHMARK(EventRaise_StdFunctionLoop);

void EventRaise_EngineEvent(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    Engine::Event<void()> event;
    // The method is a template argument here and only the receiver is a run-time value; the lambda
    // variant below hands the same event a closure instead, so the two runs show what the kind of
    // callable costs.
    for (auto& receiver : receivers) event.Subscribe(Engine::Bind<&Receiver::Hit>(&receiver));
    Measure(state, "EventRaise_EngineEvent", receivers, [&] { event.Raise(); });
}
BENCHMARK(EventRaise_EngineEvent);

void EventRaise_EngineEventOfLambdas(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    Engine::Event<void()> event;
    for (auto& receiver : receivers) event.Subscribe([r = &receiver] { r->Hit(); });
    Measure(state, "EventRaise_EngineEventOfLambdas", receivers, [&] { event.Raise(); });
}
BENCHMARK(EventRaise_EngineEventOfLambdas);

void EventRaise_BoostSignals2(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    boost::signals2::signal<void()> signal;
    // A signals2 signal is thread-safe by default, so its time includes locking that the plain
    // loop does not do.
    for (auto& receiver : receivers) signal.connect([r = &receiver] { r->Hit(); });
    Measure(state, "EventRaise_BoostSignals2", receivers, [&] { signal(); });
}
BENCHMARK(EventRaise_BoostSignals2);

void EventRaise_SigcSignal(benchmark::State& state) {
    std::array<Receiver, 4> receivers;
    sigc::signal<void()> signal;
    // The receivers are declared before the signal, so the signal goes first at the end of the
    // function.
    for (auto& receiver : receivers) signal.connect(sigc::mem_fun(receiver, &Receiver::Hit));
    Measure(state, "EventRaise_SigcSignal", receivers, [&] { signal.emit(); });
}
BENCHMARK(EventRaise_SigcSignal);

}  // namespace
