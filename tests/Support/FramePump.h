#pragma once

#include <chrono>
#include <functional>

namespace Testing {

// Runs frames, without moving the clock, until `done` holds or `limit` of wall time has passed (a
// bound for a broken run, never part of what a test asserts). Returns whether `done` held.
bool PumpFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace Testing
