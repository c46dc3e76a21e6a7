#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Receives the host's application events: each leaves a record in the client event log, and leaving the
// game (pause, focus loss, quit) sends the log at once, since the process may not come back.
class DeviceModule : public host::Component, public BaseModule {
public:
    static DeviceModule *Instance();
    void Init() override {}
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

} // namespace NuroGame
