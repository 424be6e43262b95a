/*
 * Turns an analytics value into text by visiting whichever alternative its variant holds.
 */
#include "Analytics/AnalyticsValue.h"

#include "Analytics/InvariantNumberFormat.h"

namespace Zelvo::Analytics {

namespace {

// Has an exact overload for each alternative, so no value is converted on the way: a bool gives
// "True", not "1", and a float is formatted as a float. A new alternative in AnalyticsValue needs
// its overload here.
struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::int32_t value) const { return std::to_string(value); }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(float value) const { return InvariantNumberFormat::Shortest(value); }
    std::string operator()(double value) const { return InvariantNumberFormat::Shortest(value); }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const AnalyticsEnumValue& value) const { return value.name; }
    std::string operator()(const Store::Decimal& value) const { return value.ToString(); }
    std::string operator()(const std::string& value) const { return value; }
    // AnalyticsValue's constructor makes a null object absent, so the pointer is followed without
    // a check.
    std::string operator()(const std::shared_ptr<const AnalyticsObject>& value) const { return value->ToText(); }
};

}  // namespace

std::string AnalyticsValue::ToText() const { return std::visit(TextForm{}, value_); }

}  // namespace Zelvo::Analytics
