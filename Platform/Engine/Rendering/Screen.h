#pragma once

namespace Engine {

// The screen the game draws to, in pixels. The embedding program (the sample, a test) sets it;
// until then it is 1920 wide and 1080 high.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetResolution(int width, int height);
};

}  // namespace Engine
