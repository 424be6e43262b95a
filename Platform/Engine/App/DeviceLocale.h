#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The device's locale, where the platform has no native bridge: the process's locale from the
// environment, as the C library chooses it for messages (LC_ALL, then LC_MESSAGES, then LANG; an
// empty variable counts as unset).
class DeviceLocale {
public:
    // The country of the process's locale ("en_US.UTF-8" gives "US"); empty when none is known.
    static std::string Country();
    // The territory part of a locale name "language[_territory][.codeset][@modifier]".
    static std::string CountryOf(std::string_view localeName);
};

}  // namespace Engine
