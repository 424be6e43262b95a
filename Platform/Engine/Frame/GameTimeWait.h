#pragma once

namespace Engine {

// Yielded by a step sequence: resume once this much game time (scaled by the time scale) has
// passed since the yield. Zero or less resumes at the next frame.
class GameTimeWait {
public:
    explicit GameTimeWait(float seconds) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }

private:
    float seconds_;
};

}  // namespace Engine
