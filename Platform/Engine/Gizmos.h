#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Math.h"

namespace Engine {

// Where editor gizmo drawing goes. Replaceable; by default the drawing goes nowhere.
class GizmoSink {
public:
    virtual ~GizmoSink() = default;
    virtual void DrawWireSphere(Color color, Vector3 center, float radius) = 0;
};

// Keeps every drawn shape, for tests and tools that read the drawing back.
class RecordingGizmoSink final : public GizmoSink {
public:
    struct WireSphere {
        Color color;
        Vector3 center;
        float radius;
        friend bool operator==(const WireSphere&, const WireSphere&) = default;
    };
    void DrawWireSphere(Color color, Vector3 center, float radius) override {
        wireSpheres_.push_back({color, center, radius});
    }
    const std::vector<WireSphere>& WireSpheres() const { return wireSpheres_; }

private:
    std::vector<WireSphere> wireSpheres_;
};

// Editor drawing in world space, with a current colour (white at start). Main thread only.
class Gizmos {
public:
    static Color GetColor();
    static void SetColor(Color color);
    static void DrawWireSphere(Vector3 center, float radius);
    // Installs a sink; null drops the drawing again.
    static void SetSink(std::shared_ptr<GizmoSink> sink);
};

}  // namespace Engine
