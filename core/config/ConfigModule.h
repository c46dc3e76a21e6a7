#pragma once
#include "base/registry/BaseModule.h"
#include "core/config/OneKeyStruct.h"
#include "host/scene/Component.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace NuroGame {

// The server configuration record: the switches and values the game server hands out at every start, read
// once from the configuration reply and consulted by the server link, the clock, the login, the title scene
// and the home map.
class ConfigModule : public host::Component, public BaseModule {
public:
    static ConfigModule *Instance();
    void Init() override {}

    // Reads the reply's "data" object. False when "data" or a required member is missing or a member has the
    // wrong kind: OneKey is then absent, members read before the fault keep their new values and Inited keeps
    // its earlier value.
    bool SetData(const nlohmann::json &reply);
    // The reply as received; a text that is not JSON is refused with the record untouched.
    bool SetData(const std::string &replyText);

    // The reply member that carries MainCityTemplate_suffix.
    static constexpr const char *MainCitySuffixKey = "maincityprefabsuffix";
    // The client's own version, the build's.
    static std::string AppVersion();

    const std::shared_ptr<OneKeyStruct> &OneKey() const { return oneKey_; }
    bool NeedInviteCode() const { return needInviteCode_; }
    const std::string &MinVersion() const { return minVersion_; }
    const std::string &MainCityTemplate_suffix() const { return mainCityTemplateSuffix_; }
    const std::string &NowVersion() const { return nowVersion_; }
    bool unknown_chucked() const { return unknownChucked_; }
    bool unknown_continue() const { return unknownContinue_; }
    int unknown_resend() const { return unknownResend_; }
    bool Inited() const { return inited_; }
    int FirstBuyReset() const { return firstBuyReset_; }

    // Whole hours east of UTC; a reply without the member leaves it as it was.
    static constexpr int DefaultTimeZoneOffset = 8;
    int TimeZoneOffset = DefaultTimeZoneOffset;
    // The zone the clocks use: the record's when the module exists, else the default. Asking creates nothing,
    // so a clock read before the configuration step leaves the record to be made by that step.
    static int CurrentTimeZoneOffset();

private:
    void Read(const nlohmann::json &data);

    std::shared_ptr<OneKeyStruct> oneKey_;
    bool needInviteCode_ = false;
    std::string minVersion_; // empty until a record names it
    std::string mainCityTemplateSuffix_;
    std::string nowVersion_ = AppVersion();
    bool unknownChucked_ = false;
    bool unknownContinue_ = false;
    int unknownResend_ = 0;
    bool inited_ = false;
    int firstBuyReset_ = 0;
};

} // namespace NuroGame
