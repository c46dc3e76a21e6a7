/*
 * Counts and pays out a card's waiting days by plain arithmetic on day numbers. Subclasses supply
 * the expiry and the last claimed day, which GetRewards moves to today.
 */
#include "online/live/CardModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "combat/creature/HeroGrant.h"
#include "core/profile/DataModule.h"
#include "core/time/DayModule.h"
#include "core/tools/Tools.h"
#include "gear/items/ItemModule.h"

#include <algorithm>

namespace NuroGame {
namespace {

int Today() {
    DayModule *days = DayModule::Instance();
    return days ? days->Days() : 0;
}

} // namespace

int CardModule::VipLeft() const {
    return Expire() - Today();
}

int CardModule::GetNum() const {
    // With expiry 110, today 113 and pick 107 this is 3: days after the expiry add nothing.
    return std::min(Expire(), Today()) - Pick();
}

void CardModule::GetRewards() {
    int n = GetNum();
    int group = DropGroup();
    ItemObjList list;
    for (int i = 0; i < n; ++i) {
        ItemObjList roll = ItemModule::GetDrops(group, -1);
        list.insert(list.end(), roll.begin(), roll.end());
    }
    HeroGrant::Grant(list, CostReason::Dr);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 5, list});
    // Set before the notice, so that a redraw counts from the new day.
    SetPick(Today());
    NoticeUI::Broadcast(UpdateNotice());
}

} // namespace NuroGame
