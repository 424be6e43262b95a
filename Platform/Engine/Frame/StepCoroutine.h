#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "Platform/Engine/Frame/StepSequence.h"

namespace Engine {

// A step sequence written as a coroutine: every `co_yield` ends a step and hands the scheduler what
// to wait for; the body's end ends the sequence. Parameters are taken by value, so the waits they
// carry live in the coroutine frame for as long as the sequence does.
//
//     StepCoroutine Blink(GameTimeWait wait) { for (;;) { Toggle(); co_yield wait; } }
class StepCoroutine final : public StepSequence {
public:
    struct promise_type {
        YieldValue current;
        std::exception_ptr error;

        StepCoroutine get_return_object() { return StepCoroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(YieldValue value) noexcept {
            current = value;
            return {};
        }
        void return_void() noexcept { current = {}; }
        void unhandled_exception() noexcept {
            current = {};
            error = std::current_exception();
        }
    };

    StepCoroutine(StepCoroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    StepCoroutine& operator=(StepCoroutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~StepCoroutine() override {
        if (handle_) handle_.destroy();
    }

    // Runs the next step; an error thrown by the step reaches the caller, and the sequence has ended.
    bool MoveNext() override {
        if (!handle_ || handle_.done()) return false;
        handle_.resume();
        if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
        return !handle_.done();
    }

    YieldValue Current() const override { return handle_ ? handle_.promise().current : YieldValue{}; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit StepCoroutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace Engine
