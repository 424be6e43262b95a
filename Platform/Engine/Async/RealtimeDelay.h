#pragma once

#include <chrono>
#include <coroutine>

#include "Platform/Engine/Async/ResumeContext.h"

namespace Engine {

// Waits, inside an asynchronous step, for an amount of the engine's real time (the time scale does
// not apply). The frame loop ends the wait in the first frame at or after the due moment. A duration
// of zero or less does not suspend.
class RealtimeDelay {
public:
    explicit RealtimeDelay(std::chrono::milliseconds duration) : duration_(duration) {}

    bool await_ready() const noexcept { return duration_.count() <= 0; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> step) const {
        Schedule(step, ResumeContext::Of(step));
    }
    void await_resume() const noexcept {}

private:
    void Schedule(std::coroutine_handle<> step, ResumeContext context) const;

    std::chrono::milliseconds duration_;
};

}  // namespace Engine
