/*
 * Drives a pool that clones a template, keeps returned objects inactive under its own scene object
 * and hands them out again in the order they came in. The fixture builds a template and a
 * Pools/Bullets hierarchy. Tests get a pool from MakePool and compare what it returns with the
 * children of the pool's object. Bullet stands in for a pooled component and records its
 * constructions and release calls. A parent of null marks a newly made clone, while prefilled and
 * adopted objects sit under the pool.
 */
#include "Tools/Pool/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Reflection/SerializedField.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::SceneObject;
using Zelvo::Tools::Pool::IReusableObject;
using Zelvo::Tools::Pool::SceneObjectPool;

class Bullet : public Engine::ScriptComponent, public IReusableObject {
    ZELVO_CLASS(Bullet, Engine::ScriptComponent, "Testing")

public:
    // Counts every construction, the template's own Bullet and each clone included.
    Bullet() { ++made; }
    std::shared_ptr<SceneObject> sceneObject() const override { return GetSceneObjectPtr(); }
    // Whether the object was still active when told.
    void ReleaseForReuse() override { releases.push_back(GetSceneObject().ActiveSelf()); }

    // Shared by all tests in the process and never reset here, so a test compares it with a value
    // read earlier.
    static inline int made = 0;
    static inline std::vector<bool> releases;
};

class SceneObjectPoolTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        template_ = SceneObject::Create("Bullet");
        template_->AddComponent<Bullet>();
        const auto pools = SceneObject::Create("Pools");
        // The parent stands away from the origin, so that local and world positions can differ and
        // the position checks can tell them apart.
        pools->GetTransform().SetPosition({1, 0, 0});
        poolObject_ = SceneObject::Create("Bullets");
        poolObject_->GetTransform().SetParent(&pools->GetTransform(), false);
    }

    // The pool's object stays inactive while the scene sets the fields, as loading a scene does.
    std::shared_ptr<SceneObjectPool> MakePool(int initialCount) {
        poolObject_->SetActive(false);
        auto pool = poolObject_->AddComponent<SceneObjectPool>();
        Engine::SetSerializedField(*pool, "objectTemplate", template_);
        Engine::SetSerializedField(*pool, "initialCount", initialCount);
        // Activation fills the pool. Callers read Waiting() straight after this call and already
        // find the prefilled children.
        poolObject_->SetActive(true);
        return pool;
    }

    Engine::Transform* PoolTransform() const { return &poolObject_->GetTransform(); }
    // A live view of all children of the pool's object. A prefilled object stays in the list after
    // it is handed out, so the name is exact only until the first GetObject.
    const std::vector<std::shared_ptr<SceneObject>>& Waiting() const { return poolObject_->GetTransform().Children(); }

    std::shared_ptr<SceneObject> template_;
    std::shared_ptr<SceneObject> poolObject_;
};

