#pragma once
#include "base/registry/BaseModule.h"
#include "host/loop/Routine.h"
#include "host/net/Http.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace NuroGame {

// The game's only client of the game server: one HTTP request per operation, the reply unscrambled and
// routed by its `result`, the payment-confirmation ladder, resends, and one error handler for every failure.
class ServerModule : public host::Component, public BaseModule {
public:
    enum class NetType { Post = 0, Get = 1 };
    enum class ErrorType { Connect = 0, Parse = 1, ServerLogic = 2 };

    // Success flag and the parsed reply (null JSON when there is none).
    using Callback = std::function<void(bool, const nlohmann::json &)>;
    using RetryAction = std::function<void()>;
    using ErrorHandlerFn = std::function<void(ErrorType, const std::string &, const nlohmann::json &, RetryAction)>;

    // One pending call, shared by all its attempts.
    struct ConnectData {
        NetType netType = NetType::Get;
        std::string url;
        std::optional<host::FormFields> fields;
        Callback callback;
        int unknown_retry = 0;
        bool startedWithoutProgress = false;
        // The caller hears false with no reply once the call has finally failed (no resend left, or an
        // answer that cannot be read), so it knows no attempt of it is still on its way.
        bool answersGivingUp = false;
        // The callback has had its last word (an answer, or giving up): a retry of the call would only
        // send it again behind whatever the caller sent since, so it does nothing.
        bool finished = false;
    };

    static ServerModule *Instance();
    void Init() override {}
    void OnDestroy() override;

    std::array<int, 10> PayConfirmTime{2, 5, 10, 30, 60, 120, 300, 300, 300, 300};
    int ConfirmPayStartCount = 1;
    int CountMax = 10;
    std::string Gid;
    std::string Ticket;

    // Every game-server request ends by this many seconds, reported as a connection failure.
    double RequestTimeoutSeconds = 15;
    static constexpr const char *SharedTicket = "731942";
    static constexpr const char *ProtocolVersion = "2.0.6";

    // The game server the app was pointed at (--server, or the in-process local server), ending with "/".
    // Set once at launch; the version record's URL takes over once it has been read.
    static inline std::string LaunchURL;
    // Why online play is off from the launch (a damaged settings file, a local server whose data is
    // damaged): the language key of the text (with "{0}" for the path) and the file's path; empty when none.
    struct Problem {
        std::string key, path;
    };
    static inline Problem LaunchProblem;
    static std::string ServerURL();

    void GetServerTime(Callback callback);
    void Login(const std::string &gid, const std::string &token, Callback callback);
    void GetValue(const std::string &key, Callback callback);
    void GetActivity(Callback callback);
    void GetPublicPost(Callback callback);
    void GetAllValues(Callback callback);
    // The callback hears every answer, and false with no reply once the link has given up on the write (its
    // last resend went unanswered): the profile sends a key's next value only after one of the two.
    void SetValue(const std::string &key, const std::string &value, const std::string &reason, Callback callback);
    void ConfirmPayByCpId(const std::string &orderId, bool retry, Callback callback);
    void ConfirmPay(const std::string &orderId, Callback callback);
    void GetScoreRank(int64_t score, Callback callback);
    void GetScoreHighestRank(Callback callback);
    void GetTopRealtime(Callback callback);
    void GetTopLastweek(Callback callback);
    void RedeemGift(const std::string &giftCode, Callback callback);
    void GetNotice(int channel, Callback callback);
    void GetConfige(int channel, Callback callback);
    void GetRemoteContent(int channel, const std::string &path, Callback callback);
    void SyncAndSet_KV(const std::string &key, std::function<void()> success, std::function<void()> failure);

    void SetErrorHandler(ErrorHandlerFn handler) { errorHandler = std::move(handler); }
    void ErrorHandler(ErrorType type, const std::string &message, const nlohmann::json &reply,
                      const std::shared_ptr<ConnectData> &data);
    void Request(const std::shared_ptr<ConnectData> &data, int count, bool progress);
    void Logout() { Gid.clear(); }

    // The URL as logs and analytics may show it: the ticket's value left out.
    static std::string SafeUrl(const std::string &url);

private:
    bool CheckLogin() const;
    void Make(NetType type, const std::string &url, std::optional<host::FormFields> fields, Callback callback,
              int count, bool progress, bool answersGivingUp = false);
    static void GiveUp(const std::shared_ptr<ConnectData> &data);
    static void OnResponse(host::Ref<ServerModule> self, const std::shared_ptr<ConnectData> &data, int count,
                           bool progress, const host::HttpResponse &response);
    static void OnTransportFailure(ServerModule *self, const std::shared_ptr<ConnectData> &data, bool progress,
                                   const host::HttpResponse &response);
    static void Report(ServerModule *self, ErrorType type, const std::string &message, const nlohmann::json &reply,
                       const std::shared_ptr<ConnectData> &data);
    host::Routine WaitThenRequest(std::shared_ptr<ConnectData> data, float seconds, int count, bool countRetry);

    ErrorHandlerFn errorHandler;
};

} // namespace NuroGame
