/*
 * Runs HTTP requests over one libcurl multi handle kept in a single process-wide state. Send
 * builds a transfer and queues it; Poll moves the transfers on, turns each finished one into a
 * response, applies an injected fault if one matches, and then runs the callback. A transfer stays
 * in the state's map from Send until it is delivered or cancelled, and that map is what counts as
 * pending. Nothing here takes a lock, so sending, polling and cancelling belong on one thread. The
 * rest encodes form fields, strips query values for logs and reads the network interfaces to tell
 * what is reachable.
 */
#include "host/net/Http.h"

#include "host/log/Log.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace host {
namespace {

// One request in flight. libcurl holds raw pointers to this object and its error buffer while the
// easy handle lives, so it is allocated on the heap and must not be copied or moved; only the
// unique_ptr to it changes hands.
struct Transfer {
    Http::RequestId id = 0;
    CURL *easy = nullptr;
    curl_slist *headers = nullptr;
    HttpRequest request;
    Http::Callback callback;
    std::string body;
    std::string upload; // a chunked POST body, handed to libcurl piece by piece
    // Offset of the first byte of upload not yet handed to libcurl.
    size_t uploaded = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// A burst of requests (a full profile upload sends one per key) queues for a few kept-alive connections,
// as a browser does, instead of opening one connection each: a server with a few workers, each held by a
// kept-alive connection until it idles out, would leave the rest waiting until they time out.
constexpr long MaxConnectionsPerHost = 6;

// Makes both the first handle and the replacement in CloseConnections, so the connection cap holds
// for each. With 6 allowed, a seventh simultaneous request to one host waits inside libcurl.
CURLM *NewMulti() {
    CURLM *multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, MaxConnectionsPerHost);
    return multi;
}

struct State {
    CURLM *multi = nullptr;
    std::map<Http::RequestId, std::unique_ptr<Transfer>> transfers;
    Http::RequestId nextId = 1;
    // Empty means GetReachability looks at the real interfaces.
    std::optional<Reachability> reachabilityOverride;
    // Kept in the order injected; ApplyFault takes the first match.
    std::vector<std::pair<std::string, Http::ReplyFault>> faults;

    State() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = NewMulti();
    }
    // The easy handles have to leave the multi handle before it is cleaned up, so the transfers
    // are released first. Their callbacks do not run.
    ~State() {
        for (auto &[id, transfer] : transfers) {
            Release(*transfer);
        }
        transfers.clear();
        curl_multi_cleanup(multi);
    }
    // Detaches the easy handle from the multi handle before freeing it, as libcurl requires, and
    // frees the header list last because libcurl reads the caller's list rather than a copy.
    // Clearing the pointers makes a second call harmless.
    void Release(Transfer &transfer) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }
};

// Built on first use, so libcurl's global setup runs before any handle is made.
State &GetState() {
    static State state;
    return state;
}

// libcurl calls this for each piece of a body. Returning fewer bytes than were offered makes it
// end the transfer with a write error, and tooLarge lets Finish tell that case from other
// failures. With a cap of 10 and 8 bytes held, 2 more are taken, but 3 more would make 11 and are
// refused.
size_t WriteBody(char *data, size_t size, size_t count, void *user) {
    auto *transfer = static_cast<Transfer *>(user);
    size_t n = size * count;
    // A body past its cap is outside input that would grow the game without end: the transfer stops here.
    if (transfer->body.size() + n > transfer->request.maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, n);
    return n;
}

// Feeds a chunked POST. An upload of 10000 bytes goes out as 4096, 4096 and 1808 bytes; the next
// call returns 0, which libcurl takes as the end of the body.
size_t ReadUpload(char *buffer, size_t size, size_t count, void *user) {
    auto *transfer = static_cast<Transfer *>(user);
    // Each read goes out as one chunk; small ones keep every chunk within what servers accept for one.
    constexpr size_t kChunk = 4096;
    size_t n = std::min({size * count, kChunk, transfer->upload.size() - transfer->uploaded});
    std::memcpy(buffer, transfer->upload.data() + transfer->uploaded, n);
    transfer->uploaded += n;
    return n;
}

