#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelvo::Tools::Internet {

// What the lookup takes from the geolocation service's reply: the two codes, each absent when the
// reply has no member for it.
struct GeoIPReply {
    static constexpr std::string_view CountryCodeKey = "geoplugin_countryCode";
    static constexpr std::string_view RegionCodeKey = "geoplugin_regionCode";

    std::optional<std::string> countryCode;
    std::optional<std::string> regionCode;

    // A member's value is read as text: a string is its own text, null the empty text. Throws the JSON
    // library's error when the text is not JSON or its top value is not an object, and a
    // std::runtime_error when it nests containers deeper than 64 levels.
    static GeoIPReply Parse(const std::string& text);
};

}  // namespace Zelvo::Tools::Internet
