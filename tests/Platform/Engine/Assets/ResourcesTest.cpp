/*
 * Checks how JSON files in the resources folder become typed data assets. Load turns a path into a
 * file name, parses the file, sets the stored fields that the class describes and keeps the result
 * for later loads of that path. Problems come in two grades: a file that cannot be used gives
 * null, while a bad member costs only that member and leaves the rest of the asset loaded. The
 * tests compare the log as a whole, so a surplus line fails them just as a missing one does.
 */
#include "Platform/Engine/Assets/Resources.h"

#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Core/Math.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "tests/Support/EngineTest.h"

namespace {

// Starts at 1, so 0 is out of range and can serve as a bad value below.
enum class Rank { Minion = 1, Captain = 2, Boss = 3 };

}  // namespace

// Gives the loader the bounds behind messages such as "from 1 to 3". A specialization cannot be
// declared inside the unnamed namespace, which is why that namespace closes and opens again around
// it.
template <>
struct Engine::EnumRange<Rank> {
    static constexpr auto first = Rank::Minion;
    static constexpr auto last = Rank::Boss;
};

namespace {

using Line = Engine::CapturingLogSink::Line;

// Has a field for each kind of value under test. Defaults such as 1.5 and Captain are not zero, so
// a field that kept its default can be told from one that was cleared.
class EnemyTable final : public Engine::DataAsset {
    ZELVO_CLASS(EnemyTable, Engine::DataAsset, "Game")

public:
    std::string _title = "untitled";
    int _count = 1;
    bool _boss = false;
    float _speed = 1.5f;
    std::vector<std::string> _names;
    Rank _rank = Rank::Captain;
    double _weight = 0.25;
    Engine::Vector3 _spawn{1, 2, 3};
    int _hidden = 4;  // not stored: data files cannot set it

    // The loader sets only fields listed here with kSerialized. _hidden is described without that
    // flag, so a data file cannot reach it; a new member needs its own entry before it loads.
    static void DescribeClass(Engine::ClassBuilder<EnemyTable>& b) {
        using Engine::Access;
        b.Field("_title", &EnemyTable::_title, Access::Private, Engine::kSerialized)
            .Field("_count", &EnemyTable::_count, Access::Private, Engine::kSerialized)
            .Field("_boss", &EnemyTable::_boss, Access::Private, Engine::kSerialized)
            .Field("_speed", &EnemyTable::_speed, Access::Private, Engine::kSerialized)
            .Field("_names", &EnemyTable::_names, Access::Private, Engine::kSerialized)
            .Field("_rank", &EnemyTable::_rank, Access::Private, Engine::kSerialized)
            .Field("_weight", &EnemyTable::_weight, Access::Private, Engine::kSerialized)
            .Field("_spawn", &EnemyTable::_spawn, Access::Private, Engine::kSerialized)
            .Field("_hidden", &EnemyTable::_hidden, Access::Private);
    }
};

class ResourcesTest : public Testing::EngineTest {
protected:
    // Builds the full file name as the log lines print it, for example "Tables/Enemies" with the
    // folder in front and ".json" behind.
    std::string FileOf(const std::string& path) const { return (resourcesFolder_ / (path + ".json")).string(); }
};

TEST_F(ResourcesTest, LoadsDeclaredFieldsAndNamesTheAssetAfterItsFile) {
    // The speed is written as the integer 2 and must still load into a float. The weight of 1e300
    // would not survive a detour through float.
    WriteResource("Tables/Enemies", R"({"_title": "Wave 1", "_count": 12, "_boss": true, "_speed": 2,
                                        "_names": ["orc", "imp"], "_rank": 3, "_weight": 1e300})");
    auto table = Engine::Resources::Load<EnemyTable>("Tables/Enemies");
    ASSERT_NE(table, nullptr);
    // The name is the last part of the path, without folder and extension.
    EXPECT_EQ(table->Name(), "Enemies");
    EXPECT_EQ(table->_title, "Wave 1");
    EXPECT_EQ(table->_count, 12);
    EXPECT_TRUE(table->_boss);
    EXPECT_EQ(table->_speed, 2.0f);
    EXPECT_EQ(table->_names, (std::vector<std::string>{"orc", "imp"}));
    EXPECT_EQ(table->_rank, Rank::Boss);
    EXPECT_EQ(table->_weight, 1e300);
    EXPECT_TRUE(LogLines().empty());
    // The second load returns the same object, so assets are shared between callers and a change
    // made by one is seen by the others.
    EXPECT_EQ(Engine::Resources::Load<EnemyTable>("Tables/Enemies"), table);
}

