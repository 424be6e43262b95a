#include "Platform/Engine/Assets/Resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "Platform/Engine/Core/EngineLog.h"

namespace Engine {

namespace {
struct Store {
    std::filesystem::path folder = "Resources";
    std::map<std::pair<std::string, const ClassInfo*>, std::shared_ptr<DataAsset>> loaded;
};
Store& TheStore() {
    static auto* store = new Store();
    return *store;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}
}  // namespace

void Resources::SetFolder(std::filesystem::path folder) {
    TheStore().folder = std::move(folder);
    TheStore().loaded.clear();
}

std::filesystem::path Resources::Folder() { return TheStore().folder; }

std::shared_ptr<DataAsset> Resources::Load(std::string_view path, const ClassInfo& assetClass) {
    Store& store = TheStore();
    const auto key = std::make_pair(std::string(path), &assetClass);
    if (auto it = store.loaded.find(key); it != store.loaded.end() && !IsNull(it->second)) return it->second;

    const std::filesystem::path file = store.folder / (std::string(path) + ".json");
    const auto text = ReadFile(file);
    if (!text) return nullptr;

    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        EngineLog::LogError("Resources: " + file.string() + " does not hold a JSON object");
        return nullptr;
    }
    if (!assetClass.create) return nullptr;
    auto asset = std::dynamic_pointer_cast<DataAsset>(assetClass.create());
    if (!asset) return nullptr;
    asset->SetName(std::filesystem::path(std::string(path)).filename().string());

    for (const FieldInfo* field : assetClass.SerializedFields()) {
        auto member = json.find(field->name);
        if (member == json.end()) continue;
        try {
            field->load(*asset, *member);
        } catch (const FieldLoadError& error) {
            EngineLog::LogError("Resources: " + file.string() + ": field \"" + field->name + "\" " + error.what() +
                                "; it keeps its default");
        }
    }
    store.loaded[key] = asset;
    return asset;
}

}  // namespace Engine
