/*
 * Drives login as a chain of callbacks: a channel event yields gid and token, ServerLoginProcess
 * sends them, OnServerLogin sorts out the local save and requests the profile, and OnAllValues
 * loads it and announces success. The order matters, since the local wipe has to precede the
 * profile load. Asynchronous answers that need the module reach it through a host::Ref and are
 * dropped once it is gone. Purchases share the session: Purchase builds an order id from the
 * server's Gid, and a channel report or CheckOrders leads through ConfirmPayByCpID to
 * OnPayConfirmed, which grants an order only while it is still waiting.
 */
#include "online/account/TolvekAccountModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "combat/creature/HeroGrant.h"
#include "core/config/ConfigInGame.h"
#include "core/config/ConfigModule.h"
#include "core/locale/LocalModule.h"
#include "core/locale/StringConfig.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimeModule.h"
#include "core/time/TimeOnlineModule.h"
#include "core/tools/ButtonData.h"
#include "core/tools/Tools.h"
#include "gear/items/ItemModule.h"
#include "host/codec/Format.h"
#include "host/scene/World.h"
#include "host/store/KeyValueStore.h"
#include "online/account/AccountModule.h"
#include "online/account/ChannelSDK.h"
#include "online/live/ActivityModule.h"
#include "online/live/StoreModule.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/OtherSDKsModule.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"
#include "tables/rows/economy/StoreData.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace NuroGame {
namespace {

constexpr const char *LogoScene = "logo";
constexpr const char *GidKey = "gid";
constexpr const char *AccountFileDamagedKey = "account_file_damaged{0}";
constexpr const char *AccountFileDamagedText =
    "The account file was damaged and a new account was made. The old file is kept at {0}; your progress on "
    "this device is kept.";
constexpr const char *AccountRefusedKey = "channel_account_refused{0}";
constexpr const char *AccountRefusedText =
    "The channel refused the account in {0} (its secret is wrong). The file was left as it is.";
constexpr const char *AccountRecordDamagedKey = "account_record_damaged";
constexpr const char *AccountRecordDamagedText =
    "This device's account record was damaged. Nothing was deleted; your progress on this device is kept.";

std::shared_ptr<ButtonData> Button(const std::string &label, std::function<void()> action) {
    return std::make_shared<ButtonData>(label, std::move(action));
}

// Looks AccountModule up at press time and captures nothing, so a dialog holding this action does
// not depend on the login module still being there.
void LogoutButtonAction() {
    if (AccountModule *account = AccountModule::Instance())
        account->Logout();
}

// The current UTC time in whole Unix seconds, on the server-corrected clock once it has been measured.
int64_t UtcSeconds() {
    // The registry is asked only while a world exists; without a world, a registry or a TimeModule
    // the device clock answers instead.
    RootModule *root = host::World::Current() ? RootModule::Instance() : nullptr;
    if (root && root->HasModule<TimeModule>())
        return root->GetModule<TimeModule>()->NowTickUtc();
    return DeviceClock::UnixSeconds();
}

// A reply that is no object, or has no integer result, counts as 0, so callers can compare with a
// specific code without checking the shape first.
int ResultOf(const nlohmann::json &reply) {
    if (!reply.is_object())
        return 0;
    auto r = reply.find("result");
    return r != reply.end() && r->is_number_integer() ? r->get<int>() : 0;
}

// "0.##": at most two decimals, no trailing zeros, no group separators.
std::string PriceText(double price) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(price * 100.0) / 100.0);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        // The loop runs only on text with a decimal point, which stops it: 10 becomes "10.00",
        // then "10.", then "10", keeping the zero of the ten. 4.5 becomes "4.50" and then "4.5".
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative such as -0.001 rounds to negative zero and prints as "-0.00", which the
    // trimming turns into "-0".
    return text == "-0" ? "0" : text;
}

