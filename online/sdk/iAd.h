#pragma once
#include <functional>
#include <string>
#include <vector>

namespace NuroGame {

enum class AdEvent { onInitSuccess = 0, onInitFailed, onLoadSuccess, onLoadFailed, onShowSuccess, onShowFailed };

// The rewarded-video provider; any provider must answer each ShowReward with onShowSuccess or onShowFailed.
class iAd {
public:
    using Callback = std::function<void(AdEvent, const std::string &)>;
    virtual ~iAd() = default;
    virtual void SetUser(const std::string &userID) = 0;
    virtual void InitSDK(Callback callback) = 0;
    virtual void ShowReward(int reason) = 0;
    virtual bool Ready() = 0;
    virtual std::vector<std::string> GetNesPermissions() = 0;
    virtual std::vector<std::string> GetOptPermissions() = 0;
};

} // namespace NuroGame
