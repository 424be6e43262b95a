/*
 * Checks the preference store for kept values, durability when a writer dies, damaged files, files
 * that cannot be opened or written, and two writers at once. Most tests use the static PlayerPrefs
 * calls, which open the store in the current data folder at first use and again after Close. Tests
 * that need short waits build a PrefsDatabase themselves. Deaths, limits and changed user ids
 * belong to child processes, which answer by exit status or pipe; the parent then opens the store
 * normally and reads what reached the disk. Many tests compare the log too, so silent losses and
 * needless reports both fail.
 */
#include "Platform/Engine/Storage/PlayerPrefs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Storage/Internal/PrefsDatabase.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

class PlayerPrefsTest : public Testing::EngineTest {
protected:
    fs::path StoreFile() const { return dataFolder_ / "PlayerPrefs.sqlite"; }

    // Binary mode keeps the bytes exact. A file that cannot be opened gives an empty string, the
    // same as an empty file.
    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(PlayerPrefsTest, AbsentKeysGiveTheDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "");
    EXPECT_EQ(PlayerPrefs::GetString("Name", "none"), "none");
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(PlayerPrefsTest, ValuesKeepTheirKind) {
    PlayerPrefs::SetString("Value", "5");
    EXPECT_TRUE(PlayerPrefs::HasKey("Value"));
    EXPECT_EQ(PlayerPrefs::GetString("Value"), "5");
    // Text is not parsed: "5" is a string, so GetInt gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("Value", -1), -1);

    // A key holds one value of one kind; setting the other kind replaces it, so the string "5" is
    // gone.
    PlayerPrefs::SetInt("Value", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Value", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetString("Value", "text"), "text");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetString("B", "b");
    PlayerPrefs::DeleteKey("A");
    PlayerPrefs::DeleteKey("Never");
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_TRUE(PlayerPrefs::HasKey("B"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

struct KeyCase {
    const char* name;
    // A std::string and not a C string, because a key may hold a zero byte: with its length of 3
    // given, a\0b keeps the part after the zero.
    std::string key;
    std::string text;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class OddKeyTest : public PlayerPrefsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OddKeyTest, RoundTripsAndSurvivesReopening) {
    const KeyCase& c = GetParam();
    PlayerPrefs::SetString(c.key, c.text);
    // A second key made from the odd one takes the int path too; INT_MIN is the lowest value that
    // must come back unchanged.
    PlayerPrefs::SetInt(c.key + "#n", INT_MIN);
    // Makes the reads below come from the file and not from a store still open.
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "missing"), c.text);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key + "#n"), INT_MIN);
    // A longer key must not match. If EmbeddedZero were cut at its zero, a\0b and a\0bx would both
    // become a, and this would find it.
    EXPECT_FALSE(PlayerPrefs::HasKey(c.key + "x"));
}

// Quotes holds characters that would end an SQL literal if key or text were pasted into a
// statement; they have to come back as plain data. Long checks that a key of 5000 and a value of
// 100000 characters are not cut.
INSTANTIATE_TEST_SUITE_P(Keys, OddKeyTest,
                         ::testing::Values(KeyCase{"Plain", "GeoCountryCode", "DE"}, KeyCase{"Empty", "", ""},
                                           KeyCase{"Quotes", "it's \"quoted\"", "'); DROP TABLE PlayerPrefs; --"},
                                           KeyCase{"Unicode", "\xE5\x9B\xBD\xE5\xAE\xB6", "\xF0\x9F\x98\x80"},
                                           KeyCase{"EmbeddedZero", std::string("a\0b", 3), std::string("x\0y", 3)},
                                           KeyCase{"Long", std::string(5000, 'k'), std::string(100000, 'v')}),
                         Testing::CaseName());

TEST_F(PlayerPrefsTest, CloseThenNextUseReopensFromTheDataFolder) {
    PlayerPrefs::SetInt("Coins", 42);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    EXPECT_TRUE(fs::is_regular_file(StoreFile()));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 42);

