// The server against a client that does not play fair: replayed logins, guessed codes, forged values, floods
// and connections that never finish.
#include "tools/devserver/GameServerFixture.h"

#include "tools/devserver/lib/ChannelService.h"
#include "tools/devserver/lib/ServerCrypto.h"

#include <openssl/rand.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using json = nlohmann::json;
using devserver::ChannelService;
using devserver::GameServer;
using nurotest::GameServerTest;

int Connect(int port, int waitSeconds = 10) {
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(sock, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        close(sock);
        return -1;
    }
    timeval wait{waitSeconds, 0};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return sock;
}

// Sends the bytes and reads until the server closes (or ten seconds pass): everything it answered.
std::string Exchange(int port, const std::string &bytes) {
    int sock = Connect(port);
    if (sock < 0) {
        return "";
    }
    (void)!send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answer;
    char chunk[4096];
    for (ssize_t got; (got = recv(sock, chunk, sizeof chunk, 0)) > 0;) {
        answer.append(chunk, static_cast<size_t>(got));
    }
    close(sock);
    return answer;
}

std::string Body(const std::string &answer) {
    size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? "" : answer.substr(end + 4);
}

// A captured login must not log in again, or it would sign the real player out; and a token is good only for
// minutes, by the server's clock.
TEST_F(GameServerTest, AChannelTokenIsGoodForOneLoginWithinMinutes) {
    std::string token = server->LoginToken("7");
    std::string ticket = Login("7", token)["ticket"];
    ASSERT_EQ(ticket.size(), 32u);
    json replay = Login("7", token);
    EXPECT_EQ(replay["result"], -1);
    EXPECT_EQ(replay["detail"], "login token already used");
    EXPECT_FALSE(replay.contains("ticket"));
    EXPECT_EQ(Get("user_get_all?gid=994%407&ticket=" + ticket)["result"], 1) << "the player is still signed in";

    std::string kept = server->LoginToken("7");
    now += ChannelService::TokenSeconds - 1;
    std::string late = server->LoginToken("7");
    EXPECT_EQ(Login("7", kept)["result"], 1) << "just inside its minutes";
    now += 1;
    EXPECT_EQ(Login("7", late)["result"], 1);
    now += ChannelService::TokenSeconds;
    EXPECT_EQ(Login("7", late)["detail"], "login token expired");

    // Another user's token, and a token whose time was moved on, are not this user's.
    EXPECT_EQ(Login("8", server->LoginToken("7"))["detail"], "login token refused");
    std::string fresh = server->LoginToken("7");
    std::string moved = std::to_string(now + 100) + fresh.substr(fresh.find('.'));
    EXPECT_EQ(Login("7", moved)["detail"], "login token refused");
    EXPECT_EQ(Login("7", fresh)["result"], 1);
}

// The game sends the same token again once the player has typed an invite code, so only a login that
// succeeds uses it up.
TEST_F(GameServerTest, ALoginRefusedForItsInviteCodeLeavesTheTokenForTheNextTry) {
    ASSERT_EQ(Command({"set-config", "--channel", "994", "--json", R"({"needinvitecode":1})"}), 0);
    ASSERT_EQ(Command({"add-invite", "--code", "INV1"}), 0);
    std::string token = server->LoginToken("1"), gid = "994@1";
    std::string data = NuroGame::AABB::EncodeInterweaved(token + ":2.0.6", gid, NuroGame::AABB::Secret());
    auto login = [&](const std::string &code) {
        return Post("user_login", {{"gid", gid}, {"invite_code", code}, {"token", token}, {"data", data}})["result"];
    };
    EXPECT_EQ(login("WRONG"), -9);
    EXPECT_EQ(login("INV1"), 1);
    EXPECT_EQ(login("INV1"), -1);
}

TEST_F(GameServerTest, AGiftCodeIsRedeemedOnlyWithThePlayersTicket) {
    std::string mine = Login("7")["ticket"], theirs = Login("8")["ticket"];
    ASSERT_EQ(Command({"add-gift", "--code", "HELLO", "--diamond", "100"}), 0);
    struct Case {
        std::string name, ticket;
        int result;
    };
    // The account has a session, so any other ticket reads as a sign-in elsewhere.
    for (const Case &c : std::vector<Case>{{"no ticket", "", -8},
                                           {"another account's ticket", theirs, -8},
                                           {"the shared ticket", GameServer::SharedTicket, -8}}) {
        json refused = Post("redeem_gift", {{"gid", "994@7"}, {"gift_code", "HELLO"}, {"ticket", c.ticket}});
        EXPECT_EQ(refused["result"], c.result) << c.name;
        EXPECT_TRUE(refused["detail"].is_string()) << c.name;
    }
    // None of them used the code up.
    json granted = Post("redeem_gift", {{"gid", "994@7"}, {"gift_code", "HELLO"}, {"ticket", mine}});
    EXPECT_EQ(granted["result"], 1);
    EXPECT_EQ(granted["value"]["diamond"], 100);
    // A ticket replaced by a later login is refused as on every other request.
    std::string later = Login("7")["ticket"];
    EXPECT_EQ(Post("redeem_gift", {{"gid", "994@7"}, {"gift_code", "HELLO"}, {"ticket", mine}})["result"], -8);
    EXPECT_EQ(Post("redeem_gift", {{"gid", "994@7"}, {"gift_code", "HELLO"}, {"ticket", later}})["result"], -3);
}