// Writes beside the target first, so a failed write never leaves half a file under the real name.
bool WriteFileAtomically(const std::string &path, const std::string &bytes, std::string &error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) {
        // An error here is not reported by itself: if the directory is missing, opening the file
        // below fails and gives the message.
        fs::create_directories(target.parent_path(), ec);
    }
    fs::path temp = target;
    // The temporary sits in the target's own directory, so the rename stays within one file
    // system.
    temp += ".part";
    {
        // The block around the stream closes it, and so flushes it, before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot open " + temp.string();
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot rename to " + path + ": " + ec.message();
        // Reuses ec, so the message above has to be built first.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Turns a finished transfer into the caller's response. It must run before Release, since it reads
// the status from the easy handle. Any HTTP status counts as received: a 404 gives received true
// and status 404, while only a transport failure leaves received false.
HttpResponse Finish(Transfer &transfer, CURLcode code) {
    HttpResponse response;
    if (code != CURLE_OK) {
        response.received = false;
        response.errorCode = static_cast<int>(code);
        // The buffer holds libcurl's detailed text when it wrote one; otherwise the general text
        // for the code is used.
        response.errorMessage = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        if (transfer.tooLarge) {
            response.tooLarge = true;
            // Replaces libcurl's write error text, which would not tell that the cap was passed.
            // The log line cuts the URL at the question mark, so query values stay out of the log.
            response.errorMessage = "the reply is over " + std::to_string(transfer.request.maxBodyBytes) + " bytes";
            Log::Error("Http: " + response.errorMessage +
                       ", refused: " + transfer.request.url.substr(0, transfer.request.url.find('?')));
        }
        return response;
    }
    response.received = true;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
    // Only a 2xx body goes to the file. If saving fails, the response still counts as received,
    // keeps its body in memory and has savedToFile false, so callers check that flag.
    if (!transfer.request.saveToFile.empty() && response.status >= 200 && response.status < 300) {
        std::string error;
        if (WriteFileAtomically(transfer.request.saveToFile, response.body, error)) {
            response.savedToFile = true;
            response.body.clear();
        } else {
            Log::Error("Http: download not saved: " + error);
        }
    }
    return response;
}

// An exception from a callback is logged and ends here, so the other transfers finished in the
// same Poll are still delivered.
void Deliver(Transfer &transfer, const HttpResponse &response) {
    if (!transfer.callback) {
        return;
    }
    try {
        transfer.callback(response);
    } catch (const std::exception &e) {
        Log::Error(std::string("Http: a request callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Http: a request callback failed with an unknown exception");
    }
}

// The first injected fault whose text the URL holds is used up on this reply.
void ApplyFault(State &state, const std::string &url, HttpResponse &response) {
    for (auto it = state.faults.begin(); it != state.faults.end(); ++it) {
        if (url.find(it->first) == std::string::npos) {
            continue;
        }
        // Copied out because the erase invalidates the iterator.
        Http::ReplyFault fault = it->second;
        state.faults.erase(it);
        if (fault == Http::ReplyFault::Exit) {
            // As a kill would: nothing more runs, nothing is flushed.
            Log::Info("Http: the process ends at the reply of " + url.substr(0, url.find('?')));
            std::_Exit(Http::FaultExitCode);
        }
        Log::Info("Http: the reply of " + url.substr(0, url.find('?')) + " is lost");
        // A fresh response has received false, status 0, errorCode 0 and no body, so the caller
        // sees a transport failure without a libcurl code. Finish has already run by now, so a
        // file it saved stays on disk.
        response = HttpResponse{};
        response.errorMessage = "the reply was lost";
        return;
    }
}

} // namespace

// Injecting the same text twice affects two replies, one each.
void Http::InjectReplyFault(std::string urlPart, ReplyFault fault) {
    GetState().faults.emplace_back(std::move(urlPart), fault);
}

// Only queues the request: bytes move in later Poll calls, and the callback runs from there, never
// from inside Send.
Http::RequestId Http::Send(HttpRequest request, Callback callback) {
    State &state = GetState();
    auto transfer = std::make_unique<Transfer>();
    // Ids count up from 1, so 0 is never handed out.
    transfer->id = state.nextId++;
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    CURL *easy = curl_easy_init();
    transfer->easy = easy;
    const HttpRequest &r = transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    // Keeps libcurl from using signals for its time-outs, which would act on the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    double timeout = r.timeoutSeconds > 0 ? r.timeoutSeconds : DefaultTimeoutSeconds;
    // libcurl wants whole milliseconds: 2.5 seconds becomes 2500, and an unset limit becomes
    // 60000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    if (r.stallSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, StallBytesPerSecond);
        // The cast drops the fraction, and libcurl reads 0 as no stall check, so 0.4 is raised to
        // 1 second; 2.9 becomes 2.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(r.stallSeconds)));
    }
    if (r.method == HttpMethod::Post && r.chunked) {
        // No length up front: the body goes out in chunks read from the transfer.
        transfer->upload = FormEncode(r.form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadUpload);
        curl_easy_setopt(easy, CURLOPT_READDATA, transfer.get());
        transfer->headers = curl_slist_append(transfer->headers, "Transfer-Encoding: chunked");
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/x-www-form-urlencoded");
    } else if (r.method == HttpMethod::Post) {
        std::string body = FormEncode(r.form);
        // The size is set before the copy, because libcurl copies that many bytes when given the
        // body. A copy is needed as the string here ends with this block.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const std::string &header : r.headers) {
        transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    }
    if (!r.expectContinue) {
        // A header name with nothing after the colon tells libcurl to leave that header out;
        // otherwise it may add one to a larger POST and wait for the server's go-ahead before
        // sending the body.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    }
    // Set after the last append, since appending to an empty list gives a new head.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // Poll gets the id back from here. An id, unlike a pointer, can be looked up without harm
    // after the transfer is gone.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void *>(static_cast<uintptr_t>(transfer->id)));
    // Taken before the transfer moves into the map and the local pointer becomes null.
    RequestId id = transfer->id;
    CURLMcode added = curl_multi_add_handle(state.multi, easy);
    if (added != CURLM_OK) {
        Log::Error(std::string("Http: cannot start a request: ") + curl_multi_strerror(added));
    }
    state.transfers.emplace(id, std::move(transfer));
    return id;
}

// An unknown, finished or already cancelled id does nothing. Otherwise the partial body is dropped
// with the transfer.
void Http::Cancel(RequestId id) {
    State &state = GetState();
    auto it = state.transfers.find(id);
    if (it == state.transfers.end()) {
        return;
    }
    state.Release(*it->second);
    state.transfers.erase(it);
}

void Http::CancelAll() {
    State &state = GetState();
    for (auto &[id, transfer] : state.transfers) {
        state.Release(*transfer);
    }
    state.transfers.clear();
}

void Http::Poll() {
    State &state = GetState();
    if (state.transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(state.multi, &running);
    std::vector<std::pair<RequestId, CURLcode>> done;
    int queued = 0;
    while (CURLMsg *message = curl_multi_info_read(state.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        void *priv = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &priv);
        // The id and result are copied because libcurl's message does not outlive the removal of
        // its handle.
        done.emplace_back(static_cast<RequestId>(reinterpret_cast<uintptr_t>(priv)), message->data.result);
    }
    // Callbacks run after the read loop, so they may send or cancel requests freely.
    for (auto [id, code] : done) {
        auto it = state.transfers.find(id);
        // A callback earlier in this loop may have cancelled this one: if 3 and 4 finish together
        // and the callback of 3 cancels 4, then 4 is skipped here.
        if (it == state.transfers.end()) {
            continue;
        }
        // Taken out of the map before the callback runs, so the callback may change the map, no
        // longer counts its own request as pending, and stays alive through the local pointer.
        // Finish, Release and Deliver must keep this order.
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        state.transfers.erase(it);
        HttpResponse response = Finish(*transfer, code);
        state.Release(*transfer);
        ApplyFault(state, transfer->request.url, response);
        Deliver(*transfer, response);
    }
}

bool Http::RunUntilIdle(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    // Infinity cannot be converted to a clock duration, so an unlimited wait uses 0 for the sum
    // and skips the deadline check.
    const bool limited = std::isfinite(maxSeconds);
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(limited ? maxSeconds : 0.0));
    State &state = GetState();
    while (!state.transfers.empty()) {
        // Checked before each poll, so a limit of 0 with work pending returns false at once.
        // Requests sent by callbacks extend the wait.
        if (limited && Clock::now() >= deadline) {
            return false;
        }
        // Sleeps up to 20 ms, or less when a socket has activity, instead of spinning.
        curl_multi_poll(state.multi, nullptr, 0, 20, nullptr);
        Poll();
    }
    return true;
}

std::size_t Http::PendingCount() {
    return GetState().transfers.size();
}

void Http::CloseConnections() {
    State &state = GetState();
    // Pending transfers are attached to the multi handle, so it is left alone until they are gone.
    if (!state.transfers.empty()) {
        return;
    }
    // The connection cache belongs to the multi handle, so a fresh one closes them all.
    curl_multi_cleanup(state.multi);
    state.multi = NewMulti();
}

// Keeps letters, digits and - _ . ~ and writes every other byte as % and two hex digits: a space
// becomes %20, not a plus sign. The unsigned char matters, as a negative value would index outside
// the digits.
std::string Http::UrlEncode(std::string_view text) {
    static const char *hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Encoding names and values keeps a & or = inside them from splitting a field: a=1 and b=x y give
// a=1&b=x%20y.
std::string Http::FormEncode(const FormFields &fields) {
    std::string out;
    for (const auto &[name, value] : fields) {
        if (!out.empty()) {
            out.push_back('&');
        }
        out += UrlEncode(name);
        out.push_back('=');
        out += UrlEncode(value);
    }
    return out;
}

// Names are compared as they stand in the URL, without decoding. Hiding key in u?id=5&key=ab&z
// gives u?id=5&key=&z.
std::string Http::RedactQuery(std::string_view url, const std::vector<std::string> &names) {
    size_t query = url.find('?');
    if (query == std::string_view::npos) {
        return std::string(url);
    }
    std::string out(url.substr(0, query + 1));
    size_t pos = query + 1;
    // The position may equal the size, which handles an empty last field and so keeps a trailing
    // &.
    while (pos <= url.size()) {
        size_t end = url.find('&', pos);
        if (end == std::string_view::npos) {
            end = url.size();
        }
        std::string_view field = url.substr(pos, end - pos);
        size_t eq = field.find('=');
        std::string_view name = eq == std::string_view::npos ? field : field.substr(0, eq);
        bool hidden = false;
        for (const std::string &n : names) {
            hidden = hidden || name == n;
        }
        if (hidden && eq != std::string_view::npos) {
            out += field.substr(0, eq + 1);
        } else {
            out += field;
        }
        if (end < url.size()) {
            out.push_back('&');
        }
        pos = end + 1;
    }
    return out;
}

// Judges by the interfaces alone and contacts no server. A failure to list them counts as not
// reachable.
Reachability Http::GetReachability() {
    State &state = GetState();
    if (state.reachabilityOverride) {
        return *state.reachabilityOverride;
    }
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0) {
        return Reachability::NotReachable;
    }
    Reachability result = Reachability::NotReachable;
    for (ifaddrs *a = list; a; a = a->ifa_next) {
        // Entries without an address, interfaces that are down or not running, and loopback do not
        // count.
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING) ||
            (a->ifa_flags & IFF_LOOPBACK)) {
            continue;
        }
        std::string_view name = a->ifa_name ? a->ifa_name : "";
        // Mobile-broadband interfaces are the desktop's nearest thing to carrier data.
        bool carrier = name.starts_with("wwan") || name.starts_with("rmnet") || name.starts_with("ppp");
        if (carrier) {
            // A local network wins in either order: carrier only replaces NotReachable, while a
            // local interface overwrites carrier.
            if (result == Reachability::NotReachable) {
                result = Reachability::ViaCarrier;
            }
        } else {
            result = Reachability::ViaLocalNetwork;
        }
    }
    freeifaddrs(list);
    return result;
}

// An empty value removes the pin.
void Http::SetReachabilityOverride(std::optional<Reachability> value) {
    GetState().reachabilityOverride = value;
}

} // namespace host
