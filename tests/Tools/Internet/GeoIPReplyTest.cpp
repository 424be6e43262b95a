/*
 * Checks the nesting limit of the reply parser: 64 levels are read, 65 are refused with a
 * std::runtime_error.
 */
#include "Tools/Internet/GeoIPReply.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

using Zelvo::Tools::Internet::GeoIPReply;

// A reply whose country member is `levels` - 1 arrays deep, so that the reply nests `levels` levels.
std::string NestedReply(int levels) {
    return R"({"geoplugin_countryCode":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') +
           R"(,"geoplugin_regionCode":"BY"})";
}

TEST(GeoIPReplyTest, NestingUpToSixtyFourLevelsIsRead) {
    const GeoIPReply reply = GeoIPReply::Parse(NestedReply(64));
    // A country that isn't a string is kept as its JSON text, here the 63 nested arrays inside the
    // reply's own level.
    EXPECT_EQ(reply.countryCode, std::string(63, '[') + std::string(63, ']'));
    EXPECT_EQ(reply.regionCode, "BY");
}

TEST(GeoIPReplyTest, DeeperNestingIsRefusedWithoutRecursingIntoIt) {
    // 65 is the first depth refused; a million would exhaust the stack of a reader that calls
    // itself once per level.
    for (const int levels : {65, 1000000}) {
        try {
            GeoIPReply::Parse(NestedReply(levels));
            ADD_FAILURE() << levels << " levels were read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "The reply nests deeper than 64 levels") << levels;
        }
    }
}

}  // namespace
