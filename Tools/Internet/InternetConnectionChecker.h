#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Platform/Engine/Async/FireAndForget.h"
#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Engine/Core/Event.h"
#include "Platform/Engine/Core/EventSink.h"
#include "Platform/Engine/Reflection/Fields.h"

namespace Engine {
class WebRequest;
}

namespace Zelvo::Tools::Internet {

// Whether the internet can be reached: each CheckInternet fetches a public web page once, sets
// ConnectionStatus and raises OnConnectionCheckedEvent. No timer, no repetition; one check at a time.
class InternetConnectionChecker {
    ZELVO_STATIC_CLASS(InternetConnectionChecker, "Zelvo::Tools::Internet")

public:
    enum class Status : std::int32_t { Unknown = 0, Pending = 1, Connected = 2, Disconnected = -1 };

    using OnConnectionCheckedDelegate = Engine::Delegate<void(bool isConnected)>;

    // The root page of a widely available site, over HTTPS. The application setting named by
    // PingIpSetting replaces it.
    static constexpr std::string_view PingIp = "https://www.google.com/";
    static constexpr std::string_view PingIpSetting = "PingIp";

    InternetConnectionChecker() = delete;

    // Sets the time-out of the next requests, in whole seconds, and enables checks.
    static void Init(int timeout);
    // Starts a check, unless not initialised or a check is running.
    static void CheckInternet();

    static Status ConnectionStatus() { return connectionStatus_; }

    // Raised at the end of every check, after the status has been settled.
    static Engine::EventSink<void(bool)> OnConnectionCheckedEvent() {
        return Engine::EventSink<void(bool)>(onConnectionCheckedEvent_);
    }

private:
    static Engine::FireAndForget StartPing();
    static void StopPing(bool isConnected);

    static inline Status connectionStatus_ = Status::Unknown;
    static inline int _timeout = 0;
    static inline bool _isInitialized = false;
    static inline bool _isInProcess = false;
    static inline std::shared_ptr<Engine::WebRequest> _webRequest;
    static inline Engine::Event<void(bool)> onConnectionCheckedEvent_;
};

}  // namespace Zelvo::Tools::Internet
