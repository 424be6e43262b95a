/*
 * Checks which unset reference fields the editor's validation reports, in what order and with what
 * text. The components declared here exist only to offer fields with different access and flags.
 * The fixture switches the engine to an editor that is not playing and builds a small hierarchy. A
 * test then adds a component, fills or clears its fields, validates it and compares the captured
 * log with the expected lines.
 */
#include "Tools/Components/RequiredFieldsComponent.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Tools/Attributes/NotRequiredField.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::Access;
using Engine::SceneObject;
using Zelvo::Tools::Attributes::NotRequiredField;
using Zelvo::Tools::Components::RequiredFieldsComponent;
using Line = Engine::CapturingLogSink::Line;

// Holds a field for each rule under test: required references, an optional one, one that is not
// stored, a public one, and values that are not single references.
class SceneObjectPool : public RequiredFieldsComponent {
    ZELVO_CLASS(SceneObjectPool, RequiredFieldsComponent, "Zelvo::Tools::Pool")

public:
    std::shared_ptr<SceneObject> _objectTemplate;
    std::shared_ptr<SceneObject> _container;
    std::shared_ptr<SceneObject> _hint;   // optional
    std::shared_ptr<SceneObject> _cache;  // private, not stored: never examined
    std::shared_ptr<SceneObject> target;  // public: examined without the marker
    // Zero is an ordinary value for a number, so this never counts as unset; the empty label and
    // list below are treated the same way.
    int _size = 0;
    std::string _label;
    std::vector<std::shared_ptr<SceneObject>> _prewarmed;

    static void DescribeClass(Engine::ClassBuilder<SceneObjectPool>& b) {
        // Validation goes by the access and flags given here, not by C++ access, since all these
        // members are public in C++. The order of the calls is the order of the reported lines,
        // and the names given are the ones printed.
        b.Field("_objectTemplate", &SceneObjectPool::_objectTemplate, Access::Private, Engine::kSerialized)
            .Field("_container", &SceneObjectPool::_container, Access::Private, Engine::kSerialized)
            .Field("_hint", &SceneObjectPool::_hint, Access::Private, Engine::kSerialized | NotRequiredField)
            .Field("_cache", &SceneObjectPool::_cache, Access::Private)
            .Field("target", &SceneObjectPool::target, Access::Public)
            .Field("_size", &SceneObjectPool::_size, Access::Private, Engine::kSerialized)
            .Field("_label", &SceneObjectPool::_label, Access::Private, Engine::kSerialized)
            .Field("_prewarmed", &SceneObjectPool::_prewarmed, Access::Private, Engine::kSerialized);
    }
};

// A base with a private stored field (hidden from subclasses) and a protected one (listed after
// the subclass's own fields).
class Spawner : public RequiredFieldsComponent {
    ZELVO_CLASS(Spawner, RequiredFieldsComponent, "Game")

public:
    // Reported when a Spawner itself is validated, but not when the object is an EnemySpawner.
    std::shared_ptr<SceneObject> _basePrivate;
    std::shared_ptr<SceneObject> _baseProtected;

    static void DescribeClass(Engine::ClassBuilder<Spawner>& b) {
        b.Field("_basePrivate", &Spawner::_basePrivate, Access::Private, Engine::kSerialized)
            .Field("_baseProtected", &Spawner::_baseProtected, Access::Protected, Engine::kSerialized);
    }
};

// Describes only its own field; the protected one is picked up from the base class's description.
class EnemySpawner final : public Spawner {
    ZELVO_CLASS(EnemySpawner, Spawner, "Game")

public:
    std::shared_ptr<SceneObject> _ownPrivate;

    static void DescribeClass(Engine::ClassBuilder<EnemySpawner>& b) {
        b.Field("_ownPrivate", &EnemySpawner::_ownPrivate, Access::Private, Engine::kSerialized);
    }
};

// Builds the expected text for an object in a scene without a name, where the hierarchy path and
// the path after "at" are the same. For example, the path "Pools/Bullets" appears in both places.
std::string UnsetLine(const std::string& cls, const std::string& field, const std::string& path) {
    return "[" + cls + "] Field <b>" + field + "</b> not set in component <b>" + cls + "</b> with hierarchy <b>" +
           path + "</b>\nat " + path;
}

// Prepares the objects that the tests share; components go on Bullets, so the reported path has
// two levels.
class RequiredFieldsComponentTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // The base must run first, as it installs the log sink that these tests read.
        EngineTest::SetUp();
        Engine::Application::SetIsEditor(true);
        Engine::Application::SetIsPlaying(false);
        pools_ = SceneObject::Create("Pools");
        bullets_ = SceneObject::Create("Bullets");
        // This parenting is what makes the expected path "Pools/Bullets".
        bullets_->GetTransform().SetParent(&pools_->GetTransform());
        other_ = SceneObject::Create("Other");
    }

    // Adding a component in the editor validates it once; tests look at their own validation.
    template <class C>
    std::shared_ptr<C> Add() {
        auto component = bullets_->AddComponent<C>();
        ClearLog();
        return component;
    }

    // Sets exactly the three fields that must not be null. _hint and _cache stay null on purpose,
    // so that a test with no expected lines also covers them.
    void FillRequired(SceneObjectPool& pool) {
        pool._objectTemplate = other_;
        pool._container = other_;
        pool.target = other_;
    }

    std::shared_ptr<SceneObject> pools_, bullets_, other_;
};