// The three prefilled objects go out without a new Bullet being made. The fourth call finds nobody
// waiting and clones the template, which adds exactly one.
TEST_F(SceneObjectPoolTest, PrefillsInactiveChildrenAndHandsThemOutInCreationOrder) {
    const auto pool = MakePool(3);
    // Takes a copy, because Waiting() returns a reference to the list that belongs to the
    // transform.
    const auto prefilled = Waiting();
    ASSERT_EQ(prefilled.size(), 3u);
    for (const auto& object : prefilled) EXPECT_FALSE(object->ActiveSelf());
    const int made = Bullet::made;

    for (const auto& expected : prefilled) {
        const auto object = pool->GetObject();
        EXPECT_EQ(object, expected);
        EXPECT_TRUE(object->ActiveSelf());
        // Handing out activates the object but leaves it under the pool.
        EXPECT_EQ(object->GetTransform().Parent(), PoolTransform());
    }
    EXPECT_EQ(Bullet::made, made);

    const auto fresh = pool->GetObject();
    EXPECT_EQ(Bullet::made, made + 1);
    // Fresh clones start at the top level. Other tests use this to tell a clone from an object
    // that was waiting.
    EXPECT_EQ(fresh->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(fresh->ActiveSelf());
}

TEST_F(SceneObjectPoolTest, ZeroOrNegativeCountPrefillsNothing) {
    // With a count of -2 the pool starts empty, so the first object must be a clone, which has no
    // parent.
    EXPECT_TRUE(MakePool(-2)->GetObject()->GetTransform().Parent() == nullptr);
    EXPECT_TRUE(Waiting().empty());
}

// Both objects start as clones. Released as a, b they return as a, b, so the pool works as a queue
// and not as a stack.
TEST_F(SceneObjectPoolTest, ReleasedObjectsComeBackOldestFirst) {
    const auto pool = MakePool(0);
    const auto a = pool->GetObject();
    const auto b = pool->GetObject();
    pool->ReleaseObject(a);
    pool->ReleaseObject(b);
    EXPECT_EQ(pool->GetObject(), a);
    EXPECT_EQ(pool->GetObject(), b);
}

// A clone takes over the active state of its template, and GetObject does not switch it on.
// Objects that waited in the pool are activated when they go out.
TEST_F(SceneObjectPoolTest, FreshCloneOfAnInactiveTemplateIsInactiveAtTopLevelUntilReleased) {
    template_->SetActive(false);
    const auto pool = MakePool(0);
    const auto object = pool->GetObject();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Parent(), nullptr);
    object->GetTransform().SetPosition({4, 0, 0});

    pool->ReleaseObject(object);
    EXPECT_EQ(object->GetTransform().Parent(), PoolTransform());
    // Adoption changes the parent but keeps the world position, here x = 4.
    EXPECT_EQ(object->GetTransform().Position(), (Engine::Vector3{4, 0, 0}));
}

TEST_F(SceneObjectPoolTest, HandedOutObjectStaysUnderThePoolAndIsNotMovedWhenReleased) {
    const auto pool = MakePool(2);
    const auto first = Waiting()[0];
    const auto second = Waiting()[1];
    const auto object = pool->GetObject();
    object->GetTransform().SetLocalPosition({0, 2, 0});

    pool->ReleaseObject(object);
    EXPECT_FALSE(object->ActiveSelf());
    // The first object now queues behind the second, yet the order of the children is unchanged.
    // The child list is therefore no guide to which object comes next.
    EXPECT_EQ(Waiting(), (std::vector<std::shared_ptr<SceneObject>>{first, second}));
    EXPECT_EQ(object->GetTransform().LocalPosition(), (Engine::Vector3{0, 2, 0}));
}

// The pool does not ask where a released object came from. It deactivates it, takes it as a child
// at its old world position and returns it from the next GetObject instead of cloning.
TEST_F(SceneObjectPoolTest, ForeignObjectIsAdoptedAndHandedOut) {
    const auto pool = MakePool(0);
    const auto foreign = SceneObject::Create("Foreign");
    foreign->GetTransform().SetPosition({5, 0, 0});

    pool->ReleaseObject(foreign);
    EXPECT_FALSE(foreign->ActiveSelf());
    EXPECT_EQ(foreign->GetTransform().Parent(), PoolTransform());
    EXPECT_EQ(foreign->GetTransform().Position(), (Engine::Vector3{5, 0, 0}));
    EXPECT_EQ(pool->GetObject(), foreign);
    EXPECT_TRUE(foreign->ActiveSelf());
}

TEST_F(SceneObjectPoolTest, ComponentFormsFetchAndReleaseThroughTheComponent) {
    const auto pool = MakePool(1);
    const auto prefilled = Waiting()[0];
    const auto bullet = pool->GetObject<Bullet>();
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->sceneObject(), prefilled);

    pool->ReleaseObject(std::static_pointer_cast<IReusableObject>(bullet));
    // The recorded true means that the component was told before its object was deactivated, so it
    // can still act on a live object.
    EXPECT_EQ(Bullet::releases, std::vector<bool>{true});
    EXPECT_FALSE(prefilled->ActiveSelf());
    // The lookup also works by interface type, and yields the same component on the same object.
    EXPECT_EQ(pool->GetObject<IReusableObject>(), std::static_pointer_cast<IReusableObject>(bullet));
    // An object without the component gives none.
    pool->ReleaseObject(SceneObject::Create("Plain"));
    // The prefilled object is out again, so the plain one is the only one waiting and is the one
    // looked at.
    EXPECT_EQ(pool->GetObject<Bullet>(), nullptr);
}

