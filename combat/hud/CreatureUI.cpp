/*
 * Drives what floats over one creature's head. InitCreatureTitleUI picks the bar for the
 * creature's type and stores it in currentbar, which the later hit-point and visibility calls act
 * on; a creature without a bar leaves it empty, and those calls then do nothing. Setting notices
 * reapply visibility while the component is enabled. Pickup texts and level-up gains both end in
 * ShowUpgrade, whose armature removes itself when its animation completes.
 */
#include "combat/hud/CreatureUI.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/hud/HeadNumber.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/resources/templatePoolModule.h"
#include "core/settings/SetModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/Item.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/widgets/NuroMultiprogressbar.h"
#include "kit/widgets/TextEx.h"
#include "tables/rows/creatures/CreatureBodyTitleData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/PhysiqueData.h"

namespace NuroGame {

namespace {
// Accepts null because currentbar is empty for a boss.
void Show(NuroMultiprogressbar *bar, bool on) {
    if (bar)
        bar->GetObject()->SetActive(on);
}

// Detaches and destroys an armature's object when its animation completes.
void DestroyOnComplete(host::Armature *a) {
    // The armature may be destroyed before its animation ends, so the callback holds a reference
    // it can check.
    host::Ref<host::Armature> ref(a);
    a->AddListener(host::ArmatureEvent::Complete, [ref](const host::ArmatureEvent &) {
        if (host::Armature *done = ref.Get()) {
            done->GetObject()->SetParent(nullptr);
            host::Object::Destroy(done->GetObject());
        }
    });
}
} // namespace

// A part that is not found leaves its reference empty; the other methods test for that before use.
void CreatureUI::Load(const nlohmann::json &props) {
    host::Object *self = GetObject();
    auto read = [&](const char *key, host::Ref<NuroMultiprogressbar> &out) {
        if (auto *c = FrameParts::Find<NuroMultiprogressbar>(self, props, key))
            out = host::Ref<NuroMultiprogressbar>(c);
    };
    read("normal", normal);
    read("elite", elite);
    read("hero", hero);
    if (auto *t = FrameParts::Find<TextEx>(self, props, "creatureName"))
        creatureName = host::Ref<TextEx>(t);
    if (auto *t = FrameParts::Find<TextEx>(self, props, "nickName"))
        nickName = host::Ref<TextEx>(t);
    if (auto *b = FrameParts::Find<host::Button>(self, props, "herobutton"))
        herobutton = host::Ref<host::Button>(b);
}

void CreatureUI::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::SET_BLOOD_SHOW_HIDE, NoticeCall::Of<&CreatureUI::SetBloodShowHide>(this));
    NoticeUI::RegisterNotice(NoticeID::SET_NAME_SHOW_HIDE, NoticeCall::Of<&CreatureUI::SetNameShowHide>(this));
}

void CreatureUI::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::SET_BLOOD_SHOW_HIDE, NoticeCall::Of<&CreatureUI::SetBloodShowHide>(this));
    NoticeUI::UnRegisterNotice(NoticeID::SET_NAME_SHOW_HIDE, NoticeCall::Of<&CreatureUI::SetNameShowHide>(this));
    // LevelUp is registered only for a hero, in InitCreatureTitleUI, so the flag tells whether
    // there is anything to undo.
    if (levelRegistered_) {
        NoticeUI::UnRegisterNotice(NoticeID::VALUE_LV, NoticeCall::Of<&CreatureUI::LevelUp>(this));
        levelRegistered_ = false;
    }
}