// Accepts a JSON number or a decimal string. Any other JSON kind makes get throw, and bad text
// throws below; HandleSDKFuncSuccess catches both.
double PriceOf(const nlohmann::json &price) {
    if (price.is_number())
        return price.get<double>();
    std::string text = price.get<std::string>();
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed, so "12abc" is refused although its start parses. The
    // finite check is needed because from_chars also accepts "inf" and "nan".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument("price is no decimal number: " + text);
    return value;
}

} // namespace

TolvekAccountModule *TolvekAccountModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<TolvekAccountModule>() : nullptr;
}

void TolvekAccountModule::PushRecord(const std::vector<int> &record) {
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord(record);
}

const char *TolvekAccountModule::ErrorTypeName(ServerModule::ErrorType type) {
    switch (type) {
    case ServerModule::ErrorType::Connect:
        return "Connect";
    case ServerModule::ErrorType::Parse:
        return "Parse";
    case ServerModule::ErrorType::ServerLogic:
        return "ServerLogic";
    }
    // Reached only by a value outside the three enumerators, which then gets an empty name.
    return "";
}

// Connects the module to its two sources of events, the server link's errors and the channel's
// callbacks. Both handlers capture a Ref rather than this, as they are stored elsewhere and may be
// called after the module has gone.
void TolvekAccountModule::Init() {
    InviteCode.clear();
    host::Ref<TolvekAccountModule> self(this);
    if (ServerModule *server = ServerModule::Instance()) {
        server->SetErrorHandler([self](ServerModule::ErrorType type, const std::string &msg,
                                       const nlohmann::json &reply, ServerModule::RetryAction retry) {
            if (TolvekAccountModule *m = self.Get())
                m->ErrorHandler(type, msg, reply, std::move(retry));
        });
    }
    VersionModule *version = VersionModule::Instance();
    if (AccountModule *account = AccountModule::Instance()) {
        account->InitSDK(
            [self](AccountEvent event, const std::any &record) {
                if (TolvekAccountModule *m = self.Get())
                    m->OnHandleChannelCallback(event, record);
            },
            version && version->Review);
    }
    GoodsInfoInited = false;
}

void TolvekAccountModule::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::CHECK_ORDERS, NoticeCall::Of<&TolvekAccountModule::OnCheckOrders>(this));
}

// The NoticeCall has to name the same method and object as in OnEnable, because that pair is what
// identifies the registration to remove.
void TolvekAccountModule::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::CHECK_ORDERS, NoticeCall::Of<&TolvekAccountModule::OnCheckOrders>(this));
}

void TolvekAccountModule::ShowLogin() {
    PushRecord({1, 7});
    // LoginData is filled by HandleSDKSwitch just before the restart. When present, it stands in
    // for a channel login: the stored user goes straight to HandleSDKLoginSuccess.
    if (RootModule::LoginData.empty()) {
        PushRecord({1, 7, 2});
        if (AccountModule *account = AccountModule::Instance())
            account->ShowLogin();
        return;
    }
    PushRecord({1, 7, 1});
    iAccountUserInfo info;
    if (!info.FromJson(RootModule::LoginData)) {
        // A damaged switch record: fall back to the channel's own login rather than stall.
        DebugTool::LogError("切换账号数据无法解析，改用渠道登录");
        if (AccountModule *account = AccountModule::Instance())
            account->ShowLogin();
        return;
    }
    HandleSDKLoginSuccess(info);
}

// Turns a channel user into the game's account id and decides whether the server login can start
// at once. It serves a fresh channel login as well as the record left by an account switch.
void TolvekAccountModule::HandleSDKLoginSuccess(const iAccountUserInfo &info) {
    PushRecord({1, 8});
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord(info.uid);
    PlatformName = info.userName;
    AccountModule *account = AccountModule::Instance();
    // The channel id prefix keeps equal uids of different channels apart: uid "abc" on channel 7
    // gives "7@abc". Without an AccountModule the prefix is 0.
    gid = std::to_string(account ? account->ChannelID() : 0) + "@" + info.uid;
    token = info.token;
    if (OtherSDKsModule *sdks = OtherSDKsModule::Instance())
        sdks->SetAccount(gid);
    ConfigModule *config = ConfigModule::Instance();
    bool needCode = config && config->NeedInviteCode();
    // KeepAccountOfThisDevice stores the gid after a successful server login, so the window
    // appears only for an account other than the last one that logged in here. The login then
    // pauses until InviteOk or InviteCancel resumes or ends it.
    if (needCode && host::KeyValueStore::Default().GetString(GidKey) != gid) {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_TIPSINVITECODE_FRAME});
        return;
    }
    ServerLoginProcess();
}