    // Closed before the path changes, so that the next call opens a store in the new folder, where
    // Coins was not written.
    PlayerPrefs::Close();
    Engine::Application::SetDataPath((root_ / "other").string());
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

TEST_F(PlayerPrefsTest, MissingDataFolderIsCreated) {
    const fs::path nested = root_ / "a" / "b" / "c";
    Engine::Application::SetDataPath(nested.string());
    PlayerPrefs::SetInt("Coins", 3);
    EXPECT_TRUE(fs::is_regular_file(nested / "PlayerPrefs.sqlite"));
}

TEST_F(PlayerPrefsTest, UnusableDataFolderKeepsValuesInMemoryAndSaysSo) {
    const fs::path blocked = root_ / "blocked";
    // A regular file in the folder's place stops the creation for root as well, whom permission
    // bits would not stop.
    WriteBytes(blocked, "a file where the folder should be");
    Engine::Application::SetDataPath((blocked / "data").string());
    PlayerPrefs::SetInt("Coins", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(LogLines()[0].level, Engine::LogLevel::Error);
    EXPECT_TRUE(LogTexts()[0].starts_with("PlayerPrefs: cannot make the folder " + (blocked / "data").string()));
    EXPECT_TRUE(LogTexts()[0].ends_with("; keeping changes in memory and trying again"));
    EXPECT_EQ(ReadBytes(blocked), "a file where the folder should be");
}

// How a writer process ends without closing the store.
enum class Death { Exit, Kill, Abort };

class CrashTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Death> {};

TEST_P(CrashTest, ValueWhoseSetReturnedSurvivesTheWriterDying) {
    PlayerPrefs::SetInt("Before", 1);
    PlayerPrefs::Close();  // no connection may cross the fork
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // No Save or Close follows these three calls, so what the parent finds must have been
        // stored when each of them returned.
        PlayerPrefs::SetInt("Coins", 42);
        PlayerPrefs::SetString("Name", "Ann");
        PlayerPrefs::DeleteKey("Before");
        switch (GetParam()) {
            // _exit runs no destructors or exit handlers, so nothing gets a last chance to close
            // the store or to print output buffered before the fork.
            case Death::Exit: _exit(0);
            case Death::Kill: raise(SIGKILL); break;
            case Death::Abort: std::abort();
        }
        _exit(3);
    }
    int status = 0;
    // Once the wait returns, the child is gone and its file locks with it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) || WIFSIGNALED(status));

    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 42);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann");
    EXPECT_FALSE(PlayerPrefs::HasKey("Before"));
    EXPECT_TRUE(LogLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Deaths, CrashTest, ::testing::Values(Death::Exit, Death::Kill, Death::Abort),
                         [](const auto& info) {
                             // Death has no name field, so the values are mapped here; test names
                             // may hold only letters, digits and underscores.
                             switch (info.param) {
                                 case Death::Exit: return std::string("Exit");
                                 case Death::Kill: return std::string("Kill");
                                 case Death::Abort: return std::string("Abort");
                             }
                             return std::string("Unknown");
                         });

struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    // A store that held a value, damaged while closed.
    void Damage() {
        // About 20,000 bytes of values, so the database fills several pages. BrokenPage needs the
        // second page and KeyOutOfOrder needs Key150.
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("Key" + std::to_string(i), std::string(100, 'x'));
        // Closing brings the write-ahead log into the main file, so the damage hits what the next
        // opening reads, and no connection holds the old state.
        PlayerPrefs::Close();
        ClearLog();
        GetParam().damage(StoreFile());
    }
    void ExpectReportedAndMovedTo(const fs::path& aside) {
        // Guards the index below. A failed ASSERT leaves this helper only, and the calling test
        // goes on.
        ASSERT_EQ(LogLines().size(), 1u);
        const std::string line = LogTexts()[0];
        EXPECT_EQ(LogLines()[0].level, Engine::LogLevel::Error);
        EXPECT_TRUE(line.starts_with("PlayerPrefs: " + StoreFile().string() + " cannot be read (")) << line;
        EXPECT_TRUE(line.ends_with("); moved it to " + aside.string() + " and starting with empty preferences"))
            << line;
        EXPECT_TRUE(fs::exists(aside));
    }
};