// May run again on the same UI: all bars are hidden first, the old click listener is replaced and
// the level notice is registered once. The type and currentbar must be set before the settings and
// the plate are applied, since those read them.
void CreatureUI::InitCreatureTitleUI(int id, int lv) {
    Show(normal.Get(), false);
    Show(elite.Get(), false);
    Show(hero.Get(), false);
    creatureID = id;
    std::shared_ptr<const CreatureData> row = CreatureData::GetData(id);
    // A creature without a row is treated as a boss and gets no overhead bar.
    creatureType = static_cast<CreatureType>(row ? row->CreatureType.Value() : static_cast<int>(CreatureType::BOSS));
    initlv = lv;

    switch (creatureType) {
    case CreatureType::HERO:
        currentbar = hero;
        if (host::Button *b = herobutton.Get()) {
            // Without this a second init would leave two listeners, and one click would open the
            // hero frame twice.
            b->RemoveListener(heroClick_);
            heroClick_ = b->AddListener([id] {
                NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_HERO, id});
            });
        }
        break;
    case CreatureType::PUPPY:
    case CreatureType::DISTANCE:
        currentbar = normal;
        break;
    case CreatureType::ELITE:
        currentbar = elite;
        break;
    default:
        // A boss shows its hit points in the top bar.
        currentbar.Reset();
        break;
    }
    // Shown first, then the player's setting has the last word. Without a SetModule the bar stays
    // visible.
    Show(currentbar.Get(), true);
    ApplyBloodSetting();
    ApplyNameSetting();

    if (std::shared_ptr<const CreatureBodyTitleData> title =
            CreatureBodyTitleData::GetData(static_cast<int>(creatureType))) {
        if (TextEx *t = creatureName.Get()) {
            t->color = Tools::GetColor(title->TitleColorIndex);
            if (auto *outline = t->GetObject()->GetComponent<host::Outline>())
                outline->effectColor = Tools::GetColor(title->TitleOutlineColorIndex);
        }
    }
    WritePlate();

    if (creatureType == CreatureType::HERO && !levelRegistered_) {
        NoticeUI::RegisterNotice(NoticeID::VALUE_LV, NoticeCall::Of<&CreatureUI::LevelUp>(this));
        levelRegistered_ = true;
    }
}

// Name and level are joined without a separator, and each needs its flag in the title row. With
// ShowLevel alone, level 3 gives "Lv.3" if the text for the key is the key itself; without a title
// row the plate is empty. A hero's level is left out.
void CreatureUI::WritePlate() {
    TextEx *t = creatureName.Get();
    if (!t)
        return;
    std::string plate;
    std::shared_ptr<const CreatureBodyTitleData> title = CreatureBodyTitleData::GetData(static_cast<int>(creatureType));
    if (title && title->ShowName) {
        if (std::shared_ptr<const CreatureData> row = CreatureData::GetData(creatureID))
            plate = LocalModule::Local(row->Name); // the name is a text key
    }
    if (title && title->ShowLevel && creatureType != CreatureType::HERO)
        plate += host::Format(LocalModule::Local("Lv.{0}"), initlv);
    FrameParts::SetPlain(t, plate);
}

void CreatureUI::ApplyBloodSetting() {
    SetModule *settings = SetModule::Instance();
    if (NuroMultiprogressbar *bar = currentbar.Get(); bar && settings)
        Show(bar, settings->BloodBar());
}

// The nickname appears only over a hero, with the setting on and a nickname key stored. In every
// other case the label is hidden, so a reused UI does not keep an old name.
void CreatureUI::ApplyNameSetting() {
    TextEx *t = nickName.Get();
    if (!t)
        return;
    bool show = false;
    SetModule *settings = SetModule::Instance();
    if (creatureType == CreatureType::HERO && settings && settings->ShowName()) {
        DataModule *data = DataModule::Instance();
        if (data->Find(DataModule::ComposeKey(DataKey::nickname))) {
            show = true;
            FrameParts::SetPlain(t, data->NickName());
        }
    }
    t->GetObject()->SetActive(show);
}

void CreatureUI::SetBloodShowHide(NoticeID, Args *) {
    ApplyBloodSetting();
}

void CreatureUI::SetNameShowHide(NoticeID, Args *) {
    ApplyNameSetting();
}

// Ignores the player's setting; the bar stays visible until that setting is next applied.
void CreatureUI::EnableBloodbar() {
    Show(currentbar.Get(), true);
}

void CreatureUI::SetBlood(float hp, float maxHp) {
    if (NuroMultiprogressbar *bar = currentbar.Get()) {
        bar->SetMaxValue(maxHp);
        bar->SetFrontValue(hp);
    }
}

// The number comes from the pool and takes this UI's position once, when it is spawned.
void CreatureUI::Blood(float number, FlyNumType type, bool left) {
    templatePoolModule *pool = templatePoolModule::Instance();
    host::Object *o = pool ? pool->Spawn(true, HeadNumber::TemplatePath) : nullptr;
    HeadNumber *head = o ? o->GetComponent<HeadNumber>() : nullptr;
    if (!head)
        return;
    head->InitPlay(number, type, left);
    o->GetTransform().SetPosition(GetTransform().Position());
}

