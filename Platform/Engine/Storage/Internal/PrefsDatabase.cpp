#include "Platform/Engine/Storage/Internal/PrefsDatabase.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "Platform/Engine/Core/EngineLog.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr int kIntKind = 0;
constexpr int kTextKind = 1;

// Results that say the file is not a usable database of ours (rather than a full disk, a lock or
// the like, which moving the file would not mend).
bool IsDamage(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_ERROR || primary == SQLITE_SCHEMA || primary == SQLITE_FORMAT;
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
std::string ForeignSchema(sqlite3* db) {
    const std::string ours = std::string("CREATE TABLE ") + kTable;
    sqlite3_stmt* query = nullptr;
    const int prepared = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &query, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(query, &sqlite3_finalize);
    if (prepared != SQLITE_OK) return sqlite3_errmsg(db);
    std::string foreign;
    int result = SQLITE_ROW;
    while (foreign.empty() && (result = sqlite3_step(query)) == SQLITE_ROW) {
        const auto column = [&](int index) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, index));
            return std::string(text ? text : "");
        };
        if (column(0) != "table" || column(1) != "PlayerPrefs" || column(2) != ours) {
            foreign = column(0) + " " + column(1) + ": " + column(2);
        }
    }
    if (foreign.empty() && result != SQLITE_DONE) foreign = sqlite3_errmsg(db);
    return foreign;
}

bool IsSuccess(int result) { return result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW; }

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// An empty view may have no data pointer, which SQLite would store as NULL rather than "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsDatabase::PrefsDatabase(std::filesystem::path file) : file_(std::move(file)) { Open(); }

PrefsDatabase::~PrefsDatabase() { CloseConnection(); }

void PrefsDatabase::Open() {
    std::error_code folderError;
    fs::create_directories(file_.parent_path(), folderError);
    if (folderError) {
        OpenInMemory("cannot make the folder " + file_.parent_path().string() + " (" + folderError.message() + ")");
        return;
    }
    std::string error;
    const int result = TryOpen(file_.string(), error);
    if (result == SQLITE_OK) return;
    CloseConnection();
    std::error_code ignored;
    if (!IsDamage(result) || !fs::exists(fs::symlink_status(file_, ignored))) {
        OpenInMemory("cannot open " + file_.string() + " (" + error + ")");
        return;
    }
    ReportDamaged(error);
    if (TryOpen(file_.string(), error) != SQLITE_OK) {
        CloseConnection();
        OpenInMemory("cannot open " + file_.string() + " (" + error + ")");
    }
}

int PrefsDatabase::TryOpen(const std::string& location, std::string& error) {
    int result = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const auto fail = [&](int code) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return code == SQLITE_OK ? SQLITE_CORRUPT : code;
    };
    if (result != SQLITE_OK) return fail(result);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    if ((result = Execute(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(result);
    if ((result = Execute(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(result);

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
        return SQLITE_CORRUPT;
    }

    result = Execute(db_, (std::string("CREATE TABLE IF NOT EXISTS ") + kTable).c_str());
    if (result != SQLITE_OK) return fail(result);
    if (const auto foreign = ForeignSchema(db_); !foreign.empty()) {
        error = "not a preferences store: " + OneLine(foreign);
        return SQLITE_CORRUPT;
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
    return SQLITE_OK;
}

void PrefsDatabase::CloseConnection() {
    select_.reset();
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::optional<std::filesystem::path> PrefsDatabase::MoveAside() {
    std::error_code error;
    fs::path aside = file_.string() + ".damaged";
    for (int n = 1; fs::exists(fs::symlink_status(aside, error)); ++n) {
        aside = file_.string() + ".damaged-" + std::to_string(n);
    }
    fs::rename(file_, aside, error);
    if (error) return std::nullopt;
    // The journal files belong to the damaged file; left in place they would be read into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path journal = file_.string() + suffix;
        if (fs::exists(fs::symlink_status(journal, error))) fs::rename(journal, aside.string() + suffix, error);
    }
    return aside;
}

void PrefsDatabase::ReportDamaged(const std::string& error) {
    const auto aside = MoveAside();
    if (aside) {
        EngineLog::LogError("PlayerPrefs: " + file_.string() + " cannot be read (" + error + "); moved it to " +
                            aside->string() + " and starting with empty preferences");
    } else {
        EngineLog::LogError("PlayerPrefs: " + file_.string() + " cannot be read (" + error +
                            ") nor moved aside; starting with empty preferences");
    }
}

void PrefsDatabase::OpenInMemory(const std::string& reason) {
    EngineLog::LogError("PlayerPrefs: " + reason + "; preferences are kept in memory only and are lost at exit");
    std::string error;
    if (TryOpen(":memory:", error) != SQLITE_OK) CloseConnection();
}

bool PrefsDatabase::Run(Statement PrefsDatabase::*statement, const char* what,
                        const std::function<int(sqlite3_stmt*)>& step) {
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* prepared = (this->*statement).get();
        if (prepared == nullptr) return false;  // no store at all; already reported
        const int result = step(prepared);
        sqlite3_reset(prepared);
        sqlite3_clear_bindings(prepared);
        if (IsSuccess(result)) return true;
        const std::string error = sqlite3_errmsg(db_);
        const int primary = result & 0xFF;
        if (attempt == 0 && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)) {
            CloseConnection();
            ReportDamaged(error);
            if (std::string ignored; TryOpen(file_.string(), ignored) != SQLITE_OK) {
                CloseConnection();
                OpenInMemory("cannot open " + file_.string() + " (" + ignored + ")");
            }
            continue;
        }
        EngineLog::LogError(std::string("PlayerPrefs: cannot ") + what + " (" + error + ")");
        return false;
    }
}

std::optional<PrefsDatabase::Value> PrefsDatabase::Get(std::string_view key) {
    std::optional<Value> found;
    Run(&PrefsDatabase::select_, "read a value", [&](sqlite3_stmt* s) {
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
    });
    return found;
}

void PrefsDatabase::Set(std::string_view key, const Value& value) {
    Run(&PrefsDatabase::upsert_, "store a value", [&](sqlite3_stmt* s) {
        BindText(s, 1, key);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, kIntKind);
            sqlite3_bind_int(s, 3, *number);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_int(s, 2, kTextKind);
            BindText(s, 3, text);
        }
        return sqlite3_step(s);
    });
}

void PrefsDatabase::Delete(std::string_view key) {
    Run(&PrefsDatabase::delete_, "delete a value", [&](sqlite3_stmt* s) {
        BindText(s, 1, key);
        return sqlite3_step(s);
    });
}

void PrefsDatabase::DeleteAll() {
    Run(&PrefsDatabase::deleteAll_, "delete all values", [](sqlite3_stmt* s) { return sqlite3_step(s); });
}

}  // namespace Engine
