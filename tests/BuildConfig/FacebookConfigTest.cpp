/*
 * Checks what FacebookConfig::Prebuild does to a settings file on disk: it puts in the configured
 * app id and name, then runs a manifest step found by module, class and method name. The fixture
 * writes the asset as raw bytes, usually registers a recording step, runs Prebuild and reads the
 * file back. Format failures must come before both the write and the manifest step, whereas a
 * manifest failure comes after the write and leaves the new text in place. Later tests cover
 * links, ownership and mode bits, with a forked child when the suite runs as root.
 */
#include "BuildConfig/FacebookConfig.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Modules.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Facebook/EditorAssembly.h"
#include "Platform/Facebook/ManifestMod.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Zelvo::BuildConfig::FacebookConfig;

// These three names must match the ones Prebuild looks up. The ManifestFailureTest cases repeat
// them as literals inside their expected messages, so a rename has to reach both places.
constexpr const char* kModule = "Facebook.Editor";
constexpr const char* kClass = "Facebook.Editor.ManifestMod";
constexpr const char* kMethod = "GenerateManifest";
// Both messages are compared with what() character for character, so a change of wording in
// FacebookConfig must be made here too.
constexpr const char* kNotSupported = "FacebookSettings format is not supported";
constexpr const char* kManifestFailed = "Exception while generating androidManifest.xml";

class FacebookConfigTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the next line builds on dataFolder_. Only the path
        // is computed here; no folder is created, which MissingSettingsFileFailsWithTheReadError
        // depends on.
        EngineTest::SetUp();
        settingsPath_ = dataFolder_ / "FacebookSDK/SDK/Resources/FacebookSettings.asset";
        // Built directly rather than through Instance(), so these tests need no JSON resource. The
        // id and name differ from the values in the sample texts, which makes a replaced line easy
        // to tell from an untouched one.
        config_ = std::make_shared<FacebookConfig>();
        config_->appId = "222";
        config_->appName = "New";
    }

    // Binary mode keeps \r\n and lone \r exactly as a test spells them. The stream is a temporary,
    // so it is flushed and closed at the end of the statement, before Prebuild opens the file.
    void WriteSettings(const std::string& text) const {
        fs::create_directories(settingsPath_.parent_path());
        std::ofstream(settingsPath_, std::ios::binary) << text;
    }

    // Reads the raw bytes, so line endings are compared as they are on disk. A file that cannot be
    // opened gives an empty string rather than an error.
    std::string ReadSettings() const {
        std::ifstream in(settingsPath_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Stands in for the SDK's manifest step and records what the settings file held when it ran.
    void RegisterRecordingManifestStep() {
        // The callback holds a pointer to the fixture, so it may run only while this test is
        // alive. Reading the file inside the step, rather than after Prebuild, is what proves the
        // rewrite was finished first.
        Engine::Modules::Register(kModule, kClass, kMethod, [this] {
            ++manifestCalls_;
            settingsSeenByManifest_ = ReadSettings();
        });
    }

    // Counts the direct entries only. A result of 1 means the asset stands alone; the iterator
    // throws if the folder does not exist.
    std::size_t FilesInSettingsFolder() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(settingsPath_.parent_path())) ++count;
        return count;
    }

    fs::path settingsPath_;
    std::shared_ptr<FacebookConfig> config_;
    int manifestCalls_ = 0;
    std::string settingsSeenByManifest_;
};

// The message of the error nested inside `error`, or "" when there is none.
std::string NestedMessage(const std::exception& error) {
    try {
        // Does nothing when the error carries no nested exception, so control falls through to the
        // empty string below.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return inner.what();
    }
    return "";
}

// The title and retries lines frame the two markers to show that unrelated lines pass through
// unchanged. A marker is the whole line, including its two leading spaces.
const std::string kSettings =
    "settings:\n"
    "  title: Last Stand\n"
    "  appIds:\n"
    "  - 111\n"
    "  appLabels:\n"
    "  - Old\n"
    "  retries: 3\n";

