#pragma once
#include "host/net/ReplyLimits.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

enum class HttpMethod { Get, Post };

// What the device can reach, as a phone reports it.
enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // A POST body, URL-encoded one field per entry in this order.
    FormFields form;
    // Whole-request limit in seconds; 0 takes DefaultTimeoutSeconds: no request waits for ever.
    double timeoutSeconds = 0;
    // The largest body taken; a longer one ends the request as a transport failure ("the reply is over ...").
    std::size_t maxBodyBytes = ReplyLimits::MaxBodyBytes;
    // When set, a transfer that moves under StallBytesPerSecond for this many seconds ends as timed out.
    double stallSeconds = 0;
    // When set, a 2xx body is written to this file (via a temporary and a rename) instead of kept in memory;
    // any other status keeps its body in memory as usual.
    std::string saveToFile;
    std::vector<std::string> headers;
    bool expectContinue = false;
    // A POST body sent with chunked transfer encoding instead of a length (GETs have no body to chunk).
    bool chunked = false;

    static HttpRequest Get(std::string url, double timeoutSeconds = 0) {
        HttpRequest r;
        r.url = std::move(url);
        r.timeoutSeconds = timeoutSeconds;
        return r;
    }
    static HttpRequest Post(std::string url, FormFields form, double timeoutSeconds = 0) {
        HttpRequest r = Get(std::move(url), timeoutSeconds);
        r.method = HttpMethod::Post;
        r.form = std::move(form);
        return r;
    }
};

struct HttpResponse {
    bool received = false; // false: no response at all (the transport failed)
    long status = 0;
    std::string body;
    int errorCode = 0; // libcurl's code when the transport failed
    std::string errorMessage;
    bool timedOut = false;
    bool tooLarge = false; // the body passed the request's maxBodyBytes
    bool savedToFile = false;
};

// The host's HTTP client: libcurl multi, driven by Poll once a frame, completions delivered on the calling
// thread from inside Poll. Callbacks may send further requests.
class Http {
public:
    using Callback = std::function<void(const HttpResponse &)>;
    using RequestId = std::uint64_t;

    static constexpr double DefaultTimeoutSeconds = 60;
    static constexpr long StallBytesPerSecond = 1024;

    static RequestId Send(HttpRequest request, Callback callback);
    // The callback of a cancelled request never runs.
    static void Cancel(RequestId id);
    static void CancelAll();
    // Moves the transfers on and delivers what has finished; never blocks.
    static void Poll();
    // Polls until nothing is pending or the time is up (tools and tests); true when everything finished. An
    // infinite limit waits for every transfer to be answered or to fail by its own time-out.
    static bool RunUntilIdle(double maxSeconds = 30);
    static std::size_t PendingCount();
    // Closes the kept-alive connections once nothing is pending (before a local server stops, so it
    // need not wait for idle connections to time out).
    static void CloseConnections();

    static std::string UrlEncode(std::string_view text);
    static std::string FormEncode(const FormFields &fields);
    // The URL with the value of each named query field left out (the name and "=" stay), for logs.
    static std::string RedactQuery(std::string_view url, const std::vector<std::string> &names);

    static Reachability GetReachability();
    // Tests and tools can pin what GetReachability answers.
    static void SetReachabilityOverride(std::optional<Reachability> value);

    // Faults of the network a whole-game run injects, each used up by the next reply whose URL contains the
    // text: the request reaches its server, but its answer never reaches the caller. Drop hands the caller a
    // transport failure instead; Exit ends the process there and then, as a kill would (exit code below).
    enum class ReplyFault { Drop, Exit };
    static constexpr int FaultExitCode = 86;
    static void InjectReplyFault(std::string urlPart, ReplyFault fault);
};

} // namespace host
