#include "Tools/Prefs/PlayerBoolPrefs.h"

#include "Platform/Engine/Storage/PlayerPrefs.h"

namespace Zelvo::Tools::Prefs {

bool PlayerBoolPrefs::GetValue(std::string_view key, bool defaultValue) {
    return Engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerBoolPrefs::SetValue(std::string_view key, bool value) { Engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }

}  // namespace Zelvo::Tools::Prefs
