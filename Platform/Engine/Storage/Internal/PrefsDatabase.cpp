#include "Platform/Engine/Storage/Internal/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "Platform/Engine/Core/EngineLog.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr int kIntKind = 0;
constexpr int kTextKind = 1;

// Our own verdicts on a file that SQLite reads without complaint.
constexpr int kFailedCheck = SQLITE_CORRUPT;
constexpr int kForeignSchema = SQLITE_NOTADB;

// Results that say the file itself is damaged or not ours: moving it aside is the only mend.
bool IsDamage(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Passes by itself: another process holds the file, or descriptors run short for a while.
bool IsPassing(int result, int systemError) {
    return IsBusy(result) || ((result & 0xFF) == SQLITE_CANTOPEN && (systemError == EMFILE || systemError == ENFILE));
}

// About 10 s in all, in steps that grow from 1 ms to 100 ms.
bool PauseBeforeRetry(int tries) {
    constexpr int kTries = 110;
    if (tries > kTries) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(1 << std::min(tries - 1, 7), 100)));
    return true;
}

// The integrity report can run to many lines; the log gets its start on one line.
std::string OneLine(std::string_view report) {
    constexpr std::size_t kLimit = 160;
    std::string line;
    for (char c : report.substr(0, kLimit)) line += c == '\n' ? ' ' : c;
    if (report.size() > kLimit) line += "...";
    return line;
}

// The one table of the store, as SQLite keeps its definition.
constexpr const char* kTable =
    "PlayerPrefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";

// A file holding more than the store's table is not one the store made: a trigger or a view in it
// would change what the store's own statements do. The first definition that does not belong, or "".
// `result` gets SQLite's answer when the schema could not be read.
std::string ForeignSchema(sqlite3* db, int& result) {
    const std::string ours = std::string("CREATE TABLE ") + kTable;
    sqlite3_stmt* query = nullptr;
    result = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &query, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(query, &sqlite3_finalize);
    if (result != SQLITE_OK) return "";
    std::string foreign;
    while (foreign.empty() && (result = sqlite3_step(query)) == SQLITE_ROW) {
        const auto column = [&](int index) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, index));
            return std::string(text ? text : "");
        };
        if (column(0) != "table" || column(1) != "PlayerPrefs" || column(2) != ours) {
            foreign = column(0) + " " + column(1) + ": " + column(2);
        }
    }
    if (result == SQLITE_DONE || result == SQLITE_ROW) result = SQLITE_OK;
    return foreign;
}

std::string Changes(std::size_t count) { return count == 1 ? "1 change" : std::to_string(count) + " changes"; }

