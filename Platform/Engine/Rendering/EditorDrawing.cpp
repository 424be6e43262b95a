/*
 * Keeps one current colour and one sink for the whole process; a draw call passes the colour of
 * that moment to the sink, so a later SetColor does not alter shapes already sent.
 */
#include "Platform/Engine/Rendering/EditorDrawing.h"

namespace Engine {

namespace {
struct DrawingState {
    Color color{1, 1, 1, 1};
    std::shared_ptr<EditorDrawingSink> sink;
};
DrawingState& State() {
    static DrawingState state;
    return state;
}
}  // namespace

Color EditorDrawing::GetColor() { return State().color; }

void EditorDrawing::SetColor(Color color) { State().color = color; }

void EditorDrawing::DrawWireSphere(Vector3 center, float radius) {
    DrawingState& state = State();
    if (state.sink) state.sink->DrawWireSphere(state.color, center, radius);
}

void EditorDrawing::SetSink(std::shared_ptr<EditorDrawingSink> sink) { State().sink = std::move(sink); }

}  // namespace Engine
