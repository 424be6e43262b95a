// The object registry at 10,000 ids, against a plain map filled with the same ids.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Reflection/SerializedField.h"
#include "Tools/ObjectsHolder/ObjectId.h"
#include "Tools/ObjectsHolder/ObjectsHolder.h"
#include "bench/Support/Baseline.h"

namespace {

using Zelvo::Tools::ObjectsHolder::ObjectId;
using Zelvo::Tools::ObjectsHolder::ObjectsHolder;

constexpr int kIds = 10'000;
// Repetitions of a benchmark run the same number of iterations, so the tie rule in Timer::Stop
// keeps the fastest of them as the baseline.
constexpr int kRepetitions = 9;  // best of nine, as for the pool

struct Subscriber {
    int calls = 0;
    void OnObject(const std::shared_ptr<ObjectId>&) { ++calls; }
};

// Components that were never created by the engine (they sit under an inactive object), so that
// only the benchmark registers them. One top-level object keeps the scene's own lists short for
// the other benchmarks of the run.
struct RegistryScene {
    RegistryScene() {
        const auto holder = Engine::SceneObject::Create("Registered");
        holder->SetActive(false);
        for (int i = 0; i < kIds; ++i) {
            ids.push_back("enemy-" + std::to_string(i));
            const auto object = Engine::SceneObject::Create(ids.back());
            // The parent has to be set before the component is added: only under the inactive
            // holder is the new component kept from being started by the engine.
            object->GetTransform().SetParent(&holder->GetTransform(), false);
            components.push_back(object->AddComponent<ObjectId>());
            // The field is found by its name, so this string has to match the one in ObjectId.
            Engine::SetSerializedField(*components.back(), "objectId", ids.back());
        }
    }

    static RegistryScene& Get() {
        // Built on first use and shared by all benchmarks here. They call Get before they create
        // their timer, so building 10,000 objects is not timed. It is never deleted, so the
        // components are not torn down during program exit.
        static auto* scene = new RegistryScene();
        return *scene;
    }

    // Parallel lists: the component at an index carries the id at the same index.
    std::vector<std::string> ids;
    std::vector<std::shared_ptr<ObjectId>> components;
};

void ObjectsHolder_PlainMapInsert(benchmark::State& state) {
    const auto& scene = RegistryScene::Get();
    std::unordered_map<std::string, std::shared_ptr<ObjectId>> map;
    Bench::Timer timer(state, "ObjectsHolder_PlainMapInsert");
    for (auto _ : state) {
        // Copies the key and the shared pointer, so the baseline pays for a string and a reference
        // count per id as well as for the node.
        for (int i = 0; i < kIds; ++i) map.emplace(scene.ids[i], scene.components[i]);
        timer.Pause();
        // Needed in every iteration, since emplace inserts nothing for a key that is already
        // there. Common standard libraries keep the buckets on clear, so rehashing falls mainly on
        // the first iteration.
        map.clear();
        timer.Resume();
    }
    timer.Stop();
    state.SetItemsProcessed(state.iterations() * kIds);
}
// Registered ahead of the others, which need its remembered time for their comparison.
BENCHMARK(ObjectsHolder_PlainMapInsert)->Repetitions(kRepetitions);

// Registers every id of the scene per iteration; the unregistering in between is not timed.
void MeasureRegistration(benchmark::State& state, const RegistryScene& scene, Bench::Timer& timer) {
    for (auto _ : state) {
        for (const auto& component : scene.components) ObjectsHolder::RegisterObject(component);
        timer.Pause();
        // Empties the registry of these ids again, so that each iteration registers them anew and
        // the next benchmark does not find them registered.
        for (const auto& component : scene.components) ObjectsHolder::UnregisterObject(component);
        timer.Resume();
    }
    timer.Stop();
    // Both sides handle 10,000 ids per iteration, so the share holds per id too: 3 ms against 2 ms
    // is 150 %, or 300 ns against 200 ns for one id.
    Bench::CompareWithBaseline(state, timer, "ObjectsHolder_PlainMapInsert");
}

void ObjectsHolder_RegisterObject(benchmark::State& state) {
    const auto& scene = RegistryScene::Get();
    Bench::Timer timer(state, "ObjectsHolder_RegisterObject");
    MeasureRegistration(state, scene, timer);
    state.SetItemsProcessed(state.iterations() * kIds);
}
BENCHMARK(ObjectsHolder_RegisterObject)->Repetitions(kRepetitions);

// Every registration calls the id's subscriber.
void ObjectsHolder_RegisterObjectWithSubscriber(benchmark::State& state) {
    const auto& scene = RegistryScene::Get();
    Subscriber subscriber;
    const auto callback = Engine::Bind<&Subscriber::OnObject>(&subscriber);
    // Subscribed before the timer starts, so the run adds only the cost of calling subscribers to
    // that of registering.
    for (const auto& id : scene.ids) ObjectsHolder::SubscribeForObject(id, callback);
    Bench::Timer timer(state, "ObjectsHolder_RegisterObjectWithSubscriber");
    MeasureRegistration(state, scene, timer);
    // The callback points to a subscriber on this stack frame, so it has to be removed from every
    // id before the function returns.
    for (const auto& id : scene.ids) ObjectsHolder::UnsubscribeForObject(id, callback);
    benchmark::DoNotOptimize(subscriber.calls);
    state.SetItemsProcessed(state.iterations() * kIds);
}
BENCHMARK(ObjectsHolder_RegisterObjectWithSubscriber)->Repetitions(kRepetitions);

void ObjectsHolder_SubscribeForObject(benchmark::State& state) {
    const auto& scene = RegistryScene::Get();
    Subscriber subscriber;
    const auto callback = Engine::Bind<&Subscriber::OnObject>(&subscriber);
    Bench::Timer timer(state, "ObjectsHolder_SubscribeForObject");
    for (auto _ : state) {
        // The registration runs have unregistered their objects by now, so this times subscribing
        // to ids that have no object yet.
        for (const auto& id : scene.ids) ObjectsHolder::SubscribeForObject(id, callback);
        timer.Pause();
        // Without this, subscriptions would pile up from one iteration to the next and the later
        // ones would measure a different state.
        for (const auto& id : scene.ids) ObjectsHolder::UnsubscribeForObject(id, callback);
        timer.Resume();
    }
    timer.Stop();
    Bench::CompareWithBaseline(state, timer, "ObjectsHolder_PlainMapInsert");
    state.SetItemsProcessed(state.iterations() * kIds);
}
BENCHMARK(ObjectsHolder_SubscribeForObject)->Repetitions(kRepetitions);

}  // namespace
