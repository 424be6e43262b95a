/*
 * Guards one timer heap with a mutex, so that threads can queue work while another takes out what
 * is due.
 */
#include "Platform/Engine/Frame/TimerQueue.h"

#include <vector>

namespace Engine {

void TimerQueue::Add(double dueRealtime, std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    heap_.Push(dueRealtime, std::move(work));
}

void TimerQueue::RunDue(double now) {
    // Due work is moved out under the lock and run after its release, so a callback may call Add
    // without deadlocking on the non-recursive mutex.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        std::function<void()> work;
        while (heap_.PopDue(now, work)) due.push_back(std::move(work));
    }
    // Work added while these run waits for the next frame.
    for (auto& work : due) work();
}

bool TimerQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return heap_.Empty();
}

}  // namespace Engine
