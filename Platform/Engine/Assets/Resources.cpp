/*
 * Loads assets by path from JSON files under one folder and caches them. Load() answers from the
 * cache when it can; otherwise it reads and parses the file, creates the object through its
 * ClassInfo and fills the serialized fields one by one, so that a bad value costs only its own
 * field. A text the parser refuses is parsed once more if ReplaceHugeNumbers() found something to
 * replace. A null result is not cached, so the next call tries the file again.
 */
#include "Platform/Engine/Assets/Resources.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Reflection/Fields.h"

namespace Engine {

namespace {
struct Store {
    std::filesystem::path folder = "Resources";
    // The class is part of the key, so one path loaded as two classes gives two separate assets.
    std::map<std::pair<std::string, const ClassInfo*>, std::shared_ptr<DataAsset>> loaded;
};
Store& TheStore() {
    static auto* store = new Store();
    return *store;
}

// The file's text; or, when it cannot be had, why (empty for a missing file, which the asset's user
// reports in its own words).
struct FileText {
    std::optional<std::string> text;
    std::string problem;
};

FileText ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // Tested before the error code, which may be set for a missing file too; in the other order a
    // missing file would be reported as unreadable.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return {std::nullopt, "cannot be read (" + error.message() + ")"};
    if (status.type() == std::filesystem::file_type::directory) return {std::nullopt, "is a folder, not a file"};
    if (status.type() != std::filesystem::file_type::regular) return {std::nullopt, "is not a regular file"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot be opened (" + std::generic_category().message(errno) + ")"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, "cannot be read"};
    // An empty file gives a text that is present but empty, so Load() reports it as holding no
    // JSON object and does not take it for missing.
    return {text.str(), {}};
}

// The power of ten of a JSON number's leading digit; 0 for zero.
long DecimalExponent(std::string_view number) {
    long exponent = 0;
    bool seenDigit = false;
    long digitsBeforePoint = 0;
    long leadingFractionZeros = 0;
    bool inFraction = false;
    std::size_t i = 0;
    if (i < number.size() && number[i] == '-') ++i;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            inFraction = true;
        } else if (!seenDigit && c == '0') {
            // Zeros before the point say nothing about the size; zeros after it, ahead of the
            // first other digit, each push the number down by one power of ten.
            if (inFraction) ++leadingFractionZeros;
        } else if (!inFraction) {
            seenDigit = true;
            ++digitsBeforePoint;
        } else if (!seenDigit) {
            seenDigit = true;
        }
    }
    if (!seenDigit) return 0;
    const long lead = digitsBeforePoint > 0 ? digitsBeforePoint - 1 : -(leadingFractionZeros + 1);
    if (i < number.size()) {
        long written = 0;
        const char* begin = number.data() + i + 1;
        // from_chars accepts a minus sign but no plus sign, so a plus is stepped over.
        if (begin < number.data() + number.size() && *begin == '+') ++begin;
        const auto parsed = std::from_chars(begin, number.data() + number.size(), written);
        if (parsed.ec == std::errc::result_out_of_range) written = *begin == '-' ? -100000 : 100000;
        exponent = written;
    }
    return lead + exponent;
}

// A number too large for a double, inside the value of a top-level member.
struct HugeNumber {
    std::string member;
    std::string number;
};

// The JSON parser refuses a whole text for one number beyond the range of a double. This writes
// `null` in place of each such number and tells in which top-level member it stood, so that only
// that member is refused.
std::vector<HugeNumber> ReplaceHugeNumbers(std::string& text) {
    std::vector<HugeNumber> found;
    std::string out;
    out.reserve(text.size());
    int depth = 0;
    std::string lastString;
    std::string member;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            // Strings are copied whole, so digits, colons and brackets inside them are not taken
            // for structure. A backslash skips the character after it, which keeps an escaped
            // quote from ending the string.
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
            lastString = text.substr(i, end - i);
            out.append(lastString);
            i = end;
            continue;
        }
        // At depth 1 a colon follows a top-level key, the string read last. Deeper colons leave
        // `member` alone, so a nested number is charged to the outer member.
        if (c == ':' && depth == 1) {
            // Parsing the quoted key resolves its escapes, so that it compares equal to the field
            // name in Load().
            const auto key = nlohmann::json::parse(lastString, nullptr, /*allow_exceptions=*/false);
            member = key.is_string() ? key.get<std::string>() : lastString;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i + 1;
            while (end < text.size() && std::string_view("0123456789+-.eE").find(text[end]) != std::string_view::npos) {
                ++end;
            }
            const std::string_view number(text.data() + i, end - i);
            double value = 0;
            const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
            // The whole token must have been read as one number. A malformed one is copied as it
            // stands, and the second parse still refuses it.
            if (parsed.ptr == number.data() + number.size() && parsed.ec == std::errc::result_out_of_range &&
                DecimalExponent(number) > 0) {
                found.push_back({depth >= 1 ? member : std::string(), std::string(number)});
                out.append("null");
            } else {
                out.append(number);
            }
            i = end;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    // With nothing found the text stays untouched, and Load() does not parse it again.
    if (!found.empty()) text = std::move(out);
    return found;
}