void TolvekAccountModule::InviteOk(const std::string &code) {
    PushRecord({1, 10, 1});
    InviteCode = code;
    ServerLoginProcess();
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_TIPSINVITECODE_FRAME});
}

void TolvekAccountModule::InviteCancel() {
    PushRecord({1, 10, 2});
    // The close notice goes out before the logout, because HandleSDKLogout destroys the registry
    // and this module with it.
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_TIPSINVITECODE_FRAME});
    HandleSDKLogout();
}

// Sends the gid and token that HandleSDKLoginSuccess stored, so that method has to run first. It
// is reached directly from there or through InviteOk.
void TolvekAccountModule::ServerLoginProcess() {
    PushRecord({1, 11});
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    host::Ref<TolvekAccountModule> self(this);
    server->Login(gid, token, [self](bool ok, const nlohmann::json &reply) {
        if (TolvekAccountModule *m = self.Get())
            m->OnServerLogin(ok, reply);
    });
}

void TolvekAccountModule::OnServerLogin(bool ok, const nlohmann::json &reply) {
    // This record marks that an answer came at all; the next one, after the check, marks that it
    // was a success. A failed login simply ends here, as its dialogs belong to ErrorHandler.
    PushRecord({1, 12});
    if (!ok)
        return;
    PushRecord({1, 13});
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    // Purchase later builds order ids from this Gid, so it is set as soon as the server has
    // accepted the account.
    server->Gid = gid;
    if (AnalyticsModule *analytics = AnalyticsModule::Instance())
        analytics->SetAccount(gid, PlatformName);
    auto ticket = reply.is_object() ? reply.find("ticket") : reply.end();
    // A ticket that is absent or not text becomes an empty string, which also replaces any ticket
    // of an earlier login.
    server->Ticket =
        reply.is_object() && ticket != reply.end() && ticket->is_string() ? ticket->get<std::string>() : "";
    // Has to come before the profile request: a wipe after OnAllValues had loaded the profile
    // would hit the data of the account now logging in.
    KeepAccountOfThisDevice();
    host::Ref<TolvekAccountModule> self(this);
    server->GetAllValues([self](bool success, const nlohmann::json &values) {
        if (TolvekAccountModule *m = self.Get())
            m->OnAllValues(success, values);
    });
}

// Compares the gid stored on the device with the one just logged in and picks one of four
// outcomes. The order of the branches is the rule: both kinds of damage are tested before the
// comparison, since an unreadable or replaced account would otherwise look like another player and
// lead to the wipe.
void TolvekAccountModule::KeepAccountOfThisDevice() {
    auto &store = host::KeyValueStore::Default();
    // An empty optional means that no gid was ever stored, which is kept apart from a record
    // stored with the wrong kind.
    std::optional<host::KeyValueStore::ValueKind> kind = store.KindOf(GidKey);
    const std::string &damagedFile = ChannelSDK::Instance().DamagedAccountFile();
    // Remembering the reported file name limits the message to once per file while this module
    // lives. A later login then falls through to the comparison, where the gid stored by the first
    // pass matches and nothing is wiped.
    if (!damagedFile.empty() && damagedFile != reportedDamage) {
        // The channel's account file was damaged and a new account took its place: that is no other player,
        // and the local save is the player's own. Kept, and the player is told where the old file went.
        reportedDamage = damagedFile;
        DebugTool::LogError("账号文件损坏，已另存为 " + damagedFile + "；本地存档保留");
        Tools::ShowTipsFrame(StringConfig::StateTipsTitle,
                             host::Format(LocalModule::Local(AccountFileDamagedKey, AccountFileDamagedText),
                                          {host::FormatArg(damagedFile)}));
    } else if (kind && *kind != host::KeyValueStore::ValueKind::Text) {
        // A record that cannot be read names no other account: nothing is wiped.
        DebugTool::LogError("本地账号记录损坏，本地存档保留");
        Tools::ShowTipsFrame(StringConfig::StateTipsTitle,
                             LocalModule::Local(AccountRecordDamagedKey, AccountRecordDamagedText));
    } else if (!kind || store.GetString(GidKey) != gid) {
        // Another account played on this device (or none logged in yet: what the first start wrote before
        // the login belongs to no account): its local saves must not leak into this one.
        StorageModule::ClearOldUserData();
    }
    // Runs after every branch, so the next login compares against this account. The kind test also
    // replaces a record of the wrong kind, and an empty optional counts as unequal to Text, so a
    // first login writes too.
    if (store.GetString(GidKey) != gid || kind != host::KeyValueStore::ValueKind::Text)
        store.SetString(GidKey, gid);
}

