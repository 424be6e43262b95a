#include "Tools/Internet/GeoIPReply.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Zelvo::Tools::Internet {

namespace {

using Json = nlohmann::json;

// Copying and printing a JSON value recurse once per level of nesting, so a reply nested deep enough
// would overflow the stack. The service's reply is flat; 64 levels is the usual reader's bound.
constexpr int kMaxNesting = 64;

std::string MemberText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

std::optional<std::string> Member(const Json::object_t& reply, std::string_view name) {
    const auto member = reply.find(std::string(name));
    if (member == reply.end()) return std::nullopt;
    return MemberText(member->second);
}

}  // namespace

GeoIPReply GeoIPReply::Parse(const std::string& text) {
    const auto refuseDeepNesting = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxNesting) {
            throw std::runtime_error("The reply nests deeper than " + std::to_string(kMaxNesting) + " levels");
        }
        return true;
    };
    const auto reply = Json::parse(text, refuseDeepNesting).get<Json::object_t>();
    return GeoIPReply{Member(reply, CountryCodeKey), Member(reply, RegionCodeKey)};
}

}  // namespace Zelvo::Tools::Internet
