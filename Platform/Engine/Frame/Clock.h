#pragma once

#include <atomic>
#include <chrono>

namespace Engine {

// Game time is a sum of frame times. Two game times this close count as one, so that fixed steps and
// due waits that land on a frame's end are not pushed to the next frame by rounding.
inline constexpr double kGameTimeTolerance = 1e-9;

// The source of real time, in seconds from an arbitrary origin.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// A clock that moves only when told to: tests advance it by exact amounts.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0) : now_(start) {}
    double Now() const override { return now_.load(std::memory_order_acquire); }
    void Advance(double seconds) {
        now_.store(now_.load(std::memory_order_relaxed) + seconds, std::memory_order_release);
    }
    void Set(double seconds) { now_.store(seconds, std::memory_order_release); }

private:
    std::atomic<double> now_;
};

}  // namespace Engine
