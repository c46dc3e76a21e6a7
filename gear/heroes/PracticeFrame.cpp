/*
 * Runs a window that turns chosen weapons into practice experience, with the slot ids as the
 * single state behind what it draws. OnEnable creates the ids and starts listening for the picker;
 * InitWithObjects then wires the buttons and draws, so it needs Load to have bound the widgets
 * first. Picking, removing, auto-filling and upgrading each change the ids and then call Refresh,
 * which redraws from the ids and from PlayerModule. Upgrade is the step that spends weapons, and
 * OnDisable drops the ids without touching the bag.
 */
#include "gear/heroes/PracticeFrame.h"

#include "base/bus/NoticeUI.h"
#include "core/config/ConfigInGame.h"
#include "core/locale/LocalModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/heroes/PracticeNewFrame.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponLockModule.h"
#include "gear/weapons/WeaponModule.h"
#include "gear/weapons/WeaponTools.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

namespace {

// Resolves a list of paths to components. A null root, a missing key or a value that is not an
// array gives an empty list, which SlotsWired later reports as not wired.
template <class T> std::vector<host::Ref<T>> FindAll(host::Object *root, const nlohmann::json &props, const char *key) {
    std::vector<host::Ref<T>> out;
    auto it = props.find(key);
    if (!root || it == props.end() || !it->is_array())
        return out;
    for (const nlohmann::json &path : *it) {
        // A path that is not a string or finds no object still adds an empty Ref, so entry i of
        // the list keeps meaning slot i. That is why users of the lists test Get() even after the
        // size check.
        host::Object *o = path.is_string() ? root->Find(path.get<std::string>()) : nullptr;
        out.emplace_back(o ? o->GetComponent<T>() : nullptr);
    }
    return out;
}

void Show(host::Component *c, bool on) {
    if (c)
        c->GetObject()->SetActive(on);
}

} // namespace

void PracticeFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    heronode = host::Ref<host::Object>(FrameParts::FindObject(root, props, "heronode"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    upgrade = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "upgrade"));
    autoFill = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "autoFill"));
    level = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "level"));
    bottomLevel = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "bottomLevel"));
    bottomAtk = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "bottomAtk"));
    bar = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "bar"));
    levelUpAnim = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "levelUpAnim"));
    activeAnim = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "activeAnim"));
    addButtons = FindAll<host::Button>(root, props, "addButtons");
    removeButtons = FindAll<host::Button>(root, props, "removeButtons");
    icons = FindAll<host::Image>(root, props, "icons");
}

// The slots must exist before Refresh or a button handler runs, since those return early or skip
// the slot part while the pointer is null. Each showing starts with five empty slots and slot 0 as
// the pick target.
void PracticeFrame::OnEnable() {
    slots = std::make_shared<std::vector<int>>(max_num, 0);
    pick_index = 0;
    NoticeUI::RegisterNotice(NoticeID::SELECT_WEAPON, NoticeCall::Of<&PracticeFrame::OnSelectWeapon>(this));
}

// Unregisters the same method and object that OnEnable registered, so a hidden window takes no
// picker answers. Weapons still in the slots stay in the bag, because only Upgrade removes them.
void PracticeFrame::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::SELECT_WEAPON, NoticeCall::Of<&PracticeFrame::OnSelectWeapon>(this));
    slots.reset();
}

// Compares list sizes only, not whether each entry was found. It guards the indexing by slot
// number in InitWithObjects and Refresh.
bool PracticeFrame::SlotsWired() const {
    return addButtons.size() == max_num && removeButtons.size() == max_num && icons.size() == max_num;
}

void PracticeFrame::InitWithObjects(int frameID, Args *) {
    HeroShortDesc::Create(heronode.Get());
    if (host::Button *button = close.Get())
        button->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    if (SlotsWired()) {
        for (int i = 0; i < max_num; ++i) {
            if (host::Button *add = addButtons[i].Get()) {
                // The index is captured by value, so each button keeps its own slot number after
                // the loop ends.
                add->AddListener([this, i] { PickSlot(i); });
                Show(add, true);
            }
            if (host::Button *remove = removeButtons[i].Get()) {
                remove->AddListener([this, i] { RemoveSlot(i); });
                Show(remove, false);
            }
        }
    }
    if (host::Button *button = upgrade.Get())
        button->AddListener([this] { Upgrade(); });
    if (host::Button *button = autoFill.Get())
        button->AddListener([this] { AutoFill(); });
    // Both effects start hidden and hide themselves when their animation completes; PlayOnce shows
    // them again for the next run. The listener keeps a Ref and tests it at the time of the call.
    for (host::Armature *anim : {levelUpAnim.Get(), activeAnim.Get()}) {
        if (!anim)
            continue;
        Show(anim, false);
        host::Ref<host::Armature> keep(anim);
        anim->AddListener(host::ArmatureEvent::Complete, [keep](const host::ArmatureEvent &) {
            if (host::Armature *a = keep.Get())
                a->GetObject()->SetActive(false);
        });
    }
    Refresh();
}