bool IsSuccess(int result) { return result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW; }

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// An empty view may have no data pointer, which SQLite would store as NULL rather than "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// A file name as an SQLite URI, so that options can follow it.
std::string Uri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7F) {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsDatabase::PrefsDatabase(std::filesystem::path file) : PrefsDatabase(std::move(file), Waits{}) {}

PrefsDatabase::PrefsDatabase(std::filesystem::path file, Waits waits)
    : file_(std::move(file)), waits_(std::move(waits)) {
    if (!waits_.beforeRetry) waits_.beforeRetry = PauseBeforeRetry;
    Open(true);
}

PrefsDatabase::~PrefsDatabase() {
    StoreHeld();
    CloseConnection();
}

void PrefsDatabase::StoreHeld() {
    Reach();
    if (held_.empty()) return;
    EngineLog::LogError("PlayerPrefs: " + Changes(held_.size()) + " kept in memory could not be stored in " +
                        file_.string() + (held_.size() == 1 ? " and is lost" : " and are lost"));
    held_.clear();
}

void PrefsDatabase::Open(bool patient) {
    std::error_code folderError;
    fs::create_directories(file_.parent_path(), folderError);
    if (folderError) {
        Unreachable("cannot make the folder " + file_.parent_path().string() + " (" + folderError.message() + ")");
        return;
    }
    // Something other than a file in its place will not turn into one by waiting.
    std::error_code statusError;
    const auto status = fs::status(file_, statusError);
    if (fs::exists(status) && !fs::is_regular_file(status) && !stuckDamaged_) ReportDamaged("not a file");

    const std::string uri = Uri(file_);
    constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    std::string error;
    int result = SQLITE_OK;
    for (int tries = 1;; ++tries) {
        result = TryOpen(kReadWrite, uri, error);
        if (result == SQLITE_OK) {
            if (readOnly_) ReportReadOnly("the file is read-only");
            return;
        }
        const int systemError = db_ ? sqlite3_system_errno(db_) : 0;
        CloseConnection();
        if (!patient || !IsPassing(result, systemError) || !waits_.beforeRetry(tries)) break;
    }
    if (IsDamage(result) && Exists(file_) && !stuckDamaged_) {
        ReportDamaged(error);
        if ((result = TryOpen(kReadWrite, uri, error)) == SQLITE_OK) return;
        CloseConnection();
    }
    // A file that can be read but not written still gives its values. Without a journal file beside
    // it in a folder that cannot be written, SQLite reads it only when told that it cannot change.
    if (!IsBusy(result) && !IsDamage(result) && fs::is_regular_file(file_, statusError)) {
        std::string ignored;
        constexpr int kRead = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        const auto openForReading = [&] {
            if (TryOpen(kRead, uri, ignored) == SQLITE_OK) return true;
            CloseConnection();
            return !Exists(file_.string() + "-wal") && TryOpen(kRead, uri + "?immutable=1", ignored) == SQLITE_OK;
        };
        if (openForReading()) {
            ReportReadOnly(error);
            return;
        }
        CloseConnection();
    }
    Unreachable("cannot open " + file_.string() + " (" + error + ")");
}

void PrefsDatabase::ReportReadOnly(const std::string& reason) {
    if (readOnlyReported_) return;
    readOnlyReported_ = true;
    EngineLog::LogError("PlayerPrefs: " + file_.string() + " cannot be written (" + reason +
                        "); reading its values, and changes fail");
}

int PrefsDatabase::TryOpen(int flags, const std::string& uri, std::string& error) {
    int result = sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr);
    const auto fail = [&](int code) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return code == SQLITE_OK ? SQLITE_CORRUPT : code;
    };
    if (result != SQLITE_OK) return fail(result);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, waits_.busyMilliseconds);
    const bool writable = sqlite3_db_readonly(db_, "main") == 0;

    // The switch to the write-ahead log answers "busy" at once while another connection makes the
    // same switch; the caller waits and tries again.
    if (writable) {
        if ((result = Execute(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(result);
        if ((result = Execute(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(result);
    }

    // A damaged page may not show until it is read; the store is small, so check it whole. The full
    // check, because keys out of order pass the quick one and then hide rows from lookups.
    sqlite3_stmt* check = nullptr;
    if ((result = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr)) != SQLITE_OK) {
        return fail(result);
    }
    const Statement checking(check);
    result = sqlite3_step(check);
    if (result != SQLITE_ROW) return fail(result);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok") {
        error = "integrity check: " + OneLine(verdict ? verdict : "no answer");
        return kFailedCheck;
    }

    if (writable) {
        result = Execute(db_, (std::string("CREATE TABLE IF NOT EXISTS ") + kTable).c_str());
        if (result != SQLITE_OK) return fail(result);
    }
    const std::string foreign = ForeignSchema(db_, result);
    if (result != SQLITE_OK) return fail(result);
    if (!foreign.empty()) {
        error = "not a preferences store: " + OneLine(foreign);
        return kForeignSchema;
    }

    const auto prepare = [&](Statement& statement, const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement.reset(prepared);
        return code;
    };
    if ((result = prepare(select_, "SELECT kind, value FROM PlayerPrefs WHERE key = ?1")) != SQLITE_OK ||
        (result = prepare(upsert_,
                          "INSERT INTO PlayerPrefs (key, kind, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value")) !=
            SQLITE_OK ||
        (result = prepare(delete_, "DELETE FROM PlayerPrefs WHERE key = ?1")) != SQLITE_OK ||
        (result = prepare(deleteAll_, "DELETE FROM PlayerPrefs")) != SQLITE_OK) {
        return fail(result);
    }
    readOnly_ = !writable;
    return SQLITE_OK;
}

void PrefsDatabase::CloseConnection() {
    select_.reset();
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    readOnly_ = false;
}

std::optional<std::filesystem::path> PrefsDatabase::MoveAside() {
    std::error_code error;
    fs::path aside = file_.string() + ".damaged";
    for (int n = 1; Exists(aside); ++n) aside = file_.string() + ".damaged-" + std::to_string(n);
    fs::rename(file_, aside, error);
    if (error) return std::nullopt;
    // The journal files belong to the damaged file; left in place they would be read into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path journal = file_.string() + suffix;
        if (Exists(journal)) fs::rename(journal, aside.string() + suffix, error);
    }
    return aside;
}

void PrefsDatabase::ReportDamaged(const std::string& error) {
    const auto aside = MoveAside();
    stuckDamaged_ = !aside;
    if (aside) {
        EngineLog::LogError("PlayerPrefs: " + file_.string() + " cannot be read (" + error + "); moved it to " +
                            aside->string() + " and starting with empty preferences");
    } else {
        EngineLog::LogError("PlayerPrefs: " + file_.string() + " cannot be read (" + error +
                            ") nor moved aside; starting with empty preferences");
    }
}

void PrefsDatabase::Unreachable(const std::string& reason) {
    if (unreachable_) return;
    unreachable_ = true;
    EngineLog::LogError("PlayerPrefs: " + reason + "; keeping changes in memory and trying again");
}

void PrefsDatabase::Reach() {
    if (!unreachable_) return;
    if (!db_ || readOnly_) {
        CloseConnection();
        Open(false);
        if (!db_ || readOnly_) return;
    }
    WriteHeld();
}

void PrefsDatabase::WriteHeld() {
    int result = Execute(db_, "BEGIN IMMEDIATE");
    for (auto change = held_.begin(); IsSuccess(result) && change != held_.end(); ++change) result = Apply(*change);
    if (IsSuccess(result)) result = Execute(db_, "COMMIT");
    if (IsSuccess(result)) {
        EngineLog::Log("PlayerPrefs: reached " + file_.string() +
                       (held_.empty() ? "" : " and stored the " + Changes(held_.size()) + " kept in memory"));
    } else {
        const std::string error = sqlite3_errmsg(db_);
        Execute(db_, "ROLLBACK");
        if (IsBusy(result)) return;  // still held by another process; tried again at the next call
        EngineLog::LogError("PlayerPrefs: cannot store the " + Changes(held_.size()) + " kept in memory (" + error +
                            ")");
    }
    held_.clear();
    unreachable_ = false;
}

int PrefsDatabase::Step(sqlite3_stmt* statement, const std::function<int(sqlite3_stmt*)>& step) {
    const int result = step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

int PrefsDatabase::Apply(const Change& change) {
    if (!change.key) return Step(deleteAll_.get(), [](sqlite3_stmt* s) { return sqlite3_step(s); });
    if (!change.value) {
        return Step(delete_.get(), [&](sqlite3_stmt* s) {
            BindText(s, 1, *change.key);
            return sqlite3_step(s);
        });
    }
    return Step(upsert_.get(), [&](sqlite3_stmt* s) {
        BindText(s, 1, *change.key);
        if (const int* number = std::get_if<int>(&*change.value)) {
            sqlite3_bind_int(s, 2, kIntKind);
            sqlite3_bind_int(s, 3, *number);
        } else {
            sqlite3_bind_int(s, 2, kTextKind);
            BindText(s, 3, std::get<std::string>(*change.value));
        }
        return sqlite3_step(s);
    });
}

bool PrefsDatabase::RecoverFromDamage(int result) {
    if (!IsDamage(result)) return false;
    const std::string error = sqlite3_errmsg(db_);
    CloseConnection();
    ReportDamaged(error);
    Open(false);
    return true;
}

void PrefsDatabase::Change_(Change change, const char* what) {
    Reach();
    // A file that could only be read may have become writable.
    if (readOnly_ && !unreachable_) {
        CloseConnection();
        Open(false);
    }
    if (unreachable_ || !db_) {
        held_.push_back(std::move(change));
        return;
    }
    int result = Apply(change);
    if (!IsSuccess(result) && RecoverFromDamage(result) && db_ && !unreachable_) result = Apply(change);
    if (IsSuccess(result)) return;
    if (unreachable_ || IsBusy(result)) {
        Unreachable(std::string("cannot ") + what + " in " + file_.string() + " (" +
                    (db_ ? sqlite3_errmsg(db_) : "no connection") + ")");
        held_.push_back(std::move(change));
        return;
    }
    EngineLog::LogError(std::string("PlayerPrefs: cannot ") + what + " (" + sqlite3_errmsg(db_) + ")");
}

std::optional<PrefsDatabase::Value> PrefsDatabase::Get(std::string_view key) {
    Reach();
    // The latest held change that touches the key decides; "delete all" touches every key.
    for (auto change = held_.rbegin(); change != held_.rend(); ++change) {
        if (!change->key) return std::nullopt;
        if (*change->key == key) return change->value;
    }
    if (!db_) return std::nullopt;
    std::optional<Value> found;
    const auto read = [&](sqlite3_stmt* s) {
        BindText(s, 1, key);
        const int result = sqlite3_step(s);
        if (result != SQLITE_ROW) return result;
        if (sqlite3_column_int(s, 0) == kIntKind) {
            found = sqlite3_column_int(s, 1);
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            found = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        }
        return SQLITE_DONE;
    };
    int result = Step(select_.get(), read);
    if (!IsSuccess(result) && RecoverFromDamage(result)) {
        if (!db_) return std::nullopt;
        result = Step(select_.get(), read);
    }
    if (!IsSuccess(result)) {
        EngineLog::LogError(std::string("PlayerPrefs: cannot read a value (") + sqlite3_errmsg(db_) + ")");
    }
    return found;
}

void PrefsDatabase::Set(std::string_view key, const Value& value) {
    Change_(Change{std::string(key), value}, "store a value");
}

void PrefsDatabase::Delete(std::string_view key) { Change_(Change{std::string(key), std::nullopt}, "delete a value"); }

void PrefsDatabase::DeleteAll() { Change_(Change{std::nullopt, std::nullopt}, "delete all values"); }

}  // namespace Engine