void TolvekAccountModule::OnAllValues(bool ok, const nlohmann::json &reply) {
    if (!ok)
        return;
    PushRecord({1, 14});
    DataModule *data = DataModule::Instance();
    AccountModule *account = AccountModule::Instance();
    if (!data || !account)
        return;
    // A reply without a usable "values" object is loaded as an empty profile instead of failing
    // the login.
    nlohmann::json values = nlohmann::json::object();
    if (reply.is_object()) {
        auto it = reply.find("values");
        if (it != reply.end() && it->is_object())
            values = *it;
    }
    // LoginLoad's result splits the two cases: a known account already has a registration time to
    // pass to the channel, a new one still has to obtain it.
    bool known =
        data->LoginLoad(values, std::to_string(account->ChannelID()), PlatformName, ConfigModule::AppVersion());
    if (known) {
        account->Funtion(AccountFunction::SET_REGIST_TIME, {std::any(data->RegistTime())});
    } else if (ServerModule *server = ServerModule::Instance()) {
        // A new account: its registration time is the server's clock now. The rest of the login goes on
        // without waiting for this answer.
        host::Ref<TolvekAccountModule> self(this);
        server->GetServerTime([self](bool success, const nlohmann::json &timeReply) {
            TolvekAccountModule *m = self.Get();
            // On a failed or malformed answer neither the registration time is set nor the hero
            // reported; the login itself is not affected.
            if (!m || !success || !timeReply.is_object())
                return;
            auto t = timeReply.find("time");
            if (t == timeReply.end() || !t->is_number_integer())
                return;
            int64_t registTime = t->get<int64_t>();
            if (DataModule *d = DataModule::Instance())
                d->SetRegistTime(registTime);
            if (AccountModule *a = AccountModule::Instance())
                a->Funtion(AccountFunction::SET_REGIST_TIME, {std::any(registTime)});
            // CreateHero comes last so that the profile and the channel have the registration time
            // before the new hero is reported.
            m->CreateHero();
        });
    }
    RequireGoodsInfo();
    if (AdModule *ad = AdModule::Instance())
        ad->InitSDK();
    ActivityModule::Instance();
    if (TimeOnlineModule *refills = TimeOnlineModule::Instance())
        refills->InitModule();
    PushRecord({1, 15});
    // Broadcast last, when the profile is loaded and the modules above have been started. Store
    // prices and a new account's registration time may still be on their way.
    NoticeUI::Broadcast(NoticeID::HOME_LOGINSUCCESS);
}

