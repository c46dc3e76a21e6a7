/*
 * Runs the stage ladder window, from picking a stage to paying for it. InitWithObjects derives the
 * pick and preview limits from the highest passed stage, hands them to the scroll and wires the
 * buttons. Later focus changes arrive in NoticeIndex and multiplier presses in ChangeMultiple;
 * both first clamp the multiplier kept in LevelModule and then redraw through ShowTop. The cost
 * shown and the cost paid both come from GetCost, which reads that same multiplier, so it has to
 * be settled before either is worked out.
 */
#include "modes/stages/SelectlevelLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/config/ConfigInGame.h"
#include "core/cost/CostReason.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/items/GearUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "kit/widgets/NuroBlockScroll.h"
#include "modes/logic/LogicModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/weapons/WeaponLevelStyleData.h"

#include <algorithm>

namespace NuroGame {

namespace {

// The highest passed stage; 0 also stands for a missing LevelModule, so every stage then counts as
// unpassed and the multiplier cap is 1.
int Passed() {
    LevelModule *level = LevelModule::Instance();
    return level ? level->Maxpassed() : 0;
}

int Multiple() {
    LevelModule *level = LevelModule::Instance();
    return level ? level->Levelmultiple() : 1;
}

int Gold() {
    DataModule *data = DataModule::Instance();
    return data ? data->Gold() : 0;
}

// Changes only the look of the button's image. The click handlers still run, so they repeat the
// checks themselves: ChangeMultiple clamps and OnStart compares the gold again.
void Gray(host::Button *button, bool gray) {
    if (button)
        FrameTools::SetImageGray(button->GetObject()->GetComponent<host::Image>(), gray);
}

} // namespace

void SelectlevelLogic::Load(const nlohmann::json &props) {
    StageListLogic::Load(props);
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "scroll", scroll);
    TemplateRefs::Read(root, props, "counttext", counttext);
    TemplateRefs::Read(root, props, "costtext", costtext);
    TemplateRefs::Read(root, props, "addBtn", addBtn);
    TemplateRefs::Read(root, props, "delBtn", delBtn);
    TemplateRefs::Read(root, props, "unpassed_mask", unpassed_mask);
    // The position in this list decides the multiplier, so a repeated Load must start from empty.
    // An entry that is not a string is skipped and moves the later ones down by one.
    multibg.clear();
    if (auto it = props.find("multibg"); it != props.end() && it->is_array())
        for (const auto &path : *it)
            if (path.is_string())
                multibg.emplace_back(root->Find(path.get<std::string>()));
    if (host::Object *o = TemplateRefs::FindObject(root, props, "drop_material_content"))
        drop_material_content = o;
    TemplateRefs::Read(root, props, "drop_material_temp", drop_material_temp);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "drop_weapon_content"))
        drop_weapon_content = o;
    TemplateRefs::Read(root, props, "drop_weapon_icon_temp", drop_weapon_icon_temp);
    TemplateRefs::Read(root, props, "drop_weapon_text_temp", drop_weapon_text_temp);
}

void SelectlevelLogic::InitWithObjects(int id, Args *) {
    // The templates stay hidden as patterns; ShowWeaponLevels switches each of its copies on.
    GearUI::Show(drop_material_temp.Get(), false);
    GearUI::Show(drop_weapon_icon_temp.Get(), false);
    InitPick(id);

    const int passed = Passed();
    // With 4 stages passed the player may pick up to stage 5. The clamp keeps both limits within 1
    // and MAX_LEVEL once the ladder is finished.
    max_select_level = std::clamp(passed + 1, 1, ConfigInGame::MAX_LEVEL);
    max_show_level = std::clamp(passed + ConfigInGame::SHOW_MORE_LEVEL, 1, ConfigInGame::MAX_LEVEL);
    if (NuroBlockScroll *s = scroll.Get()) {
        InitList(s);
        s->Init();
        // The scroll counts from 0 and stages from 1, so index 4 is stage 5, the first one not
        // passed when passed is 4.
        s->MoveTo(passed, false);
    }
    ShowTop(passed + 1);

    GearUI::OnClick(start.Get(), [this] { OnStart(); });
    GearUI::OnClick(addBtn.Get(), [this] { OnAdd(); });
    GearUI::OnClick(delBtn.Get(), [this] { OnDel(); });
    WireArrows();
    ShowHero();
}

SnapScroll *SelectlevelLogic::List() const {
    return scroll.Get();
}

int SelectlevelLogic::FocusedLevel() const {
    NuroBlockScroll *s = scroll.Get();
    return (s ? s->Index : 0) + 1;
}

// With 4 stages passed, focusing stage 4 allows up to MaxMultiple, and focusing stage 5 allows
// only 1.
int SelectlevelLogic::MultipleCap() const {
    return FocusedLevel() > Passed() ? 1 : MaxMultiple;
}

void SelectlevelLogic::NoticeIndex(int index) {
    // Moving to an unpassed stage lowers the stored multiplier to 1, and moving back does not
    // restore it. The clamp comes before ShowTop because the texts and the cost are drawn from the
    // stored value.
    if (LevelModule *level = LevelModule::Instance())
        level->SetLevelmultiple(std::clamp(level->Levelmultiple(), 1, MultipleCap()));
    ShowTop(index + 1);
}

void SelectlevelLogic::ChangeMultiple(int delta) {
    if (LevelModule *level = LevelModule::Instance())
        level->SetLevelmultiple(std::clamp(level->Levelmultiple() + delta, 1, MultipleCap()));
    ShowTop(FocusedLevel());
}

