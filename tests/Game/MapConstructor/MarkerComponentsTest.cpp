/*
 * Checks the class descriptions of components that carry no fields and require no other
 * components: each must derive directly from ScriptComponent and have the expected edit-mode flag.
 * One parameterized test reads every description through StaticClass, so no component is ever
 * created.
 */
#include <string>

#include <gtest/gtest.h>

#include "Game/MapConstructor/AlphaBaker.h"
#include "Game/MapConstructor/FoliageBlock.h"
#include "Game/MapConstructor/MapConstructor.h"
#include "Game/MapConstructor/MapConstructorExtension.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

struct MarkerCase {
    const char* name;
    // Kept as a function, so the description is fetched when the test runs and not while the table
    // of cases is built.
    const Engine::ClassInfo& (*type)();
    bool runsInEditMode;
    // Tells whether the description must hold a create function; MapConstructorExtension is
    // expected to have none.
    bool concrete;
    friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }
};

class MarkerComponentsTest : public Testing::EngineTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerComponentsTest, IsAnEmptyScriptComponentOutsideAnyNamespace) {
    const Engine::ClassInfo& type = GetParam().type();
    // The case's name doubles as the expected full name, so a namespace prefix would fail here.
    EXPECT_EQ(type.fullName, GetParam().name);
    EXPECT_EQ(type.base, &Engine::ScriptComponent::StaticClass());
    EXPECT_TRUE(type.fields.empty());
    EXPECT_TRUE(type.requiredComponents.empty());
    EXPECT_EQ(type.runsInEditMode, GetParam().runsInEditMode);
    EXPECT_EQ(static_cast<bool>(type.create), GetParam().concrete);
}

INSTANTIATE_TEST_SUITE_P(Markers, MarkerComponentsTest,
                         ::testing::Values(MarkerCase{"AlphaBaker", &AlphaBaker::StaticClass, true, true},
                                           MarkerCase{"FoliageBlock", &FoliageBlock::StaticClass, false, true},
                                           MarkerCase{"MapConstructor", &MapConstructor::StaticClass, true, true},
                                           MarkerCase{"MapConstructorExtension", &MapConstructorExtension::StaticClass,
                                                      true, false}),
                         Testing::CaseName());

}  // namespace
