#pragma once
#include "base/registry/BaseModule.h"
#include "host/platform/Permissions.h"
#include "host/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace NuroGame {

// The runtime permissions asked before login: the game's own, the ad provider's needed ones, and the
// provider's optional ones.
class PermissionModule : public host::Component, public BaseModule {
public:
    using Results = std::vector<host::Permissions::Result>;
    // No array (nullopt) when nothing was asked.
    using Done = std::function<void(const std::optional<Results> &)>;

    static PermissionModule *Instance();
    void Init() override {}
    void RequestNes(const Done &callback);
    void RequestOpt(const Done &callback);

    const std::vector<std::string> &Permission() const { return permission; }

    static constexpr const char *SystemAlertWindow = "android.permission.SYSTEM_ALERT_WINDOW";
    static constexpr const char *WriteSettings = "android.permission.WRITE_SETTINGS";

private:
    std::vector<std::string> permission;
};

} // namespace NuroGame
