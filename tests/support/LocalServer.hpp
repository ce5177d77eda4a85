#pragma once

#include <chrono>
#include <httplib.h>
#include <stdexcept>
#include <string>
#include <thread>

namespace testsupport {

/// A real HTTP server on 127.0.0.1 at a free port, for the life of the object. Add routes to `http` before
/// the first request; the server answers on its own threads.
class LocalServer {
public:
    LocalServer() {
        port_ = http.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("no free port on 127.0.0.1");
        // Bound already, so connections made before the loop starts wait in the backlog.
        thread_ = std::thread([this] { http.listen_after_bind(); });
        // A stop that comes before the loop runs is lost and the loop then never ends: wait for it.
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        http.stop();
        thread_.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    httplib::Server http;

private:
    int port_ = 0;
    std::thread thread_;
};

} // namespace testsupport
