/*
 * Reads JSON values into plain fields, testing the kind first and throwing FieldLoadError on a
 * mismatch, so a refused value leaves the field as it was. The float reader goes through the
 * double one. The integer readers return 64-bit values already within the caller's bounds, which
 * lets the header's templates narrow them without loss.
 */
#include "Platform/Engine/Reflection/Fields.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Engine {

void LoadValue(bool& value, const nlohmann::json& json) {
    if (!json.is_boolean()) throw FieldLoadError("expects a boolean");
    value = json.get<bool>();
}

void LoadValue(std::string& value, const nlohmann::json& json) {
    if (!json.is_string()) throw FieldLoadError("expects a text");
    value = json.get<std::string>();
}

void LoadValue(float& value, const nlohmann::json& json) {
    double number = 0;
    LoadValue(number, json);
    // Halfway past the largest float: anything nearer still rounds to it, anything further would
    // become infinity, and converting it would be undefined.
    constexpr double kBeyond = 0x1.ffffffp+127;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(std::fabs(number) < kBeyond)) {
        throw FieldLoadError("expects a number within the range of a 32-bit float, not " + json.dump());
    }
    const double largest = std::numeric_limits<float>::max();
    // Clamping keeps the cast in range: 3.4028235e38 lies just above the largest float but below
    // kBeyond, and becomes the largest float.
    value = static_cast<float>(number > largest ? largest : number < -largest ? -largest : number);
}

void LoadValue(double& value, const nlohmann::json& json) {
    if (!json.is_number()) throw FieldLoadError("expects a number");
    value = json.get<double>();
}

std::int64_t LoadSignedInteger(const nlohmann::json& json, std::int64_t min, std::int64_t max) {
    if (!json.is_number_integer()) throw FieldLoadError("expects an integer");
    if (json.is_number_unsigned()) {
        const auto raw = json.get<std::uint64_t>();
        // Compared while still unsigned, since 2^63 or more would turn negative in the cast. Only
        // max is tested, so min must not be above zero.
        if (raw > static_cast<std::uint64_t>(max)) throw FieldLoadError("expects an integer in range");
        return static_cast<std::int64_t>(raw);
    }
    const auto raw = json.get<std::int64_t>();
    if (raw < min || raw > max) throw FieldLoadError("expects an integer in range");
    return raw;
}

std::uint64_t LoadUnsignedInteger(const nlohmann::json& json, std::uint64_t max) {
    if (!json.is_number_integer()) throw FieldLoadError("expects an integer");
    if (json.is_number_unsigned()) {
        const auto raw = json.get<std::uint64_t>();
        if (raw > max) throw FieldLoadError("expects an integer in range");
        return raw;
    }
    const auto raw = json.get<std::int64_t>();
    // The sign is tested before the cast, which would turn -1 into 18446744073709551615.
    if (raw < 0 || static_cast<std::uint64_t>(raw) > max) throw FieldLoadError("expects an integer in range");
    return static_cast<std::uint64_t>(raw);
}

std::size_t LoadListSize(const nlohmann::json& json) {
    if (!json.is_array()) throw FieldLoadError("expects a list");
    return json.size();
}

// The index must be below the size from LoadListSize, as this operator does no bounds check.
const nlohmann::json& ListItem(const nlohmann::json& json, std::size_t index) { return json[index]; }

bool IsJsonNull(const nlohmann::json& json) { return json.is_null(); }

}  // namespace Engine
