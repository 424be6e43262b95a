/*
 * Checks the text form of a recorded call, in which the argument's type stays visible.
 */
#include "Platform/Sdk/RecordedCall.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordedCallTest, PrintedLineKeepsTheKindsApart) {
    // Three arguments hold seven as different types and must print as 7, 7.0 and "7"; quotes
    // inside a string are escaped.
    const Sdk::RecordedCall call{"LogEvent",
                                 {{"int", std::int64_t{7}},
                                  {"double", 7.0},
                                  {"fraction", 8.5},
                                  {"text", std::string("7")},
                                  {"flag", true},
                                  {"quoted", std::string("say \"hi\"")}}};
    EXPECT_EQ(call.ToString(),
              R"(LogEvent(int=7, double=7.0, fraction=8.5, text="7", flag=true, quoted="say \"hi\""))");
    EXPECT_EQ((Sdk::RecordedCall{"getAttribution", {}}).ToString(), "getAttribution()");
}

}  // namespace
