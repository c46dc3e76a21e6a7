/*
 * Builds the game's server calls, sends them and turns each response into a callback answer, an
 * error report or a later resend. The public calls go through Make, which puts a call's state into
 * one ConnectData shared by all its attempts; Request sends it and OnResponse sorts the outcome.
 * There are two separate repeat schemes: the count ladder for a reply of -2, and the unknown_retry
 * limit for transport failures. Calls made for a player need Gid to be set first.
 */
#include "online/server/ServerModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "host/scene/World.h"
#include "online/account/AccountModule.h"
#include "online/account/TolvekAccountModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/server/AABB.h"
#include "online/server/ServerReply.h"
#include "online/startup/VersionModule.h"

#include <exception>

namespace NuroGame {
namespace {

using json = nlohmann::json;

// For values placed in a query string, where a raw "&" would start a new parameter: "a&b" becomes
// "a%26b". Form fields are handed over unencoded.
std::string Q(const std::string &value) {
    return host::Http::UrlEncode(value);
}

// A module through the registry, or null without a world: an answer that lands after the world is gone
// must neither make a registry nor log about the missing one.
template <class M> M *Live() {
    return host::World::Current() ? M::Instance() : nullptr;
}

// A module only when the registry already holds it: asking must not create one.
template <class M> M *Existing() {
    RootModule *root = host::World::Current() ? RootModule::Instance() : nullptr;
    return root && root->HasModule<M>() ? root->GetModule<M>() : nullptr;
}

int ChannelNumber() {
    AccountModule *account = Live<AccountModule>();
    return account ? account->ChannelID() : 0;
}

const char *ReachabilityName(host::Reachability r) {
    switch (r) {
    case host::Reachability::ViaCarrier:
        return "ReachableViaCarrierDataNetwork";
    case host::Reachability::ViaLocalNetwork:
        return "ReachableViaLocalAreaNetwork";
    default:
        return "NotReachable";
    }
}

} // namespace

ServerModule *ServerModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ServerModule>() : nullptr;
}

// With the handler cleared, ErrorHandler returns at once, so a late report goes nowhere.
void ServerModule::OnDestroy() {
    // Pending ladder rungs and resends are routines of this component and end with it.
    errorHandler = nullptr;
}

// Existing is used so that asking for the address does not create the version module. LaunchURL
// serves until that module exists and has a non-empty URL. Callers append names such as "time"
// directly, so either address must end with "/".
std::string ServerModule::ServerURL() {
    if (VersionModule *version = Existing<VersionModule>(); version && !version->URL.empty())
        return version->URL;
    return LaunchURL;
}

// Used wherever a request address is logged or sent to analytics, because queries such as the one
// in GetValue carry the player's ticket.
std::string ServerModule::SafeUrl(const std::string &url) {
    return host::Http::RedactQuery(url, {"ticket", "token"});
}

// Tests Gid only, not Ticket. The callers return on false without sending anything or running
// their callback, so nobody should wait for an answer from a call made before login.
bool ServerModule::CheckLogin() const {
    if (Gid.empty()) {
        DebugTool::LogError("Have Not Login");
        return false;
    }
    return true;
}

// A count of 0 keeps the call off the -2 ladder. With progress false, a connection failure of the
// first attempt is not reported to the error handler. With answersGivingUp true, the callback
// hears of the final failure too, and the call is closed once answered.
void ServerModule::Make(NetType type, const std::string &url, std::optional<host::FormFields> fields, Callback callback,
                        int count, bool progress, bool answersGivingUp) {
    auto data = std::make_shared<ConnectData>();
    data->answersGivingUp = answersGivingUp;
    data->netType = type;
    data->url = url;
    data->fields = std::move(fields);
    data->callback = std::move(callback);
    // Recorded here because resends run with progress true, while GiveUp must still know how the
    // call began.
    data->startedWithoutProgress = !progress;
    Request(data, count, progress);
}

void ServerModule::Request(const std::shared_ptr<ConnectData> &data, int count, bool progress) {
    // A handler may keep its retry action after the caller has been answered. Refusing here stops
    // a closed call, such as a SetValue already reported as failed, from being sent again.
    if (data->finished) {
        DebugTool::LogError("Network: " + SafeUrl(data->url) + " was already given up on; not sent again");
        return;
    }
    host::HttpRequest request = host::HttpRequest::Get(data->url, RequestTimeoutSeconds);
    if (data->netType == NetType::Post) {
        request.method = host::HttpMethod::Post;
    }
    if (data->fields) {
        // Copied rather than moved, since a later attempt sends the same fields from the same
        // ConnectData.
        request.form = *data->fields;
    }
    ConfigModule *config = Live<ConfigModule>();
    // Until the configuration is loaded, the request keeps its default transfer options.
    if (config && config->Inited()) {
        request.expectContinue = config->unknown_continue();
        request.chunked = config->unknown_chucked();
    }
    // The response may arrive after this module is gone, so the lambda holds a Ref and not a bare
    // pointer. OnResponse can then still answer the callback; only reports and resends need the
    // module.
    host::Ref<ServerModule> self(this);
    host::Http::Send(std::move(request), [self, data, count, progress](const host::HttpResponse &response) {
        OnResponse(self, data, count, progress, response);
    });
}

