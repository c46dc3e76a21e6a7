/*
 * Decides which calendar days can be claimed by comparing table rows with the login days and claim
 * flags in DataModule, then pays out a claim. The module keeps no copy of that state, so each
 * query reads the profile afresh. GetReward repeats the two checks behind CanGet before it grants.
 */
#include "online/live/CheckinModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "combat/creature/HeroGrant.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "gear/items/ItemModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/economy/A_CheckinData.h"

namespace NuroGame {

CheckinModule *CheckinModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<CheckinModule>() : nullptr;
}

int CheckinModule::RowCount() {
    return A_CheckinData::GetNum();
}

bool CheckinModule::IsReached(int index) const {
    DataModule *data = DataModule::Instance();
    // With 3 login days, indexes 0 to 2 are reached and index 3 is not, since 3 >= 4 fails. The
    // table's length is not checked here; callers bound the index by RowCount.
    return data && index >= 0 && data->LoginDays() >= index + 1;
}

bool CheckinModule::IsClaimed(int index) const {
    DataModule *data = DataModule::Instance();
    return data && data->GetCheckin(index);
}

bool CheckinModule::CanGet() const {
    int rows = RowCount();
    for (int i = 0; i < rows; ++i) {
        if (IsReached(i) && !IsClaimed(i))
            return true;
    }
    return false;
}

void CheckinModule::GetReward(int index) {
    DataModule *data = DataModule::Instance();
    if (data && index >= 0 && index < RowCount() && IsReached(index) && !IsClaimed(index)) {
        auto row = A_CheckinData::GetData(index);
        if (row) {
            ItemObjList list = ItemModule::GetDrops(row->DropID, -1);
            HeroGrant::Grant(list, CostReason::Dr);
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 1, list});
            // Set before the broadcast, so a listener that reads the profile again finds the day
            // claimed.
            data->SetCheckin(index, true);
            NoticeUI::Broadcast(NoticeID::CHECKIN_UPDATE);
        }
    }
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord(std::vector<int>{5, index + 1});
}

} // namespace NuroGame
