#pragma once

#include <string>
#include <vector>

#include "Platform/Sdk/RecordedCall.h"

namespace Sdk {

// The calls one client stand-in received, in order. Clients are called on the main thread only.
class CallRecorder {
public:
    void Record(RecordedCall call) { calls_.push_back(std::move(call)); }

    const std::vector<RecordedCall>& Calls() const { return calls_; }
    // One printable line per call.
    std::vector<std::string> Lines() const;
    void Clear() { calls_.clear(); }

private:
    std::vector<RecordedCall> calls_;
};

}  // namespace Sdk