// Sorts a response in order: no reply received, unreadable body, result above 0, result -2, then
// other refusals. A refusal still hands the reply to the callback, with false. self may be null
// and is checked before each use.
void ServerModule::OnResponse(host::Ref<ServerModule> selfRef, const std::shared_ptr<ConnectData> &data, int count,
                              bool progress, const host::HttpResponse &response) {
    ServerModule *self = selfRef.Get();
    if (!response.received) {
        OnTransportFailure(self, data, progress, response);
        return;
    }
    DecodedReply decoded = ServerReply::Decode(response.body, AABB::Secret());
    if (decoded.status == DecodedReply::Status::NotBase64) {
        // An HTML error page from a proxy lands here: reported as unreadable, so the game never waits for ever.
        DebugTool::LogError("Network Parse Error: " + decoded.error + " url:" + SafeUrl(data->url));
        Report(self, ErrorType::Parse, decoded.error, json(), data);
        GiveUp(data);
        return;
    }
    // Set just before the callback runs. An exception thrown by the callback also lands in the
    // catch below, and this flag keeps GiveUp from running the same callback a second time.
    bool called = false;
    try {
        if (decoded.status != DecodedReply::Status::Ok) {
            throw std::runtime_error(decoded.error);
        }
        const json &reply = decoded.json;
        int result = ServerReply::Result(reply);
        if (result > 0) {
            called = true;
            // Closed before the callback runs, so a retry started from inside it is already
            // refused. Calls without answersGivingUp stay open and can be sent again.
            data->finished = data->answersGivingUp;
            if (data->callback) {
                data->callback(true, reply);
            }
            return;
        }
        called = true;
        data->finished = data->answersGivingUp;
        if (data->callback) {
            data->callback(false, reply);
        }
        // The order is not settled yet, so the same request is repeated after a growing step
        // number. With count 1 the wait is PayConfirmTime[0] and the next attempt has count 2; the
        // ladder ends once count passes CountMax, and count 0 never enters it. The callback has
        // already had false for this step, so it can run once per attempt. No error is reported.
        if (result == -2) {
            if (self && count >= 1 && count <= self->CountMax) {
                float wait = static_cast<float>(self->PayConfirmTime[count - 1]);
                self->StartRoutine(self->WaitThenRequest(data, wait, count + 1, false));
            }
            return;
        }
        std::string detail = ServerReply::Detail(reply);
        // A result of -6 is kept out of the log but still reaches the error handler.
        if (result != -6) {
            DebugTool::LogError("Network ServerLogic Error: " + std::to_string(result) + ":" + detail +
                                " url:" + SafeUrl(data->url));
        }
        Report(self, ErrorType::ServerLogic, detail, reply, data);
    } catch (const std::exception &e) {
        DebugTool::LogError("Network Parse Error: " + ServerReply::Redact(decoded.text) + ":" + e.what() +
                            " url:" + SafeUrl(data->url) + " line " + DebugTool::StackTrace());
        Report(self, ErrorType::Parse, e.what(), json(), data);
        // A reply that failed before any callback ran still has to be closed, under GiveUp's
        // rules.
        if (!called) {
            GiveUp(data);
        }
    }
}

// Reports the failure if progress is on, records an analytics event, then either schedules a
// resend or gives up. The event is sent for each failed attempt, not only the last.
void ServerModule::OnTransportFailure(ServerModule *self, const std::shared_ptr<ConnectData> &data, bool progress,
                                      const host::HttpResponse &response) {
    std::string message = response.timedOut ? "request timed out" : response.errorMessage;
    if (progress) {
        Report(self, ErrorType::Connect, std::to_string(response.errorCode) + message, json(), data);
    }
    // Without a configuration module, or before it is loaded, no automatic resend takes place and
    // the call goes straight to GiveUp.
    ConfigModule *config = Live<ConfigModule>();
    bool inited = config && config->Inited();
    int resend = config ? config->unknown_resend() : 0;
    if (AnalyticsModule *analytics = Live<AnalyticsModule>()) {
        analytics->OnEvent(AnalyticsModule::HTTPError,
                           nlohmann::json{{"url", SafeUrl(data->url)},
                                          {"error", message},
                                          {"stacktrace", ""},
                                          {"HResult", std::to_string(response.errorCode)},
                                          {"Source", "libcurl"},
                                          {"HelpLink", ""},
                                          {"reachability", ReachabilityName(host::Http::GetReachability())},
                                          {"Inited", inited ? "True" : "False"},
                                          {"resend", std::to_string(resend)},
                                          {"retry", std::to_string(data->unknown_retry)},
                                          {"version", ConfigModule::AppVersion()},
                                          {"channel", std::to_string(ChannelNumber())},
                                          {"platform", "Linux"}});
    }
    // unknown_retry counts the resends already made. With resend 2, failures at 0 and 1 each lead
    // to another attempt and the failure at 2 gives up, so three sends in all.
    if (self && inited && resend > 0 && data->unknown_retry < resend) {
        // Passing count 0 takes the call off the ladder: a -2 after this resend is not repeated.
        // Progress is on from here, so a call that began quietly reports its later connection
        // failures.
        self->StartRoutine(self->WaitThenRequest(data, 2.0f, 0, true));
        return;
    }
    GiveUp(data);
}