TEST_F(ResourcesTest, MissingFileIsNotFoundWithoutALogLine) {
    // A missing file is an ordinary answer and stays silent, unlike a file that exists but cannot
    // be used.
    EXPECT_EQ(Engine::Resources::Load<EnemyTable>("Nothing"), nullptr);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(ResourcesTest, MembersThatNameNoStoredFieldAreWarnedAboutAndTheRestLoads) {
    WriteResource("Enemies", R"({"_titel": "Wave 1", "_count": 12, "_hidden": 99})");
    auto table = Engine::Resources::Load<EnemyTable>("Enemies");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_title, "untitled");
    EXPECT_EQ(table->_count, 12);
    EXPECT_EQ(table->_hidden, 4) << "a field that is not stored is not set from data files";
    const std::string where = "Resources: " + FileOf("Enemies") + ": member \"";
    // The warnings come in the sorted order of the keys, _hidden before _titel, although the file
    // has them the other way round.
    EXPECT_EQ(LogLines(),
              (std::vector<Line>{{Engine::LogLevel::Warning,
                                  where + "_hidden\" is no serialized field of Game::EnemyTable; it is ignored"},
                                 {Engine::LogLevel::Warning,
                                  where + "_titel\" is no serialized field of Game::EnemyTable; it is ignored"}}));
}

TEST_F(ResourcesTest, NumbersAtTheEdgesOfTheirFieldsLoad) {
    // Read as a double, 3.4028235e38 lies slightly above the largest float, about 3.40282347e38
    // when written out further, and only rounds to it. A plain comparison with the float maximum
    // would refuse it.
    WriteResource("Enemies", R"({"_speed": -3.4028235e38, "_weight": 1e-400, "_rank": 1})");
    auto table = Engine::Resources::Load<EnemyTable>("Enemies");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_speed, -std::numeric_limits<float>::max()) << "the shortest text of the largest float";
    EXPECT_EQ(table->_weight, 0.0) << "a number too small for a double is zero";
    EXPECT_EQ(table->_rank, Rank::Minion);
    EXPECT_TRUE(LogLines().empty());
}

// Two ways for the expected path to exist without being a readable file.
enum class NotAFile { Folder, LinkLoop };
void PrintTo(NotAFile kind, std::ostream* os) { *os << (kind == NotAFile::Folder ? "Folder" : "LinkLoop"); }

class NotAFileTest : public ResourcesTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileTest, GivesNothingAndSaysWhy) {
    const auto file = resourcesFolder_ / "Enemies.json";
    std::string why;
    if (GetParam() == NotAFile::Folder) {
        std::filesystem::create_directories(file);
        why = "is a folder, not a file";
    } else {
        // Enemies.json points to Loop.json and Loop.json back to Enemies.json, so opening either
        // never reaches a file. The first link may be made before its target exists.
        std::filesystem::create_symlink(resourcesFolder_ / "Loop.json", file);
        std::filesystem::create_symlink(file, resourcesFolder_ / "Loop.json");
        // The reason is taken from the error code, since its wording differs between platforms.
        why = "cannot be read (" + std::make_error_code(std::errc::too_many_symbolic_link_levels).message() + ")";
    }
    EXPECT_EQ(Engine::Resources::Load<EnemyTable>("Enemies"), nullptr);
    EXPECT_EQ(LogLines(),
              (std::vector<Line>{{Engine::LogLevel::Error, "Resources: " + FileOf("Enemies") + " " + why}}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileTest, ::testing::Values(NotAFile::Folder, NotAFile::LinkLoop));

// The parameter is the whole text of the file. Empty, cut-off and plain text fail to parse, while
// "[1, 2]" and "42" are valid JSON but no objects; all get the same message.
class NotAnObjectTest : public ResourcesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NotAnObjectTest, IsNotFoundAndLogged) {
    WriteResource("Broken", GetParam());
    EXPECT_EQ(Engine::Resources::Load<EnemyTable>("Broken"), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<Line>{{Engine::LogLevel::Error,
                                              "Resources: " + FileOf("Broken") + " does not hold a JSON object"}}));
}

INSTANTIATE_TEST_SUITE_P(Texts, NotAnObjectTest, ::testing::Values("", "{\"_count\": ", "[1, 2]", "42", "plain text"));

struct WrongKindCase {
    const char* field;
    // A whole member, key and value, which the test puts into the file's object as it stands.
    const char* json;
    // The part of the log line between the field's name and "; it keeps its default".
    const char* complaint;
};
void PrintTo(const WrongKindCase& c, std::ostream* os) { *os << c.field; }

class WrongKindTest : public ResourcesTest, public ::testing::WithParamInterface<WrongKindCase> {};

