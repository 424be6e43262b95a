#pragma once

#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Sdk/CallRecorder.h"

namespace Firebase {

// Stand-in of the services' application object: the check that the device has what the clients
// need. On this stand-in's devices it always has.
class FirebaseApp {
public:
    using CheckCompletedDelegate = Engine::Delegate<void()>;

    // Returns at once; `onCompleted` runs on the main thread when the frame loop next drains its
    // queue.
    static void CheckAndFixDependenciesAsync(CheckCompletedDelegate onCompleted);

    // Not of the client: what it has received so far.
    static Sdk::CallRecorder& Calls();
};

}  // namespace Firebase
