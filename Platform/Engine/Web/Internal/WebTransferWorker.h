#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Web/WebRequest.h"

namespace Engine {

// One transfer as the worker runs it. The worker writes the outcome; the main thread reads it only
// in the completion that the worker posts.
struct WebTransfer {
    std::string url;
    long timeoutSeconds = 0;
    std::atomic<bool> cancelled{false};
    // Called on the main thread with the finished transfer.
    std::function<void(WebTransfer&)> onDone;

    WebRequest::Result result = WebRequest::Result::InProgress;
    long responseCode = 0;
    std::string error;
    std::string body;

    // Worker only, while the transfer runs.
    void* easy = nullptr;
    std::string statusLine;
    bool headersEnded = false;  // the blank line after the reply's headers arrived
    bool overLimit = false;
};

// The engine's one thread of web transfers, a libcurl multi loop. It starts with the first transfer
// and stops, aborting whatever still runs, when the application quits or the process exits.
class WebTransferWorker {
public:
    // Never destroyed, so that a late request at exit finds it; the thread is joined at exit.
    static WebTransferWorker& Get();

    // Main thread. Hands a transfer to the worker; its completion is posted to the main-thread queue.
    void Start(std::shared_ptr<WebTransfer> transfer);
    // Any thread. The transfer ends as aborted.
    void Cancel(WebTransfer& transfer);
    // Aborts every transfer, posts their completions and joins the thread. The next Start starts
    // the thread again, unless the process is exiting.
    void Stop();

private:
    WebTransferWorker();
    static void StopForExit();
    void Run();
    bool Attach(WebTransfer& transfer);
    void Detach(WebTransfer& transfer);
    void Finish(std::shared_ptr<WebTransfer> transfer, int curlCode);
    static void Abort(std::shared_ptr<WebTransfer> transfer);
    static void Post(std::shared_ptr<WebTransfer> transfer);

    std::mutex mutex_;
    std::vector<std::shared_ptr<WebTransfer>> incoming_;
    bool stopping_ = false;
    bool exiting_ = false;
    void* multi_ = nullptr;
    std::thread thread_;
};

}  // namespace Engine
