#include "Platform/Engine/Storage/PlayerPrefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Platform/Engine/App/Application.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

class PlayerPrefsTest : public Testing::EngineTest {
protected:
    fs::path StoreFile() const { return dataFolder_ / "PlayerPrefs.sqlite"; }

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
    EXPECT_EQ(PlayerPrefs::GetInt("Value", -1), -1);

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
    std::string key;
    std::string text;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class OddKeyTest : public PlayerPrefsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OddKeyTest, RoundTripsAndSurvivesReopening) {
    const KeyCase& c = GetParam();
    PlayerPrefs::SetString(c.key, c.text);
    PlayerPrefs::SetInt(c.key + "#n", INT_MIN);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "missing"), c.text);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key + "#n"), INT_MIN);
    EXPECT_FALSE(PlayerPrefs::HasKey(c.key + "x"));
}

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
    WriteBytes(blocked, "a file where the folder should be");
    Engine::Application::SetDataPath((blocked / "data").string());
    PlayerPrefs::SetInt("Coins", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(LogLines()[0].level, Engine::LogLevel::Error);
    EXPECT_TRUE(LogTexts()[0].starts_with("PlayerPrefs: cannot make the folder " + (blocked / "data").string()));
    EXPECT_TRUE(LogTexts()[0].ends_with("; preferences are kept in memory only and are lost at exit"));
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
        PlayerPrefs::SetInt("Coins", 42);
        PlayerPrefs::SetString("Name", "Ann");
        PlayerPrefs::DeleteKey("Before");
        switch (GetParam()) {
            case Death::Exit: _exit(0);
            case Death::Kill: raise(SIGKILL); break;
            case Death::Abort: std::abort();
        }
        _exit(3);
    }
    int status = 0;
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
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("Key" + std::to_string(i), std::string(100, 'x'));
        PlayerPrefs::Close();
        ClearLog();
        GetParam().damage(StoreFile());
    }
    void ExpectReportedAndMovedTo(const fs::path& aside) {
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
                                     std::ofstream(file, std::ios::binary | std::ios::trunc)
                                         << std::string("SQLite format 3\0", 16) << std::string(84, '\0');
                                 }},
                      DamageCase{"BrokenPage",
                                 [](const fs::path& file) {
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

}  // namespace
