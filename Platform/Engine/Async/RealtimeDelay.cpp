#include "Platform/Engine/Async/RealtimeDelay.h"

#include "Platform/Engine/Frame/Runtime.h"

namespace Engine {

void RealtimeDelay::Schedule(std::coroutine_handle<> step, ResumeContext context) const {
    Runtime& runtime = Runtime::Get();
    const double due = runtime.RealtimeSinceStartup() + std::chrono::duration<double>(duration_).count();
    runtime.Timers().Add(due, [context, step] { context.Resume(step); });
}

}  // namespace Engine
