/*
 * Runs engine frames in real time until a condition holds.
 */
#include "tests/Support/FramePump.h"

#include <thread>

#include "Platform/Engine/Frame/Runtime.h"

namespace Testing {

bool PumpFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        Engine::Runtime::Get().RunFrame();
        // Checked after the frame and before the deadline, so even a zero limit allows one try.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // lets the transfer thread work
    }
}

}  // namespace Testing
