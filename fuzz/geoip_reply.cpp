// The geolocation reply: any body gives the two codes (each present or not), the JSON library's error
// or the refusal of a too deeply nested reply, which the lookup logs; never a crash.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Tools/Internet/GeoIPReply.h"

using Zelvo::Tools::Internet::GeoIPReply;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    try {
        const GeoIPReply reply = GeoIPReply::Parse(body);
        // A code that the reply holds as a string is taken as it is.
        const auto object = nlohmann::json::parse(body);
        for (const auto& [key, code] : {std::pair{GeoIPReply::CountryCodeKey, &reply.countryCode},
                                        std::pair{GeoIPReply::RegionCodeKey, &reply.regionCode}}) {
            const auto member = object.find(std::string(key));
            if (member == object.end()
                    ? code->has_value()
                    : !code->has_value() || (member->is_string() && **code != member->get_ref<const std::string&>())) {
                std::abort();
            }
        }
    } catch (const nlohmann::json::exception&) {  // not JSON, not an object, a number out of range
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()) != "The reply nests deeper than 64 levels") std::abort();
    }
    return 0;
}