void TolvekAccountModule::OnHandleChannelCallback(AccountEvent event, const std::any &record) {
    auto user = [&record]() -> std::shared_ptr<iAccountUserInfo> {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing, so an
        // event carrying an unexpected record is ignored rather than breaking the channel's
        // callback.
        auto *p = std::any_cast<std::shared_ptr<iAccountUserInfo>>(&record);
        return p ? *p : nullptr;
    };
    switch (event) {
    case AccountEvent::onLoginSuccess:
        if (auto info = user())
            HandleSDKLoginSuccess(*info);
        break;
    case AccountEvent::onLogoutSuccess:
        HandleSDKLogout();
        break;
    case AccountEvent::onPaySuccess:
        if (auto *p = std::any_cast<std::shared_ptr<iAccountPayResult>>(&record); p && *p)
            HandleSDKPaySuccess(**p);
        break;
    case AccountEvent::onFuncSuccess:
        if (auto *answer = std::any_cast<std::string>(&record))
            HandleSDKFuncSuccess(*answer);
        break;
    case AccountEvent::onSwitchAccountSuccess:
        if (auto info = user())
            HandleSDKSwitch(*info);
        break;
    case AccountEvent::onInitFailed:
    case AccountEvent::onLoginFailed: {
        iAccountErrorMsg error;
        // A failure may carry either an error record or a user record with errMsg filled in. Both
        // are tried, and with neither the login error goes out with a default-constructed message.
        if (auto *p = std::any_cast<std::shared_ptr<iAccountErrorMsg>>(&record); p && *p)
            error = **p;
        else if (auto info = user())
            error.errMsg = info->errMsg;
        HandlerInitLoginError(error);
        break;
    }
    default:
        break;
    }
}

void TolvekAccountModule::HandlerInitLoginError(const iAccountErrorMsg &error) {
    // A refused account file is no passing failure that Start could mend: the player is told which file.
    if (const std::string &refused = ChannelSDK::Instance().RefusedAccountFile(); !refused.empty()) {
        Tools::ShowTipsFrame(
            StringConfig::StateTipsTitle,
            host::Format(LocalModule::Local(AccountRefusedKey, AccountRefusedText), {host::FormatArg(refused)}));
    }
    // Sent after the tip as well, so listeners learn of the failed login whether or not an account
    // file was refused.
    NoticeUI::Broadcast(NoticeID::LOGIN_ERROR, Args{error.errMsg});
}

void TolvekAccountModule::HandleSDKSwitch(const iAccountUserInfo &info) {
    // Serialised before the teardown, because info is only a reference and its owner may go with
    // the registry. The local string survives until it can be stored in the static LoginData,
    // where ShowLogin picks it up after the restart.
    std::string record = info.ToJson();
    // The stage being played closes as the registry goes (LogicModule::OnDestroy). This module goes with
    // it: nothing below may touch it.
    RootModule::DestroyInstance();
    RootModule::LoginData = record;
    Restart();
}

void TolvekAccountModule::HandleSDKLogout() {
    // The stage being played closes as the registry goes (LogicModule::OnDestroy).
    RootModule::DestroyInstance();
    Restart();
}

// Static because both callers have just destroyed the registry: it may use nothing of the module
// and reaches the scenes through the current world.
void TolvekAccountModule::Restart() {
    if (host::World *world = host::World::Current())
        world->Scenes().LoadScene(LogoScene);
}

