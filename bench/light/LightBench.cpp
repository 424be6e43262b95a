// Light proxies on the physics step. Prints, after the runs, the cost ratio of a step with 2,000
// moving proxies to one with 1,000 (limit 2.5) in a spread and in a corridor layout, the ratio of the
// corridor to the spread layout (limit 1.5), and the cost of one recompute over three volumes as the
// difference between steps that serve requests and steps that do not.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Game/MapConstructor/LightProxy.h"
#include "Game/MapConstructor/LightVolume.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Light.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;

constexpr double kStep = 0.02;
constexpr float kWidth = 400;
constexpr float kDepth = 250;
constexpr float kCorridorWidth = 10;
constexpr float kCorridorDepth = 10000;

class Clock {
public:
    Clock() : clock_(std::make_shared<Engine::ManualClock>(0)) { Engine::Runtime::Get().SetClock(clock_); }
    // One frame holding one fixed step.
    void Frame() {
        clock_->Advance(kStep);
        Engine::Runtime::Get().RunFrame();
    }

private:
    std::shared_ptr<Engine::ManualClock> clock_;
};

void MakeVolume(Vector3 position, float range) {
    auto object = SceneObject::Create("Volume");
    object->GetTransform().SetPosition(position);
    object->AddComponent<LightVolume>();
    auto light = object->GetComponent<Engine::Light>();
    light->SetColor({1, 0.8f, 0.6f, 1});
    light->SetRange(range);
}

std::shared_ptr<LightProxy> MakeServedObject(Vector3 position, const std::shared_ptr<Engine::Material>& material,
                                             std::shared_ptr<SceneObject>* parent) {
    *parent = SceneObject::Create("Served");
    (*parent)->GetTransform().SetPosition(position);
    (*parent)->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    auto proxy = SceneObject::Create("Proxy");
    proxy->GetTransform().SetParent(&(*parent)->GetTransform(), false);
    return proxy->AddComponent<LightProxy>();
}

// 1,000 volumes whose reaches overlap their neighbours', and proxies that wander over them, each
// farther than the refresh distance every step. Spread: a 40 x 25 grid over 400 x 250. Corridor: one
// row of 1,000 along z over 10 x 10,000, so that every collider's x range overlaps every other's.
void BM_PhysicsStep(benchmark::State& state) {
    Clock clock;
    const bool corridor = state.range(1) != 0;
    const float width = corridor ? kCorridorWidth : kWidth;
    const float depth = corridor ? kCorridorDepth : kDepth;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(0, width);
    std::uniform_real_distribution<float> along(0, depth);
    std::uniform_real_distribution<float> speed(-0.3f, 0.3f);
    if (corridor) {
        for (int z = 0; z < 1000; ++z) MakeVolume({kCorridorWidth / 2, 0, z * 10.0f + 5}, 6);
    } else {
        for (int x = 0; x < 40; ++x) {
            for (int z = 0; z < 25; ++z) MakeVolume({x * 10.0f + 5, 0, z * 10.0f + 5}, 6);
        }
    }
    auto material = std::make_shared<Engine::Material>();
    std::vector<std::shared_ptr<SceneObject>> parents(static_cast<std::size_t>(state.range(0)));
    std::vector<Vector3> velocities;
    for (auto& parent : parents) {
        MakeServedObject({across(random), 0, along(random)}, material, &parent);
        Vector3 v{speed(random), 0, speed(random)};
        v = v * (0.2f / std::max(v.Magnitude(), 1e-3f));
        velocities.push_back(v);
    }
    auto move = [&] {
        for (std::size_t i = 0; i < parents.size(); ++i) {
            Engine::Transform& t = parents[i]->GetTransform();
            Vector3 p = t.Position() + velocities[i];
            if (p.x < 0 || p.x > width) velocities[i].x = -velocities[i].x;
            if (p.z < 0 || p.z > depth) velocities[i].z = -velocities[i].z;
            t.SetPosition(p);
        }
    };
    for (int warm = 0; warm < 5; ++warm) {
        move();
        clock.Frame();
    }
    for (auto _ : state) {
        move();
        clock.Frame();
    }
    state.counters["colliders"] = static_cast<double>(Engine::Runtime::Get().Physics().ColliderCount());
    Engine::Scenes::LoadScene("empty");
    clock.Frame();
}
BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"proxies", "corridor"})
    ->ArgsProduct({{1000, 2000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

constexpr int kClusters = 1000;

// Proxies each standing in three volumes of their own, far apart; with `state.range(0)` set, every
// step serves a request on each, so the difference to the idle run is kClusters recomputes.
void BM_ProxySteps(benchmark::State& state) {
    Clock clock;
    const bool request = state.range(0) != 0;
    auto material = std::make_shared<Engine::Material>();
    std::vector<std::shared_ptr<LightProxy>> proxies;
    std::shared_ptr<SceneObject> parent;
    for (int i = 0; i < kClusters; ++i) {
        const float x = 20.0f * static_cast<float>(i) + 10;
        proxies.push_back(MakeServedObject({x, 0, 0}, material, &parent));
        MakeVolume({x + 1, 0, 0}, 5);
        MakeVolume({x, 2, 0}, 6);
        MakeVolume({x, 0, -1.5f}, 4);
    }
    for (int warm = 0; warm < 5; ++warm) clock.Frame();
    for (auto _ : state) {
        if (request) {
            for (const auto& proxy : proxies) proxy->Refresh();
        }
        clock.Frame();
    }
    Engine::Scenes::LoadScene("empty");
    clock.Frame();
}
BENCHMARK(BM_ProxySteps)->ArgName("request")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Remembers the time per iteration of every run, by name, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int status = 0;
    const auto& s = reporter.seconds;
    auto ratio = [&](const char* measured, const char* baseline, const char* what, double limit) {
        const auto m = s.find(std::string("BM_PhysicsStep/") + measured);
        const auto b = s.find(std::string("BM_PhysicsStep/") + baseline);
        if (m == s.end() || b == s.end()) return;
        const double value = m->second / b->second;
        std::printf("physics step among 1000 volumes, %s: %.2f (limit %.2f)\n", what, value, limit);
        if (value > limit) status = 1;
    };
    ratio("proxies:2000/corridor:0", "proxies:1000/corridor:0", "spread, 2000 / 1000 moving proxies", 2.5);
    ratio("proxies:2000/corridor:1", "proxies:1000/corridor:1", "corridor, 2000 / 1000 moving proxies", 2.5);
    ratio("proxies:1000/corridor:1", "proxies:1000/corridor:0", "1000 moving proxies, corridor / spread", 1.5);
    ratio("proxies:2000/corridor:1", "proxies:2000/corridor:0", "2000 moving proxies, corridor / spread", 1.5);
    const auto idle = s.find("BM_ProxySteps/request:0");
    const auto served = s.find("BM_ProxySteps/request:1");
    if (idle != s.end() && served != s.end()) {
        std::printf(
            "one recompute over 3 volumes: %.0f ns (step of %d proxies serving requests %.0f us, idle %.0f us)\n",
            (served->second - idle->second) / kClusters * 1e9, kClusters, served->second * 1e6, idle->second * 1e6);
    }
    return status;
}
