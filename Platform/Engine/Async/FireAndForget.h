#pragma once

#include <coroutine>

#include "Platform/Engine/Async/ResumeContext.h"

namespace Engine {

// The result type of an asynchronous step that nobody awaits. The step runs within its caller up to
// its first wait and then goes on by itself; every wait resumes through the context captured when the
// step started. The step's frame is freed when it ends. An exception that leaves the step goes to the
// engine log, as with a moment, and does not reach the caller.
class FireAndForget {
public:
    class promise_type {
    public:
        FireAndForget get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        ResumeContext Context() const { return context_; }

    private:
        ResumeContext context_ = ResumeContext::Current();
    };
};

}  // namespace Engine
