/*
 * Plain value types for vectors, rotations and colours, with component-wise arithmetic and exact
 * comparison. A default Quaternion is the identity rotation, while a default Color has zero alpha.
 */
#pragma once

#include <cmath>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Compares exactly, without tolerance, so results that differ by rounding are unequal and a
    // NaN component makes a vector unequal even to itself.
    friend bool operator==(Vector3 a, Vector3 b) = default;
    float SqrMagnitude() const { return (x * x + y * y) + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion Identity() { return {}; }
    // Rotation of `degrees` about the axis (normalised here).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The conjugate, which equals the inverse only for a unit quaternion; nothing here
    // renormalises, so rounding from long chains of products carries over.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    friend Quaternion operator*(Quaternion a, Quaternion b);
    // Preserves the vector's length only when q has unit length.
    friend Vector3 operator*(Quaternion q, Vector3 v);
    friend bool operator==(Quaternion a, Quaternion b) = default;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Color x, Color y) = default;
};

// Data files write vectors as {"x":..,"y":..,"z":..} and colours as {"r":..,"g":..,"b":..,"a":..}.
void LoadValue(Vector3& value, const nlohmann::json& json);
void LoadValue(Color& value, const nlohmann::json& json);

}  // namespace Engine
