#include "Platform/Engine/Web/Internal/WebTransferWorker.h"

#include <pthread.h>

#include <algorithm>
#include <cstdlib>

#include <curl/curl.h>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Frame/Runtime.h"

namespace Engine {

namespace {

constexpr const char* kAborted = "Request aborted";
constexpr const char* kCutInHeaders = "The connection closed before the end of the reply's headers";
constexpr long kMaxRedirects = 32;
constexpr int kIdlePollMilliseconds = 1000;

CURL* Easy(const WebTransfer& transfer) { return static_cast<CURL*>(transfer.easy); }

std::string OverLimitText() {
    return "The reply body is larger than " + std::to_string(WebRequest::kMaxBodyBytes) + " bytes";
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<WebTransfer*>(user);
    const size_t bytes = size * count;
    if (transfer.cancelled.load(std::memory_order_relaxed)) return 0;
    if (bytes > WebRequest::kMaxBodyBytes - transfer.body.size()) {
        transfer.overLimit = true;
        std::string().swap(transfer.body);
        return 0;  // ends the transfer: nothing past the limit is taken in
    }
    transfer.body.append(data, bytes);
    return bytes;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<WebTransfer*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        transfer.statusLine = line;  // after redirects, the last status line is the reply's
        transfer.headersEnded = false;
    } else if (line.empty()) {
        transfer.headersEnded = true;
    }
    return bytes;
}

}  // namespace

WebTransferWorker& WebTransferWorker::Get() {
    static WebTransferWorker* worker = [] {
        auto* created = new WebTransferWorker();
        std::atexit(StopForExit);
        return created;
    }();
    return *worker;
}

void WebTransferWorker::StopForExit() {
    WebTransferWorker& worker = Get();
    {
        std::lock_guard lock(worker.mutex_);
        worker.exiting_ = true;
    }
    worker.Stop();
}

WebTransferWorker::WebTransferWorker() { curl_global_init(CURL_GLOBAL_DEFAULT); }

void WebTransferWorker::Start(std::shared_ptr<WebTransfer> transfer) {
    bool launched = false;
    {
        std::lock_guard lock(mutex_);
        if (exiting_) {
            Abort(std::move(transfer));
            return;
        }
        if (!thread_.joinable()) {
            multi_ = curl_multi_init();
            stopping_ = false;
            thread_ = std::thread([this] { Run(); });
            launched = true;
        }
        incoming_.push_back(std::move(transfer));
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
    if (launched) Application::AddQuitHandler([] { Get().Stop(); });
}

void WebTransferWorker::Cancel(WebTransfer& transfer) {
    transfer.cancelled.store(true, std::memory_order_relaxed);
    std::lock_guard lock(mutex_);
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void WebTransferWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        stopping_ = true;
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
    thread_.join();
    std::vector<std::shared_ptr<WebTransfer>> left;
    {
        std::lock_guard lock(mutex_);
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
        multi_ = nullptr;
        left.swap(incoming_);
    }
    for (auto& transfer : left) Abort(std::move(transfer));
}

void WebTransferWorker::Run() {
    pthread_setname_np(pthread_self(), "WebRequests");
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::shared_ptr<WebTransfer>> running;
    auto take = [&](WebTransfer& transfer) {
        auto it = std::find_if(running.begin(), running.end(),
                               [&](const auto& candidate) { return candidate.get() == &transfer; });
        auto taken = std::move(*it);
        running.erase(it);
        Detach(*taken);
        return taken;
    };

    for (;;) {
        std::vector<std::shared_ptr<WebTransfer>> added;
        bool stopping;
        {
            std::lock_guard lock(mutex_);
            added.swap(incoming_);
            stopping = stopping_;
        }
        if (stopping) {
            for (auto& transfer : added) Abort(std::move(transfer));
            break;
        }
        for (auto& transfer : added) {
            if (Attach(*transfer)) {
                running.push_back(std::move(transfer));
            } else {
                Finish(std::move(transfer), CURLE_OUT_OF_MEMORY);
            }
        }
        for (std::size_t i = running.size(); i-- > 0;) {
            if (running[i]->cancelled.load(std::memory_order_relaxed)) Abort(take(*running[i]));
        }

        int active = 0;
        curl_multi_perform(multi, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            WebTransfer* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            const CURLcode code = message->data.result;  // read before the handle goes
            Finish(take(*done), code);
        }
        curl_multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    for (auto& transfer : running) {
        Detach(*transfer);
        Abort(std::move(transfer));
    }
}

bool WebTransferWorker::Attach(WebTransfer& transfer) {
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    transfer.easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, transfer.timeoutSeconds > 0 ? transfer.timeoutSeconds : 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Refuses an announced body over the limit before any of it arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebRequest::kMaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        transfer.easy = nullptr;
        return false;
    }
    return true;
}

void WebTransferWorker::Detach(WebTransfer& transfer) {
    if (!transfer.easy) return;
    curl_easy_getinfo(Easy(transfer), CURLINFO_RESPONSE_CODE, &transfer.responseCode);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), Easy(transfer));
    curl_easy_cleanup(Easy(transfer));
    transfer.easy = nullptr;
}

void WebTransferWorker::Finish(std::shared_ptr<WebTransfer> transfer, int curlCode) {
    using Result = WebRequest::Result;
    WebTransfer& t = *transfer;
    const auto code = static_cast<CURLcode>(curlCode);
    if (t.cancelled.load(std::memory_order_relaxed)) {
        Abort(std::move(transfer));
        return;
    }
    if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        t.result = Result::DataProcessingError;
        t.error = OverLimitText();
        std::string().swap(t.body);
    } else if (code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR) {
        t.result = Result::DataProcessingError;
        t.error = curl_easy_strerror(code);
        std::string().swap(t.body);
    } else if (code != CURLE_OK) {
        t.result = Result::ConnectionError;
        t.error = curl_easy_strerror(code);
        std::string().swap(t.body);
    } else if (!t.headersEnded) {
        // libcurl takes a connection closed inside the headers for a complete reply with no body.
        t.result = Result::ConnectionError;
        t.responseCode = 0;
        t.error = kCutInHeaders;
        std::string().swap(t.body);
    } else if (t.responseCode >= 400) {
        t.result = Result::ProtocolError;
        t.error = t.statusLine.empty() ? "HTTP error " + std::to_string(t.responseCode) : t.statusLine;
    } else {
        t.result = Result::Success;
    }
    Post(std::move(transfer));
}

void WebTransferWorker::Abort(std::shared_ptr<WebTransfer> transfer) {
    transfer->result = WebRequest::Result::ConnectionError;
    transfer->responseCode = 0;
    transfer->error = kAborted;
    std::string().swap(transfer->body);
    Post(std::move(transfer));
}

void WebTransferWorker::Post(std::shared_ptr<WebTransfer> transfer) {
    Runtime::Get().MainThread().Post([transfer = std::move(transfer)] {
        auto done = std::move(transfer->onDone);
        if (done) done(*transfer);
    });
}

}  // namespace Engine
