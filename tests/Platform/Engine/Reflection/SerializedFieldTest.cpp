/*
 * Writes fields of a script component by name and checks what is accepted, what is refused and how
 * a refusal is worded. Settings declares two serialized fields and one without that mark, and is
 * added to a fresh scene object in each test. Plain values go through SetSerializedField; the
 * cases that need an arbitrary or empty value use AssignSerializedField with std::any.
 */
#include "Platform/Engine/Reflection/SerializedField.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

class Settings : public Engine::ScriptComponent {
    ZELVO_CLASS(Settings, Engine::ScriptComponent, "Testing")

public:
    static void DescribeClass(Engine::ClassBuilder<Settings>& b) {
        b.Field("_count", &Settings::_count, Engine::Access::Private, Engine::kSerialized);
        b.Field("_target", &Settings::_target, Engine::Access::Private, Engine::kSerialized);
        // Has no kSerialized mark, which is why a write by name throws even though 4 has the right
        // type.
        b.Field("_runtimeOnly", &Settings::_runtimeOnly, Engine::Access::Private);
    }

    int Count() const { return _count; }
    const std::shared_ptr<Engine::SceneObject>& Target() const { return _target; }

private:
    int _count = 0;
    std::shared_ptr<Engine::SceneObject> _target;
    int _runtimeOnly = 0;
};

using SerializedFieldTest = Testing::EngineTest;

TEST_F(SerializedFieldTest, SetsStoredFieldsByName) {
    const auto settings = Engine::SceneObject::Create("A")->AddComponent<Settings>();
    const auto target = Engine::SceneObject::Create("B");
    Engine::SetSerializedField(*settings, "_count", 4);
    Engine::SetSerializedField(*settings, "_target", target);
    EXPECT_EQ(settings->Count(), 4);
    EXPECT_EQ(settings->Target(), target);
}

TEST_F(SerializedFieldTest, RefusesOtherTypesUnstoredAndUnknownFields) {
    const auto settings = Engine::SceneObject::Create("A")->AddComponent<Settings>();
    // No number is converted: 4.0 is a double, so the int field refuses it although the value
    // would fit.
    EXPECT_THROW(Engine::SetSerializedField(*settings, "_count", 4.0), std::invalid_argument);
    EXPECT_THROW(Engine::SetSerializedField(*settings, "_runtimeOnly", 4), std::invalid_argument);
    EXPECT_THROW(Engine::SetSerializedField(*settings, "missing", 4), std::invalid_argument);
    // A refused write leaves the field as it was.
    EXPECT_EQ(settings->Count(), 0);
}

// A value of the wrong type is refused with both types named, so the caller sees what to pass.
struct WrongTypeCase {
    const char* name;
    const char* field;
    // std::any lets one struct carry a double, an int or nothing; the empty one has its own
    // message, as there is no type to name.
    std::any value;
    const char* message;
    friend void PrintTo(const WrongTypeCase& c, std::ostream* os) { *os << c.name; }
};

class SerializedFieldWrongTypeTest : public Testing::EngineTest, public ::testing::WithParamInterface<WrongTypeCase> {};

TEST_P(SerializedFieldWrongTypeTest, NamesTheFieldsTypeAndTheTypeGiven) {
    const auto settings = Engine::SceneObject::Create("A")->AddComponent<Settings>();
    try {
        Engine::AssignSerializedField(*settings, GetParam().field, GetParam().value);
        // FAIL returns from the test without throwing, so the handler below does not see it.
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        // Compares the characters of the whole text; EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, SerializedFieldWrongTypeTest,
    ::testing::Values(
        WrongTypeCase{"DoubleForInt", "_count", std::any(4.0),
                      "Field _count of Testing::Settings is of type int and does not take a value of type double"},
        WrongTypeCase{"IntForObject", "_target", std::any(4),
                      "Field _target of Testing::Settings is of type std::shared_ptr<Engine::SceneObject> and does not "
                      "take a value of type int"},
        WrongTypeCase{"Nothing", "_count", std::any(),
                      "Field _count of Testing::Settings is of type int and was given no value"}),
    Testing::CaseName());

}  // namespace
