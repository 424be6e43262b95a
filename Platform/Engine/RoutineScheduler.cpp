/*
 * Runs routines step by step and parks each one between steps according to what it yielded: until
 * the next frame, in a heap ordered by due time, or in a list whose wait objects are polled.
 * Resume runs a step, then Park files the routine or Finish ends it. A routine's status says where
 * it is parked, and the frame and polling lists rely on it to skip entries that were stopped
 * meanwhile. Each live routine is also listed under its owner, so that StopAll can find it. Steps
 * may call back into Start and Stop, which dictates much of the ordering here.
 */
#include "Platform/Engine/RoutineScheduler.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameTimeWait.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {
// Game time is a sum of frame times; this absorbs its rounding, as the fixed steps do.
constexpr double kDueTolerance = 1e-9;
// Waits come as 32-bit floats: 0.3f is a little more than 0.3. A wait counts as passed within the
// float's own rounding (half a unit in the last place, relative).
constexpr double kFloatRounding = 1.0 / (1 << 24);

// Runs one step or poll; an error ends the routine and goes to the engine log.
template <class F>
bool Guarded(F&& step, bool& failed) {
    // A false result means either that the step is finished or that it threw. Only the flag tells
    // them apart, and it is never cleared here, so callers set it to false first.
    try {
        return step();
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
    } catch (...) {
        Debug::LogError("A routine failed with an error that is not a standard exception");
    }
    failed = true;
    return false;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

// The first step runs inside this call, so the returned handle may already belong to an ended
// routine. The routine is entered in its owner's list before that step, because the step itself
// may stop it.
RoutineHandle RoutineScheduler::Start(Component& owner, std::shared_ptr<StepSequence> sequence) {
    if (!sequence) throw std::invalid_argument("Cannot start a routine without a step sequence");
    if (owner.IsDestroyed()) {
        throw std::logic_error("Cannot start a routine on the destroyed component " + owner.Name());
    }
    auto routine = std::make_shared<RoutineState>(RoutineState::Token{});
    routine->sequence_ = std::move(sequence);
    routine->owner_ = &owner;
    auto& ownerRoutines = byOwner_[&owner];
    routine->ownerRoutines_ = &ownerRoutines;
    routine->ownerIndex_ = ownerRoutines.size();
    ownerRoutines.push_back(routine.get());
    RoutineHandle handle = routine;
    Resume(std::move(routine));
    return handle;
}

void RoutineScheduler::Stop(const Component& owner, const RoutineHandle& routine) {
    if (!routine) throw std::invalid_argument("Cannot stop a routine: the handle is null");
    // Stopping through the wrong owner, or stopping twice, does nothing.
    if (routine->owner_ != &owner || routine->status_ == RoutineState::Status::Ended) return;
    Routine keep;  // whatever the stop releases goes last, once the books are straight
    switch (routine->status_) {
        case RoutineState::Status::Stepping:
            // Its step is under way; Resume lets go of it when the step returns.
            Detach(*routine);
            routine->status_ = RoutineState::Status::Ended;
            return;
        case RoutineState::Status::Timer:
            keep = RemoveTimer(routine->timerIndex_);
            break;
        case RoutineState::Status::NextFrame:
        case RoutineState::Status::Polling:
            break;  // their list drops them at the next step
        case RoutineState::Status::Ended:
            return;
    }
    Finish(*routine);
}

void RoutineScheduler::Stop(const Component& owner, const std::shared_ptr<StepSequence>& sequence) {
    if (!sequence) throw std::invalid_argument("Cannot stop a routine: the step sequence is null");
    auto found = byOwner_.find(&owner);
    if (found == byOwner_.end()) return;
    // Each Stop edits the owner's list and may erase its map entry, so the matches are gathered
    // first, with references that keep them alive.
    std::vector<Routine> matching;
    for (RoutineState* routine : found->second) {
        if (routine->sequence_ == sequence) matching.push_back(routine->shared_from_this());
    }
    for (const auto& routine : matching) Stop(owner, routine);
}

void RoutineScheduler::StopAll(const Component& owner) {
    auto found = byOwner_.find(&owner);
    if (found == byOwner_.end()) return;
    std::vector<Routine> routines;
    routines.reserve(found->second.size());
    for (RoutineState* routine : found->second) routines.push_back(routine->shared_from_this());
    for (const auto& routine : routines) Stop(owner, routine);
}

// Routines parked for this frame go first, then timers that are due, then polled waits. All timers
// are compared with the one time read here.
void RoutineScheduler::Step() {
    const double now = Runtime::Get().GameTime();

    if (!nextFrame_.empty()) {
        resuming_.swap(nextFrame_);  // routines parked meanwhile wait for the next frame
        for (auto& routine : resuming_) {
            // A routine stopped by an earlier one in this same loop is still in the list, but with
            // status Ended.
            if (routine->status_ == RoutineState::Status::NextFrame) Resume(std::move(routine));
        }
        resuming_.clear();
    }

    while (!timers_.empty() && timers_.front()->due_ <= now + kDueTolerance) Resume(PopTimer());

    if (!polling_.empty()) PollWaitObjects();
}

void RoutineScheduler::PollWaitObjects() {
    // Routines that start waiting during this pass had their first poll when they yielded.
    const std::size_t count = polling_.size();
    // Survivors are packed to the front. With A waiting, B stopped, C done and D waiting, D moves
    // to slot 1, kept ends at 2, and slots 2 and 3 are erased; routines added during the pass
    // start at slot 4 and close up behind D.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Taken out of the list because Resume may append to it and move its storage; for the same
        // reason the loop uses indexes, not iterators.
        Routine routine = std::move(polling_[i]);
        if (routine->status_ != RoutineState::Status::Polling) continue;
        bool failed = false;
        StepSequence* waitObject = routine->waitObject_;
        if (Guarded([&] { return waitObject->MoveNext(); }, failed)) {
            polling_[kept++] = std::move(routine);
        } else if (failed) {
            Finish(*routine);
        } else {
            Resume(std::move(routine));
        }
    }
    polling_.erase(polling_.begin() + static_cast<std::ptrdiff_t>(kept),
                   polling_.begin() + static_cast<std::ptrdiff_t>(count));
}