TEST_P(DamagedStoreTest, IsReportedMovedAsideAndTheStoreStartsEmpty) {
    Damage();
    const bool wasFile = fs::is_regular_file(StoreFile());
    const std::string damagedBytes = wasFile ? ReadBytes(StoreFile()) : "";

    EXPECT_FALSE(PlayerPrefs::HasKey("Key1"));
    const fs::path aside = StoreFile().string() + ".damaged";
    ExpectReportedAndMovedTo(aside);
    if (wasFile) {
        EXPECT_EQ(ReadBytes(aside), damagedBytes);
    }

    PlayerPrefs::SetInt("Coins", 5);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5);
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_P(DamagedStoreTest, AnEarlierDamagedFileIsNotOverwritten) {
    const fs::path first = StoreFile().string() + ".damaged";
    WriteBytes(first, "older");
    Damage();
    EXPECT_EQ(PlayerPrefs::GetInt("Key1", -1), -1);
    ExpectReportedAndMovedTo(StoreFile().string() + ".damaged-1");
    EXPECT_EQ(ReadBytes(first), "older");
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(DamageCase{"Garbage",
                                 [](const fs::path& file) {
                                     std::ofstream(file, std::ios::binary | std::ios::trunc)
                                         << std::string(8192, '\x5A');
                                 }},
                      DamageCase{"HeaderOnly",
                                 [](const fs::path& file) {
                                     // 16 bytes of magic text, its zero included, and 84 zero
                                     // bytes make 100, the size of an SQLite header: the first
                                     // bytes pass for a database, but the settings after them are
                                     // zero and no page content follows.
                                     std::ofstream(file, std::ios::binary | std::ios::trunc)
                                         << std::string("SQLite format 3\0", 16) << std::string(84, '\0');
                                 }},
                      DamageCase{"BrokenPage",
                                 [](const fs::path& file) {
                                     // Using in together with out opens the file without emptying
                                     // it, so the other pages stay whole.
                                     std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
                                     io.seekp(4096);  // the header of the second page
                                     io << std::string(16, '\xFF');
                                 }},
                      // Every page sound, but one key no longer sorts where it stands, so lookups miss rows.
                      DamageCase{"KeyOutOfOrder",
                                 [](const fs::path& file) {
                                     std::ostringstream read;
                                     read << std::ifstream(file, std::ios::binary).rdbuf();
                                     std::string bytes = read.str();
                                     // Both names have 6 bytes, so the sizes and offsets in the
                                     // page still fit; Key999 then stands between Key15 and
                                     // Key151. It does not contain Key150, so searching on from
                                     // the same place comes to an end.
                                     for (auto at = bytes.find("Key150"); at != std::string::npos;
                                          at = bytes.find("Key150", at)) {
                                         bytes.replace(at, 6, "Key999");
                                     }
                                     std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
                                 }},
                      // Sound as a database, but not a store of ours: the trigger would empty it behind every write.
                      DamageCase{"TriggerAdded",
                                 [](const fs::path& file) {
                                     sqlite3* db = nullptr;
                                     ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
                                     EXPECT_EQ(sqlite3_exec(db,
                                                            "CREATE TRIGGER Wipe AFTER INSERT ON PlayerPrefs "
                                                            "BEGIN DELETE FROM PlayerPrefs; END",
                                                            nullptr, nullptr, nullptr),
                                               SQLITE_OK);
                                     sqlite3_close(db);
                                 }},
                      DamageCase{"FolderInItsPlace",
                                 [](const fs::path& file) {
                                     fs::remove(file);
                                     fs::create_directory(file);
                                 }}),
    Testing::CaseName());

// What opening met, and what the next normal open finds. The store held Old=1 before; in the
// situation, Old is read, New=2 is set, the situation ends, and New is read again.
void Nothing(const fs::path&) {}
std::function<void()> NoSituation(const fs::path&) {
    return [] {};
}

void Exec(sqlite3* db, const char* sql) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// Another connection of the same process that holds the file as `sql` leaves it until the end.
std::function<void()> Hold(const fs::path& file, const char* sql) {
    sqlite3* holder = nullptr;
    sqlite3_open(file.c_str(), &holder);
    Exec(holder, sql);
    // The connection belongs to the returned function, which must be called exactly once: it
    // closes the connection, and a second call would use it after that. With
    // locking_mode=EXCLUSIVE the COMMIT alone would keep the lock; closing releases it.
    return [holder] {
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    };
}

std::function<void()> NoFreeDescriptor(const fs::path&) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // dup gives the lowest free number, and the limit is one above the highest number allowed.
    // With 0 to 5 open it gives 6, and a limit of 6 leaves 0 to 5, which are taken, so the next
    // open fails while open files go on working. Only the soft limit is lowered, so it can be
    // raised again.
    const int lowestFree = dup(0);
    close(lowestFree);
    const rlimit none{static_cast<rlim_t>(lowestFree), limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    return [limit] { setrlimit(RLIMIT_NOFILE, &limit); };
}

