/*
 * Tests reachability with one web request at a time and reports through a status and an event.
 * CheckInternet claims the in-process flag and starts StartPing, which reduces the request's
 * result or an exception to one boolean; StopPing then settles the shared state and raises the
 * event. Init has to come first, as a check without it only logs an error.
 */
#include "Tools/Internet/InternetConnectionChecker.h"

#include <exception>
#include <string>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Web/WebRequest.h"
#include "Platform/Engine/Web/WebRequestAsyncOperation.h"
#include "Tools/Log/Log.h"

namespace Zelvo::Tools::Internet {

namespace {
using Log::Log;
}

void InternetConnectionChecker::Init(int timeout) {
    _timeout = timeout;
    _isInitialized = true;
}

void InternetConnectionChecker::CheckInternet() {
    if (!_isInitialized) {
        Log::Error(StaticClass(), "Not initialized!");
        return;
    }
    // Calls made during a check are dropped, not queued; the running check's event is the only
    // answer to them.
    if (_isInProcess) return;
    _isInProcess = true;
    StartPing();
}

Engine::FireAndForget InternetConnectionChecker::StartPing() {
    bool isConnected = false;
    try {
        const std::string url = Engine::Application::Setting(PingIpSetting).value_or(std::string(PingIp));
        _webRequest = Engine::WebRequest::Get(url);
        // The coroutine's own reference keeps the request alive across the suspension,
        // independently of the shared field.
        const auto request = _webRequest;
        request->SetTimeout(_timeout);
        connectionStatus_ = Status::Pending;
        co_await request->SendWebRequest();
        const bool failed = request->GetResult() == Engine::WebRequest::Result::ConnectionError ||
                            request->GetResult() == Engine::WebRequest::Result::ProtocolError;
        // Being connected takes both a result outside the two error kinds and an empty error text.
        if (!failed && request->Error().empty()) {
            Log::Info(StaticClass(), "Connected");
            isConnected = true;
        } else {
            Log::Info(StaticClass(), "Disconnected, error: " + request->Error());
        }
    } catch (const std::exception& error) {
        Log::Error(StaticClass(), std::string("An exception showed up: ") + error.what());
        isConnected = false;
    }
    // Outside the try: an exception from a subscriber is not a failed check, and must not end the
    // check that the subscriber may have started.
    StopPing(isConnected);
}

void InternetConnectionChecker::StopPing(bool isConnected) {
    connectionStatus_ = isConnected ? Status::Connected : Status::Disconnected;
    if (_webRequest) {
        _webRequest->Dispose();
        _webRequest.reset();
    }
    // Cleared before the event is raised, so a subscriber can call CheckInternet from its callback
    // and start a new check. For the same reason nothing here touches the shared state after
    // Raise.
    _isInProcess = false;
    onConnectionCheckedEvent_.Raise(isConnected);
}

}  // namespace Zelvo::Tools::Internet
