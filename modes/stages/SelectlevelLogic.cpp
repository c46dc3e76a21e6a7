#include "modes/stages/SelectlevelLogic.h"

#include "core/bus/NoticeUI.h"
#include "core/config/ConfigInGame.h"
#include "core/cost/CostReason.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/GearUI.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "modes/logic/LogicModule.h"
#include "modes/stages/LevelModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/weapons/WeaponLevelStyleData.h"
#include "ui/frame/FrameParts.h"
#include "ui/layout/TemplateRefs.h"
#include "ui/widgets/NuroBlockScroll.h"

#include <algorithm>

namespace NuroGame {

namespace {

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

void Gray(host::Button *button, bool gray) {
    if (button)
        FrameTools::SetImageGray(button->GetObject()->GetComponent<host::Image>(), gray);
}

// Removes every child of the row but the template itself.
void ClearCopies(host::Object *content, host::Object *templateObject) {
    if (!content)
        return;
    for (size_t i = content->ChildCount(); i-- > 0;) {
        host::Object *child = content->Child(i);
        if (child != templateObject)
            host::Object::DestroyImmediate(child);
    }
}

} // namespace

void SelectlevelLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "scroll", scroll);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "creatureindex_node"))
        creatureindex_node = o;
    if (host::Object *o = TemplateRefs::FindObject(root, props, "creaturenode"))
        creaturenode = o;
    TemplateRefs::Read(root, props, "bg", bg);
    TemplateRefs::Read(root, props, "levelname", levelname);
    TemplateRefs::Read(root, props, "bossinfo", bossinfo);
    TemplateRefs::Read(root, props, "counttext", counttext);
    TemplateRefs::Read(root, props, "costtext", costtext);
    TemplateRefs::Read(root, props, "leftBtn", leftBtn);
    TemplateRefs::Read(root, props, "rightBtn", rightBtn);
    TemplateRefs::Read(root, props, "start", start);
    TemplateRefs::Read(root, props, "close", close);
    TemplateRefs::Read(root, props, "addBtn", addBtn);
    TemplateRefs::Read(root, props, "delBtn", delBtn);
    TemplateRefs::Read(root, props, "unpassed_mask", unpassed_mask);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "passed_mask"))
        passed_mask = o;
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
    if (host::Object *o = TemplateRefs::FindObject(root, props, "tabbar"))
        tabbar = o;
    TemplateRefs::Read(root, props, "tabtitle", tabtitle);
    TemplateRefs::Read(root, props, "tabinfo", tabinfo);
    TemplateRefs::Read(root, props, "tabbtn", tabbtn);
}

void SelectlevelLogic::InitWithObjects(int id, Args *) {
    frameID = id;
    GearUI::Show(drop_material_temp.Get(), false);
    GearUI::Show(drop_weapon_icon_temp.Get(), false);
    HideBubble();
    GearUI::OnClick(tabbtn.Get(), [this] { HideBubble(); });

    const int passed = Passed();
    max_select_level = std::clamp(passed + 1, 1, ConfigInGame::MAX_LEVEL);
    max_show_level = std::clamp(passed + ConfigInGame::SHOW_MORE_LEVEL, 1, ConfigInGame::MAX_LEVEL);
    if (NuroBlockScroll *s = scroll.Get()) {
        // The scroll sits inside the window, so the window is named as its listener here, not in the template.
        s->notice_delegate_obj = GetObject();
        s->SetMaxSelectIndex(max_select_level - 1);
        s->SetMaxShowIndex(max_show_level - 1);
        s->Init();
        s->MoveTo(passed, false);
    }
    ShowTop(passed + 1);

    GearUI::OnClick(start.Get(), [this] { OnStart(); });
    GearUI::OnClick(addBtn.Get(), [this] { OnAdd(); });
    GearUI::OnClick(delBtn.Get(), [this] { OnDel(); });
    GearUI::OnClick(leftBtn.Get(), [this] {
        if (NuroBlockScroll *s = scroll.Get())
            s->Last();
    });
    GearUI::OnClick(rightBtn.Get(), [this] {
        // The stages shown beyond the first one not yet passed are a preview: the arrow stops before them.
        if (NuroBlockScroll *s = scroll.Get(); s && s->Index < s->MaxSelectIndex())
            s->Next();
    });
    GearUI::OnClick(close.Get(), [this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });

    HerosModule *heroes = HerosModule::Instance();
    creature_index = MakeFigure(heroes ? heroes->GetCurrentHero() : 0, creatureindex_node.Get());
}

host::Armature *SelectlevelLogic::MakeFigure(int creatureID, host::Object *parent) {
    return ToolsInGame::CreateCreatureFigure(creatureID, parent);
}

