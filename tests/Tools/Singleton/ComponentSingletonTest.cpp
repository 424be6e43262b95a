/*
 * Checks a component base that publishes the newest initialised component as the shared instance,
 * whether or not an older one still lives.
 */
#include "Tools/Singleton/ComponentSingleton.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/EngineTest.h"

namespace {

using Zelvo::Tools::Singleton::ComponentSingleton;

class Hud final : public ComponentSingleton<Hud> {
    ZELVO_CLASS(Hud, ComponentSingleton<Hud>, "Game")

public:
    int inits = 0;
    bool wasInstanceAtInit = false;

protected:
    void Init() override {
        ++inits;
        // Notes whether the instance was already set when Init ran, so that Init code may rely on
        // Instance().
        wasInstanceAtInit = Instance().get() == this;
    }
};

using ComponentSingletonTest = Testing::EngineTest;

TEST_F(ComponentSingletonTest, EmptyBeforeAnyComponentExists) { EXPECT_EQ(Hud::Instance(), nullptr); }

TEST_F(ComponentSingletonTest, LastCreatedComponentIsTheInstanceAndEachIsInitialisedOnce) {
    auto first = Engine::SceneObject::Create("A")->AddComponent<Hud>();
    auto second = Engine::SceneObject::Create("B")->AddComponent<Hud>();
    EXPECT_EQ(Hud::Instance(), second);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 1);
    EXPECT_TRUE(first->wasInstanceAtInit);
    EXPECT_TRUE(second->wasInstanceAtInit);
    // Being replaced does not destroy the earlier component.
    EXPECT_FALSE(first->IsDestroyed());
}

// The singleton keeps its reference after destruction, so a non-null result is not proof of a
// usable component; callers have to ask IsDestroyed().
TEST_F(ComponentSingletonTest, DestroyedInstanceIsStillHandedOut) {
    auto hud = Engine::SceneObject::Create("A")->AddComponent<Hud>();
    Engine::Object::DestroyNow(hud->GetSceneObjectPtr());
    EXPECT_EQ(Hud::Instance(), hud);
    EXPECT_TRUE(Hud::Instance()->IsDestroyed());
}

TEST_F(ComponentSingletonTest, ComponentOnAnInactiveObjectBecomesTheInstanceWhenActivated) {
    auto object = Engine::SceneObject::Create("A");
    object->SetActive(false);
    auto hud = object->AddComponent<Hud>();
    // Adding the component is not enough while its object is inactive; registration waits for
    // activation.
    EXPECT_EQ(Hud::Instance(), nullptr);
    object->SetActive(true);
    EXPECT_EQ(Hud::Instance(), hud);
}

}  // namespace
