/*
 * Draws the fight shop, handles a purchase and opens the detail window of a piece. FightShopFrame
 * copies its template cell once per slot, and each FightShopItem looks its piece up in
 * FightShopModule by slot number. A purchase runs from Buy into FightShopModule::Bought, whose
 * FightShopUpdate notice leads back to Rebuild while the window is enabled.
 */
#include "modes/roguelike/FightShopFrame.h"

#include "base/bus/NoticeUI.h"
#include "core/cost/CostTool.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipDetail.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/equipment/EquipModule.h"
#include "gear/items/GearUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "modes/roguelike/FightShopModule.h"
#include "tables/rows/equipment/A_EquipData.h"

namespace NuroGame {

namespace {

// A piece without a table row gets cost id 0.
int CostID(int equipID) {
    std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(equipID);
    return row ? row->FightShopCostID.Value() : 0;
}

} // namespace

// ---- offer

void FightShopItem::Load(const nlohmann::json &props) {
    host::Object *o = GetObject();
    GearUI::Bind(equipIcon, o, props, "equipIcon");
    GearUI::Bind(buy, o, props, "buy");
    GearUI::Bind(detail, o, props, "detail");
    GearUI::Bind(cost, o, props, "cost");
    GearUI::Bind(boughttag, o, props, "boughttag");
    GearUI::Bind(bugoutmask, o, props, "bugoutmask");
}

void FightShopItem::SetData(int index, bool bought) {
    slot = index;
    FightShopModule *shop = FightShopModule::Instance();
    const int equip = shop ? shop->EquipID(index) : 0;
    EquipModule *equipment = EquipModule::Instance();
    // A bought slot is not marked as a repeat: its piece is owned because of that very purchase,
    // and the mark is meant for offers still open.
    const bool repeat = !bought && equipment && equipment->Have(equip);
    if (EquipIcon *icon = equipIcon.Get())
        icon->SetFightShopIcon(equip, repeat);
    GearUI::Plain(cost.Get(), CostTool::CostString(CostID(equip)));
    if (bought) {
        GearUI::OnlyAction(detail.Get(), nullptr);
        GearUI::OnlyAction(buy.Get(), nullptr);
    } else {
        // The handler keeps this call's piece and repeat flag by value, so the detail window shows
        // what the cell showed.
        GearUI::OnlyAction(detail.Get(), [equip, repeat] {
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_FIGHTSHOPVIEW_FRAME, equip, repeat});
        });
        GearUI::OnlyAction(buy.Get(), [this] { Buy(); });
    }
    GearUI::Show(boughttag, bought);
    GearUI::Show(bugoutmask, bought);
    GearUI::Show(cost, !bought);
}

void FightShopItem::Buy() {
    FightShopModule *shop = FightShopModule::Instance();
    // The flag is asked again at the tap, so a slot sold since the cell was drawn is not charged
    // twice.
    if (!shop || shop->IsBought(slot))
        return;
    const int costID = CostID(shop->EquipID(slot));
    std::string tip;
    if (!CostTool::CostCanAfford(costID, tip)) {
        Tools::ShowTipsFrame("tips", tip);
        return;
    }
    CostTool::PayCost(costID, CostReason::Fs);
    // Bought sends FightShopUpdate, and Rebuild then clears the cells, this one among them:
    // nothing here may use the item after this call.
    shop->Bought(slot);
}

// ---- shop window

void FightShopFrame::Load(const nlohmann::json &props) {
    host::Object *o = GetObject();
    GearUI::Bind(back, o, props, "back");
    GearUI::Bind(content, o, props, "content");
    GearUI::Bind(tempitem, o, props, "tempitem");
}

void FightShopFrame::OnEnable() {
    // OnDisable must name the same notice, method and object to take this registration off again.
    NoticeUI::RegisterNotice(NoticeID::FightShopUpdate, NoticeCall::Of<&FightShopFrame::Rebuild>(this));
}

void FightShopFrame::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::FightShopUpdate, NoticeCall::Of<&FightShopFrame::Rebuild>(this));
}

void FightShopFrame::InitWithObjects(int id, Args *) {
    frameID = id;
    GearUI::OnlyAction(back.Get(), [id] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id}); });
    Rebuild();
}

void FightShopFrame::Rebuild(NoticeID, Args *) {
    FightShopItem *temp = tempitem.Get();
    if (!temp)
        return;
    // The template stays hidden and only its copies are filled. Old copies go first, or a rebuild
    // after a purchase would list the offers twice.
    GearUI::Show(temp, false);
    GearUI::ClearCells(content.Get(), temp->GetObject());
    FightShopModule *shop = FightShopModule::Instance();
    // Without a shop module the count is 0, so the loop body never touches the null pointer.
    const int n = shop ? shop->GetEquipNum() : 0;
    for (int slot = 0; slot < n; ++slot) {
        host::Object *copy = GearUI::AddCell(content.Get(), temp->GetObject());
        if (FightShopItem *item = copy ? copy->GetComponent<FightShopItem>() : nullptr)
            item->SetData(slot, shop->IsBought(slot));
    }
}

// ---- detail window

void FightShopViewFrame::Load(const nlohmann::json &props) {
    host::Object *o = GetObject();
    GearUI::Bind(equipdetail, o, props, "equipdetail");
    GearUI::Bind(back, o, props, "back");
}

void FightShopViewFrame::InitWithObjects(int id, Args *args) {
    // Position 0 holds the frame id. A missing piece reads as 0 and a missing flag as not owned.
    const int equip = ArgsTool::Get<int>(args, 1, 0);
    const bool repeat = ArgsTool::Get<bool>(args, 2, false);
    EquipModule *equipment = EquipModule::Instance();
    if (EquipDetail *d = equipdetail.Get(); d && equipment)
        d->SetEquip(equipment->GetStruct(equip), nullptr, repeat);
    GearUI::OnlyAction(back.Get(), [id] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id}); });
}

NURO_COMPONENT(FightShopItem);
NURO_COMPONENT(FightShopFrame);
NURO_COMPONENT(FightShopViewFrame);

} // namespace NuroGame
