/*
 * Exercises the development game server from outside: login, profile writes, shared records,
 * payments, gift and invite codes, its clock, shutdown and what it leaves on disk. Most tests use
 * the GameServerTest fixture, which logs in for a ticket and then sends sealed requests with it.
 * The durability test runs its server in a forked process so that it can be killed, and the
 * sealing test compares client and server code without any HTTP. The last fixture covers the
 * channel's plain JSON service, whose tokens and signed payment notices the game server relies on.
 */
#include "tools/devserver/GameServerFixture.h"

#include "host/codec/Sha256.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "online/server/AABB.h"
#include "online/server/ServerReply.h"
#include "support/HostFixture.h"
#include "tools/devserver/lib/ChannelService.h"
#include "tools/devserver/lib/Commands.h"
#include "tools/devserver/lib/ServerCrypto.h"
#include "tools/devserver/lib/ServerSeal.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using json = nlohmann::json;
using devserver::GameServer;
using nurotest::GameServerTest;

TEST_F(GameServerTest, LoginNeedsTheChannelTokenAndSealedData) {
    json ok = Login("1001");
    EXPECT_EQ(ok["result"], 1);
    EXPECT_EQ(ok["ticket"].get<std::string>().size(), 32u);

    EXPECT_EQ(Login("1002", std::string(64, 'a'))["result"], -1); // forged token
    // A well-formed token made with a key other than the channel's must fail just like the made-up
    // one above.
    EXPECT_EQ(
        Login("1002", devserver::ChannelService::TokenFor("other key", "1002", now, std::string(32, '0')))["result"],
        -1);
    std::string token = server->LoginToken("1003");
    // Sealed for another account: the digest still matches, but not for this gid.
    std::string foreign = NuroGame::AABB::EncodeInterweaved(token + ":2.0.6", "994@9", NuroGame::AABB::Secret());
    json wrongSeal = Post("user_login", {{"gid", "994@1003"}, {"token", token}, {"data", foreign}});
    EXPECT_EQ(wrongSeal["result"], -1);
    // A refusal explains itself in a detail field next to the result code.
    EXPECT_TRUE(wrongSeal.contains("detail"));
    // The shared id is nobody's account.
    EXPECT_EQ(Login("0")["result"], -1);
}

TEST_F(GameServerTest, ProfileWritesAreCheckedKeyByKey) {
    std::string ticket = Login("7")["ticket"];
    std::string gid = "994@7";
    // The text has the form key:value:reason, and the reason may be empty.
    struct Case {
        std::string text;
        int result;
    };
    // Covers the rules by key. Replenishment accepts 0 but not 12, and registtime accepts the
    // fixture's current time but not 1. A client may not write maillist, gm or highrank at all.
    // Crystal2 is a known name while crystalx is not, and a dash, a blank or missing separators
    // spoil a write.
    for (const Case &c : std::vector<Case>{{"gold:120:", 1},
                                           {"diamond:50:shop,ad", 1},
                                           {"crystal2:5:", 1},
                                           {"ms0mail_9:1:", 1},
                                           {"replenishment:0:", 1},
                                           {"replenishment:12:", -1},
                                           {"maillist:[]:", -1},
                                           {"gm:1:", -1},
                                           {"highrank:1:", -1},
                                           {"crystalx:5:", -1},
                                           {"bad-key:1:", -1},
                                           {"gold 2:1:", -1},
                                           {"noseparators", -1},
                                           {"registtime:1700000000:", 1},
                                           {"registtime:1:", -1}}) {
        json reply = Set(gid, ticket, c.text);
        EXPECT_EQ(reply["result"], c.result) << c.text;
        if (c.result <= 0) {
            EXPECT_TRUE(reply["detail"].is_string()) << c.text;
        }
    }
    // The @ of the gid is written as %40 in a query string.
    json all = Get("user_get_all?gid=994%407&ticket=" + ticket);
    EXPECT_EQ(all["values"]["gold"], "120");
    EXPECT_EQ(all["values"]["diamond"], "50");
    EXPECT_EQ(all["values"]["replenishment"], "0");
    EXPECT_EQ(all["values"]["registtime"], "1700000000");
    // Nothing here wrote vipexpire, so -1 is the value the server supplies for an account by
    // itself.
    EXPECT_EQ(all["values"]["vipexpire"], "-1");
    EXPECT_FALSE(all["values"].contains("gm"));

    // A write sealed with a forged data field, a stale ticket and a foreign ticket are all refused.
    EXPECT_EQ(Post("user_set_v2", {{"gid", gid}, {"data", "@1@2@3"}, {"ticket", ticket}})["result"], -1);
    // A new login replaces the session: the earlier ticket now gives -8, while a current ticket
    // used for another gid gives -1.
    std::string fresh = Login("7")["ticket"];
    EXPECT_EQ(Set(gid, ticket, "gold:1:")["result"], -8);
    EXPECT_EQ(Set(gid, fresh, "gold:2:")["result"], 1);
    EXPECT_EQ(Set("994@8", fresh, "gold:3:")["result"], -1);
}

