/*
 * Describes a light source as plain stored settings, which DescribeClass registers as private
 * serialized fields so that they can be filled by name.
 */
#pragma once

#include "Platform/Engine/Core/Math.h"
#include "Platform/Engine/Objects/Component.h"

namespace Engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
// Both ends are inclusive, so the range runs from 0 to 2; an enumerator added after Point has to
// become the new last.
template <>
struct EnumRange<LightType> {
    static constexpr auto first = LightType::Spot;
    static constexpr auto last = LightType::Point;
};

// A light source. Range matters to point and spot lights only.
class Light final : public SwitchableComponent {
    ZELVO_CLASS(Light, SwitchableComponent, "Engine")

public:
    // The strings are the names the fields are registered under, separate from the member names,
    // so renaming a member leaves them unchanged.
    static void DescribeClass(ClassBuilder<Light>& b) {
        b.Field("type", &Light::type_, Access::Private, kSerialized);
        b.Field("color", &Light::color_, Access::Private, kSerialized);
        b.Field("intensity", &Light::intensity_, Access::Private, kSerialized);
        b.Field("range", &Light::range_, Access::Private, kSerialized);
    }

    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Intensity() const { return intensity_; }
    // Stored as given, with no clamping: a negative intensity stays negative.
    void SetIntensity(float intensity) { intensity_ = intensity; }
    float Range() const { return range_; }
    void SetRange(float range) { range_ = range; }

private:
    LightType type_ = LightType::Point;
    Color color_{1, 1, 1, 1};
    float intensity_ = 1;
    float range_ = 10;
};

}  // namespace Engine
