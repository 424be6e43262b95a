/*
 * Polls real time against a stored deadline; a zero or negative duration is done at its first
 * poll.
 */
#include "Platform/Engine/Frame/RealtimeWait.h"

#include "Platform/Engine/Frame/Runtime.h"

namespace Engine {

bool RealtimeWait::MoveNext() {
    const double now = Time::RealtimeSinceStartupAsDouble();
    if (!deadline_) deadline_ = now + seconds_;
    if (now < *deadline_) return true;
    deadline_.reset();
    return false;
}

}  // namespace Engine