TEST_F(GameServerTest, WrongGiftCodesSlowAnAccountAndAnAddressDown) {
    ASSERT_EQ(Command({"add-gift", "--code", "REAL", "--diamond", "5"}), 0);
    ASSERT_EQ(Command({"add-gift", "--code", "ELSEWHERE", "--diamond", "5", "--channel", "1"}), 0);
    auto redeem = [&](const std::string &uid, const std::string &ticket, const std::string &code) {
        return Post("redeem_gift", {{"gid", "994@" + uid}, {"gift_code", code}, {"ticket", ticket}});
    };
    std::string ticket = Login("7")["ticket"];
    // Another channel's code counts as a wrong guess too: its answer says that the code exists.
    EXPECT_EQ(redeem("7", ticket, "ELSEWHERE")["result"], -5);
    for (int i = 1; i < GameServer::GiftGuessesPerAccount; ++i) {
        EXPECT_EQ(redeem("7", ticket, "GUESS" + std::to_string(i))["result"], -4) << i;
    }
    // Now even the right code is refused, so guessing gets no further.
    json refused = redeem("7", ticket, "REAL");
    EXPECT_EQ(refused["result"], -1);
    EXPECT_EQ(refused["detail"], "too many wrong gift codes; try again later");
    now += GameServer::GiftGuessSeconds;
    EXPECT_EQ(redeem("7", ticket, "REAL")["result"], 1) << "the wrong guesses have left the window";

    // Many accounts from one address: the address runs out after its own allowance.
    int guesses = 0;
    for (int account = 0; guesses < GameServer::GiftGuessesPerAddress; ++account) {
        std::string uid = "g" + std::to_string(account), own = Login(uid)["ticket"];
        for (int i = 1; i < GameServer::GiftGuessesPerAccount && guesses < GameServer::GiftGuessesPerAddress; ++i) {
            EXPECT_EQ(redeem(uid, own, "GUESS" + std::to_string(guesses++))["result"], -4);
        }
    }
    std::string fresh = Login("fresh")["ticket"];
    EXPECT_EQ(redeem("fresh", fresh, "REAL")["detail"], "too many wrong gift codes; try again later");
}

// Each value is checked by the kind the game stores under its key; a refused write gets a scrambled
// {result, detail} and the stored value stays.
TEST_F(GameServerTest, ProfileValuesAreCheckedByTheirKindAndARefusalKeepsTheOldValue) {
    std::string ticket = Login("7")["ticket"];
    struct Case {
        std::string key, value;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"diamond", "50", true},
        {"diamond", "-5", false},
        {"diamond", "1000000000000000000", false},
        {"diamond", "1e308", false},
        {"diamond", std::string(100000, '9'), false},
        {"diamond", "1; DROP TABLE profile", false},
        {"diamond", "", false},
        {"diamond", " 5", false},
        {"gold", "2147483647", true},
        {"gold", "2147483648", false},
        {"crystal2", "12", true},
        {"crystal2", "12.5", false},
        {"score", "1000000000000000000", true},
        {"score", "99999999999999999999", false},
        {"registtime", "1700000000", true},
        {"TLCD3", "638350560000000000", true},
        {"TLC3", "-1", true},
        {"vipexpire", "-1", true},
        {"vipexpire", "-2", false},
        {"energy601", "-1", true},
        {"energy601", "-2", false},
        {"V0", "1", true},
        {"V0", "2", false},
        {"checkingot4", "1", true},
        {"tutorialRecord3", "True", true},
        {"tutorialRecord3", "1", false},
        {"fightshopbought2", "False", true},
        {"fightshopbought2", "maybe", false},
        {"fightshoplist", "[3,7,12]", true},
        {"fightshoplist", "[]", true},
        {"fightshoplist", "[3,\"x\"]", false},
        {"fightshoplist", "{\"a\"|1}", false},
        {"timeonline", "[{\"key\"|1,\"last\"|638350560000000000}]", true},
        {"timeonline", "[{\"key\"|1}]", false},
        {"timeonline", "[{\"key\"|1,\"last\"|2,\"more\"|\"" + std::string(100, 'x') + "\"}]", false},
        {"nickname", "5L2g5aW9", true},
        {"nickname", "not base64!", false},
        {"nickname", std::string(2000, 'A'), false},
        {"status", "eyJhIjoxfQ==", true},
        {"channel_id", "994", true},
        {"channel_id", "99x", false},
        {"os", "android", true},
        {"os", "and\nroid", false},
        {"os", std::string(100, 'a'), false},
        {"ms0mail_9", "1", true},
        {"ms0mail_9", "one", false},
        {"ownhero6005", "1", true},
    };
    std::map<std::string, std::string> stored;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value.substr(0, 40));
        json reply = Set("994@7", ticket, c.key + ":" + c.value + ":");
        if (c.taken) {
            EXPECT_EQ(reply["result"], 1);
            stored[c.key] = c.value;
        } else {
            EXPECT_EQ(reply["result"], -1);
            EXPECT_TRUE(reply["detail"].is_string());
        }
        auto value = server->WithStore([&](devserver::Store &store) { return store.GetValue("994@7", c.key); });
        EXPECT_EQ(value.value_or("<absent>"), stored.count(c.key) ? stored[c.key] : "<absent>");
    }
}

