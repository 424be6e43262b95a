/*
 * Cuts the country out of a locale name taken from the process environment.
 */
#include "Platform/Engine/App/DeviceLocale.h"

#include <cstdlib>

namespace Engine {

std::string DeviceLocale::Country() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides even when it names no country: LC_ALL=C with
        // LANG=en_US gives an empty result.
        if (value && *value) return CountryOf(value);
    }
    return {};
}

std::string DeviceLocale::CountryOf(std::string_view localeName) {
    // With neither mark present the search gives npos, and substr keeps the whole name.
    const std::string_view languageAndTerritory = localeName.substr(0, localeName.find_first_of(".@"));
    const std::size_t separator = languageAndTerritory.find('_');
    if (separator == std::string_view::npos) return {};  // "C", "POSIX", a bare language
    return std::string(languageAndTerritory.substr(separator + 1));
}

}  // namespace Engine
