/*
 * Runs one node of the current hero's talent tree: its icon, level, level-up marker and button.
 * Init works out which talent the node stands for and draws it; after that, notices from
 * SingleHeroTalent keep it up to date while it is enabled. Levels are read from the shared tree
 * when needed, and the node keeps no copy of its own. Pressing the button raises the talent in the
 * tree, whose notice then comes back to refresh the enabled nodes.
 */
#include "gear/talents/TalentIconItem.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/FrameTools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/GearUI.h"
#include "gear/talents/SingleHeroTalent.h"
#include "gear/talents/TalentModule.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Toggle.h"
#include "tables/rows/talents/TalentData.h"

namespace NuroGame {

void TalentIconItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    if (auto it = props.find("index"); it != props.end() && it->is_number_integer())
        index = it->get<int>();
    GearUI::Bind(toggle, root, props, "toggle");
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(leveltext, root, props, "leveltext");
    GearUI::Bind(bluecircle, root, props, "bluecircle");
    GearUI::Bind(levelupbtn, root, props, "levelupbtn");
    GearUI::Bind(anim, root, props, "anim");
    // Without a bound toggle the one on this object is used.
    if (!toggle.Get())
        toggle = host::Ref<host::Toggle>(root->GetComponent<host::Toggle>());
}

void TalentIconItem::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::TALENT_LEVELUP, NoticeCall::Of<&TalentIconItem::OnTalentLevelUp>(this));
    NoticeUI::RegisterNotice(NoticeID::TALENT_HERO_LVUP, NoticeCall::Of<&TalentIconItem::OnHeroLevelUp>(this));
    NoticeUI::RegisterNotice(NoticeID::TALENT_RESET, NoticeCall::Of<&TalentIconItem::OnReset>(this));
}

void TalentIconItem::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::TALENT_LEVELUP, NoticeCall::Of<&TalentIconItem::OnTalentLevelUp>(this));
    NoticeUI::UnRegisterNotice(NoticeID::TALENT_HERO_LVUP, NoticeCall::Of<&TalentIconItem::OnHeroLevelUp>(this));
    NoticeUI::UnRegisterNotice(NoticeID::TALENT_RESET, NoticeCall::Of<&TalentIconItem::OnReset>(this));
}

bool TalentIconItem::CanLevelUp() const {
    SingleHeroTalent *tree = TalentModule::Get(heroid);
    return tree && tree->CheckLevelUp(talentid);
}

void TalentIconItem::SetLit(bool on) {
    lighting = on;
    FrameTools::SetImageGray(icon.Get(), !on);
}

void TalentIconItem::Init() {
    host::Toggle *t = toggle.Get();
    if (t && GetObject()->Parent())
        group_ = host::Ref<host::ToggleGroup>(GetObject()->Parent()->GetComponentInParent<host::ToggleGroup>());
    if (t && group_.Get())
        t->SetGroup(group_.Get());
    HerosModule *heros = HerosModule::Instance();
    heroid = heros ? heros->GetCurrentHero() : 0;
    // Hero 12 with index 3 gives talent 1203, so the index must stay below 100 for heroes not to
    // overlap.
    talentid = heroid * 100 + index;
    SingleHeroTalent *tree = TalentModule::Get(heroid);
    int lv = 0;
    if (tree) {
        auto it = tree->TalentLevelDic.find(talentid);
        lv = it != tree->TalentLevelDic.end() ? it->second : 0;
    }
    if (std::shared_ptr<const TalentData> row = TalentData::GetData(talentid))
        GearUI::Sprite(icon.Get(), row->Icon);
    SetLit(lv > 0);
    GearUI::Plain(leveltext.Get(), "Lv." + std::to_string(lv));
    GearUI::Show(bluecircle, CanLevelUp());
    GearUI::Show(levelupbtn, false);
    if (host::Armature *a = anim.Get())
        a->GotoAndStop("start", 0);
    // Init may run again, so the listeners are added once; they read talentid when they fire and
    // so follow a later change of hero.
    if (!inited_ && t) {
        t->AddListener([this](bool on) {
            GearUI::Show(levelupbtn, on && CanLevelUp());
            // Sent when the toggle goes off as well as on.
            NoticeUI::Broadcast(NoticeID::TALENT_ITEM_CLICK, Args{talentid});
        });
        GearUI::OnClick(levelupbtn.Get(), [this] { LevelUp(); });
    }
    inited_ = true;
}

void TalentIconItem::LevelUp() {
    if (SingleHeroTalent *tree = TalentModule::Get(heroid))
        tree->SingleTalentLevelUp(talentid);
    GearUI::Show(levelupbtn, CanLevelUp());
}

void TalentIconItem::OnTalentLevelUp(NoticeID, Args *args) {
    // Notices can arrive once the node is enabled, before Init has given it a talent.
    if (!inited_)
        return;
    // Done whichever talent rose, as a point spent or a counter raised elsewhere can change
    // whether this node may level.
    GearUI::Show(bluecircle, CanLevelUp());
    if (ArgsTool::Get<int>(args, 0, 0) != talentid)
        return;
    SingleHeroTalent *tree = TalentModule::Get(heroid);
    int lv = 0;
    if (tree) {
        auto it = tree->TalentLevelDic.find(talentid);
        lv = it != tree->TalentLevelDic.end() ? it->second : 0;
    }
    GearUI::Plain(leveltext.Get(), "Lv." + std::to_string(lv));
    GearUI::Show(levelupbtn, CanLevelUp());
    if (host::Armature *a = anim.Get())
        a->Play("start", 1);
    if (!lighting)
        SetLit(true);
}

void TalentIconItem::OnHeroLevelUp(NoticeID, Args *) {
    if (!inited_)
        return;
    GearUI::Show(bluecircle, CanLevelUp());
    // The button belongs to the selected node, while the circle shows on any node that can level.
    if (host::Toggle *t = toggle.Get(); t && t->IsOn())
        GearUI::Show(levelupbtn, CanLevelUp());
}

void TalentIconItem::OnReset(NoticeID, Args *) {
    if (!inited_)
        return;
    if (host::Toggle *t = toggle.Get()) {
        // Off without the group, which would keep one node lit; the window forgets its choice by itself.
        t->SetGroup(nullptr);
        // Switching off silently keeps the toggle's listener from broadcasting TALENT_ITEM_CLICK.
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group_.Get());
    }
    GearUI::Show(levelupbtn, false);
    if (GearUI::Shown(bluecircle))
        GearUI::Show(bluecircle, CanLevelUp());
    // An unlit node is already at level 0, so its text needs no change.
    if (lighting) {
        SetLit(false);
        GearUI::Plain(leveltext.Get(), "Lv.0");
    }
}

NURO_COMPONENT(TalentIconItem);

} // namespace NuroGame
