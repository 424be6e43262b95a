#pragma once

#include <string_view>

namespace Zelvo::Tools::Prefs {

// A yes/no value in the player preferences, stored as the integer 1 (yes) or 0 (no).
class PlayerBoolPrefs {
public:
    // Yes exactly when the stored integer is 1; any other stored integer reads as no.
    static bool GetValue(std::string_view key, bool defaultValue);
    static void SetValue(std::string_view key, bool value);
};

}  // namespace Zelvo::Tools::Prefs