TEST_F(GameServerTest, TheClientLogKeepsTheNewestRecordsPerAccountAndInTotalAndNothingFromNobody) {
    Login("7");
    Login("8");
    server->SetClientLogBounds({100, 150});
    auto post = [&](const std::string &data) {
        long status = 0;
        host::Http::Send(host::HttpRequest::Post(server->BaseUrl() + "user_log", {{"data", data}}),
                         [&](const host::HttpResponse &r) { status = r.status; });
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        return status;
    };
    auto log = [&](std::optional<std::string> gid = std::nullopt) {
        return server->WithStore([&](devserver::Store &store) { return store.ClientLog(gid); });
    };
    // Forty bytes a record: "17000000001-994@7-[1-0]" padded out.
    auto record = [](const std::string &account, int n) {
        std::string text = "17000000001-" + account + "-[1-" + std::to_string(n) + "]";
        return text + std::string(40 - text.size(), 'x');
    };
    for (const std::string &anonymous :
         {std::string("17000000001-.-[1-1]"), std::string("17000000001-994@9-[1-1]"),
          std::string("17000000001-.994@9-[1-1]"), std::string("no device"), std::string("17000000001-994@0-[1-1]")}) {
        EXPECT_EQ(post(anonymous), 403) << anonymous;
    }
    EXPECT_TRUE(log().empty());

    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(post(record("994@7", n)), 200);
    }
    EXPECT_EQ(log("994@7"), (std::vector<std::string>{record("994@7", 2), record("994@7", 3)}));
    // The device's last account names the records before its login; over the total, the oldest go whoever
    // sent them.
    EXPECT_EQ(post(record(".994@8", 0)), 200);
    EXPECT_EQ(post(record(".994@8", 1)), 200);
    EXPECT_EQ(log(), (std::vector<std::string>{record("994@7", 3), record(".994@8", 0), record(".994@8", 1)}));
    EXPECT_EQ(post(record("994@8", 2)), 200);
    EXPECT_EQ(log(), (std::vector<std::string>{record("994@7", 3), record(".994@8", 1), record("994@8", 2)}));

    // A batch too large for one record keeps its head.
    server->SetClientLogBounds({1 << 20, 1 << 20});
    EXPECT_EQ(post("17000000001-994@7-" + std::string(GameServer::MaxLogRecordBytes * 2, 'y')), 200);
    EXPECT_EQ(log("994@7").back().size(), GameServer::MaxLogRecordBytes);
}

// A server whose connection limits are short enough for a test: slow or idle clients are dropped long before
// any client's own time-out.
class ConnectionLimitTest : public GameServerTest {
protected:
    ConnectionLimitTest() {
        server.reset();
        server = std::make_unique<GameServer>(dir.Str(), settings);
        devserver::ConnectionLimits limits;
        limits.headerMs = 200;
        limits.requestMs = 600;
        limits.idleMs = 300;
        server->SetConnectionLimits(limits);
        EXPECT_GT(server->Start(0), 0);
        server->SetClock([this] { return now; });
    }
};

