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
    // The file that holds the asset at `path`: `<folder>/<path>.json`.
    static std::filesystem::path FileOf(std::string_view path);

    // Reads `<folder>/<path>.json` into a new asset of the class and keeps it for later loads.
    // A missing file gives null without a word; a folder, an unreadable file or a text that is no
    // JSON object gives null with an error line. A member of the wrong JSON kind, an enumeration
    // value outside its `EnumRange`, or a number beyond the range of its field is logged and its
    // field keeps its default; a member that names no serialized field is logged as a warning.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        RequireOwnClass<T>();
        return std::dynamic_pointer_cast<T>(Load(path, T::StaticClass()));
    }
    static std::shared_ptr<DataAsset> Load(std::string_view path, const ClassInfo& assetClass);
};

}  // namespace Engine
