#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The SQLite file behind the player preferences. Every write is committed and synced before it
// returns (write-ahead log, full sync), so it survives a crash of the process.
//
// Only a file that is damaged (SQLite finds it corrupt or not a database, the integrity check fails,
// or it holds more than the store's table) is reported, renamed aside and replaced by an empty
// store. Any other failure leaves the file where it is: a file that can be read but not written is
// opened for reading, and writes fail with a logged error; a file that cannot be reached at all (held
// by another process, no free descriptor, an unusable folder) is tried again at every call, while
// the changes made meanwhile are kept in memory and written once the file is reached.
class PrefsDatabase {
public:
    using Value = std::variant<int, std::string>;  // values keep their kind

    static constexpr const char* kFileName = "PlayerPrefs.sqlite";

    // How opening waits out a file that is busy, locked, or short of descriptors.
    struct Waits {
        // SQLite's own wait on a lock, for each statement.
        int busyMilliseconds = 2000;
        // Called after such an answer at the first open, with the number of tries so far; it may
        // pause, and false gives up. The default pauses with a growing step, about 10 s in all.
        std::function<bool(int tries)> beforeRetry;
    };

    explicit PrefsDatabase(std::filesystem::path file);
    PrefsDatabase(std::filesystem::path file, Waits waits);
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    // Runs StoreHeld.
    ~PrefsDatabase();

    std::optional<Value> Get(std::string_view key);
    void Set(std::string_view key, const Value& value);
    void Delete(std::string_view key);
    void DeleteAll();
    // Writes the changes still kept in memory if the file can be reached, else logs that they are
    // lost; either way, nothing is held afterwards.
    void StoreHeld();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    // A change made while the file could not be reached; no key and no value for "delete all".
    struct Change {
        std::optional<std::string> key;
        std::optional<Value> value;  // none: deleted
    };

    // Opens the file for writing, or else for reading; `patient` waits out passing failures.
    void Open(bool patient);
    // Opens the file and prepares the statements; the SQLite result code of the first failure.
    int TryOpen(int flags, const std::string& uri, std::string& error);
    void CloseConnection();
    // Renames the damaged file (and its journal files) aside; the name it got, or none.
    std::optional<std::filesystem::path> MoveAside();
    void ReportDamaged(const std::string& error);
    // Once per store: the file is open for reading only.
    void ReportReadOnly(const std::string& reason);
    // Starts keeping changes in memory, saying so once.
    void Unreachable(const std::string& reason);
    // Opens the file again if it could not be reached, and writes what is held.
    void Reach();
    // Writes the held changes in one transaction and says so; keeps them while the file is busy.
    void WriteHeld();
    // Applies a change made by the caller, holding it when the file cannot be reached.
    void Change_(Change change, const char* what);
    int Apply(const Change& change);
    // Runs `step` (bind, step, read) on one of the statements and resets it; its result code.
    int Step(sqlite3_stmt* statement, const std::function<int(sqlite3_stmt*)>& step);
    // When the file turns out damaged, moves it aside and opens an empty store; true then.
    bool RecoverFromDamage(int result);

    std::filesystem::path file_;
    Waits waits_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    bool readOnlyReported_ = false;
    bool stuckDamaged_ = false;  // reported, and could not be moved aside
    bool unreachable_ = false;   // reported; changes are held until the file is reached
    std::vector<Change> held_;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
};

}  // namespace Engine
