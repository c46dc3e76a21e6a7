/*
 * Repeats each call for the SDKs that SDKMap lists, asking for the list anew each time and keeping
 * no state of its own.
 */
#include "online/sdk/OtherSDKsModule.h"

#include "base/registry/RootModule.h"
#include "online/sdk/SDKMap.h"

namespace NuroGame {

OtherSDKsModule *OtherSDKsModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<OtherSDKsModule>() : nullptr;
}

void OtherSDKsModule::InitSDKs(const std::string &channel, const std::string &defaultUserID) {
    for (iSDK *sdk : SDKMap::SDKs())
        sdk->InitSDK(channel, defaultUserID);
}

void OtherSDKsModule::SetAccount(const std::string &userID) {
    for (iSDK *sdk : SDKMap::SDKs())
        sdk->SetAccount(userID);
}

// True as soon as one SDK supports the function; an empty list gives false.
bool OtherSDKsModule::IsSupportFunction(OtherSDKFuntionEnum function) {
    for (iSDK *sdk : SDKMap::SDKs())
        if (sdk->IsSupportFunction(function))
            return true;
    return false;
}

// Only supporting SDKs add a result, so positions do not match the SDK list: if the first and
// third of three support it, two results come back.
std::vector<std::any> OtherSDKsModule::CallFunction(OtherSDKFuntionEnum function, const std::any &argument) {
    std::vector<std::any> results;
    for (iSDK *sdk : SDKMap::SDKs())
        if (sdk->IsSupportFunction(function))
            results.push_back(sdk->CallFunction(function, argument));
    return results;
}

} // namespace NuroGame
