#pragma once
// The development server: an HTTP server on 127.0.0.1 whose features are
// groups of routes added to it (the resource storage now; more later). It
// serves on a thread of its own until stopped or destroyed.
//
//   DevServer server;
//   addResourceRoutes(server, folder);
//   if (server.start(8765)) std::puts(server.url().c_str());

#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace qv::serve {

class DevServer {
  public:
    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // The server to add routes to (before start).
    httplib::Server& routes() { return *server_; }

    // Binds 127.0.0.1 at the port (0: any free one) and serves on a thread.
    // False when the port cannot be had.
    bool start(int port);
    void stop();
    // Blocks until the server has stopped.
    void wait();

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path.
    std::string url(std::string_view path = "/") const;

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace qv::serve