TEST_F(FacebookConfigTest, ReplacesTheItemAfterEachMarkerThenGeneratesTheManifest) {
    WriteSettings(kSettings);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    const std::string expected =
        "settings:\n"
        "  title: Last Stand\n"
        "  appIds:\n"
        "  - 222\n"
        "  appLabels:\n"
        "  - New\n"
        "  retries: 3\n";
    EXPECT_EQ(ReadSettings(), expected);
    EXPECT_EQ(manifestCalls_, 1);
    // What the step saw equals the final text, so the write comes before the manifest and nothing
    // alters the file afterwards.
    EXPECT_EQ(settingsSeenByManifest_, expected);
    EXPECT_EQ(FilesInSettingsFolder(), 1u);  // no temporary file left behind
}

// The replacement covers just the line after the marker: 111 becomes 222, while 333 stays as the
// second item.
TEST_F(FacebookConfigTest, OnlyTheFirstItemOfAListIsReplaced) {
    WriteSettings("  appIds:\n  - 111\n  - 333\n  appLabels:\n  - Old\n  - Older\n");
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_EQ(ReadSettings(), "  appIds:\n  - 222\n  - 333\n  appLabels:\n  - New\n  - Older\n");
}

// The first appIds marker turns the second one into "  - 222", yet that second line still counts
// as a marker and the "  - 1" after it is replaced as well. Matching therefore looks at the
// original line, not at the text that replaced it.
TEST_F(FacebookConfigTest, EveryOccurrenceIsHandledAndALineAfterAMarkerIsComparedToo) {
    WriteSettings("  appIds:\n  appIds:\n  - 1\n  appLabels:\n  - a\n  appLabels:\n  - b\n");
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_EQ(ReadSettings(), "  appIds:\n  - 222\n  - 222\n  appLabels:\n  - New\n  appLabels:\n  - New\n");
}

struct LineBreakCase {
    const char* name;
    std::string original;
    std::string written;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it, a
// failure would show the struct as raw bytes.
void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }

// Joining the fixture with WithParamInterface lets TEST_P use the same helpers as the plain tests.
class LineBreakTest : public FacebookConfigTest, public ::testing::WithParamInterface<LineBreakCase> {};

TEST_P(LineBreakTest, LinesAreWrittenBackEachEndedByANewline) {
    WriteSettings(GetParam().original);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_EQ(ReadSettings(), GetParam().written);
}

// \r\n, \r and \n each end one line, and each line is written back with a single \n, so a last
// line without a break gains one. Empty lines survive: "  - x\n\n" becomes "  - New\n\n". The byte
// order mark case relies on the letter after \xBF not being a hex digit; text starting with a to f
// there would be swallowed by the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, LineBreakTest,
    ::testing::Values(LineBreakCase{"CarriageReturnNewline",
                                    "a\r\n  appIds:\r\n  - 1\r\n  appLabels:\r\n  - x\r\nz\r\n",
                                    "a\n  appIds:\n  - 222\n  appLabels:\n  - New\nz\n"},
                      LineBreakCase{"CarriageReturnOnly", "  appIds:\r  - 1\r  appLabels:\r  - x",
                                    "  appIds:\n  - 222\n  appLabels:\n  - New\n"},
                      LineBreakCase{"NoBreakAtTheEnd", "  appIds:\n  - 1\n  appLabels:\n  - x\nlast",
                                    "  appIds:\n  - 222\n  appLabels:\n  - New\nlast\n"},
                      LineBreakCase{"EmptyLinesKept", "\n  appIds:\n  - 1\n\n  appLabels:\n  - x\n\n",
                                    "\n  appIds:\n  - 222\n\n  appLabels:\n  - New\n\n"},
                      LineBreakCase{"ByteOrderMarkDropped",
                                    "\xEF\xBB\xBFsettings:\n  appIds:\n  - 1\n  appLabels:\n  - x\n",
                                    "settings:\n  appIds:\n  - 222\n  appLabels:\n  - New\n"}),
    Testing::CaseName());

struct UnsupportedCase {
    const char* name;
    std::string settings;
};
void PrintTo(const UnsupportedCase& c, std::ostream* os) { *os << c.name; }

class UnsupportedFormatTest : public FacebookConfigTest, public ::testing::WithParamInterface<UnsupportedCase> {};

