// Light proxies on the physics step, in a spread and in a corridor layout. A step with 2,000 moving
// proxies is compared with one with 1,000 (limit 250 %), a corridor step with a spread one of the same
// count (limit 150 %), and the cost of one recompute over three volumes is the difference between
// steps that serve requests and steps that do not.
#include <algorithm>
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
#include "bench/Support/Baseline.h"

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
void Light_PhysicsStep(benchmark::State& state) {
    Clock clock;
    const bool corridor = state.range(1) != 0;
    const float width = corridor ? kCorridorWidth : kWidth;
    const float depth = corridor ? kCorridorDepth : kDepth;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(0, width);
    std::uniform_real_distribution<float> along(0, depth);
    std::uniform_real_distribution<float> speed(-0.3f, 0.3f);
    if (corridor) {
        for (int z = 0; z < 1000; ++z) MakeVolume({kCorridorWidth / 2, 0, static_cast<float>(z) * 10.0f + 5}, 6);
    } else {
        for (int x = 0; x < 40; ++x) {
            for (int z = 0; z < 25; ++z) {
                MakeVolume({static_cast<float>(x) * 10.0f + 5, 0, static_cast<float>(z) * 10.0f + 5}, 6);
            }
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
    const auto name = [](long proxies, long inCorridor) {
        return "Light_PhysicsStep/proxies:" + std::to_string(proxies) + "/corridor:" + std::to_string(inCorridor);
    };
    const long proxies = state.range(0);
    Bench::Timer timer(state, name(proxies, state.range(1)));
    for (auto _ : state) {
        move();
        clock.Frame();
    }
    timer.Stop();
    if (proxies == 2000) Bench::CompareWithBaseline(state, timer, name(1000, state.range(1)), 250);
    if (corridor) Bench::CompareWithBaseline(state, timer, name(proxies, 0), 150);
    state.counters["colliders"] = static_cast<double>(Engine::Runtime::Get().Physics().ColliderCount());
    Engine::Scenes::LoadScene("empty");
    clock.Frame();
}
BENCHMARK(Light_PhysicsStep)
    ->ArgNames({"proxies", "corridor"})
    ->ArgsProduct({{1000, 2000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

constexpr int kClusters = 1000;

// Proxies each standing in three volumes of their own, far apart; with `state.range(0)` set, every
// step serves a request on each, so the difference to the idle run is kClusters recomputes.
void Light_ProxySteps(benchmark::State& state) {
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
    Bench::Timer timer(state, request ? "Light_ProxySteps/request:1" : "Light_ProxySteps/request:0");
    for (auto _ : state) {
        if (request) {
            for (const auto& proxy : proxies) proxy->Refresh();
        }
        clock.Frame();
    }
    const double served = timer.Stop();
    const double idle = Bench::SecondsPerIteration("Light_ProxySteps/request:0");
    if (request && idle > 0) {
        state.counters["ns/recompute"] = (served - idle) / kClusters * 1e9;
        Bench::CompareWithBaseline(state, timer, "Light_ProxySteps/request:0");
    }
    Engine::Scenes::LoadScene("empty");
    clock.Frame();
}
BENCHMARK(Light_ProxySteps)->ArgName("request")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