void ServerModule::GiveUp(const std::shared_ptr<ConnectData> &data) {
    // Calls begun with progress on and without answersGivingUp get no callback here; their failure
    // is visible only through the error handler, which may retry them.
    if (!data->startedWithoutProgress && !data->answersGivingUp) {
        return;
    }
    data->finished = data->answersGivingUp;
    // The reply is a null json value, so a callback must look at the flag before reading fields
    // from it.
    if (data->callback) {
        data->callback(false, json());
    }
}

// The shared pointer is taken by value so that the call's state outlives the wait. The routine
// belongs to this component.
host::Routine ServerModule::WaitThenRequest(std::shared_ptr<ConnectData> data, float seconds, int count,
                                            bool countRetry) {
    co_await host::WaitRealSeconds{seconds};
    // Only resends after a transport failure count; steps of the -2 ladder leave the limit
    // untouched. The increase comes before Request so that the next failure sees it.
    if (countRetry) {
        data->unknown_retry += 1;
    }
    Request(data, count, true);
}

void ServerModule::Report(ServerModule *self, ErrorType type, const std::string &message, const json &reply,
                          const std::shared_ptr<ConnectData> &data) {
    if (self) {
        self->ErrorHandler(type, message, reply, data);
    }
}

// Hands the failure to the installed handler with an action that sends the call again. Without a
// handler the report is dropped.
void ServerModule::ErrorHandler(ErrorType type, const std::string &message, const json &reply,
                                const std::shared_ptr<ConnectData> &data) {
    if (!errorHandler) {
        return;
    }
    host::Ref<ServerModule> self(this);
    // May be run long after the handler returns, hence the Ref and the shared data. It restarts
    // with count 0 and progress on, but unknown_retry keeps its value, so a manual retry does not
    // renew the automatic resends.
    RetryAction retry = [self, data] {
        if (ServerModule *module = self.Get()) {
            module->Request(data, 0, true);
        }
    };
    // A handler may replace itself while it runs, so it is called from a copy.
    ErrorHandlerFn handler = errorHandler;
    handler(type, message, reply, retry);
}

void ServerModule::GetServerTime(Callback callback) {
    Make(NetType::Get, ServerURL() + "time", std::nullopt, std::move(callback), 0, true);
}

// Works from the gid passed in, since Gid need not be set before login. The token goes out twice,
// as a plain field and inside the sealed data, where the protocol version follows it after a
// colon.
void ServerModule::Login(const std::string &gid, const std::string &token, Callback callback) {
    // An account module not yet created means an empty invite code; logging in does not create it.
    TolvekAccountModule *account = Existing<TolvekAccountModule>();
    std::string invite = account ? account->InviteCode : "";
    std::string sealed = AABB::EncodeInterweaved(token + ":" + ProtocolVersion, gid, AABB::Secret());
    host::FormFields fields{{"gid", gid}, {"invite_code", invite}, {"token", token}, {"data", sealed}};
    Make(NetType::Post, ServerURL() + "user_login", std::move(fields), std::move(callback), 0, true);
}

void ServerModule::GetValue(const std::string &key, Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    Make(NetType::Get, ServerURL() + "user_get?gid=" + Q(Gid) + "&name=" + Q(key) + "&ticket=" + Q(Ticket),
         std::nullopt, std::move(callback), 0, true);
}

// Reads a record shared by the whole channel, so no login is needed: channel 994 asks for gid
// "994@0". SharedTicket is appended without encoding and must already be fit for a URL.
void ServerModule::GetActivity(Callback callback) {
    std::string shared = std::to_string(ChannelNumber()) + "@0";
    Make(NetType::Get, ServerURL() + "user_get?gid=" + Q(shared) + "&name=activities&ticket=" + SharedTicket,
         std::nullopt, std::move(callback), 0, true);
}

