#pragma once

namespace Zelvo::Tools::Time {

// Something that wants the real time passed since its previous tick, as `RealTimeTicker` reports it.
class IRealTimeTicking {
public:
    virtual ~IRealTimeTicking() = default;
    virtual void Tick(float deltaRealTime) = 0;
};

}  // namespace Zelvo::Tools::Time