// Connection errors offer a retry, unreadable replies are broadcast, and only ServerLogic errors
// go on to the code table below.
void TolvekAccountModule::ErrorHandler(ServerModule::ErrorType errorType, const std::string &msg,
                                       const nlohmann::json &result, ServerModule::RetryAction retry) {
    // Joins type and message, for example "Connect:timeout". Only the Connect and Parse cases use
    // it.
    std::string described = std::string(ErrorTypeName(errorType)) + ":" + msg;
    switch (errorType) {
    case ServerModule::ErrorType::Connect:
        // The retry action is copied into the button, since it is called long after this method
        // has returned; an empty one makes the press do nothing.
        Tools::ShowSyncWindow("error", described,
                              Button("retry",
                                     [retry] {
                                         if (retry)
                                             retry();
                                     }),
                              Button("break_off", LogoutButtonAction));
        return;
    case ServerModule::ErrorType::Parse:
        NoticeUI::Broadcast(NoticeID::SYNC_ERROR, Args{described});
        return;
    case ServerModule::ErrorType::ServerLogic:
        break;
    }
    int code = 0;
    std::string detail;
    if (result.is_object()) {
        auto r = result.find("result");
        if (r != result.end() && r->is_number_integer())
            code = r->get<int>();
        auto d = result.find("detail");
        // A detail that is not text is shown as its JSON dump, because get<std::string> would
        // throw on it.
        if (d != result.end())
            detail = d->is_string() ? d->get<std::string>() : d->dump();
    }
    switch (code) {
    case -3:
        Tools::ShowTipsFrame("error", "code_received");
        break;
    case -4:
        Tools::ShowTipsFrame("error", "code_input_error");
        break;
    case -5:
        Tools::ShowTipsFrame("error", "no_eligible");
        break;
    case -6:
        // Codes -6 and -8 leave no retry: the only button logs the account out.
        Tools::ShowSyncWindow("notice", "server_down", Button("break_off", LogoutButtonAction));
        break;
    case -8:
        Tools::ShowSyncWindow("notice", "relog", Button("break_off", LogoutButtonAction));
        break;
    case -9:
        // InviteOk has already asked for the invite window to close, so a refused code opens it
        // again for another try. Code -10 does the same.
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_TIPSINVITECODE_FRAME});
        Tools::ShowTipsFrame("error", "Invalid_code");
        break;
    case -10:
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_TIPSINVITECODE_FRAME});
        Tools::ShowTipsFrame("error", "code_used");
        break;
    default:
        // Takes every other code, including 0 for a reply without an integer result; detail is
        // then empty unless the reply carried one.
        NoticeUI::Broadcast(NoticeID::SYNC_ERROR, Args{detail});
        break;
    }
}

void TolvekAccountModule::CreateHero() {
    if (AccountModule *account = AccountModule::Instance())
        account->CreateHero();
}

void TolvekAccountModule::UseHero() {
    if (AccountModule *account = AccountModule::Instance())
        account->UseHero();
}

std::string TolvekAccountModule::ChannelName() {
    AccountModule *account = AccountModule::Instance();
    return account ? account->ChannelUserName() : "";
}

void TolvekAccountModule::RedeemGift(const std::string &code) {
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    // The callback captures nothing: it works through broadcasts and static calls alone, so a gift
    // already redeemed on the server is still granted if this module goes in the meantime.
    server->RedeemGift(code, [](bool ok, const nlohmann::json &reply) {
        if (!ok)
            return;
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_REDEEMGIFT});
        ItemObjList list;
        if (reply.is_object()) {
            auto value = reply.find("value");
            if (value != reply.end() && value->is_object()) {
                auto diamond = value->find("diamond");
                if (diamond != value->end() && diamond->is_number_integer())
                    list.push_back(MakeItem(0, 0, diamond->get<int>()));
            }
        }
        // The gift window has closed by now even if the reply holds no integer diamond count;
        // there is then nothing to grant or reveal.
        if (list.empty())
            return;
        // The grant precedes the reveal, so the items do not depend on the player seeing or
        // closing the window. A reply of {"value":{"diamond":50}} gives a list with one item of
        // 50.
        HeroGrant::Grant(list, CostReason::Dr);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 6, list});
    });
}

// Starts a payment and returns without granting anything; delivery waits for OnPayConfirmed. The
// channel is charged payvalue, while getvalue travels only in the extra and the analytics.
void TolvekAccountModule::Purchase(const std::string &purchaseID, int payvalue, int getvalue,
                                   const std::string &itemname, const std::string &getkey) {
    ServerModule *server = ServerModule::Instance();
    AccountModule *account = AccountModule::Instance();
    if (!server || !account)
        return;
    PayExtra extra;
    extra.goodsID = purchaseID;
    extra.name = getkey;
    extra.value = getvalue;
    // The same order id goes into the extra, the channel payment and the analytics, which is how
    // the later confirmation is matched to this purchase.
    extra.nurogameOrderID = GetNuroGameOrderID(server->Gid);
    account->Purchase(extra.nurogameOrderID, purchaseID, payvalue, itemname, extra.ToJson());
    if (AnalyticsModule *analytics = AnalyticsModule::Instance())
        analytics->OnChargeRequest(extra.nurogameOrderID, purchaseID, static_cast<float>(payvalue), "RMB", getvalue,
                                   ChannelName());
    NoticeUI::Broadcast(NoticeID::ADD_FRAME,
                        Args{Tools::FRAME_ID_IAP_LOADING_FRAME, 30.0f, std::string("buying"), true});
}

