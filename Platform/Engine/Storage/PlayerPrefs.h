#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The engine's durable key-value store of player preferences, kept under the application's data
// folder. A value whose set call has returned survives a crash of the process, unless the log has
// said that the file could not be reached: changes are then kept in memory and written when it can
// be, at the latest at exit or Close.
class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Everything is already durable; kept for callers that mark a point of saving.
    static void Save();
    // Closes the store; the next call opens it again from the application's data folder.
    static void Close();
};

}  // namespace Engine