void PracticeFrame::Refresh() {
    PlayerModule *player = PlayerModule::Instance();
    int practice = player ? player->Practice() : 1;
    int need = player ? player->PracticeExpMax() : 0;
    int have = player ? player->PracticeExp() : 0;
    FrameParts::SetPlain(level.Get(), "Lv." + std::to_string(practice));
    // A need of 0 means the last level is reached or no PlayerModule exists, and it selects the
    // "max" wording.
    std::string format = need <= 0 ? "elf level:{0}max" : "elf level:{0}";
    FrameParts::SetPlain(bottomLevel.Get(), host::Format(LocalModule::Local(format, format), practice));
    FrameParts::SetPlain(bottomAtk.Get(), host::Format(LocalModule::Local("weapon_atk_up{0}%", "weapon_atk_up{0}%"),
                                                       PracticeNewFrame::AtkPercentText(practice)));
    if (host::Image *image = bar.Get()) {
        image->type = host::Image::Type::Filled;
        // The zero test avoids a division by zero. Otherwise 30 of 120 points fills a quarter of
        // the bar.
        image->SetFillAmount(need == 0 ? 0.0f : static_cast<float>(have) / static_cast<float>(need));
    }
    if (!SlotsWired() || !slots)
        return;
    WeaponModule *weapons = WeaponModule::Instance();
    for (int i = 0; i < max_num; ++i) {
        int id = (*slots)[i];
        host::Image *icon = icons[i].Get();
        // The weapon is looked up only for a positive id that WeaponModule still knows; in other
        // cases the icon is hidden.
        std::shared_ptr<WeaponStruct> weapon =
            id > 0 && weapons && weapons->HasWeapon(id) ? weapons->GetWeapon(id) : nullptr;
        if (icon) {
            Show(icon, weapon != nullptr);
            if (weapon)
                icon->SetSprite(Tools::GetWeaponIconName(static_cast<int>(weapon->style), weapon->level));
        }
        // The buttons follow the id and not the weapon lookup, so a slot whose weapon is no longer
        // known can still be cleared. Exactly one of the two buttons is meant to show per slot.
        Show(addButtons[i].Get(), id <= 0);
        Show(removeButtons[i].Get(), id > 0);
    }
}

void PracticeFrame::PickSlot(int i) {
    if (!slots || i < 0 || i >= max_num)
        return;
    // The SELECT_WEAPON notice carries no slot number, so the target is remembered here before the
    // picker opens.
    pick_index = i;
    // Slot i's own weapon is left out of the list: with slots 7, 0, 9, 0, 0 and i = 0, the list
    // holds only 9.
    std::vector<int> others;
    for (int n = 0; n < max_num; ++n) {
        if (n != i && (*slots)[n] > 0)
            others.push_back((*slots)[n]);
    }
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_SELECT_WEAPON, others, false});
}

void PracticeFrame::RemoveSlot(int i) {
    if (!slots || i < 0 || i >= max_num)
        return;
    (*slots)[i] = 0;
    Refresh();
}

// Writes the picked id into the slot PickSlot remembered, replacing what was there. An id of 0
// empties the slot.
void PracticeFrame::OnSelectWeapon(NoticeID, Args *args) {
    if (!slots || pick_index < 0 || pick_index >= max_num)
        return;
    (*slots)[pick_index] = ArgsTool::Get<int>(args, 0, 0);
    Refresh();
}

void PracticeFrame::AutoFill() {
    if (!slots)
        return;
    // Clearing first drops manual picks too, and keeps a weapon from ending up in two slots.
    std::fill(slots->begin(), slots->end(), 0);
    BagModule *bag = BagModule::Instance();
    WeaponLockModule *locks = WeaponLockModule::Instance();
    int slot = 0;
    // Without a bag the index starts at -1 and the body never runs. For bag ids 11, 12, 13, 14
    // with 13 locked, the slots become 14, 12, 11, 0, 0.
    for (int i = bag ? bag->GetWeaponBagNumber() - 1 : -1; i >= 0 && slot < max_num; --i) {
        int id = bag->GetWeaponIDByIndex(i);
        if (id > 0 && !(locks && locks->IsLock(id)))
            (*slots)[slot++] = id;
    }
    Refresh();
}

bool PracticeFrame::Upgrade() {
    if (!slots)
        return false;
    BagModule *bag = BagModule::Instance();
    int exp = 0;
    bool used = false;
    // The loop takes a reference so that setting id to 0 empties the slot itself; a second press
    // then cannot spend the same weapon again. The experience is read before the weapon leaves the
    // bag. Weapons of level 2 and 3 add up to 5 points.
    for (int &id : *slots) {
        if (id <= 0)
            continue;
        exp += WeaponTools::GetWeaponPracticeExp(id);
        if (bag)
            bag->RemoveWeaponFromBag(id);
        used = true;
        id = 0;
    }
    PlayerModule *player = PlayerModule::Instance();
    // All points go in as one sum, so several levels gained together still start a single level-up
    // effect. With empty slots the sum is 0 and the activation effect is not played.
    bool rose = player && player->AddPractice(exp);
    if (rose)
        StartRoutine(LevelUpEffect());
    Refresh();
    if (used)
        PlayOnce(activeAnim.Get());
    return rose;
}

// Waits half a second so the level-up effect starts after the activation effect. The Ref is read
// only after the wait, and PlayOnce accepts null.
host::Routine PracticeFrame::LevelUpEffect() {
    co_await host::WaitSeconds(0.5f);
    PlayOnce(levelUpAnim.Get());
}

// Relies on the Complete listener set in InitWithObjects to hide the object again.
void PracticeFrame::PlayOnce(host::Armature *anim) {
    if (!anim)
        return;
    Show(anim, true);
    anim->Play("start", 1);
}

NURO_COMPONENT(PracticeFrame);

} // namespace NuroGame