// 0555 lets files be opened but none be created, and SQLite needs its log beside the database.
void MakeFolderReadOnly(const fs::path& file) { fs::permissions(file.parent_path(), fs::perms(0555)); }

// What opening met, and what the next normal open finds. The store held Old=1 before; in the
// situation, Old is read, New=2 is set, the situation ends, and New is read again.
struct Situation {
    // The defaults describe an opening without trouble, and a case names just what differs.
    // Designated initializers must keep the order of declaration.
    const char* name;
    // Parent, while the store is closed.
    void (*prepare)(const fs::path& file) = Nothing;
    // Child: brings the situation about and gives what ends it.
    std::function<void()> (*enter)(const fs::path& file) = NoSituation;
    bool readOnly = false;          // root ignores permission bits, so the child then runs as nobody
    bool endsWhileOpening = false;  // the situation ends at the first pause of opening, else opening gives up
    int oldRead = 1;                // -1: absent
    int newReadAfterTheEnd = 2;
    std::vector<std::string> log = {};  // "<E|W|I> text", with F for the file's name
    int oldAfter = 1;
    int newAfter = 2;
    bool movedAside = false;
};
void PrintTo(const Situation& c, std::ostream* os) { *os << c.name; }

const std::string kHolding = "; keeping changes in memory and trying again";
const std::string kReadOnlyWrite = "E PlayerPrefs: cannot store a value (attempt to write a readonly database)";
std::string ReadOnly(const std::string& reason) {
    return "E PlayerPrefs: F cannot be written (" + reason + "); reading its values, and changes fail";
}

