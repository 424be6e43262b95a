/*
 * Checks the registry that finds static methods by module, class and method name and runs them.
 * Registering a method also makes its module count as loaded, and Invoke then looks the three
 * names up in turn. The tests cover replacement, the error for each missing part, exceptions from
 * the method itself and the refusal of an empty one.
 */
#include "Platform/Engine/App/Modules.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Support/CaseName.h"

namespace {

using Engine::ModuleLookupError;
using Engine::Modules;

// At namespace scope, so the registered lambdas reach it without a capture. Entries stay until a
// test clears them.
std::vector<std::string> calls;

TEST(ModulesTest, InvokesARegisteredStaticMethodByName) {
    EXPECT_FALSE(Modules::IsLoaded("Tools.Editor"));
    Modules::Register("Tools.Editor", "Tools.Editor.Builder", "Build", [] { calls.push_back("Build"); });
    Modules::Register("Tools.Editor", "Tools.Editor.Builder", "Clean", [] { calls.push_back("Clean"); });
    EXPECT_TRUE(Modules::IsLoaded("Tools.Editor"));
    // Invoked in the reverse order of registration, so the name must decide what runs.
    Modules::Invoke("Tools.Editor", "Tools.Editor.Builder", "Clean");
    Modules::Invoke("Tools.Editor", "Tools.Editor.Builder", "Build");
    EXPECT_EQ(calls, (std::vector<std::string>{"Clean", "Build"}));
}

TEST(ModulesTest, SecondRegistrationOfAMethodReplacesTheFirst) {
    calls.clear();
    Modules::Register("M", "M.C", "Run", [] { calls.push_back("first"); });
    Modules::Register("M", "M.C", "Run", [] { calls.push_back("second"); });
    Modules::Invoke("M", "M.C", "Run");
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

struct LookupCase {
    const char* name;
    const char* module;
    const char* className;
    const char* method;
    const char* message;
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class LookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, WhatIsMissingIsNamedInTheError) {
    // Registering again for each case is harmless, since it replaces the same entry. Every case
    // below departs from these three names in one part.
    Modules::Register("M", "M.C", "Run", [] {});
    const LookupCase& c = GetParam();
    try {
        Modules::Invoke(c.module, c.className, c.method);
        // Reached only if Invoke returns; an exception of another type leaves the test and fails
        // it as well.
        FAIL() << "found";
    } catch (const ModuleLookupError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

// The first missing part is the one reported: with module "N" the message does not mention the
// class. Names are compared with case, so "m.c" does not find "M.C".
INSTANTIATE_TEST_SUITE_P(
    Names, LookupTest,
    ::testing::Values(LookupCase{"Module", "N", "M.C", "Run", "Could not load module 'N'"},
                      LookupCase{"Class", "M", "M.D", "Run", "Could not find class 'M.D' in module 'M'"},
                      LookupCase{"Method", "M", "M.C", "Walk", "Could not find static method 'Walk' of class 'M.C'"},
                      LookupCase{"CaseMatters", "M", "m.c", "Run", "Could not find class 'm.c' in module 'M'"}),
    Testing::CaseName());

// Callers of Invoke have to expect the method's own exceptions besides ModuleLookupError.
TEST(ModulesTest, WhatTheMethodThrowsReachesTheCaller) {
    Modules::Register("M", "M.C", "Fail", [] { throw std::logic_error("inner"); });
    EXPECT_THROW(Modules::Invoke("M", "M.C", "Fail"), std::logic_error);
}

TEST(ModulesTest, EmptyMethodIsRefused) {
    // Refused at registration, so the mistake shows there and not at a later Invoke.
    EXPECT_THROW(Modules::Register("M", "M.C", "Run", nullptr), std::invalid_argument);
    EXPECT_FALSE(Modules::IsLoaded("M"));
}

}  // namespace
