#pragma once

#include <coroutine>
#include <memory>

#include "Platform/Engine/Async/ResumeContext.h"
#include "Platform/Engine/Web/WebRequest.h"

namespace Engine {

// The send operation of a web request. Awaiting it inside an asynchronous step waits until the
// engine reports the request complete, and resumes through the step's context.
class WebRequestAsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}

    bool IsDone() const { return request_->IsDone(); }

    bool await_ready() const noexcept { return request_->IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> step) const {
        request_->Completed().Subscribe([context = ResumeContext::Of(step), step] { context.Resume(step); });
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<WebRequest> request_;
};

}  // namespace Engine