nlohmann::json ParseObject(const std::string& text) {
    // With exceptions off, a refused text comes back as a discarded value, which Load() checks
    // for.
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}
}  // namespace

void Resources::SetFolder(std::filesystem::path folder) {
    TheStore().folder = std::move(folder);
    // Cached assets came from the former folder, and the cache key does not include the folder.
    TheStore().loaded.clear();
}

std::filesystem::path Resources::Folder() { return TheStore().folder; }

std::filesystem::path Resources::FileOf(std::string_view path) {
    // The suffix is appended as text, so a dot in the path survives: "Level.1" becomes
    // "Level.1.json".
    return TheStore().folder / (std::string(path) + ".json");
}

std::shared_ptr<DataAsset> Resources::Load(std::string_view path, const ClassInfo& assetClass) {
    Store& store = TheStore();
    const auto key = std::make_pair(std::string(path), &assetClass);
    // A cached asset that IsNull() reports as null is passed over, and the newly loaded one takes
    // its entry below.
    if (auto it = store.loaded.find(key); it != store.loaded.end() && !IsNull(it->second)) return it->second;

    const std::filesystem::path file = FileOf(path);
    auto read = ReadFile(file);
    if (!read.text) {
        // A missing file has no problem text and gives null without a log line, leaving the
        // message to the caller.
        if (!read.problem.empty()) EngineLog::LogError("Resources: " + file.string() + " " + read.problem);
        return nullptr;
    }

    nlohmann::json json = ParseObject(*read.text);
    std::vector<HugeNumber> hugeNumbers;
    if (json.is_discarded()) {
        hugeNumbers = ReplaceHugeNumbers(*read.text);
        if (!hugeNumbers.empty()) json = ParseObject(*read.text);
    }
    if (json.is_discarded() || !json.is_object()) {
        EngineLog::LogError("Resources: " + file.string() + " does not hold a JSON object");
        return nullptr;
    }
    // A class without a create function, or one whose object is no DataAsset, gives null without a
    // log line.
    if (!assetClass.create) return nullptr;
    auto asset = std::dynamic_pointer_cast<DataAsset>(assetClass.create());
    if (!asset) return nullptr;
    // The name is the last part of the path: "Config/Audio" gives "Audio".
    asset->SetName(std::filesystem::path(std::string(path)).filename().string());

    const auto fields = assetClass.SerializedFields();
    const std::string where = "Resources: " + file.string() + ": ";
    for (const FieldInfo* field : fields) {
        auto member = json.find(field->name);
        // A field the file does not mention keeps the value the new object gave it.
        if (member == json.end()) continue;
        const auto huge = std::find_if(hugeNumbers.begin(), hugeNumbers.end(),
                                       [&](const HugeNumber& number) { return number.member == field->name; });
        // The member now holds a null where the number stood, so it must not reach the field's
        // loader. The whole field is skipped, even if only one element of it was too large.
        if (huge != hugeNumbers.end()) {
            EngineLog::LogError(where + "field \"" + field->name +
                                "\" expects a number within the range of a double, not " + huge->number +
                                "; it keeps its default");
            continue;
        }
        try {
            field->load(*asset, *member);
        } catch (const FieldLoadError& error) {
            EngineLog::LogError(where + "field \"" + field->name + "\" " + error.what() + "; it keeps its default");
        }
    }
    // Members matching no field are only warned about, which brings a misspelt name to light
    // without failing the load.
    std::set<std::string> known;
    for (const FieldInfo* field : fields) known.insert(field->name);
    for (const auto& item : json.items()) {
        if (known.count(item.key()) == 0) {
            EngineLog::LogWarning(where + "member \"" + item.key() + "\" is no serialized field of " +
                                  assetClass.fullName + "; it is ignored");
        }
    }
    // Stored only now, after the fields have been filled, so an exception on the way leaves no
    // half-loaded asset in the cache.
    store.loaded[key] = asset;
    return asset;
}

}  // namespace Engine
