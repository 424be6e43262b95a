// A warm pool's fetch and release against cloning and destroying the same template (the baseline).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Frame/Clock.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Reflection/SerializedField.h"
#include "Tools/Pool/SceneObjectPool.h"
#include "bench/Support/Baseline.h"

namespace {

using Engine::SceneObject;

class Health : public Engine::ScriptComponent {
    ZELVO_CLASS(Health, Engine::ScriptComponent, "Bench")

public:
    static void DescribeClass(Engine::ClassBuilder<Health>& b) {
        b.Field("_maximum", &Health::_maximum, Engine::Access::Private, Engine::kSerialized);
        b.Field("_regeneration", &Health::_regeneration, Engine::Access::Private, Engine::kSerialized);
        b.Field("_armor", &Health::_armor, Engine::Access::Private, Engine::kSerialized);
        b.Field("_hitEffects", &Health::_hitEffects, Engine::Access::Private, Engine::kSerialized);
    }

protected:
    void OnEnabled() override { _current = _maximum; }

private:
    int _maximum = 100;
    float _regeneration = 0.5f;
    float _armor = 2;
    std::vector<std::string> _hitEffects{"Effects/Spark", "Effects/Smoke"};
    int _current = 0;
};

class Mover : public Engine::ScriptComponent {
    ZELVO_CLASS(Mover, Engine::ScriptComponent, "Bench")

public:
    static void DescribeClass(Engine::ClassBuilder<Mover>& b) {
        b.Field("_speed", &Mover::_speed, Engine::Access::Private, Engine::kSerialized);
        b.Field("_waypoints", &Mover::_waypoints, Engine::Access::Private, Engine::kSerialized);
        b.Field("_health", &Mover::_health, Engine::Access::Private, Engine::kSerialized);
    }

    void SetHealth(std::shared_ptr<Health> health) { _health = std::move(health); }

private:
    float _speed = 3;
    std::vector<Engine::Vector3> _waypoints{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    std::shared_ptr<Health> _health;
};

class Label : public Engine::ScriptComponent {
    ZELVO_CLASS(Label, Engine::ScriptComponent, "Bench")

public:
    static void DescribeClass(Engine::ClassBuilder<Label>& b) {
        b.Field("_text", &Label::_text, Engine::Access::Private, Engine::kSerialized);
        b.Field("_color", &Label::_color, Engine::Access::Private, Engine::kSerialized);
    }

private:
    std::string _text = "Armoured enemy soldier";
    Engine::Color _color{1, 0.2f, 0.2f, 1};
};

// One template of three components and a pool of it, shared by both benchmarks of the run.
struct PoolScene {
    PoolScene() {
        Engine::Runtime::Get().SetClock(std::make_shared<Engine::ManualClock>());
        enemy = SceneObject::Create("Enemy");
        const auto health = enemy->AddComponent<Health>();
        enemy->AddComponent<Mover>()->SetHealth(health);
        enemy->AddComponent<Label>();

        const auto poolObject = SceneObject::Create("Enemies");
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<Zelvo::Tools::Pool::SceneObjectPool>();
        Engine::SetSerializedField(*pool, "objectTemplate", enemy);
        Engine::SetSerializedField(*pool, "initialCount", 1);
        poolObject->SetActive(true);
        // Warm: the waiting object has lived through a frame, so its start moments are behind it.
        const auto object = pool->GetObject();
        Engine::Runtime::Get().RunFrame();
        pool->ReleaseObject(object);
    }

    static PoolScene& Get() {
        static auto* scene = new PoolScene();  // lives for the run, like the engine
        return *scene;
    }

    std::shared_ptr<SceneObject> enemy;
    std::shared_ptr<Zelvo::Tools::Pool::SceneObjectPool> pool;
};

// Both loops run a frame now and then, so that pending start moments do not pile up.
constexpr int kFramesEvery = 1024;
// Best of nine: the least disturbed by other work on the machine.
constexpr int kRepetitions = 9;

// The baseline.
void Pool_CloneAndDestroy(benchmark::State& state) {
    const auto& enemy = PoolScene::Get().enemy;
    int sinceFrame = 0;
    Bench::Timer timer(state, "Pool_CloneAndDestroy");
    for (auto _ : state) {
        auto object = Engine::Object::Clone(enemy);
        benchmark::DoNotOptimize(object.get());
        Engine::Object::DestroyNow(object);
        if (++sinceFrame == kFramesEvery) {
            sinceFrame = 0;
            Engine::Runtime::Get().RunFrame();
        }
    }
    timer.Stop();
}
BENCHMARK(Pool_CloneAndDestroy)->Repetitions(kRepetitions);

// Must cost at most a tenth of cloning and destroying.
void Pool_GetAndRelease(benchmark::State& state) {
    auto& pool = *PoolScene::Get().pool;
    int sinceFrame = 0;
    Bench::Timer timer(state, "Pool_GetAndRelease");
    for (auto _ : state) {
        auto object = pool.GetObject();
        benchmark::DoNotOptimize(object.get());
        pool.ReleaseObject(object);
        if (++sinceFrame == kFramesEvery) {
            sinceFrame = 0;
            Engine::Runtime::Get().RunFrame();
        }
    }
    timer.Stop();
    Bench::CompareWithBaseline(state, timer, "Pool_CloneAndDestroy", 10);
}
BENCHMARK(Pool_GetAndRelease)->Repetitions(kRepetitions);

}  // namespace