TEST_F(GameServerTest, SharedTicketReadsOnlyTheSharedRecords) {
    ASSERT_EQ(Command({"add-mail", "--channel", "994", "--mailid", "5", "--name", "Hi", "--desc", "a|b", "--dropid",
                       "90001", "--minversion", "9.9.9"}),
              0);
    // The note is given with a backslash and an n as two characters, not with a line break.
    ASSERT_EQ(Command({"add-activity", "--channel", "994", "--path", "act/a.png", "--note", "Sale\\nnow", "--start",
                       "2024-01-01 00:00:00", "--end", "2024-02-01 00:00:00"}),
              0);
    // The id after the @ is 0, the shared id of channel 994, which no one can log in as.
    json mails = Get("user_get?gid=994%400&name=maillist&ticket=731942");
    ASSERT_EQ(mails["result"], 1);
    ASSERT_TRUE(mails["value"].is_array());
    EXPECT_EQ(mails["value"][0]["extra"], "mailid:5,minversion:9.9.9,");
    EXPECT_EQ(mails["value"][0]["dropid"], 90001);
    // Activities arrive as one text to search in, whereas the mails above arrive as an array of
    // objects.
    std::string activities = Get("user_get?gid=994%400&name=activities&ticket=731942")["value"];
    EXPECT_NE(activities.find("activity_img_path:act/a.png,"), std::string::npos);
    // The image address is built from the server's own base address, which changes with the port
    // at each start.
    EXPECT_NE(activities.find("activity_img_server:" + server->BaseUrl() + "images/,"), std::string::npos);

    Login("7");
    Set("994@7", "", "gold:5:");
    // The shared ticket must fail for a real account's value, for a name that is not shared, for
    // reading everything at once and for an id that is not a shared one. Only a result of 0 or
    // less is required, as the codes may differ.
    for (std::string query :
         {"user_get?gid=994%407&name=gold&ticket=731942", "user_get?gid=994%400&name=replenishment&ticket=731942",
          "user_get_all?gid=994%400&ticket=731942", "user_get?gid=995%401&name=maillist&ticket=731942"}) {
        EXPECT_LE(Get(query)["result"], 0) << query;
    }
}

TEST_F(GameServerTest, PaymentsAreConfirmedFromTheServersOwnRecord) {
    Login("7");
    // The game's order id is made of the gid, a dash and a Unix time.
    std::string cp = "994@7-1700000000";
    EXPECT_EQ(Get("verify_tx_by_cpid?gid=994%407&cp_id=" + cp)["result"], -2);
    json extra = {{"goodsID", "gem6"},
                  {"name", "diamond"},
                  {"value", 60},
                  {"nurogameOrderID", cp},
                  {"infirstrechargerange", false}};
    // Serialised once, and the same string is both signed and sent, because the signature covers
    // exact bytes.
    std::string body = extra.dump();
    // The signed message is the order id, the channel's id, the gid and the extra text, joined by
    // line breaks in that order.
    auto sign = [&](const std::string &key) {
        return devserver::ServerCrypto::HmacSha256Hex(key, cp + "\nch-1\n994@7\n" + body);
    };
    // This endpoint answers the channel in plain JSON, so the reply is parsed directly and not
    // through Call, which expects a sealed one.
    auto notify = [&](const std::string &signature) {
        std::string text;
        host::Http::Send(
            host::HttpRequest::Post(
                server->BaseUrl() + "channel_pay",
                {{"cp_id", cp}, {"order_id", "ch-1"}, {"gid", "994@7"}, {"extra", body}, {"sign", signature}}),
            [&](const host::HttpResponse &r) { text = r.body; });
        host::Http::RunUntilIdle(10);
        return json::parse(text)["result"].get<int>();
    };
    EXPECT_EQ(notify(sign("not the channel key")), -1);
    // The notice with the wrong key left no trace: the order is still unknown.
    EXPECT_EQ(Get("verify_tx_by_cpid?gid=994%407&cp_id=" + cp)["result"], -2);
    EXPECT_EQ(notify(sign(settings.ChannelKey())), 1);
    json confirmed = Get("verify_tx_by_cpid?gid=994%407&cp_id=" + cp);
    EXPECT_EQ(confirmed["result"], 1);
    EXPECT_EQ(confirmed["extra"], extra);
    // The same order can also be found by the channel's own order id, ch-1.
    EXPECT_EQ(Get("verify_tx?gid=994%407&order_id=ch-1")["extra"], extra);
    // Another account cannot confirm this order.
    EXPECT_EQ(Get("verify_tx_by_cpid?gid=994%408&cp_id=" + cp)["result"], -2);
}

