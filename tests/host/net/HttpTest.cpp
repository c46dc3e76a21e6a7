/*
 * Sends real requests over loopback and checks what arrives on each side. Send queues a request
 * with a callback, and RunUntilIdle drives the transfers until none is left or its limit is
 * reached. Fetch wraps the two for tests that need one reply. A reply with an error status still
 * counts as received, while refused, timed-out and oversized transfers do not. The client's state
 * is static and shared by the tests, so each one should leave nothing pending.
 */
#include "host/net/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

// A real HTTP server on a free loopback port, answering on its own thread.
class LoopbackServer {
public:
    LoopbackServer() {
        // The handler returns the decoded parameters, so a test sees what the server understood
        // and not what was sent.
        server.Get("/echo", [](const httplib::Request &req, httplib::Response &res) {
            std::string text;
            for (const auto &[k, v] : req.params) {
                text += k + "=" + v + ";";
            }
            res.set_content(text, "text/plain");
        });
        server.Post("/form", [](const httplib::Request &req, httplib::Response &res) {
            // The raw body comes before the decoded parameters, which lets one reply check both
            // the encoding and its meaning.
            std::string text = req.get_header_value("Content-Type") + "|" + req.body + "|";
            for (const auto &[k, v] : req.params) {
                text += k + "=" + v + ";";
            }
            res.set_content(text, "text/plain");
        });
        // Returns the two framing headers and the body; a header that was not sent leaves its
        // field empty.
        server.Post("/framing", [](const httplib::Request &req, httplib::Response &res) {
            res.set_content(req.get_header_value("Transfer-Encoding") + "|" + req.get_header_value("Content-Length") +
                                "|" + req.body,
                            "text/plain");
        });
        server.Get("/missing", [](const httplib::Request &, httplib::Response &res) {
            res.status = 404;
            res.set_content("<html>not here</html>", "text/html");
        });
        server.Get("/slow", [](const httplib::Request &, httplib::Response &res) {
            // The delay is three times the time limit of 0.2 s that the time-out test sets.
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            res.set_content("late", "text/plain");
        });
        server.Get("/blob", [](const httplib::Request &, httplib::Response &res) {
            // The length is given because the bytes contain a zero, which would end a plain C
            // string early.
            res.set_content(std::string("\x89PNG\0\1\2", 7), "image/png");
        });
        // An endless body, sent piece by piece.
        server.Get("/endless", [](const httplib::Request &, httplib::Response &res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink &sink) {
                std::string piece(64 * 1024, 'x');
                // The result of the write is passed on, so the endless body stops once the client
                // has gone.
                return sink.write(piece.data(), piece.size());
            });
        });
        // A body that drips: a byte now and then, never enough to finish or to time out by itself.
        server.Get("/drip", [](const httplib::Request &, httplib::Response &res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink &sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                // At one byte every 200 ms the 200 bytes would take 40 seconds, longer than the 30
                // the test allows for the whole request.
                return offset < 200 && sink.write("x", 1);
            });
        });
        // Binding happens before the thread starts, so the port is known as soon as the
        // constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the loop runs would be lost, and the join would wait for ever.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LoopbackServer() {
        // Connections kept by the client are closed before the server goes down. stop() must come
        // before join(), since it ends the loop that the thread is running.
        host::Http::CloseConnections();
        server.stop();
        thread.join();
    }
    std::string Url(const std::string &path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Makes the asynchronous call look synchronous. The callback writes to locals by reference, so the
// request has to finish before this function returns. The count checks that the callback came
// exactly once, on success and on failure alike.
host::HttpResponse Fetch(host::HttpRequest request) {
    host::HttpResponse got;
    int calls = 0;
    host::Http::Send(std::move(request), [&](const host::HttpResponse &r) {
        got = r;
        ++calls;
    });
    EXPECT_TRUE(host::Http::RunUntilIdle(10));
    EXPECT_EQ(calls, 1);
    return got;
}

TEST(Http, GetAndPostCarryEveryCharacterIntact) {
    LoopbackServer server;
    // Holds the characters that split or change a query when left unescaped, plus a two-byte
    // letter.
    std::string awkward = "a b&c=d+e%f/é?#";
    auto get = Fetch(host::HttpRequest::Get(server.Url("/echo?x=" + host::Http::UrlEncode(awkward))));
    ASSERT_TRUE(get.received);
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.body, "x=" + awkward + ";");

    auto post =
        Fetch(host::HttpRequest::Post(server.Url("/form"), {{"gid", "994@12"}, {"data", awkward}, {"empty", ""}}));
    ASSERT_TRUE(post.received);
    // The raw body keeps the order of the call, but the decoded part is sorted by name because
    // httplib stores parameters in a multimap. An empty value still travels as "empty=".
    EXPECT_EQ(post.body, "application/x-www-form-urlencoded|gid=994%4012&data=" + host::Http::UrlEncode(awkward) +
                             "&empty=|data=" + awkward + ";empty=;gid=994@12;");
}