TEST_P(WrongKindTest, IsLoggedWithFileAndFieldAndTheDefaultStays) {
    const WrongKindCase& c = GetParam();
    // The good _title beside the bad member shows that one failure does not stop the others from
    // loading.
    WriteResource("Enemies", std::string("{\"_title\": \"kept\", ") + c.json + "}");
    auto table = Engine::Resources::Load<EnemyTable>("Enemies");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_title, "kept");
    // Every other field is compared with a fresh object. For ["orc", 3] this means that the list
    // must stay empty and not keep the "orc" read before the error.
    const EnemyTable defaults;
    EXPECT_EQ(table->_count, defaults._count);
    EXPECT_EQ(table->_boss, defaults._boss);
    EXPECT_EQ(table->_speed, defaults._speed);
    EXPECT_EQ(table->_names, defaults._names);
    EXPECT_EQ(table->_rank, defaults._rank);
    EXPECT_EQ(table->_weight, defaults._weight);
    EXPECT_EQ(table->_spawn, defaults._spawn);
    EXPECT_EQ(LogLines(),
              (std::vector<Line>{{Engine::LogLevel::Error, "Resources: " + FileOf("Enemies") + ": field \"" + c.field +
                                                               "\" " + c.complaint + "; it keeps its default"}}));
}

// The checks run from wide to narrow. 1e400 exceeds a double and is refused as such even for the
// integer _count, quoted as the file spells it. 1e39 fits a double but not a float, whose limit is
// about 3.4e38, and is printed anew as 1e+39. 4294967296 is 2^32 and would wrap to 0 in 32 bits,
// so the integer range is tested before the enum's; -2147483648 still fits an int and gets the
// enum's message.
INSTANTIATE_TEST_SUITE_P(
    Fields, WrongKindTest,
    ::testing::Values(
        WrongKindCase{"_count", R"("_count": "12")", "expects an integer"},
        WrongKindCase{"_count", R"("_count": 1.5)", "expects an integer"},
        WrongKindCase{"_count", R"("_count": 3000000000)", "expects an integer in range"},
        WrongKindCase{"_boss", R"("_boss": 1)", "expects a boolean"},
        WrongKindCase{"_speed", R"("_speed": "fast")", "expects a number"},
        WrongKindCase{"_names", R"("_names": ["orc", 3])", "expects a text"},
        WrongKindCase{"_rank", R"("_rank": 99)", "expects a value from 1 to 3, not 99"},
        WrongKindCase{"_rank", R"("_rank": 0)", "expects a value from 1 to 3, not 0"},
        WrongKindCase{"_rank", R"("_rank": -2147483648)", "expects a value from 1 to 3, not -2147483648"},
        WrongKindCase{"_rank", R"("_rank": 4294967296)", "expects an integer in range"},
        WrongKindCase{"_speed", R"("_speed": 1e39)", "expects a number within the range of a 32-bit float, not 1e+39"},
        WrongKindCase{"_speed", R"("_speed": -3.5e38)",
                      "expects a number within the range of a 32-bit float, not -3.5e+38"},
        WrongKindCase{"_speed", R"("_speed": 1e400)", "expects a number within the range of a double, not 1e400"},
        WrongKindCase{"_weight", R"("_weight": -2.5E+400)",
                      "expects a number within the range of a double, not -2.5E+400"},
        WrongKindCase{"_spawn", R"("_spawn": {"x": 1, "y": 1e39})",
                      "expects a number within the range of a 32-bit float, not 1e+39 for y"},
        WrongKindCase{"_count", R"("_count": 1e400)", "expects a number within the range of a double, not 1e400"},
        WrongKindCase{"_names", R"("_names": ["orc", 1e400])",
                      "expects a number within the range of a double, not 1e400"}));

TEST_F(ResourcesTest, FolderChangeForgetsWhatWasLoaded) {
    WriteResource("Enemies", R"({"_count": 2})");
    auto first = Engine::Resources::Load<EnemyTable>("Enemies");
    // The other folder has no such file, so a null here shows that the asset loaded before is not
    // served from memory.
    Engine::Resources::SetFolder(root_ / "Other");
    EXPECT_EQ(Engine::Resources::Load<EnemyTable>("Enemies"), nullptr);
    Engine::Resources::SetFolder(resourcesFolder_);
    auto second = Engine::Resources::Load<EnemyTable>("Enemies");
    ASSERT_NE(second, nullptr);
    // The test still holds first, so its address cannot be reused, and a different pointer proves
    // that the file was loaded anew.
    EXPECT_NE(second, first);
}

}  // namespace
