/*
 * Provides three loopback endpoints for network tests: an httplib server whose handler can stall,
 * a port that refuses connections, and a raw socket server that sends fixed bytes. Each takes a
 * free port in its constructor and builds its Url from it. The two servers answer on a thread of
 * their own, which the destructor signals and then joins before the members go.
 */
#include "tests/Support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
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
                     // Counted before the handler runs, so a request that is still stalled is
                     // already in RequestCount.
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
    // The predicate ignores spurious wake-ups and lets a Stall that comes after Release return at
    // once. The flag is never reset, so one Release ends all later stalls too.
    released_.wait_for(lock, limit, [this] { return isReleased_; });
}

void LoopbackServer::Release() {
    {
        std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    // Notified after the lock is dropped, so a woken handler need not wait for this thread to let
    // go of the mutex.
    released_.notify_all();
}

RefusingPort::RefusingPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname then reads back which one it gave.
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

RawReplyServer::RawReplyServer(std::string reply) : reply_(std::move(reply)) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The socket listens before the constructor returns, so a client may connect at once and wait
    // in the backlog until the thread accepts it.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 8) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(stop_) != 0) {
        throw std::runtime_error("cannot listen on a loopback port");
    }
    port_ = ntohs(address.sin_port);
    // Started last, because Serve reads the socket and the pipe set up above.
    thread_ = std::thread([this] { Serve(); });
}

RawReplyServer::~RawReplyServer() {
    ::close(stop_[1]);  // wakes the loop
    // The descriptors that the loop polls are closed only after the loop has ended.
    thread_.join();
    ::close(stop_[0]);
    ::close(socket_);
}

std::string RawReplyServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Handles one connection at a time: wait, read up to the blank line that ends the headers, send
// the reply, close.
void RawReplyServer::Serve() {
    for (;;) {
        pollfd waits[2] = {{socket_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        // Closing the pipe's write end shows up here as a hang-up, which poll reports even though
        // only POLLIN was asked for. Hence the test for a nonzero revents.
        if (::poll(waits, 2, -1) < 0 || waits[1].revents != 0) return;
        const int connection = ::accept(socket_, nullptr, nullptr);
        if (connection < 0) continue;
        ++connections_;
        std::string request;
        char buffer[4096];
        // The whole text so far is searched each time, since the blank line may arrive split
        // between two reads.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd readable[2] = {{connection, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            // A stop leaves only this inner loop: the reply is still sent, and the next outer poll
            // then ends the thread.
            if (::poll(readable, 2, -1) < 0 || readable[1].revents != 0) break;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        for (std::size_t sent = 0; sent < reply_.size();) {
            // send may take only part of the reply, so the loop goes on from the offset.
            // MSG_NOSIGNAL makes a closed peer an error result instead of a process-ending signal.
            const ssize_t wrote = ::send(connection, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
        }
        ::shutdown(connection, SHUT_WR);
        ::close(connection);
    }
}

}  // namespace Testing
