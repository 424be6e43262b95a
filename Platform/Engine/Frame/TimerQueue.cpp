#include "Platform/Engine/Frame/TimerQueue.h"

#include <algorithm>

namespace Engine {

bool TimerQueue::RunsLater(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void TimerQueue::Add(double dueRealtime, std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    heap_.push_back(Entry{dueRealtime, nextOrder_++, std::move(work)});
    std::push_heap(heap_.begin(), heap_.end(), RunsLater);
}

void TimerQueue::RunDue(double now) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        while (!heap_.empty() && heap_.front().due <= now) {
            std::pop_heap(heap_.begin(), heap_.end(), RunsLater);
            due.push_back(std::move(heap_.back().work));
            heap_.pop_back();
        }
    }
    // Work added while these run waits for the next frame.
    for (auto& work : due) work();
}

bool TimerQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return heap_.empty();
}

}  // namespace Engine
