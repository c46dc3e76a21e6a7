#pragma once
#include <cstddef>

namespace devserver {

// How long and how much one client connection may take of the server. A request's line and headers must
// arrive within headerMs of its first byte and the whole request within requestMs, however steadily it
// trickles in; a kept-alive connection may sit idle for idleMs between requests; the headers are bounded in
// count and bytes.
struct ConnectionLimits {
    int headerMs = 5000;
    int requestMs = 30000;
    int idleMs = 5000;
    size_t maxHeaders = 100;
    size_t maxHeaderBytes = 16 * 1024;
};

} // namespace devserver
