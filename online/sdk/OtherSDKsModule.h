#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "online/sdk/iSDK.h"

#include <any>
#include <string>
#include <vector>

namespace NuroGame {

// Fans each call out over the build's further SDKs (SDKMap::SDKs), in list order.
class OtherSDKsModule : public host::Component, public BaseModule {
public:
    static OtherSDKsModule *Instance();
    void Init() override {}

    void InitSDKs(const std::string &channel, const std::string &defaultUserID);
    void SetAccount(const std::string &userID);
    bool IsSupportFunction(OtherSDKFuntionEnum function);
    std::vector<std::any> CallFunction(OtherSDKFuntionEnum function, const std::any &argument);
};

} // namespace NuroGame