// A refused format must leave no trace: same bytes, no manifest run and no extra file in the
// folder.
TEST_P(UnsupportedFormatTest, FailsAndLeavesTheFileUntouched) {
    WriteSettings(GetParam().settings);
    RegisterRecordingManifestStep();
    try {
        config_->Prebuild();
        FAIL() << "Prebuild succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), kNotSupported);
    }
    EXPECT_EQ(ReadSettings(), GetParam().settings);
    EXPECT_EQ(manifestCalls_, 0);
    EXPECT_EQ(FilesInSettingsFolder(), 1u);
}

// A marker matches only as an exact line, so a third leading space, a trailing space or a capital
// A hides it. Both markers are required: having just one fails like an empty file does.
INSTANTIATE_TEST_SUITE_P(
    Files, UnsupportedFormatTest,
    ::testing::Values(UnsupportedCase{"OtherIndentation", "   appIds:\n  - 1\n   appLabels:\n  - x\n"},
                      UnsupportedCase{"TrailingSpaces", "  appIds: \n  - 1\n  appLabels:  \n  - x\n"},
                      UnsupportedCase{"OtherCase", "  AppIds:\n  - 1\n  appLabels:\n  - x\n"},
                      UnsupportedCase{"NoLabels", "  appIds:\n  - 1\n"},
                      UnsupportedCase{"NoIds", "  appLabels:\n  - x\n"}, UnsupportedCase{"Empty", ""}),
    Testing::CaseName());

// The last line is a marker with no line after it to replace, hence out_of_range instead of the
// unsupported-format error. The label before it could already be replaced, so the unchanged file
// shows that the whole text is worked through before writing starts.
TEST_F(FacebookConfigTest, MarkerOnTheLastLineFailsBeforeAnythingIsWritten) {
    const std::string settings = "  appLabels:\n  - x\n  appIds:";
    WriteSettings(settings);
    RegisterRecordingManifestStep();
    EXPECT_THROW(config_->Prebuild(), std::out_of_range);
    EXPECT_EQ(ReadSettings(), settings);
    EXPECT_EQ(manifestCalls_, 0);
}

TEST_F(FacebookConfigTest, MissingSettingsFileFailsWithTheReadError) {
    RegisterRecordingManifestStep();
    EXPECT_THROW(config_->Prebuild(), fs::filesystem_error);
    // Prebuild must not create the settings folder on its way to failing.
    EXPECT_FALSE(fs::exists(settingsPath_.parent_path()));
    EXPECT_EQ(manifestCalls_, 0);
}