TEST_F(RequiredFieldsComponentTest, AllRequiredSetWritesNothing) {
    auto pool = Add<SceneObjectPool>();
    FillRequired(*pool);
    Engine::Editor::Validate(*pool);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(RequiredFieldsComponentTest, EachUnsetFieldGetsItsOwnErrorLineInDeclarationOrder) {
    auto pool = Add<SceneObjectPool>();
    FillRequired(*pool);
    // _container lies between these two and stays set, so the exact comparison also shows that a
    // filled field is passed over.
    pool->_objectTemplate = nullptr;
    pool->target = nullptr;
    Engine::Editor::Validate(*pool);
    EXPECT_EQ(
        LogLines(),
        (std::vector<Line>{{Engine::LogLevel::Error, UnsetLine("SceneObjectPool", "_objectTemplate", "Pools/Bullets")},
                           {Engine::LogLevel::Error, UnsetLine("SceneObjectPool", "target", "Pools/Bullets")}}));
}

TEST_F(RequiredFieldsComponentTest, LineNamesTheSceneInTheDescription) {
    Engine::Scenes::LoadScene("Scenes/Level1");
    // The load destroyed the objects made in SetUp. FillRequired needs a live object here, since a
    // destroyed one counts as unset, and the hierarchy must be built anew.
    other_ = SceneObject::Create("Other");
    auto root = SceneObject::Create("Pools");
    auto child = SceneObject::Create("Bullets");
    child->GetTransform().SetParent(&root->GetTransform());
    auto pool = child->AddComponent<SceneObjectPool>();
    FillRequired(*pool);
    pool->_container = nullptr;
    ClearLog();
    Engine::Editor::Validate(*pool);
    // The scene name appears only after "at", not in the hierarchy, so UnsetLine cannot build this
    // text.
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                              "[SceneObjectPool] Field <b>_container</b> not set in component <b>SceneObjectPool</b> "
                              "with hierarchy <b>Pools/Bullets</b>\nat Scenes/Level1/Pools/Bullets"}));
}

TEST_F(RequiredFieldsComponentTest, OptionalPrivateNumberTextAndListFieldsAreNeverReported) {
    auto pool = Add<SceneObjectPool>();
    FillRequired(*pool);
    // _hint is optional, _cache is not stored; _size 0, _label "" and _prewarmed [] count as set.
    Engine::Editor::Validate(*pool);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(RequiredFieldsComponentTest, ReferenceToADestroyedObjectCountsAsUnset) {
    auto pool = Add<SceneObjectPool>();
    FillRequired(*pool);
    auto doomed = SceneObject::Create("Template");
    pool->_objectTemplate = doomed;
    // The pointer in the field is still not null after this, as the shared pointer keeps the
    // object's memory. The line is reported only because validation asks whether the object is
    // alive.
    Engine::Object::DestroyNow(doomed);
    Engine::Editor::Validate(*pool);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{UnsetLine("SceneObjectPool", "_objectTemplate", "Pools/Bullets")}));
}

TEST_F(RequiredFieldsComponentTest, OwnFieldsComeFirstAndBasePrivateFieldsAreSkipped) {
    auto spawner = Add<EnemySpawner>();
    Engine::Editor::Validate(*spawner);
    // All three references are null, yet only two lines are expected: the base's private field is
    // left out, and the protected one follows the subclass's own.
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{UnsetLine("EnemySpawner", "_ownPrivate", "Pools/Bullets"),
                                                    UnsetLine("EnemySpawner", "_baseProtected", "Pools/Bullets")}));
}

TEST_F(RequiredFieldsComponentTest, PrivateFieldIsExaminedInItsOwnClass) {
    // The same private field that was skipped for EnemySpawner is reported here, because the
    // component's own class declares it.
    auto spawner = Add<Spawner>();
    Engine::Editor::Validate(*spawner);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{UnsetLine("Spawner", "_basePrivate", "Pools/Bullets"),
                                                    UnsetLine("Spawner", "_baseProtected", "Pools/Bullets")}));
}

TEST_F(RequiredFieldsComponentTest, NothingRunsInPlayModeOrOutsideTheEditor) {
    // The required fields are left unset on purpose, so either call below would write lines if
    // validation ran.
    auto pool = Add<SceneObjectPool>();
    Engine::Application::SetIsPlaying(true);
    Engine::Editor::Validate(*pool);
    // Playing stays on, so the second call covers a running program outside the editor, and the
    // first covers play mode inside it.
    Engine::Application::SetIsEditor(false);
    Engine::Editor::Validate(*pool);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(RequiredFieldsComponentTest, AddingInTheEditorValidatesTheNewComponent) {
    // Calls AddComponent directly, because the fixture's Add would clear the very lines this test
    // expects.
    bullets_->AddComponent<Spawner>();
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{UnsetLine("Spawner", "_basePrivate", "Pools/Bullets"),
                                                    UnsetLine("Spawner", "_baseProtected", "Pools/Bullets")}));
}

}  // namespace
