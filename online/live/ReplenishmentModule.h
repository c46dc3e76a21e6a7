#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Delivers a store row the server names in the profile's `replenishment` value (a payment confirmed out of
// band, a make-good); checked each time the home city has loaded.
class ReplenishmentModule : public host::Component, public BaseModule {
public:
    static ReplenishmentModule *Instance();
    void Init() override {}
    void OnEnable() override;
    void OnDisable() override;

    // Reads the value fresh from the server; 0 moves the pop-up queue on, a row id is delivered once.
    void RequireReplenishment();
    void OnCheck(NoticeID id, Args *args);

private:
    void Deliver();
};

} // namespace NuroGame