TEST_F(FacebookConfigTest, FileModeIsKept) {
    WriteSettings(kSettings);
    // Mode 0640 differs from the 0644 that a newly created file commonly gets, so a rewrite that
    // swaps in a new file without copying the mode would be noticed.
    fs::permissions(settingsPath_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_EQ(fs::status(settingsPath_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Runs Prebuild as a user that mode bits apply to, and returns "written" or the error's text. That
// is the test's own user unless it is root, since root may write whatever the bits say; as root, a
// child process takes the identity of an unprivileged user, to whom `owned` (the settings file and
// its folder, say) is given first, as they would be the user's own.
std::string PrebuildAsUnprivilegedUser(FacebookConfig& config, const fs::path& root,
                                       const std::vector<fs::path>& owned) {
    // Turns success and failure alike into text, the one form that can travel through the pipe
    // from the child.
    auto attempt = [&config]() -> std::string {
        try {
            config.Prebuild();
            return "written";
        } catch (const std::exception& error) {
            return error.what();
        }
    };
    if (::geteuid() != 0) return attempt();
    constexpr uid_t kNobody = 65534;
    // Ownership is handed over while the process is still root; after the identity switch the
    // child could not do it.
    for (const fs::path& path : owned) {
        if (::chown(path.c_str(), kNobody, kNobody) != 0) return "cannot hand the file over";
    }
    // The child must reach the file: every folder of the test may be traversed and read.
    fs::permissions(root, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // is_directory() follows links, so the second check keeps a link to a folder from changing
        // the mode of something outside the tree.
        if (entry.is_directory() && !entry.is_symlink()) {
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        }
    }
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    // Only the child gives up root, so the test process keeps the rights it needs afterwards. The
    // file changes made by the child are visible here, but its memory is not: manifestCalls_ and
    // settingsSeenByManifest_ stay as they were in the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string outcome = "cannot take an unprivileged identity";
        // The group has to change first, since a process that has given up user 0 may no longer
        // choose its group freely.
        if (::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0) outcome = attempt();
        (void)!::write(channel[1], outcome.data(), outcome.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string outcome;
    char buffer[512];
    // Reading ends when the last write end closes, which is why the parent closes its own copy
    // first. Draining the pipe before waiting also keeps a child with a long message from blocking
    // on a full pipe.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that ends without writing gives an empty text, which satisfies neither caller: one
    // looks for "written", the other for the refusal message.
    return outcome;
}

// Reading through settingsPath_ would succeed even if the link had been replaced by a plain file,
// so the link itself and its target path are checked separately.
TEST_F(FacebookConfigTest, SymbolicLinkIsWrittenThroughToItsTarget) {
    const fs::path target = dataFolder_ / "shared" / "FacebookSettings.asset";
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << kSettings;
    fs::create_directories(settingsPath_.parent_path());
    fs::create_symlink(target, settingsPath_);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    // symlink_status looks at the link; status would follow it and describe the target.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(settingsPath_)));
    EXPECT_EQ(fs::read_symlink(settingsPath_), target);
    EXPECT_NE(ReadSettings().find("  - 222\n"), std::string::npos);
    EXPECT_EQ(FilesInSettingsFolder(), 1u);
    // The target lives in another folder, which FilesInSettingsFolder does not count, so leftovers
    // beside it are looked for here.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

// Both names must still lead to one file. Renaming a new file over settingsPath_ would leave the
// second name with the old text and drop the link count to 1.
TEST_F(FacebookConfigTest, EveryHardLinkSeesTheNewText) {
    WriteSettings(kSettings);
    const fs::path second = dataFolder_ / "FacebookSettings.copy";
    fs::create_hard_link(settingsPath_, second);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_EQ(fs::hard_link_count(settingsPath_), 2u);
    EXPECT_TRUE(fs::equivalent(settingsPath_, second));
    std::ifstream in(second, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), ReadSettings());
    EXPECT_NE(text.str().find("  - 222\n  appLabels:\n  - New\n"), std::string::npos);
    EXPECT_EQ(FilesInSettingsFolder(), 1u);
}

TEST_F(FacebookConfigTest, OwnerIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
    WriteSettings(kSettings);
    // The ids are plain numbers and need no matching account. A new file created by root would
    // belong to root, so an unchanged owner shows that ownership survived the rewrite.
    ASSERT_EQ(::chown(settingsPath_.c_str(), 1234, 1234), 0);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    // The struct keyword is needed because the function stat has the same name.
    struct stat after {};
    ASSERT_EQ(::stat(settingsPath_.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 1234u);
    EXPECT_EQ(after.st_gid, 1234u);
    EXPECT_NE(ReadSettings().find("  - 222\n"), std::string::npos);
}

// The user owns the folder and could replace the file by renaming another over it, so the refusal
// has to rest on the mode of the file itself.
TEST_F(FacebookConfigTest, ReadOnlyFileIsRefusedAndLeftUntouched) {
    WriteSettings(kSettings);
    fs::permissions(settingsPath_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    RegisterRecordingManifestStep();
    const std::string outcome =
        PrebuildAsUnprivilegedUser(*config_, root_, {settingsPath_.parent_path(), settingsPath_});
    EXPECT_NE(outcome.find("The Facebook settings file may not be written"), std::string::npos) << outcome;
    EXPECT_EQ(ReadSettings(), kSettings);
    EXPECT_EQ(FilesInSettingsFolder(), 1u);
    EXPECT_EQ(fs::status(settingsPath_).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// Counterpart of the refusal above: root may write despite mode 0444, and the bits must read 0444
// again afterwards.
TEST_F(FacebookConfigTest, ReadOnlyFileIsRewrittenForRootKeepingItsMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may write a file whose mode says no";
    WriteSettings(kSettings);
    fs::permissions(settingsPath_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    RegisterRecordingManifestStep();
    config_->Prebuild();
    EXPECT_NE(ReadSettings().find("  - 222\n"), std::string::npos);
    EXPECT_EQ(fs::status(settingsPath_).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A file the user may write in a folder it may not: a plain write would succeed, so the rewrite
// does too, in the file itself.
TEST_F(FacebookConfigTest, WritableFileInAReadOnlyFolderIsRewrittenInPlace) {
    WriteSettings(kSettings);
    fs::permissions(settingsPath_, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path folder = settingsPath_.parent_path();
    // Mode 0555 lets the user enter the folder but not create anything in it, so a temporary file
    // beside the asset is impossible and the text has to go into the existing file.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    RegisterRecordingManifestStep();
    const std::string outcome =
        PrebuildAsUnprivilegedUser(*config_, root_, {settingsPath_.parent_path(), settingsPath_});
    // Write permission is restored before the checks, because a non-root user could not delete the
    // file from a read-only folder during clean-up.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(outcome, "written");
    EXPECT_NE(ReadSettings().find("  - 222\n  appLabels:\n  - New\n"), std::string::npos);
    EXPECT_EQ(FilesInSettingsFolder(), 1u);
}

struct ManifestFailureCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*prepare)();
    std::string cause;
};
void PrintTo(const ManifestFailureCase& c, std::ostream* os) { *os << c.name; }

class ManifestFailureTest : public FacebookConfigTest, public ::testing::WithParamInterface<ManifestFailureCase> {};

// The outer error has a fixed message and the cause is nested inside it. The rewrite is not rolled
// back when the manifest step fails.
TEST_P(ManifestFailureTest, FailsWithTheCauseInsideAndTheFileStaysRewritten) {
    WriteSettings(kSettings);
    GetParam().prepare();
    try {
        config_->Prebuild();
        FAIL() << "Prebuild succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), kManifestFailed);
        EXPECT_EQ(NestedMessage(error), GetParam().cause);
    }
    EXPECT_NE(ReadSettings().find("  appIds:\n  - 222\n  appLabels:\n  - New\n"), std::string::npos);
}

// The cases follow the lookup from the outside in: module, class, method, then the call itself.
// ModuleAbsent registers nothing, so it needs a registry without kModule at the start of the test.
INSTANTIATE_TEST_SUITE_P(
    Causes, ManifestFailureTest,
    ::testing::Values(
        ManifestFailureCase{"ModuleAbsent", [] {}, "Could not load module 'Facebook.Editor'"},
        ManifestFailureCase{"ClassAbsent",
                            [] { Engine::Modules::Register(kModule, "Facebook.Editor.Other", kMethod, [] {}); },
                            "Could not find class 'Facebook.Editor.ManifestMod' in module "
                            "'Facebook.Editor'"},
        ManifestFailureCase{"MethodAbsent", [] { Engine::Modules::Register(kModule, kClass, "Other", [] {}); },
                            "Could not find static method 'GenerateManifest' of class "
                            "'Facebook.Editor.ManifestMod'"},
        ManifestFailureCase{
            "MethodFails",
            [] { Engine::Modules::Register(kModule, kClass, kMethod, [] { throw std::runtime_error("disk full"); }); },
            "disk full"}),
    Testing::CaseName());

TEST_F(FacebookConfigTest, WithTheSdkInstalledTheManifestCarriesTheNewId) {
    // The asset must exist before Instance() loads it. Its id, 987, differs from the 222 in
    // config_, so finding fb987 in the manifest shows which object supplied the value.
    WriteResource("FacebookConfig", R"({"appId": "987", "appName": "Game", "dataDeletionInstruction": "Mail us"})");
    WriteSettings(kSettings);
    // Takes the place of the recording step, so it has to run before Prebuild looks the method up.
    Facebook::EditorAssembly::Install();
    auto config = FacebookConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->dataDeletionInstruction, "Mail us");
    config->Prebuild();
    std::ifstream manifest(Facebook::ManifestMod::ManifestPath());
    std::ostringstream text;
    text << manifest.rdbuf();
    EXPECT_NE(text.str().find("android:value=\"fb987\""), std::string::npos) << text.str();
    // The deletion instruction is loaded into the config but must not leak into the settings file.
    EXPECT_EQ(ReadSettings().find("Mail us"), std::string::npos);
}

TEST_F(FacebookConfigTest, SampleAssetLoadsCleanly) {
    // ZELVO_SAMPLES_DIR has to be defined by the build. The shipped sample replaces the test's own
    // resource folder here, so a broken sample fails this test.
    Engine::Resources::SetFolder(fs::path(ZELVO_SAMPLES_DIR) / "Resources");
    auto config = FacebookConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->appId.empty());
    EXPECT_FALSE(config->appName.empty());
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
