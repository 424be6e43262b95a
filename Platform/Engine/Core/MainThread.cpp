#include "Platform/Engine/Core/MainThread.h"

#include <thread>

namespace Engine {

namespace {
const std::thread::id kMainThreadId = std::this_thread::get_id();
}

bool IsMainThread() { return std::this_thread::get_id() == kMainThreadId; }

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (auto& work : batch) work();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace Engine
