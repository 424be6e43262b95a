/*
 * Runs routines by moving each between three waiting places: the next-frame list, the timer heap
 * and the polling list. Resume runs one step and Park files the routine according to what it
 * yielded; Step later takes it out and resumes it. The status says where a routine waits, so
 * stopping one only marks it Ended, and its stale entry is discarded when reached or when the heap
 * is tidied. Component code may call back into the scheduler during any step, poll or sequence
 * teardown, which is why statuses are checked again after such calls.
 */
#include "Platform/Engine/Frame/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Frame/Clock.h"
#include "Platform/Engine/Frame/GameTimeWait.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Component.h"

namespace Engine {

namespace {
// Waits come as 32-bit floats: 0.3f is a little more than 0.3. A wait counts as passed within the
// float's own rounding (half a unit in the last place, relative).
constexpr double kFloatRounding = 1.0 / (1 << 24);
// Below this many stopped entries the heap is not worth tidying.
constexpr std::size_t kSmallHeap = 64;

// Runs one step or poll; an error ends the routine and goes to the engine log.
template <class F>
bool Guarded(F&& step, bool& failed) {
    try {
        return step();
    } catch (const std::exception& error) {
        EngineLog::LogError(error.what());
    } catch (...) {
        EngineLog::LogError("A routine failed with an error that is not a standard exception");
    }
    // Tells a throw apart from a step that returned false normally.
    failed = true;
    return false;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

// Registers the routine under its owner before the first step, so that step can already stop it.
// The returned handle may therefore belong to a routine that has ended.
RoutineHandle RoutineScheduler::Start(Component& owner, std::shared_ptr<StepSequence> sequence) {
    if (!sequence) throw std::invalid_argument("Cannot start a routine without a step sequence");
    if (owner.IsDestroyed()) {
        throw std::logic_error("Cannot start a routine on the destroyed component " + owner.Name());
    }
    auto routine = std::make_shared<RoutineState>(RoutineState::Token{});
    routine->sequence_ = std::move(sequence);
    routine->owner_ = &owner;
    auto& ownerRoutines = byOwner_[&owner];
    // The pointer stays valid while other owners come and go, because an unordered_map does not
    // move its elements when it rehashes.
    routine->ownerRoutines_ = &ownerRoutines;
    routine->ownerIndex_ = ownerRoutines.size();
    ownerRoutines.push_back(routine.get());
    RoutineHandle handle = routine;
    Resume(std::move(routine));
    return handle;
}

void RoutineScheduler::Stop(const Component& owner, const RoutineHandle& routine) {
    if (!routine) throw NullReferenceException("Cannot stop a routine: the handle is null");
    if (routine->owner_ != &owner || routine->status_ == RoutineState::Status::Ended) return;
    switch (routine->status_) {
        case RoutineState::Status::Stepping:
            // Its step is under way; Resume lets go of it when the step returns.
            Detach(*routine);
            // The sequence is not released here, since its MoveNext, or that of its wait object,
            // is still on the call stack.
            routine->status_ = RoutineState::Status::Ended;
            return;
        case RoutineState::Status::Timer:
            // Finish must mark the routine Ended first, because TimerStopped may sweep the heap
            // and keeps entries whose status is still Timer.
            Finish(*routine);
            TimerStopped();
            return;
        case RoutineState::Status::NextFrame:
        case RoutineState::Status::Polling:
            Finish(*routine);  // their list drops them when it comes to them
            return;
        case RoutineState::Status::Ended: return;
    }
}

void RoutineScheduler::Stop(const Component& owner, const std::shared_ptr<StepSequence>& sequence) {
    if (!sequence) throw NullReferenceException("Cannot stop a routine: the step sequence is null");
    auto found = byOwner_.find(&owner);
    if (found == byOwner_.end()) return;
    // Stopping edits the owner's list and may erase its map entry, so the matches are copied out
    // first, as owning pointers.
    std::vector<Routine> matching;
    for (RoutineState* routine : found->second) {
        if (routine->sequence_ == sequence) matching.push_back(routine->shared_from_this());
    }
    for (const auto& routine : matching) Stop(owner, routine);
}

void RoutineScheduler::StopAll(const Component& owner) {
    auto found = byOwner_.find(&owner);
    if (found == byOwner_.end()) return;
    // Copied for the same reason as in the stop by sequence: each Stop reorders or shrinks the
    // list being read.
    std::vector<Routine> routines;
    routines.reserve(found->second.size());
    for (RoutineState* routine : found->second) routines.push_back(routine->shared_from_this());
    for (const auto& routine : routines) Stop(owner, routine);
}

void RoutineScheduler::Step() {
    const double now = runtime_.GameTime();

    if (!nextFrame_.empty()) {
        resuming_.swap(nextFrame_);  // routines parked meanwhile wait for the next frame
        for (auto& routine : resuming_) {
            // A routine stopped by an earlier one in the batch is Ended by now and is skipped.
            if (routine->status_ == RoutineState::Status::NextFrame) Resume(std::move(routine));
        }
        resuming_.clear();
    }

    if (timers_.HasDue(now + kGameTimeTolerance)) ResumeDueTimers(now + kGameTimeTolerance);

    if (!polling_.empty()) PollWaitObjects();
}

void RoutineScheduler::ResumeDueTimers(double limit) {
    Routine routine;
    // The loop ends even if a resumed routine yields another wait at once, because Park only files
    // timers due later than this limit.
    while (timers_.PopDue(limit, routine)) {
        if (routine->status_ != RoutineState::Status::Timer) {
            // The stopped entry has just left the heap, so it no longer counts towards the tidying
            // threshold.
            --stoppedTimers_;
            continue;
        }
        Resume(std::move(routine));
    }
}

void RoutineScheduler::PollWaitObjects() {
    // Routines that start waiting during this pass had their first poll when they yielded.
    const std::size_t count = polling_.size();
    // Survivors are packed to the front in place. With A, B and C polled, B done and D added
    // meanwhile, A and C take slots 0 and 1, slot 2 is erased and D follows them.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed and moved out, because a resumed routine may append to the list and reallocate
        // it.
        Routine routine = std::move(polling_[i]);
        if (routine->status_ != RoutineState::Status::Polling) continue;
        switch (Poll(*routine, *routine->waitObject_)) {
            case PollResult::Waiting:
                // Poll left the status at Stepping; without restoring it, the next pass would drop
                // the routine.
                routine->status_ = RoutineState::Status::Polling;
                polling_[kept++] = std::move(routine);
                break;
            case PollResult::Done: Resume(std::move(routine)); break;
            case PollResult::Over: break;
        }
    }
    polling_.erase(polling_.begin() + static_cast<std::ptrdiff_t>(kept),
                   polling_.begin() + static_cast<std::ptrdiff_t>(count));
}

RoutineScheduler::PollResult RoutineScheduler::Poll(RoutineState& routine, StepSequence& waitObject) {
    // Marked as stepping, so that a stop from inside the poll leaves the wait object alive until the
    // poll has returned.
    routine.status_ = RoutineState::Status::Stepping;
    bool failed = false;
    const bool waiting = Guarded([&] { return waitObject.MoveNext(); }, failed);
    // A stop during the poll has already detached the routine, so only the sequence is left to
    // release, whatever the poll reported.
    if (routine.status_ == RoutineState::Status::Ended) {
        routine.sequence_.reset();
        return PollResult::Over;
    }
    if (failed) {
        Finish(routine);
        return PollResult::Over;
    }
    return waiting ? PollResult::Waiting : PollResult::Done;
}

// Takes the routine by value, so it outlives its step even if every other reference is dropped
// meanwhile.
void RoutineScheduler::Resume(Routine routine) {
    routine->status_ = RoutineState::Status::Stepping;
    // Cleared before the step, which may destroy the wait object it had yielded.
    routine->waitObject_ = nullptr;
    bool failed = false;
    StepSequence& sequence = *routine->sequence_;
    const bool more = Guarded([&] { return sequence.MoveNext(); }, failed);
    if (routine->status_ == RoutineState::Status::Ended) {
        routine->sequence_.reset();  // stopped during its own step
    } else if (!more) {
        Finish(*routine);
    } else {
        Park(std::move(routine));
    }
}

void RoutineScheduler::Park(Routine routine) {
    const YieldValue yielded = routine->sequence_->Current();
    switch (yielded.GetKind()) {
        case YieldValue::Kind::None: break;
        case YieldValue::Kind::GameTimeWait: {
            const double seconds = yielded.GetGameTimeWait()->Seconds();
            const double now = runtime_.GameTime();
            // Shortens the wait by the float's rounding: 0.3f is about 0.300000012 and becomes
            // about 0.299999994, so a frame ending at 0.3 wakes it.
            const double due = now + seconds * (1 - kFloatRounding);
            // Zero, negative and NaN waits fail this test, as do waits too short to exceed the
            // tolerance; they go to the next frame.
            if (seconds > 0 && due > now + kGameTimeTolerance) {
                routine->status_ = RoutineState::Status::Timer;
                timers_.Push(due, std::move(routine));
                return;
            }
            break;
        }
        case YieldValue::Kind::WaitObject: {
            StepSequence& waitObject = *yielded.GetWaitObject();
            switch (Poll(*routine, waitObject)) {
                case PollResult::Waiting:
                    routine->status_ = RoutineState::Status::Polling;
                    // Only a raw pointer is kept, so the yielding sequence has to keep the object
                    // alive while it is polled.
                    routine->waitObject_ = &waitObject;
                    polling_.push_back(std::move(routine));
                    return;
                case PollResult::Done: break;  // done at its first poll: the next step runs at the next frame
                case PollResult::Over: return;
            }
            break;
        }
    }
    routine->status_ = RoutineState::Status::NextFrame;
    nextFrame_.push_back(std::move(routine));
}

// Detaches and marks the routine before releasing the sequence, so a callback from the teardown
// finds it already ended.
void RoutineScheduler::Finish(RoutineState& routine) {
    Detach(routine);
    routine.status_ = RoutineState::Status::Ended;
    routine.waitObject_ = nullptr;
    auto sequence = std::move(routine.sequence_);  // released last: its teardown may call back in
}

void RoutineScheduler::Detach(RoutineState& routine) {
    auto* list = routine.ownerRoutines_;
    // Already detached, so a second call does nothing.
    if (!list) return;
    routine.ownerRoutines_ = nullptr;
    // Removes in constant time by moving the last entry into the gap: taking A from A, B, C leaves
    // C, B, and C's index becomes 0.
    RoutineState* last = list->back();
    (*list)[routine.ownerIndex_] = last;
    last->ownerIndex_ = routine.ownerIndex_;
    list->pop_back();
    if (list->empty()) byOwner_.erase(routine.owner_);
}

void RoutineScheduler::TimerStopped() {
    // Sweeps only once at least 64 entries are stopped and they make up half the heap: 64 of 200
    // wait, 100 of 200 are swept. This spreads the cost of a sweep over many stops.
    if (++stoppedTimers_ < kSmallHeap || stoppedTimers_ * 2 < timers_.Size()) return;
    timers_.EraseIf([](const Routine& routine) { return routine->status_ != RoutineState::Status::Timer; });
    stoppedTimers_ = 0;
}

}  // namespace Engine
