#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "Platform/Engine/Objects/Object.h"

namespace Engine {

// Data assets shipped as JSON files in a resources folder. A file's members fill the asset's
// declared, serialized fields by name.
class Resources {
public:
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path Folder();

    // Reads `<folder>/<path>.json` into a new asset of the class and keeps it for later loads.
    // A missing or unreadable file gives null; a member of the wrong JSON kind is logged and its
    // field keeps its default.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, T::StaticClass()));
    }
    static std::shared_ptr<DataAsset> Load(std::string_view path, const ClassInfo& assetClass);
};

}  // namespace Engine
