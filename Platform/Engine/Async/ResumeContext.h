#pragma once

#include <coroutine>

namespace Engine {

class MainThreadQueue;

// Where an asynchronous step goes on after a wait: a step started on the main thread comes back to
// it through the main-thread queue; a step started elsewhere goes on wherever its wait ends.
class ResumeContext {
public:
    // The context of the calling thread.
    static ResumeContext Current();

    // Resumes at once when already on the context's thread, else posts the resumption there.
    void Resume(std::coroutine_handle<> step) const;

    // The context of a suspended step: the one its promise captured at the start, if it keeps one.
    template <class Promise>
    static ResumeContext Of(std::coroutine_handle<Promise> step) {
        if constexpr (requires { step.promise().Context(); }) {
            return step.promise().Context();
        } else {
            return Current();
        }
    }

private:
    MainThreadQueue* queue_ = nullptr;
};

}  // namespace Engine
