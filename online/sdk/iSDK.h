#pragma once
#include <any>
#include <string>

namespace NuroGame {

enum class OtherSDKFuntionEnum { CommunityForum = 0 };

// A further SDK of the build (crash reports and the like), reached through OtherSDKsModule.
class iSDK {
public:
    virtual ~iSDK() = default;
    virtual void InitSDK(const std::string &channel, const std::string &defaultUserID) = 0;
    virtual void SetAccount(const std::string &accountID) = 0;
    virtual bool IsSupportFunction(OtherSDKFuntionEnum function) = 0;
    virtual std::any CallFunction(OtherSDKFuntionEnum function, const std::any &argument) = 0;
};

// Told about log messages by a crash-report SDK that forwards them; nothing in this build implements it.
class CrashReportCallback {
public:
    virtual ~CrashReportCallback() = default;
    virtual void OnLog(const std::string &message, const std::string &stackTrace, int logType) = 0;
};

} // namespace NuroGame