TEST(Http, AChunkedPostSendsItsBodyInChunksWithoutALength) {
    LoopbackServer server;
    std::string big(6000, 'x'); // more than one chunk
    host::HttpRequest chunked = host::HttpRequest::Post(server.Url("/framing"), {{"a", "1 2"}, {"big", big}});
    // Nothing but the framing should change: the body is the same form text, sent without a
    // Content-Length.
    chunked.chunked = true;
    auto got = Fetch(chunked);
    ASSERT_TRUE(got.received);
    EXPECT_EQ(got.status, 200);
    // A plain comparison would print thousands of characters on failure, so the message shows the
    // first 60 and the size.
    EXPECT_TRUE(got.body == "chunked||a=1%202&big=" + big) << got.body.substr(0, 60) << " (" << got.body.size() << ")";

    auto plain = Fetch(host::HttpRequest::Post(server.Url("/framing"), {{"a", "1"}}));
    // Without the flag there is no Transfer-Encoding, and the length is 3 for "a=1".
    EXPECT_EQ(plain.body, "|3|a=1");
}

TEST(Http, ErrorStatusIsAResponseAndRefusedConnectionIsNot) {
    LoopbackServer server;
    auto missing = Fetch(host::HttpRequest::Get(server.Url("/missing")));
    // A 404 is a complete answer, so its status and body must reach the caller.
    EXPECT_TRUE(missing.received);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "<html>not here</html>");

    int closedPort = 0;
    {
        // This server lives just long enough to be given a port. Once it is gone nothing listens
        // there, so the connection is refused.
        LoopbackServer gone;
        closedPort = gone.port;
    }
    auto refused = Fetch(host::HttpRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/echo"));
    EXPECT_FALSE(refused.received);
    EXPECT_NE(refused.errorCode, 0);
    EXPECT_FALSE(refused.errorMessage.empty());
    // A refusal must be distinguishable from a time-out, although both count as not received.
    EXPECT_FALSE(refused.timedOut);
}

TEST(Http, TimeOutEndsAsTransportFailure) {
    LoopbackServer server;
    // The server would answer after 600 ms, so the limit of 0.2 s ends the request first.
    auto slow = Fetch(host::HttpRequest::Get(server.Url("/slow"), 0.2));
    EXPECT_FALSE(slow.received);
    EXPECT_TRUE(slow.timedOut);
}

// Every reply is outside input: a body past its request's cap ends the request as a failure, and a request
// with no time-limit of its own still has one.
TEST(Http, ABodyPastItsCapIsRefusedAndEveryRequestHasATimeLimit) {
    LoopbackServer server;
    host::HttpRequest endless = host::HttpRequest::Get(server.Url("/endless"), 20);
    // The cap is 1 MiB, which is sixteen pieces of 64 KiB, so the next piece goes past it.
    endless.maxBodyBytes = 1 << 20;
    auto capped = Fetch(endless);
    EXPECT_FALSE(capped.received);
    EXPECT_TRUE(capped.tooLarge);
    // The part that had already arrived is dropped, so a caller cannot take a cut-off body for a
    // whole one.
    EXPECT_TRUE(capped.body.empty());
    EXPECT_NE(capped.errorMessage.find("over"), std::string::npos) << capped.errorMessage;
    // The default cap has to leave room for ordinary replies and yet stay within the largest limit
    // for patches.
    EXPECT_GE(host::HttpRequest().maxBodyBytes, 1u << 20);
    EXPECT_LE(host::HttpRequest().maxBodyBytes, host::ReplyLimits::MaxPatchBytes);
    EXPECT_GT(host::Http::DefaultTimeoutSeconds, 0);

    host::HttpRequest drip = host::HttpRequest::Get(server.Url("/drip"), 30);
    // The drip keeps sending bytes, so a check for total silence would not stop it. The stall
    // limit has to end it before Fetch gives up at 10.
    drip.stallSeconds = 1;
    auto stalled = Fetch(drip);
    EXPECT_FALSE(stalled.received);
    EXPECT_TRUE(stalled.timedOut) << stalled.errorMessage;
}

