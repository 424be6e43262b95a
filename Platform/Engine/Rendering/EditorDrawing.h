#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Core/Math.h"

namespace Engine {

// Where editor-view drawing goes. Replaceable; by default the drawing goes nowhere.
class EditorDrawingSink {
public:
    virtual ~EditorDrawingSink() = default;
    virtual void DrawWireSphere(Color color, Vector3 center, float radius) = 0;
};

// Keeps every drawn shape, for tests and tools that read the drawing back.
class RecordingEditorDrawingSink final : public EditorDrawingSink {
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
class EditorDrawing {
public:
    static Color GetColor();
    static void SetColor(Color color);
    static void DrawWireSphere(Vector3 center, float radius);
    // Installs a sink; null drops the drawing again.
    static void SetSink(std::shared_ptr<EditorDrawingSink> sink);
};

}  // namespace Engine
