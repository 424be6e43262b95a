// Data-asset loading: any bytes in an asset file end as an asset or as "not found", never a crash.
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Core/Math.h"

namespace {

// Each input becomes the whole content of FuzzAsset.json, which is then loaded into fields of many
// kinds: scalars, strings, lists, an optional list and engine structs. The folder and the silent
// log are set up once, on the first input, and serve the whole process. Later inputs reuse the
// same file, so each one must overwrite it and reset the resource folder before loading.
class FuzzAsset : public Engine::DataAsset {
    ZELVO_CLASS(FuzzAsset, Engine::DataAsset, "Fuzz")

public:
    bool flag = false;
    int count = 0;
    std::uint8_t small = 0;
    float ratio = 0;
    std::string text;
    std::vector<std::string> names;
    std::optional<std::vector<int>> numbers;
    Engine::Vector3 position;
    Engine::Color tint;

    // One field is registered as private and serialized, the others as public, so inputs reach
    // both forms of registration.
    static void DescribeClass(Engine::ClassBuilder<FuzzAsset>& b) {
        b.Field("flag", &FuzzAsset::flag, Engine::Access::Public)
            .Field("count", &FuzzAsset::count, Engine::Access::Public)
            .Field("small", &FuzzAsset::small, Engine::Access::Public)
            .Field("ratio", &FuzzAsset::ratio, Engine::Access::Public)
            .Field("text", &FuzzAsset::text, Engine::Access::Private, Engine::kSerialized)
            .Field("names", &FuzzAsset::names, Engine::Access::Public)
            .Field("numbers", &FuzzAsset::numbers, Engine::Access::Public)
            .Field("position", &FuzzAsset::position, Engine::Access::Public)
            .Field("tint", &FuzzAsset::tint, Engine::Access::Public);
    }
};

class QuietSink final : public Engine::LogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

// A folder of this process's own, removed when the process ends.
struct ScratchFolder {
    // The process id keeps fuzzers running in parallel from overwriting each other's file.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zelvo-fuzz-assets-" + std::to_string(getpid()));
    ScratchFolder() {
        std::filesystem::create_directories(path);
        Engine::EngineLog::SetSink(std::make_shared<QuietSink>());
    }
    ~ScratchFolder() {
        // With an error code, a failed removal is reported here instead of thrown out of the
        // destructor, which would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Built on the first call and destroyed at normal exit; a crash skips the destructor and leaves
// the folder behind.
const std::filesystem::path& Folder() {
    static const ScratchFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Folder();
    {
        // The enclosing block closes the stream, so all bytes are flushed before the load.
        // Truncation matters when inputs shrink: 3 bytes after 10 must leave a file of 3.
        std::ofstream out(folder / "FuzzAsset.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Engine::Resources::SetFolder(folder);  // also forgets the asset loaded from the previous input
    auto asset = Engine::Resources::Load<FuzzAsset>("FuzzAsset");
    if (asset) {
        // The volatile write makes the compiler really read the loaded fields.
        volatile std::size_t sink = asset->text.size() + asset->names.size();
        (void)sink;
    }
    return 0;
}
