#pragma once
#include "tools/devserver/lib/ConnectionLimits.h"

#include <httplib.h>

#include <atomic>

namespace devserver {

// The HTTP server under the game server. The library's own connection loop sits out a kept-alive
// connection's idle time (five seconds) and a half-sent request's read time before a stop can finish, so
// every quit of the game would wait that long. This one runs each connection itself and wakes every such
// wait the moment the server stops. Its replies are never compressed.
// A client cannot hold a worker beyond its ConnectionLimits: a request over a bound is answered where the
// library still answers (through the error handler, which reads RequestCut) and its connection closed.
class HttpServer : public httplib::Server {
public:
    using Limits = ConnectionLimits;
    // Why the request being handled on this thread was cut short; the error handler reads it.
    enum class Cut { None, TooSlow, HeadersTooLarge };
    static Cut RequestCut();

    HttpServer();
    ~HttpServer() override;
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    // Ends the listening loop and every connection's wait; a reply being written still goes out.
    void StopNow();
    // From a handler: the connection closes after this reply (its request was not read to the end).
    static void CloseAfterReply();
    // Taken by the connections accepted after the call.
    void SetLimits(const Limits &value) { limits = value; }

private:
    bool process_and_close_socket(socket_t sock) override;

    Limits limits;
    int wake[2] = {-1, -1};
    std::atomic<bool> stopping{false};
};

} // namespace devserver