// Taking the routine by value keeps its state alive through the step, even if the step drops the
// other references.
void RoutineScheduler::Resume(Routine routine) {
    routine->status_ = RoutineState::Status::Stepping;
    routine->waitObject_ = nullptr;
    bool failed = false;
    StepSequence& sequence = *routine->sequence_;
    const bool more = Guarded([&] { return sequence.MoveNext(); }, failed);
    // The status was Stepping before the call, so Ended here means that the step stopped its own
    // routine. Stop has already detached it.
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
        case YieldValue::Kind::None:
            break;
        case YieldValue::Kind::GameTimeWait: {
            const double seconds = yielded.GetGameTimeWait()->Seconds();
            const double now = Runtime::Get().GameTime();
            // A wait of 0.3f, about 0.300000012, started at time 0 becomes due at about
            // 0.299999994, so a frame at 0.3 resumes it. Without the factor it would miss that
            // frame, since the excess is larger than kDueTolerance.
            const double due = now + seconds * (1 - kFloatRounding);
            // Zero, negative and tiny waits go to the next frame instead. This also lets the timer
            // loop in Step end: a routine that keeps yielding a zero wait never re-enters the heap
            // as already due.
            if (seconds > 0 && due > now + kDueTolerance) {
                routine->due_ = due;
                PushTimer(std::move(routine));
                return;
            }
            break;
        }
        case YieldValue::Kind::WaitObject: {
            StepSequence* waitObject = yielded.GetWaitObject();
            bool failed = false;
            if (Guarded([&] { return waitObject->MoveNext(); }, failed)) {
                routine->status_ = RoutineState::Status::Polling;
                routine->waitObject_ = waitObject;
                polling_.push_back(std::move(routine));
                return;
            }
            if (failed) {
                Finish(*routine);
                return;
            }
            break;  // done at its first poll: the next step runs at the next frame
        }
    }
    routine->status_ = RoutineState::Status::NextFrame;
    nextFrame_.push_back(std::move(routine));
}

