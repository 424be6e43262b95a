/*
 * Passes shape drawing to an installed sink together with the current colour, and drops it while
 * there is none.
 */
#include "Platform/Engine/Gizmos.h"

namespace Engine {

namespace {
struct GizmoState {
    Color color{1, 1, 1, 1};
    std::shared_ptr<GizmoSink> sink;
};
GizmoState& State() {
    // Built at first use, so it is ready even for calls made during static initialisation
    // elsewhere.
    static GizmoState state;
    return state;
}
}  // namespace

Color Gizmos::GetColor() { return State().color; }

void Gizmos::SetColor(Color color) { State().color = color; }

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    GizmoState& state = State();
    if (state.sink) state.sink->DrawWireSphere(state.color, center, radius);
}

void Gizmos::SetSink(std::shared_ptr<GizmoSink> sink) { State().sink = std::move(sink); }

}  // namespace Engine
