#pragma once
#include <httplib.h>

#include <atomic>

namespace devserver {

// The HTTP server under the game server. The library's own connection loop sits out a kept-alive
// connection's idle time (five seconds) and a half-sent request's read time before a stop can finish, so
// every quit of the game would wait that long. This one runs each connection itself and wakes every such
// wait the moment the server stops. Its replies are never compressed.
class HttpServer : public httplib::Server {
public:
    HttpServer();
    ~HttpServer() override;
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    // Ends the listening loop and every connection's wait; a reply being written still goes out.
    void StopNow();
    // From a handler: the connection closes after this reply (its request was not read to the end).
    static void CloseAfterReply();

private:
    bool process_and_close_socket(socket_t sock) override;

    int wake[2] = {-1, -1};
    std::atomic<bool> stopping{false};
};

} // namespace devserver
