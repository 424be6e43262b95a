/*
 * Records the dependency check at once, then posts the callback to the main-thread queue; an empty
 * callback is still posted and does nothing when its turn comes.
 */
#include "Platform/Firebase/FirebaseApp.h"

#include "Platform/Engine/Core/ProcessLifetime.h"
#include "Platform/Engine/Frame/Runtime.h"

namespace Firebase {

Sdk::CallRecorder& FirebaseApp::Calls() { return Engine::ProcessLifetime<Sdk::CallRecorder, FirebaseApp>(); }

void FirebaseApp::CheckAndFixDependenciesAsync(CheckCompletedDelegate onCompleted) {
    Calls().Record({"CheckAndFixDependenciesAsync", {}});
    Engine::Runtime::Get().MainThread().Post([onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    });
}

}  // namespace Firebase
