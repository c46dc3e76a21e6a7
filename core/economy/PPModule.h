#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <string>

namespace NuroGame {

// PP, the stamina a roguelike run costs. It refills by one per interval of refill 1 while below the cap of
// the current cap level; PP items and purchases add beyond the cap, and the refill never reaches past it.
// The refill runs exactly while PP is below the cap: spending or a raised cap starts it, reaching the cap
// stops it. The values themselves live in the profile.
class PPModule : public host::Component, public BaseModule {
public:
    static constexpr int RefillKey = 1;
    static constexpr int CapLevels = 3;

    static PPModule *Instance();
    void Init() override {}
    void OnEnable() override;
    void OnDisable() override;

    // The cap of the current cap level (levels outside 1..3 read as the nearest one).
    int PPMaxNum() const;
    // The refill's callback with the number of whole intervals passed.
    void AddOnePP(int n) { AddOnePP(n, false); }
    // overUpper: PP items and purchases, no cap.
    void AddOnePP(int n, bool overUpper);
    // The caller has made sure enough PP is there.
    void DelPP(int n);
    bool CanMaxUp() const;
    // Time to the next PP, "0:00" when no refill runs.
    std::string NextTime() const;

    void PPMaxChange(NoticeID id, Args *args);

private:
    void StartRefill();
};

} // namespace NuroGame