TEST_F(GameServerTest, GiftCodesAndMaintenance) {
    std::string ticket = Login("7")["ticket"];
    // One code is good, one belongs to channel 1 while the player is on 994, and one expired at
    // 1600000000, before the fixture's time of 1700000000.
    ASSERT_EQ(Command({"add-gift", "--code", "HELLO", "--diamond", "100"}), 0);
    ASSERT_EQ(Command({"add-gift", "--code", "OTHER", "--diamond", "5", "--channel", "1"}), 0);
    ASSERT_EQ(Command({"add-gift", "--code", "OLD", "--diamond", "5", "--expires", "1600000000"}), 0);
    json granted = Post("redeem_gift", {{"gid", "994@7"}, {"ticket", ticket}, {"gift_code", "HELLO"}});
    EXPECT_EQ(granted["result"], 1);
    EXPECT_EQ(granted["value"]["diamond"], 100);
    // Each refusal has its own code: -3 for a code this account has already used, -4 for an
    // unknown one, -5 for the wrong channel or an expired one. The last case gives -1 because the
    // ticket belongs to another account.
    EXPECT_EQ(Post("redeem_gift", {{"gid", "994@7"}, {"ticket", ticket}, {"gift_code", "HELLO"}})["result"], -3);
    EXPECT_EQ(Post("redeem_gift", {{"gid", "994@7"}, {"ticket", ticket}, {"gift_code", "NOPE"}})["result"], -4);
    EXPECT_EQ(Post("redeem_gift", {{"gid", "994@7"}, {"ticket", ticket}, {"gift_code", "OTHER"}})["result"], -5);
    EXPECT_EQ(Post("redeem_gift", {{"gid", "994@7"}, {"ticket", ticket}, {"gift_code", "OLD"}})["result"], -5);
    EXPECT_EQ(Post("redeem_gift", {{"gid", "994@99"}, {"ticket", ticket}, {"gift_code", "HELLO"}})["result"], -1);

    ASSERT_EQ(Command({"maintenance", "on"}), 0);
    // Maintenance refuses even the plain time call, and it takes effect without a restart.
    EXPECT_EQ(Get("time")["result"], -6);
    ASSERT_EQ(Command({"maintenance", "off"}), 0);
    EXPECT_EQ(Get("time")["time"], now);
    // Exit code 2 marks an argument the command does not accept.
    EXPECT_EQ(Command({"maintenance", "maybe"}), 2);
}

