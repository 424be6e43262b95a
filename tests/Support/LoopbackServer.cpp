#include "tests/Support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {

LoopbackServer::LoopbackServer(Handler handler)
    : LoopbackServer(std::make_unique<httplib::Server>(), "http", std::move(handler)) {}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::SSLServer> server, Handler handler)
    : LoopbackServer(std::unique_ptr<httplib::Server>(std::move(server)), "https", std::move(handler)) {}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme, Handler handler)
    : server_(std::move(server)), scheme_(std::move(scheme)) {
    server_->Get(".*",
                 [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
                     ++requests_;
                     handler(*this, request, response);
                 });
    // One request per connection: an idle kept-alive connection would hold up the server's stop.
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop has started would be lost, and the loop would then run for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the loopback server did not start");
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    Release();
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Stall(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, limit, [this] { return isReleased_; });
}

void LoopbackServer::Release() {
    {
        std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

RefusingPort::RefusingPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // Bound but never listening: the port stays ours and every connection is refused.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot hold a loopback port");
    }
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { ::close(socket_); }

std::string RefusingPort::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace Testing
