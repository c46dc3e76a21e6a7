#include "tools/devserver/lib/GameServer.h"

#include "host/log/Log.h"
#include "tools/devserver/lib/ChannelService.h"
#include "tools/devserver/lib/HttpServer.h"
#include "tools/devserver/lib/ProfileRules.h"
#include "tools/devserver/lib/ServerCrypto.h"
#include "tools/devserver/lib/ServerSeal.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace devserver {
namespace {

using json = nlohmann::json;

// A parameter that is absent reads the same as one that is empty, so handlers need only one check
// for both.
std::string Param(const httplib::Request &req, const char *name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

// Empty text passes, so callers rule it out themselves: ChannelOf by the position of the "@",
// ParseInt64 by length, SafeRelativePath by segment.
bool AllOf(const std::string &text, bool (*ok)(char)) {
    for (char c : text) {
        if (!ok(c)) {
            return false;
        }
    }
    return true;
}
bool Digit(char c) {
    return c >= '0' && c <= '9';
}
bool KeyChar(char c) {
    return Digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
// "@" is left out, so an id with a second "@" fails in ChannelOf, which splits at the first one.
bool UidChar(char c) {
    return KeyChar(c) || c == '-' || c == '.';
}
// Neither slash nor backslash nor colon is allowed, so a segment cannot hold a separator or a
// drive name.
bool FileChar(char c) {
    return KeyChar(c) || c == '-' || c == '.';
}

// "{channel}@{uid}"; the channel part when the id is well formed, else nothing.
std::optional<std::string> ChannelOf(const std::string &gid, bool allowShared) {
    size_t at = gid.find('@');
    // "8@ab-1" gives channel "8" and user "ab-1"; "@ab", "8@" and an id over 128 bytes give
    // nothing. User "0" is the channel's shared record and passes only with allowShared, so nobody
    // can log in as it.
    if (at == std::string::npos || at == 0 || at + 1 >= gid.size() || gid.size() > 128) {
        return std::nullopt;
    }
    std::string channel = gid.substr(0, at), uid = gid.substr(at + 1);
    if (!AllOf(channel, Digit) || !AllOf(uid, UidChar) || (uid == "0" && !allowShared)) {
        return std::nullopt;
    }
    return channel;
}

// Meant for an id that ChannelOf has accepted. Without an "@" the npos + 1 wraps to 0 and the
// whole text comes back.
std::string UidOf(const std::string &gid) {
    return gid.substr(gid.find('@') + 1);
}

// The head of a text, at most size bytes, cut where a character starts.
std::string CutText(const std::string &text, size_t size) {
    if (text.size() <= size) {
        return text;
    }
    // text[size] is the first byte left out. While it is a UTF-8 continuation byte (top bits 10)
    // the cut would split a character, so it moves back. For the bytes 61 C3 A9 and size 2, A9
    // moves the cut to 1, C3 stops it, and only 61 is kept.
    while (size > 0 && (static_cast<unsigned char>(text[size]) >> 6) == 2) {
        --size;
    }
    return text.substr(0, size);
}

// out is written only on success, so a caller's starting value survives a refusal; RankHighest
// relies on this to keep 0.
bool ParseInt64(const std::string &text, int64_t &out) {
    if (text.empty() || text.size() > 19) {
        return false;
    }
    size_t i = text[0] == '-' ? 1 : 0;
    // A lone "-" is refused here, and so are "+5" and " 5", which std::stoll by itself would
    // accept.
    if (i == text.size() || !AllOf(text.substr(i), Digit)) {
        return false;
    }
    out = std::stoll(text);
    return true;
}

// A relative path of plain segments, so a request can never leave the content folder.
bool SafeRelativePath(const std::string &path) {
    if (path.empty() || path.size() > 512 || path[0] == '/') {
        return false;
    }
    std::stringstream parts(path);
    std::string segment;
    while (std::getline(parts, segment, '/')) {
        // An empty segment comes from a doubled slash, as in "a//b".
        if (segment.empty() || segment == "." || segment == ".." || !AllOf(segment, FileChar)) {
            return false;
        }
    }
    // std::getline yields no empty last segment, so "a/" passes the loop as just "a" and has to be
    // refused here.
    return path.back() != '/';
}

// Nothing means the file could not be opened; an empty file gives an empty string, which still
// counts as found.
std::optional<std::string> ReadFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stored values come from clients and may hold bytes that are not UTF-8. The default dump would
// throw on them; with replace they go out as the replacement character.
std::string Dump(const json &value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// What a refusal by the HTTP layer says, by its status.
std::string RefusalDetail(int status) {
    // 408 and 431 are set by the error handler in Start for requests cut by the connection limits.
    // PostForm sets 413 and 400, and 400 takes the default text with its number.
    switch (status) {
    case 404:
        return "no such path";
    case 413:
        return "the request is too large";
    case 414:
        return "the request line is too long";
    case 408:
        return "the request came too slowly";
    case 431:
        return "the request headers are too many or too large";
    default:
        return "the request was refused (" + std::to_string(status) + ")";
    }
}

// Built anew for each call, since Config and Login lay the channel's stored members over it. An
// invite code is not asked for until a channel's stored config raises needinvitecode above 0.
json DefaultConfig() {
    return {{"uin", ""},           {"ioskey", ""},        {"androidkey", ""}, {"showaddgroup", false},
            {"needinvitecode", 0}, {"timezoneoffset", 8}, {"recordrate", 60}, {"minversion", "1.0.0"},
            {"unknown_resend", 2}};
}

json ParsedOr(const std::optional<std::string> &text, json fallback) {
    if (!text) {
        return fallback;
    }
    // Exceptions are switched off, so malformed text gives a discarded value and then the
    // fallback. Valid JSON of another type is returned as it is: "5" gives the number 5, not the
    // fallback object.
    json value = json::parse(*text, nullptr, false);
    return value.is_discarded() ? fallback : value;
}

// The server's folder holds its database: owner-only, also when an older version made it readable to all.
std::string PrivateDatabase(const std::string &dataDir) {
    std::filesystem::path folder = std::filesystem::path(dataDir) / "devserver";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // replace sets the mode to exactly the owner's bits instead of adding them, so access left
    // over for group and others goes away each time the server is constructed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    // The error is logged and the path is returned all the same; whether the database opened is
    // asked later through store.IsOpen().
    if (ec) {
        host::Log::Error("devserver: cannot make " + folder.string() + " private: " + ec.message());
    }
    return (folder / "server.db").string();
}

} // namespace

// The settings parameter is moved into the member of the same name, which is why the rest of the
// constructor reads this->settings: the parameter no longer holds the values.
GameServer::GameServer(const std::string &dataDir, host::Settings settings)
    : dataDir(dataDir), contentDir((std::filesystem::path(dataDir) / "devserver" / "content").string()),
      settings(std::move(settings)), secret(ServerSeal::Secret(this->settings.SecretTable())),
      store(PrivateDatabase(dataDir)) {
    // Must come before SetWallClock, which copies the offset into the clock. A shift stored later
    // therefore counts only for a server constructed after it.
    clockOffset = store.IsOpen() ? ClockOffset(store) : 0;
    SetWallClock([] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    });
    channel = std::make_unique<ChannelService>(*this, this->settings.ChannelKey());
    // Errors are ignored here: without these folders the file routes find nothing and answer 404.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(contentDir) / "patch", ec);
    std::filesystem::create_directories(std::filesystem::path(contentDir) / "images", ec);
}

// The listening thread has to be joined first, because destroying a joinable std::thread
// terminates the program.
GameServer::~GameServer() {
    Stop();
}

// Takes the mutex because request handlers read the clock under it on the server's threads. The
// given function is used as it stands, with no stored offset added; SetWallClock is the one that
// adds it.
void GameServer::SetClock(std::function<int64_t()> value) {
    std::lock_guard lock(mutex);
    clock = std::move(value);
}

void GameServer::SetWallClock(std::function<int64_t()> wallSeconds) {
    // Both values are in seconds: with an offset of 86400, a wall time of 1000 reads as 87400, one
    // day later.
    SetClock([wall = std::move(wallSeconds), offset = clockOffset] { return wall() + offset; });
}

int64_t GameServer::ClockOffset(Store &store) {
    std::optional<std::string> text = store.GetMeta("clock_offset");
    if (!text)
        return 0;
    try {
        size_t used = 0;
        // std::stoll throws on text that is no number or out of range, and the catch lets both
        // fall through to the log line. It also stops quietly at the first odd character: "12x"
        // gives 12 with used at 2 of 3, so the size comparison turns it down.
        int64_t value = std::stoll(*text, &used);
        if (used == text->size())
            return value;
    } catch (...) {
    }
    host::Log::Error("devserver: the clock offset \"" + *text + "\" is no number; the clock runs unshifted");
    return 0;
}

// Takes no lock of its own; the handlers in this class call it while they already hold the mutex.
int64_t GameServer::Now() const {
    return clock();
}

std::string GameServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// Returns the port in use, or -1 when the store is not open or the port cannot be bound. A wanted
// port of 0 lets the system choose one.
int GameServer::Start(int wanted) {
    if (!store.IsOpen()) {
        return -1;
    }
    http = std::make_unique<HttpServer>();
    http->SetLimits(connectionLimits);
    // Replies go out as headers then body; without this each waits out the peer's delayed ACK.
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(MaxBodyBytes);
    // What the HTTP layer refuses on its own (too large, unknown path) would go out empty, which the game
    // reads as unreadable; it gets the same scrambled refusal as every other.
    http->set_error_handler(
        httplib::Server::HandlerWithResponse([this](const httplib::Request &, httplib::Response &res) {
            // The library calls this for replies with an error status, including those the routes
            // set themselves. One that already has a body, such as the 404 for a missing patch
            // file, is left alone; the bare 500 from user_log gets its text here.
            if (!res.body.empty()) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            // A request cut short by the connection's limits reads as a bad request to the library.
            if (HttpServer::RequestCut() != HttpServer::Cut::None) {
                res.status = HttpServer::RequestCut() == HttpServer::Cut::TooSlow ? 408 : 431;
                res.set_header("Connection", "close");
            }
            Fail(res, -1, RefusalDetail(res.status));
            return httplib::Server::HandlerResponse::Handled;
        }));
    Route();
    // bind_to_any_port returns the port while bind_to_port returns only success, so the second is
    // turned into the wanted port or -1 to give both one meaning.
    port = wanted == 0 ? http->bind_to_any_port("127.0.0.1") : (http->bind_to_port("127.0.0.1", wanted) ? wanted : -1);
    if (port <= 0) {
        host::Log::Error("devserver: cannot listen on 127.0.0.1:" + std::to_string(wanted));
        // No thread has been started yet, so dropping the server here leaves Stop with nothing to
        // do.
        http.reset();
        port = -1;
        return -1;
    }
    // listen_after_bind blocks until the server is stopped, so it needs a thread of its own. The
    // port is already bound by now, so a bind failure was reported to the caller and not lost in
    // the thread.
    thread = std::thread([this] { http->listen_after_bind(); });
    // A stop() that came before the loop runs would be lost, so Start returns only once it runs.
    while (!http->is_running()) {
        std::this_thread::yield();
    }
    host::Log::Info("devserver: listening on " + BaseUrl());
    return port;
}

// The order matters: StopNow makes the listening call return, the join waits for that, and only
// then may http go, since the thread is still using it. A second call finds no server and no
// joinable thread and does nothing, so the destructor may follow an explicit Stop.
void GameServer::Stop() {
    if (http) {
        http->StopNow();
    }
    if (thread.joinable()) {
        thread.join();
    }
    http.reset();
}

std::string GameServer::LoginToken(const std::string &uid) {
    return channel->IssueToken(uid);
}

bool GameServer::IsKeyName(const std::string &key) {
    return ProfileRules::IsKeyName(key);
}

// Applies the size limit and the ProfileRules check that UserSet also uses. UserSet's further
// rule, that registtime is set only once, is not part of it.
bool GameServer::IsWritable(const std::string &key, const std::string &value) {
    return value.size() <= MaxValueBytes && !ProfileRules::Refusal(key, value);
}

// The scramble depends on the secret alone and not on an account, so a refusal can be sent before
// any account is known.
void GameServer::Answer(httplib::Response &res, const json &reply) const {
    res.set_content(ServerSeal::Scramble(Dump(reply), secret), "text/plain");
}

// The HTTP status is not touched: a refusal from an ordinary handler still goes out as 200, and
// the game tells it from success by the result member.
void GameServer::Fail(httplib::Response &res, int result, const std::string &detail) const {
    Answer(res, {{"result", result}, {"detail", detail}});
}

// Three answers become a code: no such session gives -1, a ticket that is no longer the current
// one gives -8, and the current one gives 0. Callers treat anything but 0 as the refusal to send.
int GameServer::CheckTicket(const std::string &gid, const std::string &ticket) {
    auto current = store.IsSessionTicket(gid, ticket);
    if (!current) {
        return -1;
    }
    return *current ? 0 : -8;
}

void GameServer::PostForm(const std::string &route, Handler handler) {
    // The library keeps a form body to 8 KB when it reads it itself; read here, it may be as large as the
    // payload limit.
    http->Post(route, [this, handler](const httplib::Request &req, httplib::Response &res,
                                      const httplib::ContentReader &reader) {
        std::string body;
        bool tooLarge = false;
        bool whole = reader([&](const char *data, size_t size) {
            // Checked before the append, so body never grows past MaxBodyBytes; a body of exactly
            // that size is accepted. Returning false ends the read and makes whole false.
            if (body.size() + size > MaxBodyBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, size);
            return true;
        });
        if (!whole) {
            // The rest of the body may still be on its way, so the connection cannot carry another request.
            res.set_header("Connection", "close");
            HttpServer::CloseAfterReply();
            // The library may also have stopped the read for size and set 413 itself. Any other
            // broken read is answered as 400.
            res.status = tooLarge || res.status == 413 ? 413 : 400;
            Fail(res, -1, RefusalDetail(res.status));
            return;
        }
        // The request is const, so the form fields are added to a copy. Param then finds them next
        // to those of the URL; a body of another content type is not parsed and adds none.
        httplib::Request form = req;
        if (req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
            httplib::detail::parse_query_text(body, form.params);
        }
        handler(form, res);
    });
}

void GameServer::Api(const char *path, bool post, Handler handler) {
    auto wrapped = [this, handler, name = std::string(path)](const httplib::Request &req, httplib::Response &res) {
        // Held for the whole handler, so a check and the write that follows it, such as asking
        // whether a login token is used and then marking it, cannot interleave with another
        // request.
        std::lock_guard lock(mutex);
        try {
            // Read from the store on every request, so the switch works without a restart. It
            // covers only routes made by Api: patch files, images, the version record, payment
            // notices and client logs are still served.
            if (store.GetMeta("maintenance").value_or("0") == "1") {
                Fail(res, -6, "the server is closed for maintenance");
                return;
            }
            // An exception thrown by a handler ends in the catch below, so the client still gets a
            // scrambled refusal it can read.
            handler(req, res);
        } catch (const std::exception &e) {
            host::Log::Error("devserver: " + name + " failed: " + e.what());
            Fail(res, -1, "server error");
        }
    };
    std::string route = std::string("/") + path;
    if (post) {
        PostForm(route, wrapped);
    } else {
        http->Get(route, wrapped);
    }
}

void GameServer::Route() {
    // Turns a member function into a handler bound to this object, so the table below can list
    // plain methods. The second argument of Api is true for POST and false for GET.
    auto bind = [this](void (GameServer::*method)(const httplib::Request &, httplib::Response &)) {
        return [this, method](const httplib::Request &req, httplib::Response &res) { (this->*method)(req, res); };
    };
    Api("time", false, bind(&GameServer::Time));
    Api("user_login", true, bind(&GameServer::Login));
    Api("user_get", false, bind(&GameServer::UserGet));
    Api("user_get_all", false, bind(&GameServer::UserGetAll));
    Api("user_set_v2", true, bind(&GameServer::UserSet));
    Api("verify_tx_by_cpid", false, bind(&GameServer::VerifyByCpId));
    Api("verify_tx", false, bind(&GameServer::Verify));
    Api("rank_get_temp", false, bind(&GameServer::RankTemp));
    Api("rank_get_highest", false, bind(&GameServer::RankHighest));
    Api("rank_get_realtime", false, bind(&GameServer::RankRealtime));
    Api("rank_get_top_n", false, bind(&GameServer::RankLastWeek));
    Api("redeem_gift", true, bind(&GameServer::RedeemGift));
    Api("ann", false, bind(&GameServer::Notice));
    Api("config", false, bind(&GameServer::Config));

    channel->Route(*http);
    // The stand-in channel's payment notice: server to server, signed with the channel key, plain JSON.
    PostForm("/channel_pay", [this](const httplib::Request &req, httplib::Response &res) {
        std::lock_guard lock(mutex);
        try {
            ChannelPay(req, res);
        } catch (const std::exception &e) {
            host::Log::Error(std::string("devserver: channel_pay failed: ") + e.what());
            res.set_content(R"({"result":-1,"detail":"server error"})", "application/json");
        }
    });
    // The client event log: the answer is not read.
    PostForm("/user_log", [this](const httplib::Request &req, httplib::Response &res) {
        std::lock_guard lock(mutex);
        try {
            std::string data = Param(req, "data");
            // The owner is looked up in the full text, before it is cut, so the size limit cannot
            // hide the account name.
            auto owner = LogOwner(data);
            if (!owner) {
                res.status = 403;
                res.set_content("refused: the records name no account", "text/plain");
                return;
            }
            store.AppendClientLog(Now(), *owner, CutText(data, MaxLogRecordBytes), logBounds);
            res.set_content("ok", "text/plain");
        } catch (const std::exception &e) {
            host::Log::Error(std::string("devserver: user_log failed: ") + e.what());
            res.status = 500;
        }
    });
    http->Get("/version_xiao.json", [this](const httplib::Request &req, httplib::Response &res) {
        std::lock_guard lock(mutex);
        // The URLs are built from the Host header, so they point to the address by which the
        // client reached the server.
        std::string base = "http://" + req.get_header_value("Host") + "/";
        json record = {
            {"URL", base}, {"ReviewURL", base}, {"ReviewChannelVersion", ""}, {"LogURL", base}, {"Logid", 1}};
        json overrides = ParsedOr(store.GetMeta("version"), json::object());
        // Only the members named in the stored record are replaced: {"Logid": 2} leaves the URLs
        // as generated. A stored value that is not an object is ignored, as update would throw on
        // it.
        if (overrides.is_object()) {
            record.update(overrides);
        }
        res.set_content(Dump(record), "application/json");
    });
    auto serveFile = [this](const char *folder) {
        return [this, folder](const httplib::Request &req, httplib::Response &res) {
            std::string path = req.matches[1];
            // The check has to come before the paths are joined, because an absolute right-hand
            // side would replace the content folder altogether. A refused path and a missing file
            // both end in the same 404.
            auto bytes =
                SafeRelativePath(path) ? ReadFile(std::filesystem::path(contentDir) / folder / path) : std::nullopt;
            if (!bytes) {
                res.status = 404;
                res.set_content("not found", "text/plain");
                return;
            }
            res.set_content(*bytes, "application/octet-stream");
        };
    };
    http->Get(R"(/patch/(.+))", serveFile("patch"));
    http->Get(R"(/images/(.+))", serveFile("images"));
}

void GameServer::Time(const httplib::Request &, httplib::Response &res) {
    Answer(res, {{"result", 1}, {"time", Now()}});
}

// The token and the sealed data are checked before anything is written, so a login refused for
// either creates no account and uses up no invite code.
void GameServer::Login(const httplib::Request &req, httplib::Response &res) {
    std::string gid = Param(req, "gid"), token = Param(req, "token"), data = Param(req, "data");
    auto channel = ChannelOf(gid, false);
    if (!channel) {
        return Fail(res, -1, "bad account id");
    }
    auto issued = ChannelService::ReadToken(settings.ChannelKey(), UidOf(gid), token);
    if (!issued) {
        return Fail(res, -1, "login token refused");
    }
    // A token is good for minutes and for one login, so a captured login cannot be replayed to sign the
    // player out. A clock set back a little still takes a token just issued.
    int64_t expires = issued->issued + ChannelService::TokenSeconds;
    // A token issued at second 1000 is refused from 1000 + TokenSeconds on. One that seems to come
    // from the future is accepted up to TokenSeconds ahead.
    if (Now() >= expires || issued->issued > Now() + ChannelService::TokenSeconds) {
        return Fail(res, -1, "login token expired");
    }
    if (store.IsLoginTokenUsed(issued->nonce)) {
        return Fail(res, -1, "login token already used");
    }
    auto sealed = ServerSeal::Unseal(data, gid, secret);
    // The sealed text must be this very token, a colon and at least one more character, which ties
    // the data to this login. With token "abc", "abc:x" passes, while "abc:" and "abd:x" do not.
    if (!sealed || !sealed->starts_with(token + ":") || sealed->size() == token.size() + 1) {
        return Fail(res, -1, "login data refused");
    }
    // Runs on an account's first login only, so later logins need no invite code. A refused code
    // returns before CreateAccount, and the account stays unknown.
    if (!store.AccountExists(gid)) {
        json config = DefaultConfig();
        config.update(ParsedOr(store.GetMeta("config:" + *channel), json::object()));
        if (config.value("needinvitecode", 0) > 0) {
            int used = store.UseInvite(Param(req, "invite_code"), gid);
            if (used == -9) {
                return Fail(res, -9, "invite code is invalid");
            }
            if (used == -10) {
                return Fail(res, -10, "invite code is already used");
            }
        }
        store.CreateAccount(gid, Now());
    }
    if (developers) {
        store.SetValue(gid, "gm", "1");
    }
    std::string ticket = store.OpenSession(gid, Now());
    // Marked as used only once the login has succeeded, so a player refused for a wrong invite
    // code can try again with the same token while it lasts.
    store.UseLoginToken(issued->nonce, expires, Now());
    Answer(res, {{"result", 1}, {"ticket", ticket}});
}

json GameServer::MailList(const std::string &owner) {
    json list = json::array();
    for (const MailRecord &m : store.Mails(owner)) {
        // The extra text is a run of "key:value," pairs, each closed by a comma, and empty
        // conditions are left out. Mail 7 with minversion 1.2.0 gives
        // "mailid:7,minversion:1.2.0,".
        std::string extra = "mailid:" + m.mailid + ",";
        if (!m.minversion.empty()) {
            extra += "minversion:" + m.minversion + ",";
        }
        if (!m.beforetime.empty()) {
            extra += "beforetime:" + m.beforetime + ",";
        }
        list.push_back({{"name", m.name}, {"desc", m.desc}, {"extra", extra}, {"dropid", m.dropid}});
    }
    return list;
}

std::string GameServer::ActivitiesText(const std::string &channel, const std::string &base) {
    std::string text;
    for (const ActivityRecord &a : store.Activities(channel)) {
        // The "||" goes between records and not after the last one, whereas each pair inside a
        // record ends in a comma. A channel without activities gives empty text.
        if (!text.empty()) {
            text += "||";
        }
        // Without an image server of its own, an activity points to this server's /images/ route.
        text += "activity_img_server:" + (a.imgServer.empty() ? base + "images/" : a.imgServer) + ",";
        text += "dropid:" + a.dropid + ",";
        text += "activity_startdate:" + a.startdate + ",";
        text += "activity_enddate:" + a.enddate + ",";
        text += "activity_img_path:" + a.imgPath + ",";
        text += "activity_richtxt_note:" + a.note + ",";
        text += std::string("show_before_first_charge:") + (a.beforeFirstCharge ? "1" : "0") + ",";
    }
    return text;
}

void GameServer::UserGet(const httplib::Request &req, httplib::Response &res) {
    std::string gid = Param(req, "gid"), name = Param(req, "name"), ticket = Param(req, "ticket");
    if (!IsKeyName(name)) {
        return Fail(res, -1, "bad key name");
    }
    // Compared before CheckTicket, since the shared ticket belongs to no session. It opens only
    // the activities and the mail of a channel's user "0", for example "8@0".
    if (ticket == SharedTicket) {
        auto channel = ChannelOf(gid, true);
        if (!channel || UidOf(gid) != "0" || (name != "activities" && name != "maillist")) {
            return Fail(res, -1, "the shared ticket reads only the shared records");
        }
        json value = name == "maillist"
                         ? MailList(gid)
                         : json(ActivitiesText(*channel, "http://" + req.get_header_value("Host") + "/"));
        return Answer(res, {{"result", 1}, {"key", name}, {"value", value}});
    }
    if (int refused = CheckTicket(gid, ticket)) {
        return Fail(res, refused, refused == -8 ? "the account is in use on another device" : "not logged in");
    }
    // The mail list is built from the mail records and sent as an array. Any other key is sent as
    // its stored text, and a key never stored reads as empty and not as an error.
    json value = name == "maillist" ? MailList(gid) : json(store.GetValue(gid, name).value_or(""));
    Answer(res, {{"result", 1}, {"key", name}, {"value", value}});
}

void GameServer::UserGetAll(const httplib::Request &req, httplib::Response &res) {
    std::string gid = Param(req, "gid");
    if (int refused = CheckTicket(gid, Param(req, "ticket"))) {
        return Fail(res, refused, refused == -8 ? "the account is in use on another device" : "not logged in");
    }
    json values = json::object();
    for (const auto &[key, value] : store.GetAllValues(gid)) {
        values[key] = value;
    }
    // Here the list goes out as JSON text, unlike the array UserGet sends. It is set after the
    // loop, so it replaces a stored value under the same key.
    values["maillist"] = Dump(MailList(gid));
    Answer(res, {{"result", 1}, {"values", values}});
}

void GameServer::UserSet(const httplib::Request &req, httplib::Response &res) {
    std::string gid = Param(req, "gid");
    if (int refused = CheckTicket(gid, Param(req, "ticket"))) {
        return Fail(res, refused, refused == -8 ? "the account is in use on another device" : "not logged in");
    }
    auto text = ServerSeal::Unseal(Param(req, "data"), gid, secret);
    if (!text) {
        return Fail(res, -1, "profile data refused");
    }
    // The text is "key:value:reason", cut at the first and last colon so that the value may itself
    // hold colons. "diamond:120:shop" has them at 7 and 11, giving "120" and "shop"; "k:a:b:r"
    // gives the value "a:b". A single colon makes both positions equal and is refused.
    size_t first = text->find(':'), last = text->rfind(':');
    if (first == std::string::npos || first == last) {
        return Fail(res, -1, "profile data malformed");
    }
    std::string key = text->substr(0, first), value = text->substr(first + 1, last - first - 1);
    std::string reason = text->substr(last + 1);
    auto refusal = value.size() > MaxValueBytes ? std::optional<std::string>("profile value too large")
                                                : ProfileRules::Refusal(key, value);
    if (refusal) {
        // The stored value stays as it was.
        host::Log::Error("devserver: " + gid + ": " + *refusal);
        return Fail(res, -1, *refusal);
    }
    // Written once and then fixed: even an empty stored value counts as set.
    if (key == "registtime" && store.GetValue(gid, key)) {
        return Fail(res, -1, "registration time is already set");
    }
    store.SetValue(gid, key, value);
    // Each accepted write of this key is also logged with the reason the client gave.
    if (key == "diamond") {
        store.LogDiamond(gid, value, reason, Now());
    }
    Answer(res, {{"result", 1}});
}

// The game's records are "{device}-{account}-{records}", the account being the logged-in one or "." and the
// one last logged in on the device. A user id may hold "-", so each cut that names a known account is tried.
std::optional<std::string> GameServer::LogOwner(const std::string &data) {
    size_t dash = data.find('-');
    if (dash == std::string::npos || dash == 0 || dash > 20 || !AllOf(data.substr(0, dash), Digit)) {
        return std::nullopt;
    }
    // Skips the "." that marks the last logged-in account. If the dash ends the text, compare
    // starts at the very end, which is allowed, and finds no match.
    size_t start = dash + 1 + (data.compare(dash + 1, 1, ".") == 0 ? 1 : 0);
    size_t at = data.find('@', start);
    int tries = 0;
    // In "123-8@a-b-x" the cuts after the "@" give "8@a" and then "8@a-b", and the first that
    // names a known account wins. Without an "@" the search starts at the end and the loop does
    // not run. The 128 matches the longest id ChannelOf takes, and the 8 tries bound the account
    // lookups.
    for (size_t end = data.find('-', at == std::string::npos ? data.size() : at);
         end != std::string::npos && end - start <= 128 && tries < 8; end = data.find('-', end + 1), ++tries) {
        std::string gid = data.substr(start, end - start);
        if (ChannelOf(gid, false) && store.AccountExists(gid)) {
            return gid;
        }
    }
    return std::nullopt;
}

std::optional<OrderRecord> GameServer::Deliver(std::optional<OrderRecord> order, const std::string &gid) {
    // An order paid for another account gets the same answer as one not paid, so the caller learns
    // nothing about it.
    if (!order || order->gid != gid) {
        return std::nullopt;
    }
    store.MarkOrderDelivered(order->cpId, Now());
    return order;
}

// A paid order is confirmed every time it is asked about, delivered or not: an answer lost on the way, or a
// game killed before it granted, must be able to ask again. The game grants an order only while it still
// waits for it in its own list, so asking twice never grants twice.
void GameServer::VerifyByCpId(const httplib::Request &req, httplib::Response &res) {
    auto order = Deliver(store.PaidOrderByCpId(Param(req, "cp_id")), Param(req, "gid"));
    if (!order) {
        return Fail(res, -2, "order not paid yet");
    }
    // An extra text that does not parse as JSON is sent as a plain JSON string instead.
    Answer(res, {{"result", 1}, {"extra", ParsedOr(order->extra, json(order->extra))}});
}

void GameServer::Verify(const httplib::Request &req, httplib::Response &res) {
    auto order = Deliver(store.PaidOrderByOrderId(Param(req, "order_id")), Param(req, "gid"));
    if (!order) {
        return Fail(res, -2, "order not paid yet");
    }
    Answer(res, {{"result", 1}, {"extra", ParsedOr(order->extra, json(order->extra))}});
}

void GameServer::RankTemp(const httplib::Request &req, httplib::Response &res) {
    std::string gid = Param(req, "gid");
    int64_t score = 0;
    if (!store.AccountExists(gid) || !ParseInt64(Param(req, "score"), score)) {
        return Fail(res, -1, "bad rank request");
    }
    int64_t total = store.CountScores(gid);
    int64_t below = store.CountScoresBelow(score, gid);
    int64_t rank = store.CountScoresAbove(score, gid) + 1;
    // With 8 scores, 6 below and 2 above, the rank is 3 and the percent 600 / 8 = 75; the division
    // drops fractions. With no scores to compare, the answer is 100, which also avoids dividing by
    // zero.
    int64_t percent = total == 0 ? 100 : below * 100 / total;
    Answer(res, {{"result", 1}, {"rank", rank}, {"percent", percent}});
}

void GameServer::RankHighest(const httplib::Request &req, httplib::Response &res) {
    std::string gid = Param(req, "gid");
    if (!store.AccountExists(gid)) {
        return Fail(res, -1, "unknown account");
    }
    int64_t best = 0;
    ParseInt64(store.GetValue(gid, "score").value_or("0"), best);
    // Rank 0 stands for no score yet; a real rank starts at 1. A stored score that is no number
    // leaves best at 0 and ends here too.
    Answer(res, {{"result", 1}, {"rank", best > 0 ? store.CountScoresAbove(best, gid) + 1 : 0}});
}

void GameServer::RankRealtime(const httplib::Request &, httplib::Response &res) {
    json list = json::array();
    for (const RankEntry &e : store.RealtimeTop(50)) {
        list.push_back({{"GID", e.gid}, {"Score", e.score}, {"Status", e.status}});
    }
    Answer(res, {{"result", 1}, {"realtime_top_n", list}});
}

void GameServer::RankLastWeek(const httplib::Request &, httplib::Response &res) {
    json list = json::array();
    for (const RankEntry &e : store.LastWeekTop(50)) {
        list.push_back({{"GID", e.gid}, {"Score", e.score}, {"Status", e.status}});
    }
    Answer(res, {{"result", 1}, {"top_n", list}});
}

// Only the player may use up a code on their account, and codes cannot be guessed: an account or an address
// that keeps naming codes that do not exist (or are not theirs to take) is refused for a while, whatever it
// names then.
void GameServer::RedeemGift(const httplib::Request &req, httplib::Response &res) {
    std::string gid = Param(req, "gid"), code = Param(req, "gift_code");
    // Comes before the guess counters, so only a holder of the account's current ticket can add
    // wrong guesses to it.
    if (int refused = CheckTicket(gid, Param(req, "ticket"))) {
        return Fail(res, refused, refused == -8 ? "the account is in use on another device" : "not logged in");
    }
    auto channel = ChannelOf(gid, false);
    if (!channel || !store.AccountExists(gid)) {
        return Fail(res, -1, "unknown account");
    }
    int64_t now = Now();
    if (giftGuessesByAccount.Refused(gid, now) || giftGuessesByAddress.Refused(req.remote_addr, now)) {
        host::Log::Info("devserver: " + gid + " from " + req.remote_addr + " tried too many wrong gift codes");
        return Fail(res, -1, "too many wrong gift codes; try again later");
    }
    // Counts against the account and the address together. Only unknown and not eligible codes
    // count; naming a code already received does not.
    auto wrong = [&] {
        giftGuessesByAccount.Wrong(gid, now);
        giftGuessesByAddress.Wrong(req.remote_addr, now);
    };
    int diamond = 0;
    switch (store.Redeem(code, gid, *channel, now, diamond)) {
    case GiftOutcome::Unknown:
        wrong();
        return Fail(res, -4, "the gift code is wrong");
    case GiftOutcome::NotEligible:
        wrong();
        return Fail(res, -5, "not eligible for this gift code");
    case GiftOutcome::AlreadyReceived:
        return Fail(res, -3, "the gift code was already received");
    case GiftOutcome::Granted:
        break;
    }
    // A gift without diamonds is still a success and is answered with an empty object.
    json value = json::object();
    if (diamond > 0) {
        value["diamond"] = diamond;
    }
    Answer(res, {{"result", 1}, {"key", "diamond"}, {"value", value}});
}

// Asks for no ticket, and a channel without a notice gets an empty object.
void GameServer::Notice(const httplib::Request &req, httplib::Response &res) {
    json data = ParsedOr(store.GetMeta("notice:" + Param(req, "channel_id")), json::object());
    Answer(res, {{"result", 1}, {"data", data}});
}

void GameServer::Config(const httplib::Request &req, httplib::Response &res) {
    json data = DefaultConfig();
    json stored = ParsedOr(store.GetMeta("config:" + Param(req, "channel_id")), json::object());
    // Stored members replace the defaults one by one: {"recordrate": 30} changes that member and
    // keeps the others. Anything but an object is ignored.
    if (stored.is_object()) {
        data.update(stored);
    }
    Answer(res, {{"result", 1}, {"data", data}});
}

void GameServer::ChannelPay(const httplib::Request &req, httplib::Response &res) {
    std::string cpId = Param(req, "cp_id"), orderId = Param(req, "order_id"), gid = Param(req, "gid");
    std::string extra = Param(req, "extra"), sign = Param(req, "sign");
    std::string expected = ChannelService::SignNotice(settings.ChannelKey(), cpId, orderId, gid, extra);
    // Text that does not parse gives a discarded value, which is no object. The is_object test
    // below must stay ahead of parsed.value, which throws on anything else.
    json parsed = json::parse(extra, nullptr, false);
    // The order id names its account ("{gid}-{unix seconds}") and the extra record carries the same id.
    bool consistent = cpId.starts_with(gid + "-") && parsed.is_object() &&
                      parsed.value("nurogameOrderID", std::string()) == cpId && !orderId.empty();
    // While no channel key is set, every notice is refused, whatever its signature.
    if (settings.ChannelKey().empty() || !ServerCrypto::SameText(expected, sign) || !consistent ||
        !store.AccountExists(gid)) {
        res.set_content(R"({"result":-1,"detail":"payment notice refused"})", "application/json");
        return;
    }
    // From here on VerifyByCpId and Verify can find the order, but only for the account named in
    // it.
    store.RecordPaidOrder({cpId, gid, orderId, extra, Now()});
    res.set_content(R"({"result":1})", "application/json");
}

} // namespace devserver
