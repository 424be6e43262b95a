#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The SQLite file behind the player preferences. Every write is committed and synced before it
// returns (write-ahead log, full sync), so it survives a crash of the process. A file that cannot be
// read as a database, or holds more than the store's table, is reported through the engine log,
// renamed aside and replaced by an empty store; when no file can be used at all, the store lives in
// memory and says so in the log.
class PrefsDatabase {
public:
    using Value = std::variant<int, std::string>;  // values keep their kind

    static constexpr const char* kFileName = "PlayerPrefs.sqlite";

    explicit PrefsDatabase(std::filesystem::path file);
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    std::optional<Value> Get(std::string_view key);
    void Set(std::string_view key, const Value& value);
    void Delete(std::string_view key);
    void DeleteAll();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    void Open();
    // Opens the file and prepares the statements; the SQLite result code of the first failure.
    int TryOpen(const std::string& location, std::string& error);
    void CloseConnection();
    // Renames the damaged file (and its journal files) aside; the name it got, or none.
    std::optional<std::filesystem::path> MoveAside();
    void OpenInMemory(const std::string& reason);
    // Runs `step` (bind, step, read) on one of the statements and resets it. When the file turns
    // out damaged, moves it aside, starts empty and runs the step once more. False on failure,
    // which has been logged.
    bool Run(Statement PrefsDatabase::*statement, const char* what, const std::function<int(sqlite3_stmt*)>& step);
    void ReportDamaged(const std::string& error);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
};

}  // namespace Engine