int SelectlevelLogic::FocusedLevel() const {
    NuroBlockScroll *s = scroll.Get();
    return (s ? s->Index : 0) + 1;
}

int SelectlevelLogic::MultipleCap() const {
    return FocusedLevel() > Passed() ? 1 : MaxMultiple;
}

void SelectlevelLogic::NoticeIndex(int index) {
    if (LevelModule *level = LevelModule::Instance())
        level->SetLevelmultiple(std::clamp(level->Levelmultiple(), 1, MultipleCap()));
    ShowTop(index + 1);
}

void SelectlevelLogic::ChangeMultiple(int delta) {
    if (LevelModule *level = LevelModule::Instance())
        level->SetLevelmultiple(std::clamp(level->Levelmultiple() + delta, 1, MultipleCap()));
    ShowTop(FocusedLevel());
}

void SelectlevelLogic::NoticeBeginDrag() {
    if (host::Armature *a = creature_index.Get())
        a->Play("walk1", 0);
}

void SelectlevelLogic::NoticeEndDrag() {
    if (host::Armature *a = creature_index.Get())
        a->Play("stand1", 0);
}

int SelectlevelLogic::GetCost(int level) const {
    auto row = ZZZ_StageNewData::GetData(level);
    if (!row)
        return 0;
    return static_cast<int>(row->SpendGold) + static_cast<int>(row->SpendGoldExtra) * Multiple();
}

void SelectlevelLogic::ShowTop(int level) {
    HideBubble();
    if (level < 1 || level > max_show_level)
        return;
    const int passed = Passed();
    GearUI::Show(unpassed_mask.Get(), passed < level);
    GearUI::Show(passed_mask.Get(), passed >= level);
    if (LevelModule *progress = LevelModule::Instance()) {
        progress->SetLastscrolled(level);
        if (progress->Maxscrolled() < level)
            progress->SetMaxscrolled(level);
    }
    auto row = ZZZ_StageNewData::GetData(level);
    if (!row)
        return;
    if (bg && levelname && counttext && costtext)
        ShowTexts(*row, level, passed);
    if (static_cast<int>(row->BossCreatureID) != select_creatureID) {
        select_creatureID = row->BossCreatureID;
        if (host::Armature *old = creature_enimy.Get())
            host::Object::DestroyImmediate(old->GetObject());
        creature_enimy = MakeFigure(select_creatureID, creaturenode.Get());
    }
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
    for (size_t i = 0; i < multibg.size(); ++i)
        GearUI::Show(multibg[i].Get(), multiple == static_cast<int>(i) + 1);
    Gray(addBtn.Get(), multiple == MaxMultiple || level == passed + 1);
    Gray(delBtn.Get(), multiple == 1);
    Gray(leftBtn.Get(), level == 1);
    Gray(rightBtn.Get(), level == passed + 1);
}

void SelectlevelLogic::ShowMaterials(const std::vector<int> &ids) {
    host::Button *temp = drop_material_temp.Get();
    host::Object *content = drop_material_content.Get();
    if (!temp || !content)
        return;
    ClearCopies(content, temp->GetObject());
    for (int id : ids) {
        if (id <= 0)
            continue;
        auto row = MaterialData::GetData(id);
        host::Object *copy = Tools::AddObject(content, temp->GetObject());
        if (!copy)
            continue;
        copy->SetActive(true);
        if (auto *image = copy->GetComponent<host::Image>(); image && row)
            image->SetSprite(row->icon);
        host::Ref<host::Object> at(copy);
        const std::string name = row ? row->Name : std::string();
        const std::string info = row ? row->info : std::string();
        if (auto *button = copy->GetComponent<host::Button>())
            button->AddListener([this, at, name, info] { ShowBubble(at.Get(), name, info); });
    }
}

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
        host::Ref<host::Object> at(copy);
        if (auto *button = copy->GetComponent<host::Button>())
            button->AddListener([this, at, lv] {
                auto row = WeaponLevelStyleData::GetData(lv);
                ShowBubble(at.Get(), row ? row->Name : std::string(), row ? row->Info : std::string());
            });
    }
}

void SelectlevelLogic::ShowBubble(host::Object *at, const std::string &title, const std::string &info) {
    host::Object *bubble = tabbar.Get();
    if (!bubble)
        return;
    if (at)
        bubble->GetTransform().SetPosition(at->GetTransform().Position());
    FrameParts::SetKey(tabtitle.Get(), title);
    FrameParts::SetKey(tabinfo.Get(), info);
    bubble->SetActive(true);
    bubble->SetAsLastSibling();
}

void SelectlevelLogic::HideBubble() {
    GearUI::Show(tabbar.Get(), false);
}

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