void CreatureUI::Emoji(const std::string &name) {
    host::Armature *a = host::Armature::Build("Armatures/emoji_Data", "emoji", GetObject(), true);
    if (!a)
        return;
    a->GetTransform().SetLocalPosition({0, 0, 0});
    // Registered before Play, so the completion of even a very short animation is caught.
    DestroyOnComplete(a);
    if (!a->Play(name, 1)) {
        // An unknown emoji would never complete.
        a->GetObject()->SetParent(nullptr);
        host::Object::Destroy(a->GetObject());
    }
}

void CreatureUI::GetItemObj(const ItemObj &item) {
    infolist.push_back(item);
    // Every item starts its own routine, so a routine that finds the list already emptied by
    // another simply ends.
    StartRoutine(ShowItems());
}

host::Routine CreatureUI::ShowItems() {
    // Several of these may run at once and share the list, so an item queued while none waits shows at once.
    while (!infolist.empty()) {
        ItemObj item = infolist.front();
        // Removed before the wait, so a routine running in parallel cannot show the same item
        // again.
        infolist.pop_front();
        ShowItem(item);
        co_await host::WaitSeconds{0.5f};
    }
}

void CreatureUI::ShowItem(const ItemObj &item) {
    StartRoutine(ShowUpgrade(Item::ItemTypeToStr(item.itemType) + "+" + std::to_string(item.itemValue), 0));
}

// Only shown gains advance k, so a zero leaves no gap in time: {3, 0, 2} shows "a+3" after 4 s and
// "s+2" after 4.7 s. Entries beyond the third have no label and are ignored.
void CreatureUI::Upgrade(const std::vector<int> &gains) {
    static const char *labels[] = {"a", "h", "s"};
    int k = 0;
    for (size_t i = 0; i < gains.size() && i < 3; ++i) {
        if (gains[i] == 0)
            continue;
        StartRoutine(ShowUpgrade(std::string(labels[i]) + "+" + std::to_string(gains[i]), 4 + 0.7f * k));
        ++k;
    }
}

// The text is taken by value because the routine outlives the caller's string.
host::Routine CreatureUI::ShowUpgrade(std::string text, float delay) {
    if (delay > 0)
        co_await host::WaitSeconds{delay};
    host::Armature *a = host::Armature::Build("Armatures/number_Data", "number", GetObject(), true);
    if (!a)
        co_return;
    a->GetTransform().SetLocalPosition({0, 0, 0});
    // Set up before the early exits below, so an armature without its slot or pop-up still goes
    // away when the animation completes.
    DestroyOnComplete(a);
    a->Play("level_up", 1);
    host::Object *slot = a->GetSlotDisplay("slot_number");
    if (!slot) {
        DebugTool::LogError("CreatureUI: number动画没有slot_number");
        co_return;
    }
    host::Object *popup = FrameTools::CreateTemplate(slot, PopupTemplatePath);
    if (!popup)
        co_return;
    if (auto *label = popup->GetComponentInChildren<host::Text>(true))
        label->SetText(text);
    popup->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
}

// The notice is ignored unless this UI belongs to the current hero. The gains are the difference
// between the rows of the previous and the present level: Atk 10 to 12, Hp 100 to 110 and an equal
// Speed give {2, 10, 0}, shown as "a+2" and "h+10". If either row is missing, no gain is shown.
void CreatureUI::LevelUp(NoticeID, Args *) {
    HerosModule *heros = HerosModule::Instance();
    if (creatureID != heros->GetCurrentHero())
        return;
    int lv = heros->GetHeroLv(creatureID);
    std::shared_ptr<const HeroData> row = HeroData::GetData(creatureID);
    int p = row ? row->PhysiqueIndex.Value() : 0;
    std::shared_ptr<PhysiqueData> before = PhysiqueData::GetData(p, lv - 1);
    std::shared_ptr<PhysiqueData> after = PhysiqueData::GetData(p, lv);
    if (before && after)
        Upgrade({after->Atk - before->Atk, after->Hp - before->Hp, after->Speed - before->Speed});
    WritePlate();
}

NURO_COMPONENT(CreatureUI);

} // namespace NuroGame
