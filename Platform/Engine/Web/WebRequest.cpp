#include "Platform/Engine/Web/WebRequest.h"

#include <atomic>
#include <stdexcept>

#include "Platform/Engine/Web/Internal/WebTransferWorker.h"
#include "Platform/Engine/Web/WebRequestAsyncOperation.h"

namespace Engine {

namespace {
std::atomic<std::size_t> runningCount{0};
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

WebRequestAsyncOperation WebRequest::SendWebRequest() {
    if (disposed_) throw std::logic_error("The web request has been released");
    if (sent_) throw std::logic_error("The web request has already been sent");
    auto transfer = std::make_shared<WebTransfer>();
    transfer->url = url_;
    transfer->timeoutSeconds = timeoutSeconds_ > 0 ? timeoutSeconds_ : 0;
    // The running transfer keeps its request alive until the completion has been reported.
    transfer->onDone = [self = shared_from_this()](WebTransfer& finished) { self->Complete(finished); };
    sent_ = true;
    transfer_ = transfer;
    runningCount.fetch_add(1, std::memory_order_relaxed);
    WebTransferWorker::Get().Start(std::move(transfer));
    return WebRequestAsyncOperation(shared_from_this());
}

void WebRequest::Complete(WebTransfer& transfer) {
    runningCount.fetch_sub(1, std::memory_order_relaxed);
    transfer_.reset();
    result_ = transfer.result;
    responseCode_ = transfer.responseCode;
    error_ = std::move(transfer.error);
    if (!disposed_) text_ = std::move(transfer.body);
    done_ = true;
    completed_.RaiseAndClear();
}

void WebRequest::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (transfer_) WebTransferWorker::Get().Cancel(*transfer_);
    std::string().swap(text_);
}

std::size_t WebRequest::RunningCount() { return runningCount.load(std::memory_order_relaxed); }

}  // namespace Engine
