#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Platform/Engine/Core/Event.h"

namespace Engine {

class WebRequestAsyncOperation;
struct WebTransfer;

// One HTTP GET request. The transfer runs off the main thread and never blocks the frame loop; its
// completion is reported on the main thread, from the main-thread queue. TLS peer and host names are
// verified. Requests still running when the application quits, or when the process exits, are
// aborted.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result {
        InProgress,
        Success,
        // No reply: no connection, a failed name resolution, the time-out, an abort.
        ConnectionError,
        // The server answered with status 400 or above.
        ProtocolError,
        // The reply arrived but could not be taken in, such as a body over the size limit.
        DataProcessingError,
    };

    // Reply bodies above this size are refused; nothing past it is kept.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{1024} * 1024;

    static std::shared_ptr<WebRequest> Get(std::string url);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return url_; }
    // Whole seconds for the whole transfer; 0 or less means no limit. Read when the request is sent.
    int Timeout() const { return timeoutSeconds_; }
    void SetTimeout(int seconds) { timeoutSeconds_ = seconds; }

    // Starts the transfer; a request is sent once. Throws std::logic_error when the request was sent
    // before or has been released.
    WebRequestAsyncOperation SendWebRequest();

    bool IsDone() const { return done_; }
    Result GetResult() const { return result_; }
    // The HTTP status of the reply; 0 when none arrived.
    long ResponseCode() const { return responseCode_; }
    // Empty unless the request failed.
    const std::string& Error() const { return error_; }
    // The reply body as text.
    const std::string& Text() const { return text_; }

    // Main thread. Raised once, when the completion is reported; subscriptions are dropped after it.
    Event<void()>& Completed() { return completed_; }

    // Aborts a running transfer (it completes as a connection error, "Request aborted") and frees the
    // body. The outcome stays readable.
    void Dispose();

    // Requests sent whose completion has not been reported yet.
    static std::size_t RunningCount();

private:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    void Complete(WebTransfer& transfer);

    std::string url_;
    int timeoutSeconds_ = 0;
    bool sent_ = false;
    bool disposed_ = false;
    bool done_ = false;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string text_;
    std::shared_ptr<WebTransfer> transfer_;  // while running
    Event<void()> completed_;
};

}  // namespace Engine
