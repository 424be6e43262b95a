#include "Platform/Firebase/FirebaseApp.h"

#include "Platform/Engine/Frame/Runtime.h"

namespace Firebase {

Sdk::CallRecorder& FirebaseApp::Calls() {
    static auto* recorder = new Sdk::CallRecorder();
    return *recorder;
}

void FirebaseApp::CheckAndFixDependenciesAsync(CheckCompletedDelegate onCompleted) {
    Calls().Record({"CheckAndFixDependenciesAsync", {}});
    Engine::Runtime::Get().MainThread().Post([onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    });
}

}  // namespace Firebase
