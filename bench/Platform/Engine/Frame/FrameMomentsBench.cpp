// Frames over many active components: those without frame or physics-step moments must cost
// nothing, and those with them little more than a plain virtual call each. Each benchmark times the
// frames and their baseline alternately in the same iterations and reports the ratio with its limit.
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Engine/Frame/Clock.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"

// Outside an unnamed namespace, so that the compiler cannot rule out subclasses and the baseline's
// calls stay virtual.
namespace Bench {

class Ticking : public Engine::ScriptComponent {
    ZELVO_CLASS(Ticking, Engine::ScriptComponent, "Bench")

public:  // public, so that the baseline can call them directly
    void OnFrame() override { ++ticks_; }
    void OnPhysicsStep() override { ++ticks_; }
    long long Ticks() const { return ticks_; }

private:
    long long ticks_ = 0;
};

class Idle final : public Engine::ScriptComponent {
    ZELVO_CLASS(Idle, Engine::ScriptComponent, "Bench")
};

}  // namespace Bench

namespace {

using Bench::Idle;
using Bench::Ticking;
using Engine::SceneObject;
using Seconds = std::chrono::duration<double>;

constexpr int kComponents = 10000;
constexpr int kTicking = 100;
constexpr int kFramesPerRound = 20;

// A manual clock; every frame holds exactly one physics step.
class Frames {
public:
    Frames() : clock_(std::make_shared<Engine::ManualClock>()) { Engine::Runtime::Get().SetClock(clock_); }
    ~Frames() {
        Engine::Scenes::LoadScene("empty");
        Run();
    }
    void Run() {
        clock_->Advance(Engine::Runtime::Get().FixedDeltaTime());
        Engine::Runtime::Get().RunFrame();
    }

private:
    std::shared_ptr<Engine::ManualClock> clock_;
};

template <class F>
double Time(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

void Report(benchmark::State& state, double measured, double baseline, double limit) {
    state.counters["ratio"] = measured / baseline;
    state.counters["limit"] = limit;
    state.SetLabel(measured / baseline <= limit ? "within the limit" : "OVER THE LIMIT");
}

// 100 components with both moments among 10,000 active ones, against the same 100 alone: the 9,900
// others sit under one object that is switched off for the baseline frames.
void FrameOver100TickingAmong10kActive(benchmark::State& state) {
    Frames frames;
    for (int i = 0; i < kTicking; ++i) SceneObject::Create("Ticking")->AddComponent<Ticking>();
    auto idleRoot = SceneObject::Create("Idle");
    for (int i = kTicking; i < kComponents; ++i) {
        auto object = SceneObject::Create("Idle");
        object->GetTransform().SetParent(&idleRoot->GetTransform());
        object->AddComponent<Idle>();
    }
    frames.Run();
    double among = 0;
    double alone = 0;
    for (auto _ : state) {
        idleRoot->SetActive(false);
        alone += Time([&] {
            for (int i = 0; i < kFramesPerRound; ++i) frames.Run();
        });
        idleRoot->SetActive(true);
        among += Time([&] {
            for (int i = 0; i < kFramesPerRound; ++i) frames.Run();
        });
    }
    state.counters["us/frame"] = among / static_cast<double>(state.iterations() * kFramesPerRound) * 1e6;
    Report(state, among, alone, 2.0);
}
BENCHMARK(FrameOver100TickingAmong10kActive)->Unit(benchmark::kMillisecond);

// 10,000 components that all have both moments, against a loop of the same virtual calls on them.
void FrameOver10kTicking(benchmark::State& state) {
    Frames frames;
    std::vector<Ticking*> ticking;
    std::vector<std::shared_ptr<Ticking>> owners;
    for (int i = 0; i < kComponents; ++i) {
        owners.push_back(SceneObject::Create("Ticking")->AddComponent<Ticking>());
        ticking.push_back(owners.back().get());
    }
    frames.Run();
    auto virtualCalls = [&] {
        for (Ticking* component : ticking) {
            component->OnPhysicsStep();
        }
        for (Ticking* component : ticking) {
            component->OnFrame();
        }
    };
    double frame = 0;
    double loop = 0;
    for (auto _ : state) {
        frame += Time([&] {
            for (int i = 0; i < kFramesPerRound; ++i) frames.Run();
        });
        loop += Time([&] {
            for (int i = 0; i < kFramesPerRound; ++i) virtualCalls();
        });
    }
    benchmark::DoNotOptimize(ticking.front()->Ticks());
    state.counters["us/frame"] = frame / static_cast<double>(state.iterations() * kFramesPerRound) * 1e6;
    Report(state, frame, loop, 1.5);
}
BENCHMARK(FrameOver10kTicking)->Unit(benchmark::kMillisecond);

}  // namespace
