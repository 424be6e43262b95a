#pragma once

#include <optional>

#include "Platform/Engine/Frame/StepSequence.h"

namespace Engine {

// A wait object over real time, which the time scale does not touch. The scheduler polls it: the
// first poll fixes the deadline, later polls keep waiting until real time reaches it. Reporting done
// clears the deadline, so the same object yielded again waits its full duration again.
class RealtimeWait final : public StepSequence {
public:
    explicit RealtimeWait(float seconds) : seconds_(seconds) {}

    float Seconds() const { return seconds_; }

    // True while the wait goes on.
    bool MoveNext() override;
    YieldValue Current() const override { return {}; }

private:
    float seconds_;
    std::optional<double> deadline_;
};

}  // namespace Engine
