/*
 * Runs one component through its whole life, from being added, through a frame, to the destruction
 * of its object, and compares the moments it writes to a static list.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "tests/Support/EngineTest.h"

namespace {

class Recorder : public Engine::ScriptComponent {
    ZELVO_CLASS(Recorder, Engine::ScriptComponent, "")

public:
    std::vector<std::string>* moments = nullptr;
    static std::vector<std::string> sink;

protected:
    void Awake() override { sink.push_back("Awake"); }
    void OnEnable() override { sink.push_back("OnEnable"); }
    void OnDisable() override { sink.push_back("OnDisable"); }
    void Start() override { sink.push_back("Start"); }
    void Update() override { sink.push_back("Update"); }
    void OnDestroy() override { sink.push_back("OnDestroy"); }
};
std::vector<std::string> Recorder::sink;

using ObjectModelTest = Testing::EngineTest;

TEST_F(ObjectModelTest, MomentsRunInEngineOrder) {
    auto object = Engine::GameObject::Create("A");
    auto recorder = object->AddComponent<Recorder>();
    EXPECT_EQ(Recorder::sink, (std::vector<std::string>{"Awake", "OnEnable"}));
    Advance(0.1);
    // The list keeps growing, so this repeats the first two moments and adds those of the frame.
    EXPECT_EQ(Recorder::sink, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update"}));
    Engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Recorder::sink.back(), "OnDestroy");
    EXPECT_TRUE(Engine::IsNull(object));
    // The shared pointers held here keep the destroyed object and its component in memory, so both
    // can still be read.
    EXPECT_EQ(recorder->GetGameObject().Name(), "A");
}

}  // namespace
