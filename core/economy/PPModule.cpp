/*
 * Adds and spends the player's PP and switches the timed refill on and off to match. Spending and
 * the cap notice both end in StartRefill, while AddOnePP removes the refill once the cap is
 * reached. The amount and the cap level are read from DataModule on every call, and without that
 * module the changes do nothing.
 */
#include "core/economy/PPModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"
#include "core/time/TimeOnlineModule.h"

#include <algorithm>

namespace NuroGame {

PPModule *PPModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<PPModule>() : nullptr;
}

void PPModule::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::PPMAX_LEVELUP, NoticeCall::Of<&PPModule::PPMaxChange>(this));
}

void PPModule::OnDisable() {
    // Takes the same notice id and callback as the registration, so cap changes are heard only
    // while the component is enabled.
    NoticeUI::UnRegisterNotice(NoticeID::PPMAX_LEVELUP, NoticeCall::Of<&PPModule::PPMaxChange>(this));
}

int PPModule::PPMaxNum() const {
    const std::vector<int> &caps = ConfigInGame::PPMaxCountLevels;
    // Has to come before the clamp: with no caps the upper bound would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (caps.empty())
        return 20;
    DataModule *data = DataModule::Instance();
    int level = data ? data->PPMaxLevel() : 1;
    // A profile edited past the table keeps the nearest cap rather than reading outside it.
    size_t index = static_cast<size_t>(std::clamp(level - 1, 0, static_cast<int>(caps.size()) - 1));
    return caps[index];
}

void PPModule::AddOnePP(int n, bool overUpper) {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    int cap = PPMaxNum();
    // With a cap of 20, 18 PP plus 5 refilled gives 20. PP already above the cap, say 25 after a
    // purchase, is left at 25 and not cut down.
    if (overUpper)
        data->SetPP(data->PP() + n);
    else if (data->PP() < cap)
        data->SetPP(std::clamp(data->PP() + n, 0, cap));
    TimeOnlineModule *refills = TimeOnlineModule::Instance();
    // PP is read again after the change, so a purchase that fills it also stops the refill.
    if (refills && data->PP() >= cap && refills->Have(RefillKey))
        refills->UnReginster(RefillKey);
}

void PPModule::DelPP(int n) {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    data->SetPP(data->PP() - n);
    // Must follow the deduction, since StartRefill compares the new amount with the cap.
    StartRefill();
}

void PPModule::PPMaxChange(NoticeID, Args *) {
    // A raised cap can leave a full player below it, with no refill running.
    StartRefill();
}

// A refill already registered is left alone, so a second spend does not restart the interval.
void PPModule::StartRefill() {
    DataModule *data = DataModule::Instance();
    TimeOnlineModule *refills = TimeOnlineModule::Instance();
    // Registering starts the interval's clock now, so the first PP comes one whole interval after the spend.
    if (data && refills && data->PP() < PPMaxNum() && !refills->Have(RefillKey))
        refills->Register(RefillKey);
}

bool PPModule::CanMaxUp() const {
    DataModule *data = DataModule::Instance();
    return data && data->PPMaxLevel() < CapLevels;
}

std::string PPModule::NextTime() const {
    TimeOnlineModule *refills = TimeOnlineModule::Instance();
    return refills ? refills->NextTime(RefillKey) : "0:00";
}

} // namespace NuroGame
