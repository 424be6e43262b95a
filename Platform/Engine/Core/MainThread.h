#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// The main thread is the one that runs the process's static initialisation (and so `main`).
bool IsMainThread();

// Work posted from any thread, run on the main thread when the frame loop drains the queue.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted before the call; work posted meanwhile waits for the next drain.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Engine
