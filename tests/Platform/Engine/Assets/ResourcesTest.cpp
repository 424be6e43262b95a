#include "Platform/Engine/Assets/Resources.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Support/EngineTest.h"

namespace {

using Line = Engine::CapturingLogSink::Line;

class EnemyTable final : public Engine::DataAsset {
    ZELVO_CLASS(EnemyTable, Engine::DataAsset, "Game")

public:
    std::string _title = "untitled";
    int _count = 1;
    bool _boss = false;
    float _speed = 1.5f;
    std::vector<std::string> _names;
    int _hidden = 4;  // not stored: data files cannot set it

    static void DescribeClass(Engine::ClassBuilder<EnemyTable>& b) {
        using Engine::Access;
        b.Field("_title", &EnemyTable::_title, Access::Private, Engine::kSerialized)
            .Field("_count", &EnemyTable::_count, Access::Private, Engine::kSerialized)
            .Field("_boss", &EnemyTable::_boss, Access::Private, Engine::kSerialized)
            .Field("_speed", &EnemyTable::_speed, Access::Private, Engine::kSerialized)
            .Field("_names", &EnemyTable::_names, Access::Private, Engine::kSerialized)
            .Field("_hidden", &EnemyTable::_hidden, Access::Private);
    }
};

class ResourcesTest : public Testing::EngineTest {
protected:
    std::string FileOf(const std::string& path) const { return (resourcesFolder_ / (path + ".json")).string(); }
};

TEST_F(ResourcesTest, LoadsDeclaredFieldsAndNamesTheAssetAfterItsFile) {
    WriteResource("Tables/Enemies", R"({"_title": "Wave 1", "_count": 12, "_boss": true, "_speed": 2,
                                        "_names": ["orc", "imp"], "_hidden": 99, "_unknown": 1})");
    auto table = Engine::Resources::Load<EnemyTable>("Tables/Enemies");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Name(), "Enemies");
    EXPECT_EQ(table->_title, "Wave 1");
    EXPECT_EQ(table->_count, 12);
    EXPECT_TRUE(table->_boss);
    EXPECT_EQ(table->_speed, 2.0f);
    EXPECT_EQ(table->_names, (std::vector<std::string>{"orc", "imp"}));
    EXPECT_EQ(table->_hidden, 4);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(Engine::Resources::Load<EnemyTable>("Tables/Enemies"), table);
}

TEST_F(ResourcesTest, MissingFileIsNotFoundWithoutALogLine) {
    EXPECT_EQ(Engine::Resources::Load<EnemyTable>("Nothing"), nullptr);
    std::filesystem::create_directories(resourcesFolder_ / "Folder.json");
    EXPECT_EQ(Engine::Resources::Load<EnemyTable>("Folder"), nullptr);
    EXPECT_TRUE(LogLines().empty());
}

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
    const char* json;
    const char* complaint;
};
void PrintTo(const WrongKindCase& c, std::ostream* os) { *os << c.field; }

class WrongKindTest : public ResourcesTest, public ::testing::WithParamInterface<WrongKindCase> {};

TEST_P(WrongKindTest, IsLoggedWithFileAndFieldAndTheDefaultStays) {
    const WrongKindCase& c = GetParam();
    WriteResource("Enemies", std::string("{\"_title\": \"kept\", ") + c.json + "}");
    auto table = Engine::Resources::Load<EnemyTable>("Enemies");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_title, "kept");
    const EnemyTable defaults;
    EXPECT_EQ(table->_count, defaults._count);
    EXPECT_EQ(table->_boss, defaults._boss);
    EXPECT_EQ(table->_speed, defaults._speed);
    EXPECT_EQ(table->_names, defaults._names);
    EXPECT_EQ(LogLines(),
              (std::vector<Line>{{Engine::LogLevel::Error, "Resources: " + FileOf("Enemies") + ": field \"" + c.field +
                                                               "\" " + c.complaint + "; it keeps its default"}}));
}

INSTANTIATE_TEST_SUITE_P(Fields, WrongKindTest,
                         ::testing::Values(WrongKindCase{"_count", R"("_count": "12")", "expects an integer"},
                                           WrongKindCase{"_count", R"("_count": 1.5)", "expects an integer"},
                                           WrongKindCase{"_count", R"("_count": 3000000000)",
                                                         "expects an integer in range"},
                                           WrongKindCase{"_boss", R"("_boss": 1)", "expects a boolean"},
                                           WrongKindCase{"_speed", R"("_speed": "fast")", "expects a number"},
                                           WrongKindCase{"_names", R"("_names": ["orc", 3])", "expects a text"}));

TEST_F(ResourcesTest, FolderChangeForgetsWhatWasLoaded) {
    WriteResource("Enemies", R"({"_count": 2})");
    auto first = Engine::Resources::Load<EnemyTable>("Enemies");
    Engine::Resources::SetFolder(root_ / "Other");
    EXPECT_EQ(Engine::Resources::Load<EnemyTable>("Enemies"), nullptr);
    Engine::Resources::SetFolder(resourcesFolder_);
    auto second = Engine::Resources::Load<EnemyTable>("Enemies");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

}  // namespace