TEST(Http, DownloadGoesToFileOnlyOnSuccess) {
    LoopbackServer server;
    // The process id in the name keeps test runs at the same time apart, and leftovers from an
    // earlier process with that id are removed first.
    auto dir = std::filesystem::temp_directory_path() / ("nuro_http_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // None of these folders exists yet, so saving must create the whole chain.
    std::string target = (dir / "pics/a/b.png").string();
    auto request = host::HttpRequest::Get(server.Url("/blob"));
    request.saveToFile = target;
    auto ok = Fetch(request);
    EXPECT_TRUE(ok.savedToFile);
    // The bytes went to the file, so the response does not hold them a second time.
    EXPECT_TRUE(ok.body.empty());
    std::ifstream in(target, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, std::string("\x89PNG\0\1\2", 7));

    std::string other = (dir / "never.png").string();
    request = host::HttpRequest::Get(server.Url("/missing"));
    request.saveToFile = other;
    auto missing = Fetch(request);
    EXPECT_FALSE(missing.savedToFile);
    EXPECT_EQ(missing.status, 404);
    // The error page must not end up on disk under the name of the picture.
    EXPECT_FALSE(std::filesystem::exists(other));
    std::filesystem::remove_all(dir);
}

TEST(Http, CancelledRequestNeverCallsBackAndCallbacksMayChainOrThrow) {
    LoopbackServer server;
    int cancelledCalls = 0;
    auto id = host::Http::Send(host::HttpRequest::Get(server.Url("/echo?a=1")),
                               [&](const host::HttpResponse &) { ++cancelledCalls; });
    // The cancel comes before the transfers are driven, so the callback has had no chance to run.
    host::Http::Cancel(id);

    std::vector<std::string> bodies;
    host::Http::Send(host::HttpRequest::Get(server.Url("/echo?a=1")), [&](const host::HttpResponse &r) {
        bodies.push_back(r.body);
        // Sending from inside a callback adds work while the loop is running, and RunUntilIdle has
        // to wait for this request too.
        host::Http::Send(host::HttpRequest::Get(server.Url("/echo?a=2")), [&](const host::HttpResponse &r2) {
            bodies.push_back(r2.body);
            // The exception must not escape from RunUntilIdle, nor leave its request counted as
            // pending.
            throw std::runtime_error("a game callback failed");
        });
    });
    EXPECT_TRUE(host::Http::RunUntilIdle(10));
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(bodies, (std::vector<std::string>{"a=1;", "a=2;"}));
    EXPECT_EQ(host::Http::PendingCount(), 0u);
}

TEST(Http, UrlEncodingAndRedaction) {
    struct Case {
        std::string in, out;
    };
    // Letters, digits and "-_.~" stay as they are, and everything else is escaped byte by byte, so
    // "é" becomes two escapes.
    for (const Case &c : std::vector<Case>{{"", ""},
                                           {"abcXYZ019-_.~", "abcXYZ019-_.~"},
                                           {" ", "%20"},
                                           {"&=+?#%/:@", "%26%3D%2B%3F%23%25%2F%3A%40"},
                                           {"é", "%C3%A9"}}) {
        EXPECT_EQ(host::Http::UrlEncode(c.in), c.out) << c.in;
    }
    std::vector<std::string> names{"ticket", "token"};
    // The value is cut, while the name and its "=" stay, so a log still shows that the parameter
    // was sent.
    EXPECT_EQ(host::Http::RedactQuery("http://h/user_get?gid=1%402&name=x&ticket=abc123", names),
              "http://h/user_get?gid=1%402&name=x&ticket=");
    // Names must match in full: "tickets" keeps its value although it begins with "ticket".
    EXPECT_EQ(host::Http::RedactQuery("http://h/a?ticket=1&tickets=2&token=3", names),
              "http://h/a?ticket=&tickets=2&token=");
    EXPECT_EQ(host::Http::RedactQuery("http://h/time", names), "http://h/time");
}

TEST(Http, ReachabilityCanBePinned) {
    host::Http::SetReachabilityOverride(host::Reachability::ViaCarrier);
    EXPECT_EQ(host::Http::GetReachability(), host::Reachability::ViaCarrier);
    // The override is static, so it is lifted here to keep it from reaching other tests.
    host::Http::SetReachabilityOverride(std::nullopt);
}

} // namespace
