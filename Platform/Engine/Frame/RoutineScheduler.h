#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Frame/StepSequence.h"
#include "Platform/Engine/Frame/TimerHeap.h"

namespace Engine {

class Component;
class RoutineScheduler;
class Runtime;

// One started routine: a step sequence running on a component.
class RoutineState : public std::enable_shared_from_this<RoutineState> {
    struct Token {};

public:
    explicit RoutineState(Token) {}
    // False once the sequence has ended, failed or was stopped.
    bool IsRunning() const { return status_ != Status::Ended; }

private:
    friend class RoutineScheduler;
    enum class Status { Stepping, NextFrame, Timer, Polling, Ended };

    // What every resumption reads comes first, so that it mostly shares one cache line.
    std::shared_ptr<StepSequence> sequence_;
    Status status_ = Status::Stepping;
    StepSequence* waitObject_ = nullptr;
    const Component* owner_ = nullptr;
    std::vector<RoutineState*>* ownerRoutines_ = nullptr;
    std::size_t ownerIndex_ = 0;
};

// The scheduler's handle of a started routine; null means nothing was started.
using RoutineHandle = std::shared_ptr<RoutineState>;

// Runs step sequences started on components, once per frame after the frame moments.
//
// - Starting runs the first step at once. What a step yields decides when the next one runs:
//   nothing runs it at the next frame; a game-time wait runs it in the first frame whose game time
//   has reached the yield's game time plus the wait (zero, negative or not-a-number waits mean the
//   next frame); a wait object is polled at the yield and then once per frame, and the next step
//   runs in the first frame after it reports done.
// - Routines waiting on game time sit in a heap keyed on their wake-up time and cost nothing per
//   frame; only wait objects are polled. A stopped routine's heap entry is dropped when it comes up,
//   or all at once when such entries make up half the heap.
// - A step (or a poll of its wait object) that throws ends that routine: the error goes to the engine
//   log and every other routine keeps running.
// - Stopping a routine that has ended, or one that runs on another component, does nothing. A null
//   handle or sequence is refused with NullReferenceException.
// - Routines stop when they end, when stopped, or when their component is destroyed; deactivating
//   the component does not stop them.
class RoutineScheduler {
public:
    // Reads game time from the runtime that owns it.
    explicit RoutineScheduler(const Runtime& runtime) : runtime_(runtime) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Starts the sequence on a live component; its first step runs before this returns.
    RoutineHandle Start(Component& owner, std::shared_ptr<StepSequence> sequence);
    void Stop(const Component& owner, const RoutineHandle& routine);
    // Stops the routines of the component that run this sequence object.
    void Stop(const Component& owner, const std::shared_ptr<StepSequence>& sequence);
    // Stops every routine running on the component.
    void StopAll(const Component& owner);

    // Steps the routines that are due this frame.
    void Step();

private:
    using Routine = std::shared_ptr<RoutineState>;

    void Resume(Routine routine);
    void Park(Routine routine);
    void Finish(RoutineState& routine);
    void Detach(RoutineState& routine);
    void ResumeDueTimers(double limit);
    void PollWaitObjects();
    enum class PollResult { Waiting, Done, Over };
    PollResult Poll(RoutineState& routine, StepSequence& waitObject);

    void TimerStopped();

    const Runtime& runtime_;
    std::vector<Routine> nextFrame_;
    std::vector<Routine> resuming_;  // the batch of next-frame routines being resumed
    std::vector<Routine> polling_;
    TimerHeap<Routine> timers_;      // ties between equal wake-up times go to the earlier yield
    std::size_t stoppedTimers_ = 0;  // entries of stopped routines, dropped when they come up
    std::unordered_map<const Component*, std::vector<RoutineState*>> byOwner_;
};

}  // namespace Engine