TEST_F(SceneObjectPoolTest, ReleasingNothingIntoALivePoolFailsAndChangesNothing) {
    const auto pool = MakePool(0);
    EXPECT_THROW(pool->ReleaseObject(std::shared_ptr<SceneObject>()), Engine::NullReferenceException);
    EXPECT_THROW(pool->ReleaseObject(std::shared_ptr<IReusableObject>()), Engine::NullReferenceException);
    const auto destroyed = SceneObject::Create("Gone");
    Engine::Object::DestroyNow(destroyed);
    // The pointer is not null here, but a destroyed object is refused in the same way as a null
    // one.
    EXPECT_THROW(pool->ReleaseObject(destroyed), Engine::NullReferenceException);
    // No parent means a clone, so none of the three failed releases left an entry in the queue.
    EXPECT_EQ(pool->GetObject()->GetTransform().Parent(), nullptr);
}

TEST_F(SceneObjectPoolTest, DestroyedPoolGivesNothingAndIgnoresReleases) {
    const auto pool = MakePool(1);
    const auto out = SceneObject::Create("Out");
    const auto bullet = out->AddComponent<Bullet>();
    // Destroys the component only. The shared pointer still holds it, so the calls below reach a
    // destroyed pool and not freed memory.
    Engine::Object::DestroyNow(pool);

    EXPECT_EQ(pool->GetObject(), nullptr);
    // The object form answers null, while the component form throws.
    EXPECT_THROW(pool->GetObject<Bullet>(), Engine::NullReferenceException);
    pool->ReleaseObject(out);
    EXPECT_TRUE(out->ActiveSelf());
    EXPECT_EQ(out->GetTransform().Parent(), nullptr);
    pool->ReleaseObject(std::static_pointer_cast<IReusableObject>(bullet));
    // The component is told of its release even by a destroyed pool, but its object is neither
    // deactivated nor moved.
    EXPECT_EQ(Bullet::releases, std::vector<bool>{true});
    EXPECT_TRUE(out->ActiveSelf());
    EXPECT_EQ(out->GetTransform().Parent(), nullptr);
    // A live pool throws for the same argument.
    EXPECT_NO_THROW(pool->ReleaseObject(std::shared_ptr<SceneObject>()));
}

TEST_F(SceneObjectPoolTest, DestructionDestroysWaitingObjectsAndSparesThoseOut) {
    const auto pool = MakePool(3);
    const auto out = pool->GetObject();
    const auto moved = pool->GetObject();
    moved->GetTransform().SetParent(nullptr);
    // Children are in creation order and the first two have gone out, so the last one is still
    // waiting.
    const auto waiting = Waiting().back();

    Engine::Object::DestroyNow(pool);
    // The frame lets the checks hold whether waiting objects go at once or at the end of a frame.
    RunFrame();
    EXPECT_TRUE(Engine::IsNull(waiting));
    EXPECT_TRUE(Engine::IsAlive(out));
    EXPECT_TRUE(Engine::IsAlive(moved));
    // Still being a child of the pool's object does not doom an object; what counts is whether it
    // was waiting.
    EXPECT_EQ(out->GetTransform().Parent(), PoolTransform());
}

TEST_F(SceneObjectPoolTest, MissingTemplateIsReportedInTheEditorByItsPlaceInTheScene) {
    Engine::Application::SetIsEditor(true);
    Engine::Application::SetIsPlaying(false);
    // Skips MakePool so that the template stays unset on an active object.
    poolObject_->AddComponent<SceneObjectPool>();
    EXPECT_EQ(LogTexts(),
              std::vector<std::string>{"[SceneObjectPool] Field <b>objectTemplate</b> not set in component "
                                       "<b>SceneObjectPool</b> with hierarchy <b>Pools/Bullets</b>\nat Pools/Bullets"});
}

}  // namespace
