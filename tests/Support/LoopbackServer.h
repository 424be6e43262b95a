#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

namespace Testing {

// An HTTP server on 127.0.0.1, on a port the system picks, running until the object goes. Every GET
// is counted and then answered by the handler, which may stall on the server.
class LoopbackServer {
public:
    using Handler = std::function<void(LoopbackServer&, const httplib::Request&, httplib::Response&)>;

    explicit LoopbackServer(Handler handler);
    // A TLS server set up by the caller.
    LoopbackServer(std::unique_ptr<httplib::SSLServer> server, Handler handler);
    // Releases stalled handlers first, so that the server stops at once.
    ~LoopbackServer();

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view path = "/") const;
    int Port() const { return port_; }
    int RequestCount() const { return requests_.load(); }

    // Inside a handler: blocks until Release, the server's end, or `limit` has passed.
    void Stall(std::chrono::milliseconds limit = std::chrono::minutes(2));
    void Release();

private:
    LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme, Handler handler);

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    std::thread thread_;
};

// A port on 127.0.0.1 that nobody listens on, held for the object's life: connecting is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url(std::string_view path = "/") const;

private:
    int socket_ = -1;
    int port_ = 0;
};

// A TCP server on 127.0.0.1 below HTTP: to every connection it sends the same bytes once the
// request's headers have arrived, then closes. For replies that no HTTP server library would send.
class RawReplyServer {
public:
    explicit RawReplyServer(std::string reply);
    ~RawReplyServer();
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    std::string Url(std::string_view path = "/") const;
    int ConnectionCount() const { return connections_.load(); }

private:
    void Serve();

    std::string reply_;
    int socket_ = -1;
    int stop_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace Testing
