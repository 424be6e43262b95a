#include "Platform/Engine/Async/ResumeContext.h"

#include "Platform/Engine/Core/MainThread.h"
#include "Platform/Engine/Frame/Runtime.h"

namespace Engine {

ResumeContext ResumeContext::Current() {
    ResumeContext context;
    if (IsMainThread()) context.queue_ = &Runtime::Get().MainThread();
    return context;
}

void ResumeContext::Resume(std::coroutine_handle<> step) const {
    if (queue_ == nullptr || IsMainThread()) {
        step.resume();
        return;
    }
    queue_->Post([step] { step.resume(); });
}

}  // namespace Engine