// Reads from the same shared gid as GetActivity, under the name "maillist".
void ServerModule::GetPublicPost(Callback callback) {
    std::string shared = std::to_string(ChannelNumber()) + "@0";
    Make(NetType::Get, ServerURL() + "user_get?gid=" + Q(shared) + "&name=maillist&ticket=" + SharedTicket,
         std::nullopt, std::move(callback), 0, true);
}

void ServerModule::GetAllValues(Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    Make(NetType::Get, ServerURL() + "user_get_all?gid=" + Q(Gid) + "&ticket=" + Q(Ticket), std::nullopt,
         std::move(callback), 0, true);
}

void ServerModule::SetValue(const std::string &key, const std::string &value, const std::string &reason,
                            Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    // Key, value and reason are sealed as one text, for instance "gold:50:shop", with Gid as part
    // of the key material. Gid must therefore be the same one sent in the form.
    std::string sealed = AABB::EncodeInterweaved(key + ":" + value + ":" + reason, Gid, AABB::Secret());
    host::FormFields fields{{"gid", Gid}, {"data", sealed}, {"ticket", Ticket}};
    // The last argument turns answersGivingUp on: once logged in, the caller hears of a lost write
    // too, and after any answer this write is not sent again.
    Make(NetType::Post, ServerURL() + "user_set_v2", std::move(fields), std::move(callback), 0, true, true);
}

void ServerModule::ConfirmPayByCpId(const std::string &orderId, bool retry, Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    Make(NetType::Get, ServerURL() + "verify_tx_by_cpid?gid=" + Q(Gid) + "&cp_id=" + Q(orderId), std::nullopt,
         std::move(callback), retry ? ConfirmPayStartCount : 0, true);
}

// Starts on the ladder in every case, so the callback must cope with repeated false answers before
// a true one.
void ServerModule::ConfirmPay(const std::string &orderId, Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    Make(NetType::Get, ServerURL() + "verify_tx?gid=" + Q(Gid) + "&order_id=" + Q(orderId), std::nullopt,
         std::move(callback), ConfirmPayStartCount, true);
}

void ServerModule::GetScoreRank(int64_t score, Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    Make(NetType::Get, ServerURL() + "rank_get_temp?gid=" + Q(Gid) + "&score=" + std::to_string(score), std::nullopt,
         std::move(callback), 0, true);
}

void ServerModule::GetScoreHighestRank(Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    Make(NetType::Get, ServerURL() + "rank_get_highest?gid=" + Q(Gid), std::nullopt, std::move(callback), 0, true);
}

// Login is required even though the request carries neither Gid nor Ticket.
void ServerModule::GetTopRealtime(Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    Make(NetType::Get, ServerURL() + "rank_get_realtime", std::nullopt, std::move(callback), 0, true);
}

void ServerModule::GetTopLastweek(Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    Make(NetType::Get, ServerURL() + "rank_get_top_n", std::nullopt, std::move(callback), 0, true);
}

void ServerModule::RedeemGift(const std::string &giftCode, Callback callback) {
    if (!CheckLogin()) {
        return;
    }
    // The ticket proves the code is used up by the player and not by whoever names their account.
    host::FormFields fields{{"gid", Gid}, {"gift_code", giftCode}, {"ticket", Ticket}};
    Make(NetType::Post, ServerURL() + "redeem_gift", std::move(fields), std::move(callback), 0, true);
}

void ServerModule::GetNotice(int channel, Callback callback) {
    GetRemoteContent(channel, "ann", std::move(callback));
}

void ServerModule::GetConfige(int channel, Callback callback) {
    GetRemoteContent(channel, "config", std::move(callback));
}

// Progress is off, so a first connection failure is not reported, and when the call gives up the
// callback gets false and can carry on. For channel 994 and path "config" the request ends in
// "config?channel_id=994".
void ServerModule::GetRemoteContent(int channel, const std::string &path, Callback callback) {
    Make(NetType::Get, ServerURL() + path + "?channel_id=" + std::to_string(channel), std::nullopt, std::move(callback),
         0, false);
}

// Fetches one value and stores it in the local profile before calling success, so success can read
// the new value there. Without a login neither function runs, because GetValue returns early.
void ServerModule::SyncAndSet_KV(const std::string &key, std::function<void()> success, std::function<void()> failure) {
    GetValue(key, [key, success = std::move(success), failure = std::move(failure)](bool ok, const json &reply) {
        if (!ok) {
            if (failure) {
                failure();
            }
            return;
        }
        // A reply without "value" is stored as empty text. Strings are kept without quotes and
        // other types as their JSON text, so the number 5 becomes "5".
        const json &value = reply.contains("value") ? reply["value"] : json("");
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        // Stored unmarked: a value the server owns is not sent back to it.
        if (DataModule *profile = Live<DataModule>()) {
            profile->SetData(key, text);
        }
        if (success) {
            success();
        }
    });
}

} // namespace NuroGame
