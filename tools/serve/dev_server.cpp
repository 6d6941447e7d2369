#include "dev_server.h"

#include <httplib.h>

#include <chrono>

namespace qv::serve {

DevServer::DevServer() : server_(std::make_unique<httplib::Server>()) {
    // Enough threads that idle keep-alive connections never hold up new requests.
    server_->new_task_queue = [] { return new httplib::ThreadPool(16); };
    server_->set_keep_alive_timeout(2);
}

DevServer::~DevServer() {
    stop();
}

bool DevServer::start(int port) {
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (port_ <= 0) return false;
    // The port is already bound here, so a port in use has made start return false before any
    // thread exists.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 1000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

void DevServer::stop() {
    server_->stop();
    wait();
}

void DevServer::wait() {
    // A second call finds nothing to join and returns at once.
    if (thread_.joinable()) thread_.join();
}

std::string DevServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace qv::serve