// The base price is paid once and the extra once per multiplier: SpendGold 100 with SpendGoldExtra
// 20 at x3 gives 160.
int SelectlevelLogic::GetCost(int level) const {
    auto row = ZZZ_StageNewData::GetData(level);
    if (!row)
        return 0;
    return static_cast<int>(row->SpendGold) + static_cast<int>(row->SpendGoldExtra) * Multiple();
}

// Redraws the window for one stage. A level outside 1 to max_show_level only hides the bubble and
// leaves the rest as it was, so max_show_level must be set before the first call.
void SelectlevelLogic::ShowTop(int level) {
    HideBubble();
    if (level < 1 || level > max_show_level)
        return;
    const int passed = Passed();
    GearUI::Show(unpassed_mask.Get(), passed < level);
    GearUI::Show(passed_mask.Get(), passed >= level);
    if (LevelModule *progress = LevelModule::Instance()) {
        progress->SetLastscrolled(level);
        // The record only rises; scrolling back to an earlier stage changes Lastscrolled alone.
        if (progress->Maxscrolled() < level)
            progress->SetMaxscrolled(level);
    }
    auto row = ZZZ_StageNewData::GetData(level);
    if (!row)
        return;
    // ShowTexts dereferences bg and costtext directly, so it runs only when they are bound. The
    // boss and the drops are shown either way.
    if (bg && levelname && counttext && costtext)
        ShowTexts(*row, level, passed);
    ShowBoss(row->BossCreatureID);
    std::vector<int> materials, weaponLevels;
    for (const Xint &id : row->ShowDropMaterials)
        materials.push_back(id);
    for (const Xint &lv : row->ShowDropWeaponLevel)
        weaponLevels.push_back(lv);
    ShowMaterials(materials);
    ShowWeaponLevels(weaponLevels);
}

void SelectlevelLogic::ShowTexts(const ZZZ_StageNewData &row, int level, int passed) {
    auto boss = CreatureData::GetData(row.BossCreatureID);
    FrameParts::SetKey(bossinfo.Get(), boss ? boss->Name : std::string());
    FrameParts::SetKey(levelname.Get(), row.StageName);
    bg->SetSprite(row.SelectBg);
    const int multiple = Multiple();
    FrameParts::SetPlain(counttext.Get(), std::string("x").append(std::to_string(multiple)));
    const int cost = GetCost(level);
    const bool afford = Gold() >= cost;
    FrameParts::SetPlain(costtext.Get(), std::string("cost: ").append(std::to_string(cost)));
    costtext->color = Tools::GetColor(afford ? Tools::YES_COLOR : Tools::NOT_COLOR);
    Gray(start.Get(), !afford);
    // At x3 only entry 2 is visible.
    for (size_t i = 0; i < multibg.size(); ++i)
        GearUI::Show(multibg[i].Get(), multiple == static_cast<int>(i) + 1);
    Gray(addBtn.Get(), multiple == MaxMultiple || level == passed + 1);
    Gray(delBtn.Get(), multiple == 1);
    Gray(leftBtn.Get(), level == 1);
    Gray(rightBtn.Get(), level == passed + 1);
}

// Ids of 0 or below are skipped, so 12, 0, 7 gives two drops. An id without a MaterialData row
// still takes its place, with the fields of a default Drop.
void SelectlevelLogic::ShowMaterials(const std::vector<int> &ids) {
    std::vector<Drop> drops;
    for (int id : ids) {
        if (id <= 0)
            continue;
        Drop drop;
        if (auto row = MaterialData::GetData(id)) {
            drop.icon = row->icon;
            drop.title = row->Name;
            drop.info = row->info;
        }
        drops.push_back(std::move(drop));
    }
    ShowDrops(drop_material_content.Get(), drop_material_temp.Get(), drops);
}

// Builds one labelled button per positive level. The old copies are cleared first, since this runs
// again on every stage change and the row would otherwise keep growing.
void SelectlevelLogic::ShowWeaponLevels(const std::vector<int> &levels) {
    host::Button *temp = drop_weapon_icon_temp.Get();
    host::Object *content = drop_weapon_content.Get();
    if (!temp || !content)
        return;
    ClearCopies(content, temp->GetObject());
    for (int lv : levels) {
        if (lv <= 0)
            continue;
        const std::string label = std::string("Lv.").append(std::to_string(lv));
        FrameParts::SetPlain(drop_weapon_text_temp.Get(), label);
        host::Object *copy = Tools::AddObject(content, temp->GetObject());
        if (!copy)
            continue;
        copy->SetActive(true);
        // A copy is built from the template's file, not from its current texts.
        FrameParts::SetPlain(copy->GetComponentInChildren<host::Text>(true), label);
        // The listener runs later, so it keeps a Ref and resolves the copy at the click. It also
        // captures this window, which must still exist by then.
        host::Ref<host::Object> at(copy);
        if (auto *button = copy->GetComponent<host::Button>())
            button->AddListener([this, at, lv] {
                auto row = WeaponLevelStyleData::GetData(lv);
                ShowBubble(at.Get(), row ? row->Name : std::string(), row ? row->Info : std::string());
            });
    }
}

// Pays for the focused stage and enters it. The cost is worked out afresh from the current focus
// and multiplier, and the gold is compared before it is taken; too little gold, or no DataModule,
// ends in the tip with nothing spent.
void SelectlevelLogic::OnStart() {
    const int level = FocusedLevel();
    const int cost = GetCost(level);
    DataModule *data = DataModule::Instance();
    if (!data || data->Gold() < cost) {
        Tools::ShowTipsFrame("tips", "no_gold");
        return;
    }
    data->ChangeGold(-cost, CostReason::Un);
    if (LogicModule *logic = LogicModule::Instance())
        logic->EnterNext(ProcessType::Level, level);
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(SelectlevelLogic);

} // namespace NuroGame