// Testers move a server to another day between two starts; the shifts add up and a bad stored value runs the
// clock unshifted.
TEST_F(GameServerTest, ShiftClockMovesTheNextStartsClockByWholeDays) {
    auto wall = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // Builds a new server on the same folder and returns how far its clock runs ahead of the
    // system's. SetClock is not called, so the stored shift applies. The old server is released
    // first, so that two never hold the database together.
    auto restartedAhead = [&] {
        server.reset();
        server = std::make_unique<GameServer>(dir.Str(), settings);
        return server->Now() - wall();
    };
    // The two clocks are read one after the other in whole seconds, hence the tolerance of two.
    EXPECT_NEAR(static_cast<double>(restartedAhead()), 0.0, 2.0);
    ASSERT_EQ(Command({"shift-clock", "--days", "1"}), 0);
    EXPECT_NEAR(static_cast<double>(restartedAhead()), 86400.0, 2.0);
    ASSERT_EQ(Command({"shift-clock", "--days", "2"}), 0);
    // The shifts of one and two days add up to three.
    EXPECT_NEAR(static_cast<double>(restartedAhead()), 3 * 86400.0, 2.0);
    // A fraction, a word and a number that is too large are refused, as is a missing value below.
    for (const char *bad : {"1.5", "x", "99999"})
        EXPECT_EQ(Command({"shift-clock", "--days", bad}), 2) << bad;
    EXPECT_EQ(Command({"shift-clock"}), 2);
    // Written straight into the store, since the command itself would refuse such a value.
    server->WithStore([](devserver::Store &store) { store.SetMeta("clock_offset", "soon"); });
    nurotest::LogCapture log;
    EXPECT_NEAR(static_cast<double>(restartedAhead()), 0.0, 2.0);
    EXPECT_TRUE(log.HasError("clock offset"));
}

TEST_F(GameServerTest, InviteCodesGateNewAccountsWhenTheConfigurationAsks) {
    ASSERT_EQ(Command({"set-config", "--channel", "994", "--json", R"({"needinvitecode":1})"}), 0);
    ASSERT_EQ(Command({"add-invite", "--code", "INV1"}), 0);
    // Like the fixture's Login, but with an invite code of the test's choosing.
    auto loginWith = [&](const std::string &uid, const std::string &code) {
        std::string gid = "994@" + uid, token = server->LoginToken(uid);
        std::string data = NuroGame::AABB::EncodeInterweaved(token + ":2.0.6", gid, NuroGame::AABB::Secret());
        return Post("user_login", {{"gid", gid}, {"invite_code", code}, {"token", token}, {"data", data}})["result"];
    };
    // -9 stands for an unknown code and -10 for one already used; the code is spent by the first
    // account that gets in with it.
    EXPECT_EQ(loginWith("1", "WRONG"), -9);
    EXPECT_EQ(loginWith("1", "INV1"), 1);
    EXPECT_EQ(loginWith("2", "INV1"), -10);
    EXPECT_EQ(loginWith("1", ""), 1); // an existing account needs no code
    EXPECT_EQ(Get("config?channel_id=994")["data"]["needinvitecode"], 1);
}

