/*
 * Draws a hero's talent level, experience text and fill bar in one pass from the profile. The hero
 * comes from the surrounding hero window when there is one, otherwise from the current hero, and a
 * hero not owned hides the whole object. Nothing here listens for changes, so a later change shows
 * only after another Draw.
 */
#include "gear/talents/HeroTalentBar.h"

#include "core/profile/DataModule.h"
#include "gear/heroes/HeroFrameLogic.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/GearUI.h"
#include "gear/talents/TalentTool.h"
#include "host/scene/ComponentFactory.h"
#include "tables/rows/creatures/RoleLvData.h"

namespace NuroGame {

void HeroTalentBar::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(leveltext, root, props, "leveltext");
    GearUI::Bind(exptext, root, props, "exptext");
    GearUI::Bind(bar, root, props, "bar");
    GearUI::Bind(leveluphint, root, props, "leveluphint");
    GearUI::Bind(herowindow, root, props, "herowindow");
    if (!herowindow.Get())
        herowindow = host::Ref<HeroFrameLogic>(root->GetComponentInParent<HeroFrameLogic>());
}

void HeroTalentBar::Draw() {
    HerosModule *heros = HerosModule::Instance();
    DataModule *data = DataModule::Instance();
    if (!heros || !data)
        return;
    int hero = heros->GetCurrentHero();
    if (HeroFrameLogic *window = herowindow.Get()) {
        hero = window->CreatureID();
        if (!heros->HasHero(hero)) {
            GetObject()->SetActive(false);
            return;
        }
    }
    int lv = data->GetPlayerTalentLv(hero);
    GearUI::Plain(leveltext.Get(), "Lv." + std::to_string(lv));
    // Hidden before the maximum-level return below, so a hero at the top level does not keep an
    // old hint.
    GearUI::Show(leveluphint, false);
    host::Image *fill = bar.Get();
    if (fill)
        fill->type = host::Image::Type::Filled;
    if (TalentTool::HeroMaxLv(hero)) {
        GearUI::Plain(exptext.Get(), "");
        if (fill)
            fill->SetFillAmount(1);
        return;
    }
    std::shared_ptr<const RoleLvData> row = RoleLvData::GetData(lv);
    int need = row ? row->Exp.Value() : 0;
    int have = data->GetPlayerTalentExp(hero);
    GearUI::Plain(exptext.Get(), std::to_string(have) + "/" + std::to_string(need));
    // With 30 of 120 the bar fills to 0.25; a missing row or a need of 0 gives 1, which also
    // avoids dividing by zero.
    float ratio = need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f;
    if (fill)
        fill->SetFillAmount(ratio);
    GearUI::Show(leveluphint, ratio >= 1 && data->LevelStarMax() > 4);
}

NURO_COMPONENT(HeroTalentBar);

} // namespace NuroGame
