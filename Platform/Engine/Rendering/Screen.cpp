/*
 * Holds one resolution for the whole process, created at first use; SetResolution stores both
 * numbers unchecked, and later reads return them.
 */
#include "Platform/Engine/Rendering/Screen.h"

namespace Engine {

namespace {
struct Resolution {
    int width = 1920;
    int height = 1080;
};
Resolution& Current() {
    static Resolution resolution;
    return resolution;
}
}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }

void Screen::SetResolution(int width, int height) {
    Current().width = width;
    Current().height = height;
}

}  // namespace Engine
