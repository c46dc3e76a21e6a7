/*
 * Shows the description and icon of the last talent announced by CLICK_TALENT, listening only
 * while enabled and staying blank until the first notice.
 */
#include "gear/talents/TalentBoard.h"

#include "base/bus/NoticeUI.h"
#include "gear/items/GearUI.h"
#include "gear/talents/TalentTool.h"
#include "host/scene/ComponentFactory.h"
#include "tables/rows/talents/TalentData.h"

namespace NuroGame {

void TalentBoard::Load(const nlohmann::json &props) {
    GearUI::Bind(text, GetObject(), props, "text");
    GearUI::Bind(icon, GetObject(), props, "icon");
}

void TalentBoard::Awake() {
    GearUI::Plain(text.Get(), "");
    GearUI::Show(icon, false);
}

void TalentBoard::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::CLICK_TALENT, NoticeCall::Of<&TalentBoard::OnClickTalent>(this));
}

void TalentBoard::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::CLICK_TALENT, NoticeCall::Of<&TalentBoard::OnClickTalent>(this));
}

void TalentBoard::OnClickTalent(NoticeID, Args *args) {
    // Missing arguments fall back to 0 and false; RankToponTalentIcon sends the third as true for
    // a talent still at level 0.
    int talent = ArgsTool::Get<int>(args, 0, 0);
    GearUI::Plain(text.Get(), TalentTool::GetCurLvDesc(talent, ArgsTool::Get<int>(args, 1, 0),
                                                       ArgsTool::Get<bool>(args, 2, false)));
    GearUI::Show(icon, true);
    // Without a table row the icon keeps its earlier sprite.
    if (std::shared_ptr<const TalentData> row = TalentData::GetData(talent))
        GearUI::Sprite(icon.Get(), row->Icon);
}

NURO_COMPONENT(TalentBoard);

} // namespace NuroGame
