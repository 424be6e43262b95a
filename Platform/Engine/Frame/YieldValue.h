#pragma once

namespace Engine {

class GameTimeWait;
class StepSequence;

// What a step sequence hands the scheduler when it pauses: nothing (resume at the next frame), a
// game-time wait, or a wait object that the scheduler polls until it reports done. It only points
// at the wait, which the yielding sequence owns.
class YieldValue {
public:
    enum class Kind { None, GameTimeWait, WaitObject };

    YieldValue() = default;
    YieldValue(const GameTimeWait& wait) : kind_(Kind::GameTimeWait), gameTimeWait_(&wait) {}
    YieldValue(StepSequence& waitObject) : kind_(Kind::WaitObject), waitObject_(&waitObject) {}

    Kind GetKind() const { return kind_; }
    const GameTimeWait* GetGameTimeWait() const { return gameTimeWait_; }
    StepSequence* GetWaitObject() const { return waitObject_; }

private:
    Kind kind_ = Kind::None;
    const GameTimeWait* gameTimeWait_ = nullptr;
    StepSequence* waitObject_ = nullptr;
};

}  // namespace Engine