// Slowloris: many connections that each send a byte now and then, never finishing a request, must not keep
// the workers from a client that asks properly.
TEST_F(ConnectionLimitTest, SlowClientsCannotHoldEveryWorker) {
    std::vector<int> slow;
    for (int i = 0; i < 48; ++i) {
        int sock = Connect(server->Port());
        ASSERT_GE(sock, 0);
        slow.push_back(sock);
    }
    std::atomic<bool> done{false};
    std::atomic<int> closedByServer{0};
    std::thread trickle([&] {
        std::string request = "GET /time HTTP/1.1\r\nHost: x\r\nX-Slow: ";
        std::vector<bool> open(slow.size(), true);
        // Far longer than the good request below may wait, so only the server's limits can free a worker.
        for (int round = 0; round < 120 && !done; ++round) {
            for (size_t i = 0; i < slow.size(); ++i) {
                if (!open[i]) {
                    continue;
                }
                char byte = round < static_cast<int>(request.size()) ? request[round] : 'a';
                char sink[512];
                if (send(slow[i], &byte, 1, MSG_NOSIGNAL) != 1 || recv(slow[i], sink, sizeof sink, MSG_DONTWAIT) >= 0) {
                    open[i] = false;
                    ++closedByServer;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    long status = 0;
    json answer = Call(host::HttpRequest::Get(server->BaseUrl() + "time", 6), &status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(answer["time"], now);
    // Every slow connection is dropped in the end.
    for (int wait = 0; wait < 100 && closedByServer < static_cast<int>(slow.size()); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    done = true;
    trickle.join();
    EXPECT_EQ(closedByServer, static_cast<int>(slow.size()));
    for (int sock : slow) {
        close(sock);
    }
}

TEST_F(ConnectionLimitTest, ConnectionsThatSayNothingAreClosed) {
    // The library's own idle wait would be five seconds.
    int idle = Connect(server->Port(), 3);
    ASSERT_GE(idle, 0);
    char byte;
    EXPECT_EQ(recv(idle, &byte, 1, 0), 0) << "closed by the server, well before the three-second wait";
    close(idle);
    // A kept-alive connection too, once its request is answered.
    std::string answer = Exchange(server->Port(), "GET /time HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
}

TEST_F(GameServerTest, HeadersAreLimitedInCountAndSize) {
    auto request = [](size_t count, size_t size) {
        std::string text = "GET /time HTTP/1.1\r\nHost: x\r\n";
        for (size_t i = 0; i < count; ++i) {
            text += "X-" + std::to_string(i) + ": " + std::string(size, 'v') + "\r\n";
        }
        return text + "\r\n";
    };
    struct Case {
        std::string name, bytes;
        std::string status;
    };
    for (const Case &c : std::vector<Case>{{"a few", request(10, 20), "200"},
                                           {"many", request(5000, 1), "431"},
                                           {"large", request(20, 4000), "431"}}) {
        std::string answer = Exchange(server->Port(), c.bytes);
        EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 " + c.status) << c.name;
        auto decoded = NuroGame::ServerReply::Decode(Body(answer), NuroGame::AABB::Secret());
        ASSERT_EQ(decoded.status, NuroGame::DecodedReply::Status::Ok) << c.name;
        EXPECT_EQ(decoded.json["result"], c.status == "200" ? 1 : -1) << c.name;
    }
    EXPECT_EQ(Get("time")["time"], now) << "still serving";
}

// A random source that fails leaves zeros, a secret or ticket everyone could guess: nothing may be made of it.
int FailingBytes(unsigned char *, int) {
    return 0;
}
int FailingStatus() {
    return 0;
}

TEST_F(GameServerTest, AFailingRandomSourceMakesNoTicketOrSecret) {
    std::string token = server->LoginToken("7");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    RAND_METHOD failing{nullptr, FailingBytes, nullptr, nullptr, FailingBytes, FailingStatus};
    const RAND_METHOD *before = RAND_get_rand_method();
    ASSERT_EQ(RAND_set_rand_method(&failing), 1);
    nurotest::LogCapture log;
    EXPECT_THROW(devserver::ServerCrypto::RandomHex(16), std::runtime_error);
    json login = Login("7", token);
    std::string registerAnswer;
    host::Http::Send(host::HttpRequest::Post(server->BaseUrl() + "channel/register", {}),
                     [&](const host::HttpResponse &r) { registerAnswer = r.body; });
    EXPECT_TRUE(host::Http::RunUntilIdle(10));
    RAND_set_rand_method(before);
#pragma GCC diagnostic pop
    EXPECT_EQ(login["result"], -1);
    EXPECT_FALSE(login.contains("ticket"));
    EXPECT_TRUE(log.HasError("random source"));
    EXPECT_EQ(json::parse(registerAnswer, nullptr, false).value("result", 0), -1);
    // With the source back the same token still logs in: the failed login did not use it up.
    EXPECT_EQ(Login("7", token)["result"], 1);
}

} // namespace
