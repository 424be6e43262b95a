#pragma once

#include <functional>
#include <mutex>

#include "Platform/Engine/Frame/TimerHeap.h"

namespace Engine {

// Work that is due at a moment of real time since start-up. The frame loop runs what is due once per
// frame; a frame with nothing due costs one look at the earliest entry.
class TimerQueue {
public:
    // Safe from any thread.
    void Add(double dueRealtime, std::function<void()> work);
    // Runs, on the calling thread, every entry due at `now`: earliest first, entries due at the same
    // moment in the order they were added. Work must not throw.
    void RunDue(double now);
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    TimerHeap<std::function<void()>> heap_;
};

}  // namespace Engine
