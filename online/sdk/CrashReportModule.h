#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/sdk/iSDK.h"

namespace NuroGame {

// The build's only further SDK: crash reports through the host's crash-report SDK.
class CrashReportModule : public host::Component, public BaseModule, public iSDK {
public:
    void Init() override {}
    void InitSDK(const std::string &channel, const std::string &defaultUserID) override;
    void SetAccount(const std::string &accountID) override;
    bool IsSupportFunction(OtherSDKFuntionEnum) override { return false; }
    std::any CallFunction(OtherSDKFuntionEnum, const std::any &) override { return {}; }
};

} // namespace NuroGame
