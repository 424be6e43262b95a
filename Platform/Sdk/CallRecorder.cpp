/*
 * Formats the recorded calls for printing, oldest first, and leaves the records in place.
 */
#include "Platform/Sdk/CallRecorder.h"

namespace Sdk {

std::vector<std::string> CallRecorder::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(calls_.size());
    for (const RecordedCall& call : calls_) lines.push_back(call.ToString());
    return lines;
}

}  // namespace Sdk
