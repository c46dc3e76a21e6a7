/*
 * Writes crystal amounts into a row of texts and rewrites them on each VALUE_CRYSTAL notice while
 * enabled.
 */
#include "gear/items/CrystalBar.h"

#include "base/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "gear/items/GearUI.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void CrystalBar::Load(const nlohmann::json &props) {
    GearUI::BindAll(values, GetObject(), props, "values");
}

void CrystalBar::UpdateUI() {
    DataModule *data = DataModule::Instance();
    // The position in the list is the crystal index asked of DataModule, so the order of "values"
    // matters. Without a DataModule each text shows 0.
    for (size_t i = 0; i < values.size(); ++i)
        GearUI::Plain(values[i].Get(), std::to_string(data ? data->GetCrystal(static_cast<int>(i)) : 0));
}

void CrystalBar::OnHandler(NoticeID, Args *) {
    UpdateUI();
}

void CrystalBar::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::VALUE_CRYSTAL, NoticeCall::Of<&CrystalBar::OnHandler>(this));
}

void CrystalBar::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::VALUE_CRYSTAL, NoticeCall::Of<&CrystalBar::OnHandler>(this));
}

NURO_COMPONENT(CrystalBar);

} // namespace NuroGame