// An entry in the frame or polling list is left there and skipped later by its status; a timer
// must already be out of the heap.
void RoutineScheduler::Finish(RoutineState& routine) {
    Detach(routine);
    routine.status_ = RoutineState::Status::Ended;
    routine.waitObject_ = nullptr;
    auto sequence = std::move(routine.sequence_);  // released last: its teardown may call back in
}

// Removes in constant time by moving the last entry into the gap: taking B out of A, B, C, D
// leaves A, D, C, and D's index becomes 1. The map entry goes only when its list is empty, so no
// remaining routine points to an erased list.
void RoutineScheduler::Detach(RoutineState& routine) {
    auto* list = routine.ownerRoutines_;
    if (!list) return;
    routine.ownerRoutines_ = nullptr;
    RoutineState* last = list->back();
    (*list)[routine.ownerIndex_] = last;
    last->ownerIndex_ = routine.ownerIndex_;
    list->pop_back();
    if (list->empty()) byOwner_.erase(routine.owner_);
}

// The timer heap keeps each routine's slot in the routine, so a stop takes it out at once.

void RoutineScheduler::PushTimer(Routine routine) {
    routine->status_ = RoutineState::Status::Timer;
    // The running number breaks ties, so routines with equal due times resume in the order they
    // were parked.
    routine->order_ = nextOrder_++;
    routine->timerIndex_ = timers_.size();
    timers_.push_back(std::move(routine));
    SiftUp(timers_.size() - 1);
}

RoutineScheduler::Routine RoutineScheduler::PopTimer() { return RemoveTimer(0); }

RoutineScheduler::Routine RoutineScheduler::RemoveTimer(std::size_t index) {
    Routine removed = std::move(timers_[index]);
    Routine last = std::move(timers_.back());
    timers_.pop_back();
    // When the removed timer was in the last slot, index now equals the size and there is no gap
    // to fill.
    if (index < timers_.size()) {
        Place(index, std::move(last));
        // The filler comes from the end of the heap, perhaps from another branch, so it may be
        // earlier than its new parent or later than its new children. At most one of the two sifts
        // moves it.
        SiftUp(index);
        SiftDown(index);
    }
    return removed;
}

bool RoutineScheduler::Earlier(std::size_t a, std::size_t b) const {
    const RoutineState& x = *timers_[a];
    const RoutineState& y = *timers_[b];
    return x.due_ < y.due_ || (x.due_ == y.due_ && x.order_ < y.order_);
}

// Every move within the heap goes through here, so that timerIndex_ matches the slot; RemoveTimer
// depends on it.
void RoutineScheduler::Place(std::size_t index, Routine routine) {
    routine->timerIndex_ = index;
    timers_[index] = std::move(routine);
}

void RoutineScheduler::SiftUp(std::size_t index) {
    while (index > 0) {
        // Slots 5 and 6 both have parent 2, and SiftDown finds them again as 2 * 2 + 1 and the one
        // after.
        const std::size_t parent = (index - 1) / 2;
        if (!Earlier(index, parent)) break;
        Routine moving = std::move(timers_[index]);
        Place(index, std::move(timers_[parent]));
        Place(parent, std::move(moving));
        index = parent;
    }
}

void RoutineScheduler::SiftDown(std::size_t index) {
    const std::size_t size = timers_.size();
    for (;;) {
        std::size_t earliest = index;
        const std::size_t left = 2 * index + 1;
        const std::size_t right = left + 1;
        if (left < size && Earlier(left, earliest)) earliest = left;
        // Compared with the winner so far, so the earlier child moves up and stays ahead of its
        // sibling.
        if (right < size && Earlier(right, earliest)) earliest = right;
        if (earliest == index) return;
        Routine moving = std::move(timers_[index]);
        Place(index, std::move(timers_[earliest]));
        Place(earliest, std::move(moving));
        index = earliest;
    }
}

}  // namespace Engine