const std::vector<Situation>& Situations() {
    // Take NoFreeDescriptor: opening fails, so Old reads -1; New=2 is held in memory and read
    // back, then stored once descriptors return, so the parent finds 1 and 2. In the variant for a
    // moment the shortage ends at the first pause, so opening succeeds and nothing is logged.
    static const std::vector<Situation> situations = {
        {.name = "NoFreeDescriptorForAMoment", .enter = NoFreeDescriptor, .endsWhileOpening = true},
        {.name = "NoFreeDescriptor",
         .enter = NoFreeDescriptor,
         .oldRead = -1,
         .log = {"E PlayerPrefs: cannot open F (unable to open database file)" + kHolding,
                 "I PlayerPrefs: reached F and stored the 1 change kept in memory"}},
        {.name = "LockedByAnotherConnection",
         .enter = [](const fs::path& file) { return Hold(file, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"); },
         .oldRead = -1,
         .log = {"E PlayerPrefs: cannot open F (database is locked)" + kHolding,
                 "I PlayerPrefs: reached F and stored the 1 change kept in memory"}},
        // A file in the rollback journal, read by another connection while the store switches it.
        {.name = "BusyDuringTheSwitchToTheLog",
         .prepare =
             [](const fs::path& file) {
                 sqlite3* db = nullptr;
                 sqlite3_open(file.c_str(), &db);
                 // The journal mode is kept in the file, so the change outlives this connection,
                 // and the child's opening has to switch it back.
                 Exec(db, "PRAGMA journal_mode=DELETE");
                 sqlite3_close(db);
             },
         .enter = [](const fs::path& file) { return Hold(file, "BEGIN; SELECT count(*) FROM PlayerPrefs"); },
         .endsWhileOpening = true},
        {.name = "ReadOnlyFolder",
         .prepare = MakeFolderReadOnly,
         .readOnly = true,
         .newReadAfterTheEnd = -1,
         .log = {ReadOnly("attempt to write a readonly database"), kReadOnlyWrite},
         .newAfter = -1},
        // The last value is only in the write-ahead log of a writer that was killed.
        {.name = "ReadOnlyFolderAfterACrash",
         .prepare =
             [](const fs::path& file) {
                 // The killed child gets no chance to merge its log, so the main file still says 1
                 // and the log says 3. Reading 3 later shows that the log is used even in a folder
                 // that cannot be written.
                 const pid_t child = fork();
                 if (child == 0) {
                     PlayerPrefs::SetInt("Old", 3);
                     raise(SIGKILL);
                 }
                 waitpid(child, nullptr, 0);
                 ASSERT_TRUE(fs::exists(file.string() + "-wal"));
                 // Comes last, because the child above had to create the log in this folder.
                 MakeFolderReadOnly(file);
             },
         .readOnly = true,
         .oldRead = 3,
         .newReadAfterTheEnd = -1,
         .log = {ReadOnly("the file is read-only"), kReadOnlyWrite},
         .oldAfter = 3,
         .newAfter = -1},
        {.name = "ReadOnlyFile",
         .prepare =
             [](const fs::path& file) {
                 fs::permissions(file, fs::perms(0444));
                 fs::permissions(file.parent_path(), fs::perms(0777));
             },
         .readOnly = true,
         .newReadAfterTheEnd = -1,
         .log = {ReadOnly("the file is read-only"), kReadOnlyWrite},
         .newAfter = -1},
        // Nothing to read, and nowhere to write: what is set is read back, and its loss said.
        {.name = "ReadOnlyFolderWithoutAStore",
         .prepare =
             [](const fs::path& file) {
                 // With the file gone and the folder closed, a store can be neither read nor made,
                 // and that is still so when the database ends.
                 fs::remove(file);
                 MakeFolderReadOnly(file);
             },
         .readOnly = true,
         .oldRead = -1,
         .log = {"E PlayerPrefs: cannot open F (unable to open database file)" + kHolding,
                 "E PlayerPrefs: 1 change kept in memory could not be stored in F and is lost"},
         .oldAfter = -1,
         .newAfter = -1},
        {.name = "Damaged",
         .prepare =
             [](const fs::path& file) {
                 std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, 'Z');
             },
         .oldRead = -1,
         .log = {"E PlayerPrefs: F cannot be read (file is not a database); moved it to F.damaged and starting with "
                 "empty preferences"},
         .oldAfter = -1,
         .movedAside = true},
    };
    return situations;
}

class OpeningTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Situation> {
protected:
    // Runs the situation in a child process; what it read and logged, one line each.
    std::vector<std::string> RunSituation() {
        const Situation& c = GetParam();
        int report[2];
        if (pipe(report) != 0) return {"no pipe"};
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            // The sanitizer build checks a virtual call with a pipe the first time it meets the type:
            // let that happen while descriptors remain.
            Engine::EngineLog::Log("warm-up");
            ClearLog();
            std::function<void()> end = c.enter(StoreFile());
            // The group goes first, because a process that has given up root may no longer change
            // it. enter has run by then, still with the old rights.
            if (c.readOnly && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(4);
            int oldRead = 0;
            int newRead = 0;
            {
                // This inner scope ends the database before the log is collected, so lines logged
                // while closing are in the report.
                Engine::PrefsDatabase::Waits waits;
                waits.busyMilliseconds = 20;
                waits.beforeRetry = [&](int) {
                    // False makes opening give up, true makes it try again. exchange empties end
                    // before calling it, so the situation ends once and a second pause gives
                    // false.
                    if (!c.endsWhileOpening || !end) return false;
                    std::exchange(end, nullptr)();
                    return true;
                };
                Engine::PrefsDatabase db(StoreFile(), waits);
                const auto read = [&](const char* key) {
                    const auto value = db.Get(key);
                    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : -1;
                };
                oldRead = read("Old");
                db.Set("New", 2);
                if (end) std::exchange(end, nullptr)();
                newRead = read("New");
            }
            std::ostringstream out;
            out << "old " << oldRead << "\nnew " << newRead << "\n";
            for (const auto& line : LogLines()) {
                const char level = line.level == Engine::LogLevel::Error     ? 'E'
                                   : line.level == Engine::LogLevel::Warning ? 'W'
                                                                             : 'I';
                out << level << " " << line.text << "\n";
            }
            const std::string text = out.str();
            if (write(report[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(5);
            _exit(0);
        }
        // Otherwise the loop below would not see the end of the pipe, as the parent's own copy
        // would keep it open.
        close(report[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        close(report[0]);
        int status = 0;
        // After the reading, so that a child with a long report is not stuck on a full pipe while
        // the parent waits for it.
        waitpid(child, &status, 0);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // The raw status is reported: on Linux, exit code 4 reads as 1024 and a signal as its
        // small number.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) lines.push_back("child ended " + std::to_string(status));
        return lines;
    }

    std::string Named(std::string line) const {
        for (auto at = line.find('F'); at != std::string::npos; at = line.find('F', at)) {
            // F counts only as a word of its own, with the start or a space before it and the end,
            // a space or a dot after it: F.damaged gets the path, the F in Field does not.
            const bool word = (at == 0 || line[at - 1] == ' ') &&
                              (at + 1 == line.size() || line[at + 1] == ' ' || line[at + 1] == '.');
            if (!word) {
                ++at;
                continue;
            }
            line.replace(at, 1, StoreFile().string());
            // Steps over the path just put in, which may hold an F itself.
            at += StoreFile().string().size();
        }
        return line;
    }
};

TEST_P(OpeningTest, OnlyDamageMovesTheFileAsideAndNoChangeIsLostInSilence) {
    const Situation& c = GetParam();
    PlayerPrefs::SetInt("Old", 1);
    PlayerPrefs::Close();
    fs::permissions(root_, fs::perms(0755));  // the child may run as nobody
    c.prepare(StoreFile());
    ClearLog();

    std::vector<std::string> expected{"old " + std::to_string(c.oldRead),
                                      "new " + std::to_string(c.newReadAfterTheEnd)};
    for (const auto& line : c.log) expected.push_back(Named(line));
    EXPECT_EQ(RunSituation(), expected);

    // The parent's opening is the normal one, so the rights that prepare took away are given back
    // first. The file may be absent after ReadOnlyFolderWithoutAStore.
    fs::permissions(dataFolder_, fs::perms(0755));
    if (fs::exists(StoreFile())) fs::permissions(StoreFile(), fs::perms(0644));
    EXPECT_EQ(PlayerPrefs::GetInt("Old", -1), c.oldAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("New", -1), c.newAfter);
    EXPECT_EQ(fs::exists(StoreFile().string() + ".damaged"), c.movedAside);
    // The child's lines reached the parent through the pipe alone, so this log holds just the
    // parent's own opening.
    EXPECT_TRUE(LogLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Situations, OpeningTest, ::testing::ValuesIn(Situations()), Testing::CaseName());

// A write that finds the file locked beyond SQLite's wait is kept, not lost, and written later.
TEST_F(PlayerPrefsTest, WriteThatFindsTheFileLockedIsKeptAndWrittenOnceItIsFree) {
    Engine::PrefsDatabase::Waits waits;
    waits.busyMilliseconds = 20;
    {
        Engine::PrefsDatabase db(StoreFile(), waits);
        db.Set("Old", 1);
        const std::function<void()> release = Hold(StoreFile(), "BEGIN EXCLUSIVE");
        db.Set("New", 2);
        db.Delete("Old");
        // Reads put the kept changes before the file, which still holds Old=1 and no New.
        EXPECT_EQ(db.Get("New"), Engine::PrefsDatabase::Value(2));
        EXPECT_FALSE(db.Get("Old").has_value());
        ASSERT_EQ(LogTexts().size(), 1u);
        EXPECT_EQ(LogTexts()[0], "PlayerPrefs: cannot store a value in " + StoreFile().string() +
                                     " (database is locked); keeping changes in memory and trying again");
        release();
        EXPECT_EQ(db.Get("New"), Engine::PrefsDatabase::Value(2));
    }
    EXPECT_EQ(LogTexts().back(),
              "PlayerPrefs: reached " + StoreFile().string() + " and stored the 2 changes kept in memory");
    // Asked through another connection, so the changes must be in the file.
    EXPECT_EQ(PlayerPrefs::GetInt("New"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("Old"));
    EXPECT_EQ(LogLines().size(), 2u);
}

// A file size limit stands in for a full disk: the write that does not fit fails and says so, and
// the ones before and after it stay.
TEST_F(PlayerPrefsTest, FullDiskLosesOnlyTheWriteThatFailed) {
    PlayerPrefs::SetInt("Before", 1);
    PlayerPrefs::Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writing beyond the size limit raises this signal, which would kill the child; ignored,
        // the write fails with an error the store can report.
        signal(SIGXFSZ, SIG_IGN);
        PlayerPrefs::SetInt("Before", 1);  // opens the store and its log before the limit
        std::error_code ignored;
        // The limit applies to each file, so it starts from the larger one. If that is 32 KiB, the
        // limit becomes 96 KiB: Big with its 1024 KiB does not fit, After does.
        const auto size =
            std::max(fs::file_size(StoreFile(), ignored), fs::file_size(StoreFile().string() + "-wal", ignored));
        const rlimit limit{static_cast<rlim_t>(size + std::uintmax_t{64} * 1024), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        PlayerPrefs::SetString("Big", std::string(std::size_t{1024} * 1024, 'x'));
        PlayerPrefs::SetInt("After", 2);
        const auto texts = LogTexts();
        const bool reported = texts.size() == 1 && texts[0].starts_with("PlayerPrefs: cannot store a value (");
        // Otherwise 10 plus the number of log lines: 10 means nothing was logged, 12 that two
        // lines were.
        _exit(reported ? 0 : 10 + static_cast<int>(texts.size()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(PlayerPrefs::GetInt("Before"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Big"));
    EXPECT_EQ(PlayerPrefs::GetInt("After"), 2);
    EXPECT_TRUE(LogLines().empty());
}

#ifdef ZELVO_PREFS_WRITER

extern "C" char** environ;

// Starts the writer program on `folder`; it waits until the gate's write end is closed.
pid_t StartWriter(const fs::path& folder, const std::string& prefix, int writes, const int gate[2],
                  const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A writer's own copy of the write end would keep the pipe open, and it would wait forever.
    // The read end stays open under its number, which is passed as the last argument.
    posix_spawn_file_actions_addclose(&actions, gate[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args{ZELVO_PREFS_WRITER, folder.string(), prefix, std::to_string(writes),
                                  std::to_string(gate[0])};
    // posix_spawn wants a null-terminated array of char pointers; these point into args, which
    // must stay unchanged until the call is done.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, ZELVO_PREFS_WRITER, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

TEST_F(PlayerPrefsTest, TwoProcessesStartingTogetherOnANewFolderKeepEveryWrite) {
    constexpr int kTrials = 40;
    constexpr int kWrites = 20;
    const std::string prefixes[2] = {"First", "Second"};
    PlayerPrefs::Close();
    int trialsWithLoss = 0;
    int lost = 0;
    std::string firstLoss;
    for (int trial = 0; trial < kTrials; ++trial) {
        // Neither folder exists yet, so both writers race to make the folders and the store. Their
        // logs go to root_, which is there.
        const fs::path folder = root_ / ("trial" + std::to_string(trial)) / "data";
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        pid_t writers[2];
        for (int w = 0; w < 2; ++w) {
            writers[w] = StartWriter(folder, prefixes[w], kWrites, gate,
                                     root_ / ("trial" + std::to_string(trial) + "-" + prefixes[w] + ".log"));
        }
        close(gate[0]);
        close(gate[1]);  // both start now
        for (pid_t writer : writers) {
            // Checked after the gate is closed, so a writer that did start is not left waiting.
            ASSERT_GT(writer, 0);
            int status = 0;
            ASSERT_EQ(waitpid(writer, &status, 0), writer);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }

        // The store is closed at this point, at first by the call above the loop and later at the
        // end of each trial, so the next read opens this trial's folder.
        Engine::Application::SetDataPath(folder.string());
        int lostHere = 0;
        for (const auto& prefix : prefixes) {
            // Value i is expected under the prefix followed by i, such as 7 under First7. An
            // absent key gives -1, which is no i from 0 to 19, so it counts as one loss.
            for (int i = 0; i < kWrites; ++i) lostHere += PlayerPrefs::GetInt(prefix + std::to_string(i), -1) != i;
        }
        PlayerPrefs::Close();
        if (lostHere > 0 && firstLoss.empty()) {
            firstLoss = ReadBytes(root_ / ("trial" + std::to_string(trial) + "-First.log")) +
                        ReadBytes(root_ / ("trial" + std::to_string(trial) + "-Second.log"));
        }
        trialsWithLoss += lostHere > 0;
        lost += lostHere;
    }
    std::cout << "two writers: " << kTrials << " trials, " << trialsWithLoss << " with losses, " << lost << " of "
              << kTrials * 2 * kWrites << " writes lost\n";
    EXPECT_EQ(lost, 0) << trialsWithLoss << " of " << kTrials << " trials lost writes; the writers logged:\n"
                       << firstLoss;
    EXPECT_TRUE(LogLines().empty());
}

#endif

}  // namespace