// The server's files as they lie on disk, write-ahead log included.
std::string StoredBytes(const std::filesystem::path &folder) {
    std::string bytes;
    // Recent commits may still lie only in the write-ahead log, so a search of the main file alone
    // could miss them. A file that does not exist adds nothing.
    for (const char *name : {"server.db", "server.db-wal"}) {
        std::ifstream in(folder / name, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return bytes;
}

// Masks the mode down to the permission bits, so it can be compared with an exact set.
std::filesystem::perms ModeOf(const std::filesystem::path &path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

// Quitting the game stops its server while the game's client still holds a kept-alive connection, and a
// client may be half way through a request.
TEST_F(GameServerTest, StopEndsOpenConnectionsAtOnce) {
    // Answered requests leave the client with an idle connection that it keeps open, the first of
    // the two cases.
    EXPECT_EQ(Get("time")["time"], now);
    EXPECT_EQ(Get("time")["time"], now);
    int half = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(half, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    // Seven bytes without a line end: the server is left waiting for the rest of the request.
    ASSERT_EQ(send(half, "GET /ti", 7, 0), 7);
    // The steady clock cannot jump if the system time is adjusted during the measurement.
    auto start = std::chrono::steady_clock::now();
    server->Stop();
    // Generous on purpose: the fault this guards against is the library's five-second idle wait.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    close(half);
}

TEST_F(GameServerTest, LargeProfileValuesAreStoredAndReadBack) {
    std::string ticket = Login("7")["ticket"];
    // About 200 KB of the kind of record the profile keeps: the refill events' list as the game writes it.
    std::string value = "[";
    // A bar takes the place of the JSON colon, because the colon separates the fields of the
    // write. At about 40 bytes a record, this makes roughly five thousand of them.
    for (int i = 0; value.size() < 200 * 1024; ++i) {
        value += "{\"key\"|" + std::to_string(i) + ",\"last\"|" + std::to_string(638000000000000000 + i) + "},";
    }
    // Turns the comma after the last record into the closing bracket.
    value.back() = ']';
    ASSERT_EQ(Set("994@7", ticket, "timeonline:" + value + ":")["result"], 1);
    // The value must come back whole through both the single read and the full one.
    EXPECT_EQ(Get("user_get?gid=994%407&name=timeonline&ticket=" + ticket)["value"], value);
    EXPECT_EQ(Get("user_get_all?gid=994%407&ticket=" + ticket)["values"]["timeonline"], value);
    // Text outside ASCII comes back as it went.
    ASSERT_EQ(Set("994@7", ticket, "client_version:版本 2.0.6:")["result"], 1);
    EXPECT_EQ(Get("user_get?gid=994%407&name=client_version&ticket=" + ticket)["value"], "版本 2.0.6");
}

TEST_F(GameServerTest, RefusedRequestsStillGetAReadableReply) {
    std::string ticket = Login("7")["ticket"];
    struct Case {
        std::string name;
        host::HttpRequest request;
        long status;
    };
    std::vector<Case> cases;
    // The body is 9 MiB (9 << 20 bytes), over the server's limit, and must give 413; the query of
    // 9000 characters below must give 414.
    cases.push_back(
        {"huge body",
         host::HttpRequest::Post(server->BaseUrl() + "user_set_v2",
                                 {{"gid", "994@7"}, {"data", std::string(9 << 20, '1')}, {"ticket", ticket}}),
         413});
    cases.push_back(
        {"huge query", host::HttpRequest::Get(server->BaseUrl() + "time?pad=" + std::string(9000, 'x')), 414});
    cases.push_back({"unknown path", host::HttpRequest::Get(server->BaseUrl() + "no_such_call?gid=994%407"), 404});
    for (Case &c : cases) {
        long status = 0;
        // Call also checks that the reply decodes, so a bare error page from the HTTP library
        // would fail here.
        json reply = Call(std::move(c.request), &status);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(reply["result"], -1) << c.name;
        EXPECT_TRUE(reply["detail"].is_string()) << c.name;
    }
    // The server goes on serving after each refusal.
    EXPECT_EQ(Set("994@7", ticket, "gold:9:")["result"], 1);
}

TEST_F(GameServerTest, TheDatabaseKeepsNoTicketAndOnlyItsOwnerMayReadIt) {
    std::string ticket = Login("7")["ticket"];
    ASSERT_EQ(ticket.size(), 32u);
    EXPECT_EQ(Get("user_get_all?gid=994%407&ticket=" + ticket)["result"], 1);
    std::filesystem::path folder = dir.Path() / "devserver";
    // Read while the server is still running, which is why the log file matters as much as the
    // main one.
    std::string bytes = StoredBytes(folder);
    // The raw bytes are searched, so the ticket must not appear in any table, index or leftover
    // page.
    EXPECT_EQ(bytes.find(ticket), std::string::npos);
    // The session is on disk, as its digest.
    EXPECT_NE(bytes.find(host::Sha256::Hex(ticket)), std::string::npos);
    // The folder is open to its owner alone, and the files inside may be read and written by the
    // owner but not executed.
    EXPECT_EQ(ModeOf(folder), std::filesystem::perms::owner_all);
    for (const char *name : {"server.db", "server.db-wal", "server.db-shm"}) {
        // SQLite creates the two side files only when it needs them, so their absence is no
        // failure.
        if (std::filesystem::exists(folder / name)) {
            EXPECT_EQ(ModeOf(folder / name), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << name;
        }
    }
}

TEST_F(GameServerTest, ClearTicketsOfAnOlderDatabaseAreDropped) {
    Login("7");
    // The server lets go of the database before the test rewrites it through its own connection.
    server.reset();
    std::filesystem::path folder = dir.Path() / "devserver";
    std::string old = "0123456789abcdef0123456789abcdef";
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "server.db").string().c_str(), &db), SQLITE_OK);
    // Replaces the sessions table with one that has a ticket column holding the text itself, plus
    // one session for the account.
    std::string sql = "DROP TABLE sessions; CREATE TABLE sessions(gid TEXT PRIMARY KEY, ticket TEXT NOT NULL, "
                      "created INTEGER NOT NULL); INSERT INTO sessions VALUES('994@7', '" +
                      old + "', 1);";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Confirms that the old ticket really is on disk, since the search after the restart would
    // otherwise prove nothing.
    ASSERT_NE(StoredBytes(folder).find(old), std::string::npos);

    // Opening the database again is what removes the old sessions; no separate command is run.
    server = std::make_unique<GameServer>(dir.Str(), settings);
    ASSERT_GT(server->Start(0), 0);
    server->SetClock([this] { return now; });
    EXPECT_EQ(Get("user_get_all?gid=994%407&ticket=" + old)["result"], -1);
    // Deleting a row is not enough here, because SQLite may leave deleted content in free pages.
    // The bytes themselves must be gone.
    EXPECT_EQ(StoredBytes(folder).find(old), std::string::npos);
    // After the change, logging in must work again and give a usable ticket.
    std::string fresh = Login("7")["ticket"];
    EXPECT_EQ(Get("user_get_all?gid=994%407&ticket=" + fresh)["result"], 1);
}

// Runs without the fixture, since the server has to live in a process of its own that can be
// killed.
TEST(GameServerDurability, KillNineLosesNoAcknowledgedWrite) {
    nurotest::TempDir dir;
    host::Settings settings = host::Settings::Generate();
    host::Settings::SetCurrent(settings);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The settings were generated before the fork, so both processes hold the same keys.
    pid_t child = fork();
    // The child builds the server, reports its port and then sleeps for good. It must never leave
    // this branch, or it would run the rest of the test as well.
    if (child == 0) {
        GameServer server(dir.Str(), settings);
        int port = server.Start(0);
        (void)!write(pipeFds[1], &port, sizeof port);
        for (;;) {
            pause();
        }
    }
    int port = 0;
    // Blocks until the child has written its port, so no request is sent before the server has
    // started.
    ASSERT_EQ(read(pipeFds[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    ASSERT_GT(port, 0);
    std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
    auto call = [&](host::HttpRequest request) {
        std::string body;
        host::Http::Send(std::move(request), [&](const host::HttpResponse &r) { body = r.body; });
        host::Http::RunUntilIdle(10);
        return NuroGame::ServerReply::Decode(body, NuroGame::AABB::Secret()).json;
    };
    // The child runs on the wall clock.
    std::string token = devserver::ChannelService::TokenFor(
        settings.ChannelKey(), "7",
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(),
        devserver::ServerCrypto::RandomHex(16));
    std::string secret = NuroGame::AABB::Secret();
    json login = call(host::HttpRequest::Post(
        base + "user_login", {{"gid", "994@7"},
                              {"token", token},
                              {"data", NuroGame::AABB::EncodeInterweaved(token + ":2.0.6", "994@7", secret)}}));
    std::string ticket = login["ticket"];
    int acknowledged = 0;
    for (int i = 0; i < 50; ++i) {
        // Fifty different keys, each with its own number as the value, so a lost write can be told
        // from its neighbours.
        std::string data = NuroGame::AABB::EncodeInterweaved(
            "boughtcount" + std::to_string(i) + ":" + std::to_string(i) + ":", "994@7", secret);
        json reply =
            call(host::HttpRequest::Post(base + "user_set_v2", {{"gid", "994@7"}, {"data", data}, {"ticket", ticket}}));
        // Adds one for each write the server confirmed; only those are promised to survive.
        acknowledged += reply["result"] == 1;
    }
    // SIGKILL cannot be caught, so no destructor and no orderly close runs in the child. Waiting
    // for it ensures that it is gone before the database is opened here.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    host::Http::CloseConnections();
    EXPECT_EQ(acknowledged, 50);
    // Opens the file directly, so whatever recovery is needed happens in this process and no
    // server is involved.
    devserver::Store store((dir.Path() / "devserver" / "server.db").string());
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(store.GetValue("994@7", "boughtcount" + std::to_string(i)).value_or("lost"), std::to_string(i));
    }
    host::Settings::SetCurrent(std::nullopt);
}

TEST(ServerSealing, ServerOpensWhatTheClientSealsAndNothingElse) {
    host::Settings settings = host::Settings::Generate();
    host::Settings::SetCurrent(settings);
    std::string secret = NuroGame::AABB::Secret();
    // Client and server each derive the secret with their own code, and the two results must
    // agree.
    EXPECT_EQ(secret, devserver::ServerSeal::Secret(settings.SecretTable()));
    // An empty gid and one with characters of several bytes are included, so that both sides must
    // treat them byte for byte alike.
    for (std::string gid : {"994@123456789", "", "1@é中"}) {
        EXPECT_EQ(devserver::ServerSeal::Interweave(gid, secret), NuroGame::AABB::Interweave(gid, secret)) << gid;
        for (std::string text : {"key:value:", "nickname:5L2g5aW9:", "名字:中文:理由", ""}) {
            std::string sealed = NuroGame::AABB::EncodeInterweaved(text, gid, secret);
            EXPECT_EQ(devserver::ServerSeal::Unseal(sealed, gid, secret), text) << gid << " " << text;
            // The gid is part of the seal, so one extra character in it is enough to make opening
            // fail.
            EXPECT_FALSE(devserver::ServerSeal::Unseal(sealed, gid + "x", secret)) << gid;
        }
    }
    std::string sealed = NuroGame::AABB::EncodeInterweaved("gold:1:", "994@7", secret);
    std::string tampered = sealed;
    // Picks a digit that differs from the last one (9 becomes 8, anything else becomes 9), so the
    // text is sure to change.
    tampered[tampered.size() - 1] = tampered.back() == '9' ? '8' : '9';
    EXPECT_FALSE(devserver::ServerSeal::Unseal(tampered, "994@7", secret));
    // Malformed input, including separators without content and a length that does not fit, must
    // give an empty result and not crash.
    for (std::string junk : {"", "@", "@@", "@999@1", "abc", "@1x"}) {
        EXPECT_FALSE(devserver::ServerSeal::Unseal(junk, "994@7", secret)) << junk;
    }
    host::Settings::SetCurrent(std::nullopt);
}

} // namespace

namespace {

// A developer's own server marks whoever logs in as a developer; an ordinary one never does, and the flag
// stays a thing only the server writes.
TEST_F(GameServerTest, ADevelopersServerMarksEveryLoginAsADeveloper) {
    ASSERT_EQ(Login("41")["result"], 1);
    // Reads the flag from the store itself, so the check does not depend on what a request would
    // show.
    auto gm = [this](const std::string &gid) {
        return server->WithStore([&](devserver::Store &store) { return store.GetValue(gid, "gm"); });
    };
    EXPECT_FALSE(gm("994@41").has_value());

    // Switched on while the server runs, and it affects only the logins that follow: account 41
    // gets the flag when it logs in again.
    server->SetDevelopers(true);
    std::string ticket = Login("42")["ticket"];
    ASSERT_EQ(Login("41")["result"], 1); // an account made before counts too, from its next login
    EXPECT_EQ(gm("994@42"), "1");
    EXPECT_EQ(gm("994@41"), "1");
    // Not even an account with the flag can change it through a profile write.
    EXPECT_EQ(Set("994@42", ticket, "gm:0:")["result"], -1);
    EXPECT_EQ(gm("994@42"), "1");
}

using json = nlohmann::json;
using devserver::GameServer;

// The stand-in channel's own server: plain JSON beside the game server.
class ChannelServiceTest : public ::testing::Test {
protected:
    // This service speaks plain JSON, so the settings need not be made current, and the server
    // keeps its normal clock.
    ChannelServiceTest() : settings(host::Settings::Generate()) {
        server = std::make_unique<GameServer>(dir.Str(), settings);
        EXPECT_GT(server->Start(0), 0);
    }
    ~ChannelServiceTest() override {
        host::Http::CloseConnections();
        server.reset();
    }
    json Channel(const std::string &path, host::FormFields form) {
        std::string body;
        host::Http::Send(host::HttpRequest::Post(server->BaseUrl() + "channel/" + path, std::move(form)),
                         [&](const host::HttpResponse &r) { body = r.body; });
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        // Parsing runs without exceptions: a reply that is not JSON becomes a discarded value, and
        // the test's own checks then fail.
        return json::parse(body, nullptr, false);
    }
    nurotest::TempDir dir;
    host::Settings settings;
    std::unique_ptr<GameServer> server;
};

TEST_F(ChannelServiceTest, ATokenIsIssuedOnlyForTheAccountsOwnSecret) {
    // With an empty form the service picks the user id and secret itself.
    json alice = Channel("register", {});
    json bob = Channel("register", {{"user_name", "Bob"}});
    ASSERT_EQ(alice["result"], 1);
    ASSERT_EQ(bob["result"], 1);
    std::string uid = alice["uid"], secret = alice["secret"];
    EXPECT_NE(uid, bob["uid"].get<std::string>());
    EXPECT_EQ(bob["userName"], "Bob");

    json token = Channel("login", {{"uid", uid}, {"secret", secret}});
    ASSERT_EQ(token["result"], 1);
    // Checked with the channel key from the settings, the same key the game server uses, so the
    // two halves fit together.
    EXPECT_TRUE(devserver::ChannelService::ReadToken(settings.ChannelKey(), uid, token["token"]))
        << "the token the game server checks";
    struct Case {
        std::string uid, secret;
    };
    // The secret of another account, an empty one, one with an extra character, an unknown user
    // and an empty user must all be refused.
    for (const Case &c :
         {Case{uid, bob["secret"]}, Case{uid, ""}, Case{uid, secret + "0"}, Case{"nobody", secret}, Case{"", secret}}) {
        SCOPED_TRACE(c.uid + " / " + c.secret);
        json refused = Channel("login", {{"uid", c.uid}, {"secret", c.secret}});
        EXPECT_EQ(refused["result"], -1);
        EXPECT_FALSE(refused.contains("token"));
    }
    // A taken user id cannot be registered again, so nobody gets a second secret for it.
    EXPECT_EQ(Channel("register", {{"uid", uid}})["result"], -1);
    // A free user id may be asked for by name and is then given as requested.
    EXPECT_EQ(Channel("register", {{"uid", "claimed"}})["uid"], "claimed");
    // Only a digest of the secret is stored.
    server->WithStore([&](devserver::Store &store) {
        auto account = store.FindChannelAccount(uid);
        ASSERT_TRUE(account);
        // Comparing with the digest of the issued secret also shows that it was stored for the
        // right account.
        EXPECT_EQ(account->secretSha256, host::Sha256::Hex(secret));
    });
}

// A payment: the channel's server signs its notice to the game server, which records the order only from it;
// the confirmation marks the order delivered and keeps confirming it when asked again.
TEST_F(ChannelServiceTest, APaymentReachesTheGameServerOnlyFromTheSignedInPayer) {
    json alice = Channel("register", {});
    std::string uid = alice["uid"], secret = alice["secret"], gid = "994@" + uid;
    // The game account is created directly in the store, because no game login takes place in this
    // test.
    server->WithStore([&](devserver::Store &store) { store.CreateAccount(gid, 1700000000); });
    std::string cp = gid + "-1700000000";
    std::string extra = json{{"goodsID", "gems"}, {"nurogameOrderID", cp}}.dump();
    host::FormFields pay{{"uid", uid},         {"secret", secret}, {"channel", "994"}, {"cp_id", cp},
                         {"goods_id", "gems"}, {"amount", "6"},    {"extra", extra}};
    host::FormFields forged = pay;
    // The fields are a list, so position 1 is the secret only as long as the order above stays the
    // same; position 3 further down is the cp_id.
    forged[1].second = "not the secret";
    EXPECT_EQ(Channel("pay", forged)["result"], -1);
    // The refused payment must also leave no order behind, not merely return an error.
    EXPECT_FALSE(server->WithStore([&](devserver::Store &s) { return s.PaidOrderByCpId(cp).has_value(); }));

    json paid = Channel("pay", pay);
    ASSERT_EQ(paid["result"], 1) << paid.dump();
    // Read from the game server's store, so it proves that the channel's notice arrived and was
    // accepted.
    auto order = server->WithStore([&](devserver::Store &s) { return s.PaidOrderByCpId(cp); });
    ASSERT_TRUE(order);
    EXPECT_EQ(order->gid, gid);
    EXPECT_EQ(order->orderId, paid["order_id"]);
    // Zero means not yet delivered: the order is paid, but no game client has confirmed it.
    EXPECT_EQ(order->deliveredAt, 0);
    // An order for another account, paid by this one, is refused by the game server: the ids do not agree.
    host::FormFields other = pay;
    // The gid inside the order id now names someone else, while the uid and secret are still the
    // payer's own.
    other[3].second = "994@someone-1700000000";
    EXPECT_EQ(Channel("pay", other)["result"], -1);
}

} // namespace
