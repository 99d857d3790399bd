#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace kvl::testing {

// An HTTP server on the loopback address for the coupon tests: pages are added to server() before Start, a
// page may hold its request unanswered until the server stops, and the server stops when it goes.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() = default;
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer() { Stop(); }

    /// Frees the held pages and stops serving; an owner whose pages read its members calls it first thing in
    /// its destructor.
    void Stop() {
        {
            std::lock_guard lock(holdMutex_);
            released_ = true;
        }
        release_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    httplib::Server& server() { return server_; }
    /// Starts serving the pages added so far, returning once the server listens.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    /// The address of a folder of the server ("/coupons/").
    std::string Address(const std::string& folder) const {
        return "http://127.0.0.1:" + std::to_string(port_) + folder;
    }
    /// Called from a page: answers nothing until the server stops (at most ten seconds).
    void HoldUntilStopped() {
        std::unique_lock lock(holdMutex_);
        release_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex holdMutex_;
    std::condition_variable release_;
    bool released_ = false;
};

}  // namespace kvl::testing