std::string TolvekAccountModule::GetNuroGameOrderID(const std::string &userId) {
    // For user "7@abc" at second 1700000000 this gives "7@abc-1700000000". CheckAndDeleteOrder
    // reads the time back from behind the last dash, so both have to change together.
    return userId + "-" + std::to_string(UtcSeconds());
}

void TolvekAccountModule::RequireGoodsInfo() {
    std::string ids;
    for (int key : StoreData::GetKeys()) {
        auto row = StoreData::GetData(key);
        // Only rows sold for real money and carrying a product id are asked about. Two such rows
        // "a" and "b" give "a,b", with no comma at either end.
        if (!row || row->CostType != StoreModule::MONEY_TAG || row->ItemID.empty())
            continue;
        if (!ids.empty())
            ids += ",";
        ids += row->ItemID;
    }
    if (AccountModule *account = AccountModule::Instance())
        account->Funtion(AccountFunction::GOODS_INFO, {std::any(ids)});
}

void TolvekAccountModule::HandleSDKFuncSuccess(const std::string &answer) {
    // With exceptions switched off, broken JSON yields a discarded value, which fails the object
    // test below and so ends in the same catch as every other defect.
    nlohmann::json prices = nlohmann::json::parse(answer, nullptr, false);
    try {
        if (!prices.is_object())
            throw std::invalid_argument("the answer is no JSON object");
        // An entry {"gem":{"price":"4.50","currencyCode":"USD"}} is stored as "4.5 USD" under
        // "gem". A bad entry throws and stops the loop: prices stored before it stay in the map,
        // but GoodsInfoInited is not set by this answer.
        for (const auto &[id, entry] : prices.items())
            GoodsInfoData[id] =
                PriceText(PriceOf(entry.at("price"))) + " " + entry.at("currencyCode").get<std::string>();
    } catch (const std::exception &e) {
        // The rows keep showing their own prices.
        DebugTool::LogError(std::string("TolvekAccountModule: 商品价格无法读取: ") + e.what());
        return;
    }
    GoodsInfoInited = true;
}

void TolvekAccountModule::HandleSDKPaySuccess(const iAccountPayResult &result) {
    // Only the order id is taken from the channel's report; what to grant comes from the server's
    // confirmation. Retry is on because the server may hear of a fresh payment later than the game
    // does.
    ConfirmPayByCpID(result.cpOrderId, true);
}

void TolvekAccountModule::ConfirmPayByCpID(const std::string &orderId, bool retry) {
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    host::Ref<TolvekAccountModule> self(this);
    server->ConfirmPayByCpId(orderId, retry, [self, orderId](bool ok, const nlohmann::json &reply) {
        TolvekAccountModule *m = self.Get();
        if (!m)
            return;
        // Only result -2 lets the order be considered for removal, and then only by age. After any
        // other failure, such as a lost connection, it stays waiting and CheckOrders asks again.
        if (ok)
            m->OnPayConfirmed(orderId, reply);
        else if (ResultOf(reply) == -2)
            m->CheckAndDeleteOrder(orderId);
    });
}

