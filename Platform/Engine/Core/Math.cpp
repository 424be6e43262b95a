/*
 * Builds and applies rotation quaternions, and reads vectors and colours from JSON. Both loaders
 * pass through Member, which supplies defaults for absent keys and puts the key's name into
 * errors.
 */
#include "Platform/Engine/Core/Math.h"

#include <numbers>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Reflection/Fields.h"

namespace Engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.Magnitude();
    // A zero axis has no direction and would divide by zero below, so it yields no rotation.
    if (length == 0) return Identity();
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    // Dividing by the length normalises the axis: 90 degrees about (0, 2, 0) gives s = 0.354, so y
    // = 0.707 and w = 0.707.
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// Applied to a vector, a * b rotates by b first and then by a.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w(u x v) + 2u x (u x v), u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t{2 * (u.y * v.z - u.z * v.y), 2 * (u.z * v.x - u.x * v.z), 2 * (u.x * v.y - u.y * v.x)};
    return {v.x + q.w * t.x + (u.y * t.z - u.z * t.y), v.y + q.w * t.y + (u.z * t.x - u.x * t.z),
            v.z + q.w * t.z + (u.x * t.y - u.y * t.x)};
}

namespace {
float Member(const nlohmann::json& json, const char* name, float fallback) {
    auto it = json.find(name);
    // Only an absent key takes the fallback; an explicit null is not a number and throws.
    if (it == json.end()) return fallback;
    if (!it->is_number()) throw FieldLoadError(std::string("expects a number for ") + name);
    float value = fallback;
    try {
        LoadValue(value, *it);
    } catch (const FieldLoadError& error) {
        throw FieldLoadError(std::string(error.what()) + " for " + name);
    }
    return value;
}
}  // namespace

void LoadValue(Vector3& value, const nlohmann::json& json) {
    if (!json.is_object()) throw FieldLoadError("expects an object with x, y and z");
    // All members are read before the assignment, so a throw leaves the value as it was.
    value = {Member(json, "x", 0), Member(json, "y", 0), Member(json, "z", 0)};
}

void LoadValue(Color& value, const nlohmann::json& json) {
    if (!json.is_object()) throw FieldLoadError("expects an object with r, g, b and a");
    // Alpha defaults to 1 here, unlike the 0 of a default-constructed Color.
    value = {Member(json, "r", 0), Member(json, "g", 0), Member(json, "b", 0), Member(json, "a", 1)};
}

}  // namespace Engine
