#pragma once
#include <string>

namespace NuroGame {

// The channel SDK's events as the game sees them, in the adapter's numbering.
enum class AccountEvent {
    onInitSuccess = 0,
    onInitFailed = 1,
    onLoginSuccess = 2,
    onSwitchAccountSuccess = 3,
    onLoginFailed = 4,
    onLogoutSuccess = 5,
    onPaySuccess = 6,
    onPayFailed = 7,
    onPayCancel = 8,
    onExitSuccess = 9,
    onFuncSuccess = 10,
    onFuncFailed = 11,
};

// The optional functions of a channel.
enum class AccountFunction { GOODS_INFO = 0, SET_REGIST_TIME = 1 };

const char *AccountEventName(AccountEvent event);

// The records handed with the events; the callback owns them from then on.
class iAccountErrorMsg {
public:
    virtual ~iAccountErrorMsg() = default;
    std::string errMsg;
};

class iAccountUserInfo : public iAccountErrorMsg {
public:
    std::string uid;
    std::string userName;
    // The login token for the server: never logged, never stored except inside an account switch's record.
    std::string token;

    // {"uid", "userName", "token", "errMsg"}: the record an account switch leaves for the next start.
    std::string ToJson() const;
    // False (and the record untouched) when the text is no such object.
    bool FromJson(const std::string &text);
};

class iAccountPayResult {
public:
    std::string orderId;
    std::string cpOrderId;
    std::string extraParam;
};

} // namespace NuroGame