void TolvekAccountModule::OnPayConfirmed(const std::string &orderId, const nlohmann::json &reply) {
    // Sent before anything that can throw, so the end of the wait is announced even if the extra
    // turns out to be unreadable.
    NoticeUI::Broadcast(NoticeID::BUY_WAIT_END);
    AccountModule *account = AccountModule::Instance();
    // Granted only while still waiting: a payment report and a re-check of the same order grant once.
    if (account && account->Have_cp_orderID(orderId)) {
        if (AnalyticsModule *analytics = AnalyticsModule::Instance())
            analytics->OnChargeSuccess(orderId);
        auto extra = reply.is_object() ? reply.find("extra") : reply.end();
        if (!reply.is_object() || extra == reply.end())
            throw std::runtime_error("the confirmation has no extra");
        // An unreadable extra throws into the server link, which reports the reply as unreadable; the order
        // stays waiting (the batch rolls back). The grant (through the profile's journal of unsent values)
        // and the order's removal are one committed step: a kill keeps both, and the grant reaches the server
        // at the next login, or neither, and the order is confirmed again.
        host::KeyValueStore::Batch together(host::KeyValueStore::Default());
        // FromJson runs before GetPayReward is entered, so a bad extra throws with nothing granted
        // and leaves the batch uncommitted.
        GetPayReward(PayExtra::FromJson(*extra));
        account->Del_cp_orderID(orderId);
        together.Commit();
    }
    // Runs for an order that is no longer waiting too, where it is the only step besides the
    // notice.
    if (DataModule *data = DataModule::Instance())
        data->UpdateNormalData();
}

void TolvekAccountModule::CheckOrders() {
    // Retry is off here, as the next CHECK_ORDERS notice repeats the question for the orders still
    // waiting.
    AccountModule *account = AccountModule::Instance();
    if (!account)
        return;
    // The answers come later and change the set; this walks the ids waiting now.
    std::vector<std::string> ids(account->GetAll_cp_orderID().begin(), account->GetAll_cp_orderID().end());
    for (const std::string &id : ids)
        ConfirmPayByCpID(id, false);
}

void TolvekAccountModule::OnCheckOrders(NoticeID, Args *) {
    CheckOrders();
    // The check shows nothing through the pop-up queue (a confirmed order's reveal opens when its answer
    // arrives), so the queue moves on now.
    NoticeUI::Broadcast(NoticeID::PopNext);
}

// Decides by the time inside the id itself, so no separate creation date has to be kept. Errors
// are caught here and logged, which leaves an odd id in the waiting set.
void TolvekAccountModule::CheckAndDeleteOrder(const std::string &orderId) {
    AccountModule *account = AccountModule::Instance();
    if (!account)
        return;
    try {
        // Searches from the end because the user id may contain dashes too: "7@a-b-1700000000"
        // yields "1700000000". Without a dash the whole id is tried as a number.
        std::string ending = orderId.substr(orderId.rfind('-') == std::string::npos ? 0 : orderId.rfind('-') + 1);
        int64_t created = 0;
        auto [end, ec] = std::from_chars(ending.data(), ending.data() + ending.size(), created);
        if (ending.empty() || ec != std::errc() || end != ending.data() + ending.size())
            throw std::invalid_argument("the order id names no time: " + orderId);
        // Ticks are divided down to whole seconds, the unit of both the id and UtcSeconds.
        int64_t expiry = ConfigInGame::order_expire_time.Ticks() / host::TimeSpan::TicksPerSecond;
        // The comparison is strict: with an expiry of 100 seconds, an order aged exactly 100 stays
        // and one aged 101 is dropped. A creation time ahead of the clock gives a negative age and
        // stays as well.
        if (UtcSeconds() - created > expiry)
            account->Del_cp_orderID(orderId);
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("e:") + e.what() + " estack:" + DebugTool::StackTrace());
    }
}

// Uses only goodsID; the name and value in the extra do not influence what is delivered.
// OnPayConfirmed calls it inside its open batch, which ties the grant to the removal of the order.
void TolvekAccountModule::GetPayReward(const PayExtra &extra) {
    StoreModule *store = StoreModule::Instance();
    if (!store)
        return;
    int row = store->GetIndexByPurchaseID(extra.goodsID);
    if (row > 0)
        store->GetStoreItem(row);
}

} // namespace NuroGame
