/*
 * Keeps int and text preferences in one process-wide map, so a key holds a single value of a
 * single type at a time. A setter replaces whatever the key held, even a value of the other type.
 * A getter returns the caller's default both for an absent key and for one that holds the other
 * type.
 */
#include "Platform/Engine/PlayerPrefs.h"

#include <map>
#include <variant>

// Placeholder store held in memory; replaced by the SQLite store.
namespace Engine {

namespace {
using Value = std::variant<int, std::string>;
std::map<std::string, Value, std::less<>>& Values() {
    // Built on first use and never deleted, so the map outlives other static objects whose
    // destructors may still read it at exit.
    static auto* values = new std::map<std::string, Value, std::less<>>();
    return *values;
}
}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) { return Values().find(key) != Values().end(); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto it = Values().find(key);
    if (it == Values().end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = Values().find(key);
    if (it == Values().end() || !std::holds_alternative<std::string>(it->second)) return std::string(defaultValue);
    return std::get<std::string>(it->second);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Values()[std::string(key)] = std::string(value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto it = Values().find(key); it != Values().end()) Values().erase(it);
}

void PlayerPrefs::DeleteAll() { Values().clear(); }
void PlayerPrefs::Save() {}
void PlayerPrefs::Close() {}

}  // namespace Engine
