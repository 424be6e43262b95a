#include "BuildConfig/FacebookConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/App/Modules.h"

namespace Zelvo::BuildConfig {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsFile = "FacebookSDK/SDK/Resources/FacebookSettings.asset";
constexpr std::string_view kAppIdsMarker = "  appIds:";
constexpr std::string_view kAppLabelsMarker = "  appLabels:";
constexpr std::string_view kItemPrefix = "  - ";
constexpr std::string_view kEditorModule = "Facebook.Editor";
constexpr std::string_view kManifestClass = "Facebook.Editor.ManifestMod";
constexpr std::string_view kManifestMethod = "GenerateManifest";

[[noreturn]] void ThrowFileError(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::system_category()));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now, reporting the error that a deferred write may only show here.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

std::string ReadFile(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) ThrowFileError("Cannot open the Facebook settings file", path, errno);
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowFileError("Cannot read the Facebook settings file", path, errno);
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// Lines as text readers see them: "\n", "\r\n" and "\r" all end a line, a break at the very end
// starts no further line, and a leading UTF-8 byte order mark is not part of the text.
std::vector<std::string> SplitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

void WriteAll(int fd, std::string_view text, const fs::path& path) {
    while (!text.empty()) {
        const ssize_t wrote = ::write(fd, text.data(), text.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) ThrowFileError("Cannot write the Facebook settings file", path, errno);
        text.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

void WriteAllAt(int fd, std::string_view text, const fs::path& path) {
    off_t offset = 0;
    while (!text.empty()) {
        const ssize_t wrote = ::pwrite(fd, text.data(), text.size(), offset);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) ThrowFileError("Cannot write the Facebook settings file", path, errno);
        text.remove_prefix(static_cast<std::size_t>(wrote));
        offset += wrote;
    }
}

// The file that a write to `path` reaches: symbolic links followed to their end.
fs::path WriteTarget(const fs::path& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) ThrowFileError("Cannot open the Facebook settings file", path, errno);
    fs::path target(resolved);
    std::free(resolved);
    return target;
}

// Writes `text` into a temporary file beside `target` with its owner and mode and renames it over
// `target`, so that the file is always either the old one or the whole new one. False, with nothing
// changed, when this cannot keep the file as it was: no temporary file may be made in the folder,
// or the owner cannot be given to it.
bool ReplaceByRename(const fs::path& target, const struct stat& original, std::string_view text) {
    std::string temporary = (target.parent_path() / (target.filename().string() + ".XXXXXX")).string();
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS) return false;
        ThrowFileError("Cannot create a temporary settings file", temporary, errno);
    }
    try {
        struct stat made {};
        if (::fstat(file.Get(), &made) != 0)
            ThrowFileError("Cannot create a temporary settings file", temporary, errno);
        if ((made.st_uid != original.st_uid || made.st_gid != original.st_gid) &&
            ::fchown(file.Get(), original.st_uid, original.st_gid) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
        if (::fchmod(file.Get(), original.st_mode & 07777) != 0) {
            ThrowFileError("Cannot write the Facebook settings file", temporary, errno);
        }
        WriteAll(file.Get(), text, temporary);
        if (::fsync(file.Get()) != 0) ThrowFileError("Cannot write the Facebook settings file", temporary, errno);
        if (file.Close() != 0) ThrowFileError("Cannot write the Facebook settings file", temporary, errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            ThrowFileError("Cannot replace the Facebook settings file", target, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    return true;
}

// Rewrites `target` in its own inode, so that every hard link sees the new text and owner and mode
// stay. A failed write puts the old text back: its blocks are in place already.
void RewriteInPlace(const fs::path& target, std::string_view text, std::string_view oldText) {
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (file.Get() < 0) ThrowFileError("Cannot open the Facebook settings file for writing", target, errno);
    try {
        WriteAllAt(file.Get(), text, target);
        if (::ftruncate(file.Get(), static_cast<off_t>(text.size())) != 0) {
            ThrowFileError("Cannot write the Facebook settings file", target, errno);
        }
        if (::fsync(file.Get()) != 0) ThrowFileError("Cannot write the Facebook settings file", target, errno);
    } catch (...) {
        try {
            WriteAllAt(file.Get(), oldText, target);
            (void)::ftruncate(file.Get(), static_cast<off_t>(oldText.size()));
        } catch (...) {
        }
        throw;
    }
    if (file.Close() != 0) ThrowFileError("Cannot write the Facebook settings file", target, errno);
}

// Writes every line followed by "\n" to the file that `path` names, as a plain write would reach
// it: through symbolic links, into the one file that all its hard links share, keeping owner and
// mode. A file the process may not write is refused and left untouched.
void ReplaceWithLines(const fs::path& path, const std::vector<std::string>& lines, std::string_view oldText) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    const fs::path target = WriteTarget(path);
    struct stat original {};
    if (::stat(target.c_str(), &original) != 0) ThrowFileError("Cannot open the Facebook settings file", path, errno);
    // As the effective user sees it: root may write where the mode bits say no.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        ThrowFileError("The Facebook settings file may not be written", path, errno);
    }
    if (original.st_nlink > 1 || !ReplaceByRename(target, original, text)) RewriteInPlace(target, text, oldText);
}

}  // namespace

void FacebookConfig::Prebuild() {
    const fs::path path = fs::path(Engine::Application::DataPath()) / kSettingsFile;
    const std::string oldText = ReadFile(path);
    const std::vector<std::string> lines = SplitLines(oldText);
    std::vector<std::string> rewritten = lines;
    bool hasAppIds = false;
    bool hasAppLabels = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == kAppIdsMarker) {
            rewritten.at(i + 1) = std::string(kItemPrefix) + appId;
            hasAppIds = true;
        }
        if (lines[i] == kAppLabelsMarker) {
            rewritten.at(i + 1) = std::string(kItemPrefix) + appName;
            hasAppLabels = true;
        }
    }
    if (!hasAppIds || !hasAppLabels) throw std::runtime_error("FacebookSettings format is not supported");
    ReplaceWithLines(path, rewritten, oldText);

    try {
        Engine::Modules::Invoke(kEditorModule, kManifestClass, kManifestMethod);
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Exception while generating androidManifest.xml"));
    }
}

void FacebookConfig::DescribeClass(Engine::ClassBuilder<FacebookConfig>& b) {
    using Engine::Access;
    b.Field("appId", &FacebookConfig::appId, Access::Public)
        .Field("appName", &FacebookConfig::appName, Access::Public)
        .Field("dataDeletionInstruction", &FacebookConfig::dataDeletionInstruction, Access::Public);
}

}  // namespace Zelvo::BuildConfig
