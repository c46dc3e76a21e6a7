/*
 * Gives account events their names and converts the user record to JSON text and back.
 */
#include "online/account/AccountEvent.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

const char *AccountEventName(AccountEvent event) {
    // Indexed by the enum's value, so the order must follow AccountEvent: 4 gives "onLoginFailed".
    static const char *names[] = {"onInitSuccess", "onInitFailed",    "onLoginSuccess", "onSwitchAccountSuccess",
                                  "onLoginFailed", "onLogoutSuccess", "onPaySuccess",   "onPayFailed",
                                  "onPayCancel",   "onExitSuccess",   "onFuncSuccess",  "onFuncFailed"};
    int i = static_cast<int>(event);
    return i >= 0 && i < 12 ? names[i] : "";
}

std::string iAccountUserInfo::ToJson() const {
    nlohmann::ordered_json j;
    j["uid"] = uid;
    j["userName"] = userName;
    j["token"] = token;
    j["errMsg"] = errMsg;
    return j.dump();
}

bool iAccountUserInfo::FromJson(const std::string &text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs without exceptions; broken text gives a discarded value, which is no object and
    // fails here too.
    if (!j.is_object())
        return false;
    auto field = [&j](const char *name) {
        // A missing or non-string field reads as empty and overwrites the old value.
        auto it = j.find(name);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    uid = field("uid");
    userName = field("userName");
    token = field("token");
    errMsg = field("errMsg");
    return true;
}

} // namespace NuroGame
