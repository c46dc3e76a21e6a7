#include "tools/devserver/lib/HttpServer.h"

#include "host/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace devserver {
namespace {

thread_local bool closeAfterReply = false;
thread_local HttpServer::Cut requestCut = HttpServer::Cut::None;

using Clock = std::chrono::steady_clock;

int Milliseconds(time_t seconds, time_t microseconds) {
    return static_cast<int>(std::min<int64_t>(int64_t{seconds} * 1000 + microseconds / 1000, 24 * 3600 * 1000));
}

// Waits until the socket has something to read (data, an end or an error, which the next read reports);
// false on a time-out or when the server stops.
bool WaitReadable(int sock, int wake, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd fds[2] = {{sock, POLLIN, 0}, {wake, POLLIN, 0}};
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        int n = poll(fds, 2, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n > 0 && fds[1].revents == 0 && fds[0].revents != 0;
    }
}

bool WaitWritable(int sock, int timeoutMs) {
    pollfd fd{sock, POLLOUT, 0};
    int n;
    do {
        n = poll(&fd, 1, timeoutMs);
    } while (n < 0 && errno == EINTR);
    return n > 0 && (fd.revents & POLLOUT) && !(fd.revents & (POLLERR | POLLHUP | POLLNVAL));
}

void Address(int sock, bool peer, std::string &ip, int &port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    int rc = peer ? getpeername(sock, reinterpret_cast<sockaddr *>(&address), &length)
                  : getsockname(sock, reinterpret_cast<sockaddr *>(&address), &length);
    char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
    if (rc != 0 || getnameinfo(reinterpret_cast<sockaddr *>(&address), length, host, sizeof host, service,
                               sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return;
    }
    ip = host;
    port = std::atoi(service);
}

// One accepted connection, read through a buffer (requests are parsed a byte at a time); every wait for
// input also ends when the server stops, and none outlasts the request's deadlines.
class Connection : public httplib::Stream {
public:
    Connection(int sock, int wake, int readMs, int writeMs, const HttpServer::Limits &limits)
        : sock(sock), wake(wake), readMs(readMs), writeMs(writeMs), limits(limits), buffer(16 * 1024) {}

    // Whether a request starts within the time (or is already buffered).
    bool WaitForRequest(int timeoutMs) const { return offset < filled || WaitReadable(sock, wake, timeoutMs); }

    // The request that has started arriving: its deadlines run from now.
    void BeginRequest() {
        auto now = Clock::now();
        headerDeadline = now + std::chrono::milliseconds(limits.headerMs);
        requestDeadline = now + std::chrono::milliseconds(limits.requestMs);
        inHeaders = true;
        headerBytes = headerLines = lineLength = 0;
        requestCut = HttpServer::Cut::None;
    }

    bool is_readable() const override {
        if (offset < filled) {
            return true;
        }
        auto deadline = inHeaders ? std::min(headerDeadline, requestDeadline) : requestDeadline;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            requestCut = HttpServer::Cut::TooSlow;
            return false;
        }
        if (WaitReadable(sock, wake, static_cast<int>(std::min<int64_t>(left, readMs)))) {
            return true;
        }
        if (Clock::now() >= deadline) {
            requestCut = HttpServer::Cut::TooSlow;
        }
        return false;
    }
    bool is_writable() const override { return WaitWritable(sock, writeMs); }

    ssize_t read(char *ptr, size_t size) override {
        if (requestCut != HttpServer::Cut::None) {
            return -1;
        }
        if (offset >= filled) {
            if (!is_readable()) {
                return -1;
            }
            if (size >= buffer.size()) {
                return Receive(ptr, size);
            }
            ssize_t got = Receive(buffer.data(), buffer.size());
            if (got <= 0) {
                return got;
            }
            offset = 0;
            filled = static_cast<size_t>(got);
        }
        size_t take = std::min(size, filled - offset);
        std::memcpy(ptr, buffer.data() + offset, take);
        offset += take;
        if (inHeaders && !CountHeaders(ptr, take)) {
            requestCut = HttpServer::Cut::HeadersTooLarge;
            return -1;
        }
        return static_cast<ssize_t>(take);
    }

    ssize_t write(const char *ptr, size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        ssize_t sent;
        do {
            sent = send(sock, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override { Address(sock, true, ip, port); }
    void get_local_ip_and_port(std::string &ip, int &port) const override { Address(sock, false, ip, port); }
    socket_t socket() const override { return sock; }

private:
    // Counts the request line and header lines as they pass, up to the empty line that ends them; false once
    // they are more or larger than allowed.
    bool CountHeaders(const char *ptr, size_t size) {
        for (size_t i = 0; i < size && inHeaders; ++i) {
            ++headerBytes;
            if (ptr[i] == '\n') {
                inHeaders = lineLength > 0;
                headerLines += lineLength > 0;
                lineLength = 0;
            } else if (ptr[i] != '\r') {
                ++lineLength;
            }
        }
        return headerBytes <= limits.maxHeaderBytes && headerLines <= limits.maxHeaders + 1;
    }

    ssize_t Receive(char *ptr, size_t size) {
        ssize_t got;
        do {
            got = recv(sock, ptr, size, 0);
        } while (got < 0 && errno == EINTR);
        return got;
    }

    int sock, wake, readMs, writeMs;
    HttpServer::Limits limits;
    std::vector<char> buffer;
    size_t offset = 0, filled = 0;
    Clock::time_point headerDeadline, requestDeadline;
    bool inHeaders = false;
    size_t headerBytes = 0, headerLines = 0, lineLength = 0;
};

} // namespace

HttpServer::HttpServer() {
    if (pipe2(wake, O_CLOEXEC) != 0) {
        host::Log::Error(std::string("devserver: no wake-up pipe: ") + std::strerror(errno));
        wake[0] = wake[1] = -1;
    }
}

HttpServer::~HttpServer() {
    for (int fd : wake) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void HttpServer::StopNow() {
    stopping = true;
    // Never drained: once written, the pipe stays readable and wakes every wait at once.
    if (wake[1] >= 0) {
        (void)!::write(wake[1], "s", 1);
    }
    stop();
}

void HttpServer::CloseAfterReply() {
    closeAfterReply = true;
}

HttpServer::Cut HttpServer::RequestCut() {
    return requestCut;
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    Connection connection(sock, wake[0], Milliseconds(read_timeout_sec_, read_timeout_usec_),
                          Milliseconds(write_timeout_sec_, write_timeout_usec_), limits);
    bool ok = false;
    for (size_t left = keep_alive_max_count_; left > 0 && !stopping; --left) {
        if (!connection.WaitForRequest(limits.idleMs)) {
            break;
        }
        connection.BeginRequest();
        closeAfterReply = false;
        bool closed = false;
        // Replies go out uncompressed: over loopback, compressing (brotli at its slowest setting, as the
        // library does) costs far more than the bytes it saves, 0.4 s for a 200 KB profile value.
        ok = process_request(connection, left == 1, closed,
                             [](httplib::Request &req) { req.headers.erase("Accept-Encoding"); });
        if (!ok || closed || closeAfterReply || requestCut != Cut::None) {
            if (requestCut != Cut::None) {
                host::Log::Info(requestCut == Cut::TooSlow
                                    ? "devserver: closed a connection whose request came too slowly"
                                    : "devserver: closed a connection whose headers were too many or too large");
            }
            break;
        }
    }
    closeAfterReply = false;
    if (requestCut != Cut::None) {
        // Closing with unread input would reset the connection and lose the refusal on its way out; a short
        // drain lets the client read it.
        shutdown(sock, SHUT_WR);
        char sink[4096];
        for (size_t drained = 0; drained < 256 * 1024 && WaitReadable(sock, wake[0], 200);) {
            ssize_t got = recv(sock, sink, sizeof sink, 0);
            if (got <= 0) {
                break;
            }
            drained += static_cast<size_t>(got);
        }
    }
    requestCut = Cut::None;
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return ok;
}

} // namespace devserver
