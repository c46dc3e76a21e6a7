/*
 * Joins the on-screen sticks and buttons to the hero: GetCMD samples them into a command, and
 * Softdata feeds skill and fire state back to the icons, masks and texts. Load resolves the
 * widgets, Awake places them for the view style, OnEnable subscribes to notices and Start binds
 * the hero. After that, notices refresh what changes rarely, while Update polls the cooldowns.
 * OnHeroExit clears Softdata, and the refreshes that read it then return early or hide their
 * icons. The NPC notices set active_frameID and active_index, which decide what a click on the
 * action buttons opens.
 */
#include "ui/control/UIControl.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/creature/Creature.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/settings/SetModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponModule.h"
#include "gear/weapons/WeaponStruct.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"
#include "host/tween/Tween.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/layout/TemplateRefs.h"
#include "modes/logic/LogicModule.h"
#include "online/live/StoreModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/fire/FireData.h"
#include "ui/control/EventHandler.h"
#include "ui/control/Nurodynamicstick.h"
#include "ui/control/Nurostick.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace NuroGame {

namespace {

// The skill of an id; null for no id, and while the registry is torn down (logout, account switch).
std::shared_ptr<const SkillData> SkillOf(int skillId) {
    SkillModule *skills = skillId > 0 ? SkillModule::Instance() : nullptr;
    return skills ? skills->GetSkill(skillId) : nullptr;
}

// The store says itself whether it can open.
bool StoreReady() {
    // Without a world the store counts as not ready, so OnActiveClick shows the tip instead of
    // opening it.
    StoreModule *store = host::World::Current() ? StoreModule::Instance() : nullptr;
    return store && store->Inited();
}

// The three modules the panel reads only exist with a world; a test panel without one reads nothing.
HerosModule *Heros() {
    return host::World::Current() ? HerosModule::Instance() : nullptr;
}

template <class T> T *Get(const std::vector<host::Ref<T>> &list, size_t i) {
    // An index past the end and an empty ref both come back as null, so callers need one test, and
    // lists such as text or locktext may be shorter than the number of skills.
    return i < list.size() ? list[i].Get() : nullptr;
}

template <class T>
void ReadList(host::Object *self, const nlohmann::json &props, const char *key, std::vector<host::Ref<T>> &out) {
    // A missing key, or a value that is not an array, leaves the list as it was.
    auto it = props.find(key);
    if (it == props.end() || !it->is_array())
        return;
    out.clear();
    for (const auto &path : *it) {
        // An entry that names nothing still takes its place as an empty ref, because the lists are
        // matched by index: ["A", 7, "C"] yields three refs with the middle one empty, so C keeps
        // index 2.
        host::Ref<T> ref;
        if (path.is_string()) {
            if (host::Object *o = self->Find(path.get<std::string>())) {
                if constexpr (std::is_same_v<T, host::Object>)
                    ref = o;
                else
                    ref = o->GetComponent<T>();
            }
        }
        out.push_back(ref);
    }
}

void ReadObject(host::Object *self, const nlohmann::json &props, const char *key, host::Ref<host::Object> &out) {
    // A path that finds nothing leaves the ref unchanged.
    if (host::Object *o = TemplateRefs::FindObject(self, props, key))
        out = o;
}

} // namespace

// Stick, dynamic stick, rect holder, round holder, skill buttons 0..2, bag button; one row per ViewStyle.
const std::array<std::array<UIControl::LayoutCell, UIControl::LayoutElements>, 4> UIControl::Layout = {{
    {{{0, 0, true},
      {0, 0, false},
      {108, 120, true},
      {108, 120, false},
      {-203, -3, true},
      {-176, 117, true},
      {-65.3f, 184, true},
      {320, 66, true}}},
    {{{0, 0, true},
      {0, 0, false},
      {-62, 149, true},
      {-62, 149, false},
      {203, -3, true},
      {176, 117, true},
      {65.3f, 184, true},
      {320, 66, true}}},
    {{{0, 0, false},
      {131, 117, true},
      {-292, -107, false},
      {-292, -107, true},
      {-140, -130, true},
      {-166, -10, true},
      {-278, 58, true},
      {317, -157, true}}},
    {{{0, 0, false},
      {-131, 117, true},
      {292, -107, false},
      {292, -107, true},
      {140, -130, true},
      {166, -10, true},
      {278, 58, true},
      {-317, -157, true}}},
}};

// The action holders lean toward the thumb in the right-handed layouts.
const std::array<std::array<float, UIControl::LayoutElements>, 4> UIControl::LayoutRotation = {{
    {{0, 0, 0, 0, 0, 0, 0, 0}},
    {{0, 0, 60, 60, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 0, 0, 0, 0}},
    {{0, 0, 60, 60, 0, 0, 0, 0}},
}};

UIControl::UIControl() {
    // The command holds the flags through a shared pointer, so each copy GetCMD returns points at
    // this same array and sees later samples too. The array has three places, so SKILL_NUM must
    // not be greater than 3.
    cmd.buttons = std::make_shared<std::array<bool, 3>>(std::array<bool, 3>{false, false, false});
}

// ---------------------------------------------------------------- Control_Interface

CMD UIControl::GetCMD() {
    // An inactive or missing fixed stick hands over to the dynamic one, which is read even while
    // it is hidden; without either, the command carries (0, 0).
    host::Vec2 pos{0, 0};
    if (Nurostick *s = stick.Get(); s && s->GetObject()->ActiveSelf())
        pos = s->GetPos();
    else if (Nurodynamicstick *d = dynamicstick.Get())
        pos = d->GetPos();
    cmd.x = pos.x;
    cmd.y = pos.y;
    for (size_t i = 0; i < static_cast<size_t>(SKILL_NUM); ++i) {
        // A button that is missing or has no EventHandler reads as not pressed.
        host::Button *b = Get(buttons, i);
        EventHandler *handler = b ? b->GetObject()->GetComponent<EventHandler>() : nullptr;
        (*cmd.buttons)[i] = handler && handler->pressed;
    }
    return cmd;
}

// ---------------------------------------------------------------- layout

std::array<host::Object *, UIControl::LayoutElements> UIControl::LayoutObjects() const {
    // The order of the returned objects is the column order of Layout and LayoutRotation, so all
    // three must change together. The generic lambda takes both refs and the raw pointers from
    // Get, and turns an unset widget into null for ApplyViewStyle to skip.
    auto of = [](const auto &ref) -> host::Object * { return ref ? ref->GetObject() : nullptr; };
    return {of(stick),           of(dynamicstick),    activeobjrect.Get(), activeobjcircle.Get(),
            of(Get(buttons, 0)), of(Get(buttons, 1)), of(Get(buttons, 2)), of(bag_button)};
}

void UIControl::ApplyViewStyle(ViewStyle style, bool animate) {
    // A style number outside the table falls back to the DynamicRight row, which keeps the lookups
    // below within Layout.
    int row = static_cast<int>(style);
    if (row < 0 || row >= static_cast<int>(Layout.size()))
        row = static_cast<int>(ViewStyle::DynamicRight);
    const auto objects = LayoutObjects();
    for (size_t e = 0; e < objects.size(); ++e) {
        host::Object *o = objects[e];
        if (!o)
            continue;
        const LayoutCell &cell = Layout[static_cast<size_t>(row)][e];
        const float angle = LayoutRotation[static_cast<size_t>(row)][e];
        o->SetActive(cell.shown);
        const host::Vec3 local{cell.x, cell.y, 0};
        // Only widgets that the new style shows are tweened; hidden ones are put at their cell at
        // once.
        if (animate && cell.shown) {
            host::Object *parent = o->Parent();
            // MoveTo is given a world position while the cells are local to the parent: with an
            // unrotated, unscaled parent at (100, 50), cell (320, 66) becomes (420, 116).
            host::Vec3 world = parent ? parent->GetTransform().TransformPoint(local) : local;
            // Dropping the running tweens first keeps two moves from pulling the widget to
            // different cells when the style changes twice within LayoutTweenSeconds.
            host::Tween::Kill(o);
            host::Tween::MoveTo(o, world, LayoutTweenSeconds);
            host::Tween::RotateTo(o, angle, LayoutTweenSeconds);
        } else {
            // A tween still running would go on to overwrite the position and rotation set here.
            host::Tween::Kill(o);
            o->GetTransform().SetLocalPosition(local);
            o->GetTransform().SetLocalRotation(FrameTools::AngleToRotation(angle));
        }
    }
}

// ---------------------------------------------------------------- binding and refreshes

void UIControl::Binding() {
    // Runs before the refreshes below, which read Softdata.
    Creature::BindingCreatureWithViewControl(this);
    UpdateSkillButtons();
    UpdateFireIcons();
    if (active_button_rect) {
        // Binding runs in Start and again on UIHeroEnter, so the old listener has to go first;
        // otherwise each further run would add one more OnActiveClick per tap.
        active_button_rect->RemoveAllListeners();
        active_button_rect->AddListener([this] { OnActiveClick(false); });
    }
    if (active_button_circle) {
        active_button_circle->RemoveAllListeners();
        active_button_circle->AddListener([this] { OnActiveClick(true); });
    }
    UpdateActiveVisible();
    if (bag_button) {
        bag_button->RemoveAllListeners();
        bag_button->AddListener([this] { OnBagClick(); });
    }
}

void UIControl::UpdateSkillButtons() {
    // The loop indexes buttons directly, so the count must be exact; with any other count the
    // error is logged and the buttons stay as they are.
    if (buttons.size() != static_cast<size_t>(SKILL_NUM)) {
        DebugTool::LogError("技能按钮数量不对");
        return;
    }
    if (!Softdata)
        return;
    HerosModule *heros = Heros();
    // Needed only for the unlock level of locked slots; without a hero row that level reads 0.
    std::shared_ptr<const CreatureData> hero = heros ? CreatureData::GetData(heros->GetCurrentHero()) : nullptr;
    for (size_t i = 0; i < static_cast<size_t>(SKILL_NUM); ++i) {
        // Button 0 shows skill slot 2, button 1 slot 3 and so on. UpdateSkillCD uses the same
        // shift, and the two must agree or a button would show another skill's cooldown.
        const int id = Softdata->GetSkillSlot(static_cast<int>(i) + 2);
        host::Button *b = buttons[i].Get();
        host::Image *image = b ? b->GetObject()->GetComponent<host::Image>() : nullptr;
        if (image)
            image->SetSprite(Tools::GetString(StrUnit::Skill, StrType::Icon_PathName, id));
        host::Object *lock = Get(lockobj, i);
        if (id <= 0) {
            if (image)
                image->grey = true; // "GrayMaterial"
            if (lock)
                lock->SetActive(true);
            if (host::Text *t = Get(locktext, i)) {
                // With SkillLvArray {5, 10, 20}, a locked button 1 puts 10 into the text; an index
                // past the array gives 0.
                int level = hero && i < hero->SkillLvArray.size() ? static_cast<int>(hero->SkillLvArray[i]) : 0;
                t->SetText(host::Format(LocalModule::Local("lv.{0}unlock", "lv.{0}unlock"), level));
            }
        } else {
            if (image)
                image->grey = false; // "Default UI Material"
            if (lock)
                lock->SetActive(false);
        }
    }
}

std::pair<int, int> UIControl::MainSkill() const {
    HerosModule *heros = Heros();
    // WeaponModule is asked for only once Heros() has answered, which leaves it untouched without
    // a world. The result pairs the skill id with the weapon id; for {0, 0} SkillOf returns null,
    // so callers simply see no skill.
    WeaponModule *weapons = heros ? WeaponModule::Instance() : nullptr;
    if (!heros || !weapons)
        return {0, 0};
    const int weapon = heros->GetHeroWeaponID(heros->GetCurrentHero());
    return {weapons->GetMainSkillID(weapon), weapon};
}

void UIControl::UpdateFireIcons() {
    if (!Softdata) {
        for (auto &icon : fireIcons)
            if (icon)
                icon->GetObject()->SetActive(false);
    } else {
        const int skillId = MainSkill().first;
        std::shared_ptr<const SkillData> skill = SkillOf(skillId);
        for (size_t i = 0; i < fireIcons.size() && i < static_cast<size_t>(FIRE_MAXNUM); ++i) {
            host::Image *icon = fireIcons[i].Get();
            if (!icon)
                continue;
            // Icon i stands for FireArray[i]. With FireArray {101, 102}, icons 0 and 1 are shown
            // if both rows exist and icons from 2 on are hidden; an entry of 0 or an id without a
            // FireData row hides its icon too. UpdateFireCD skips hidden icons, so this choice
            // also decides which cooldowns are drawn.
            const int fireId = skill && i < skill->FireArray.size() ? static_cast<int>(skill->FireArray[i]) : 0;
            std::shared_ptr<const FireData> fire = fireId > 0 ? FireData::GetData(fireId) : nullptr;
            if (fire) {
                icon->SetSprite(fire->Icon);
                icon->GetObject()->SetActive(true);
            } else {
                icon->GetObject()->SetActive(false);
            }
        }
    }
    // The main fire has no cooldown of its own to show.
    if (host::Image *mask = Get(fireMasks, 0))
        mask->GetObject()->SetActive(false);
}

void UIControl::UpdateActiveVisible() {
    // Frame id 0 counts as valid; only a negative id means there is nothing to act on. Both
    // buttons switch together, while each Layout row shows just one of the two holders,
    // activeobjrect or activeobjcircle.
    const bool visible = active_frameID >= 0;
    if (active_button_rect)
        active_button_rect->GetObject()->SetActive(visible);
    if (active_button_circle)
        active_button_circle->GetObject()->SetActive(visible);
}

void UIControl::UpdateHeavy() {
    if (!heavyobj)
        return;
    BagModule *bag = host::World::Current() ? BagModule::Instance() : nullptr;
    // Without a bag module heavyobj is hidden rather than left as it was.
    heavyobj->SetActive(bag && bag->BagHeavy() > 0);
}

void UIControl::UpdateSkillCD() {
    // Update calls this, so a wrong button count returns silently here; UpdateSkillButtons is the
    // one that logs it.
    if (!Softdata || buttons.size() != static_cast<size_t>(SKILL_NUM))
        return;
    for (size_t i = 0; i < static_cast<size_t>(SKILL_NUM); ++i) {
        const int id = Softdata->GetSkillSlot(static_cast<int>(i) + 2);
        std::shared_ptr<const SkillData> skill = SkillOf(id);
        const float c = Softdata->GetSkillCD(id);
        // Busy time counts only for skills with CheckBusy set, and the longer wait wins: 1.5 left
        // on the skill and 2.3 of busy time show 2.3.
        const float b = skill && skill->CheckBusy ? Softdata->GetBusyCD() : 0.0f;
        const float r = std::max(c, b);
        host::Button *button = buttons[i].Get();
        host::Image *image = button ? button->GetObject()->GetComponent<host::Image>() : nullptr;
        host::Text *t = Get(text, i);
        host::Image *mask = Get(skill_masks, i);
        // The id test keeps an empty slot from showing a cooldown.
        if (r > 0 && id > 0) {
            if (t)
                t->GetObject()->SetActive(true);
            if (mask) {
                const float cd = skill ? static_cast<float>(skill->CD) : 0.0f;
                // The fill is the part of the cooldown still to go: 2 left of 8 gives 0.25. A CD
                // of 0, as with busy time on a skill without a cooldown of its own, fills the
                // whole mask instead of dividing by zero.
                mask->SetFillAmount(cd != 0 ? r / cd : 1.0f);
                mask->GetObject()->SetActive(true);
            }
            // The flag goes off for the wait and back on in the other branch, so both branches
            // must keep setting it.
            if (image)
                image->raycastTarget = false;
            // Rounding up keeps the last fraction visible: 2.3 shows 3 and 0.2 shows 1, so 0 is
            // not shown during a wait. lastCD holds the number already written, so the text is set
            // only when it changes, not on each Update.
            const int whole = static_cast<int>(std::ceil(r));
            if (lastCD[i] != whole) {
                lastCD[i] = whole;
                if (t)
                    t->SetText(std::to_string(whole));
            }
        } else {
            if (t)
                t->GetObject()->SetActive(false);
            if (mask)
                mask->GetObject()->SetActive(false);
            if (image)
                image->raycastTarget = true;
        }
    }
}

void UIControl::PlayEffect(size_t index, const char *animation) {
    if (host::Armature *fx = Get(fireEffects, index)) {
        fx->Stop();
        fx->Play(animation);
    }
}

void UIControl::UpdateFireCD() {
    // The loop indexes all three lists directly, so each must hold exactly FIRE_MAXNUM entries.
    // Once the hero is dead, masks and effects stay as they last were.
    if (!Softdata || fireIcons.size() != static_cast<size_t>(FIRE_MAXNUM) ||
        fireMasks.size() != static_cast<size_t>(FIRE_MAXNUM) ||
        fireEffects.size() != static_cast<size_t>(FIRE_MAXNUM) || Softdata->IsDie())
        return;
    const auto [skillId, weaponId] = MainSkill();
    std::shared_ptr<const SkillData> skill = SkillOf(skillId);
    // Index 0 is the main fire, whose mask UpdateFireIcons hides, so the loop starts at 1.
    for (size_t i = 1; i < static_cast<size_t>(FIRE_MAXNUM); ++i) {
        host::Image *icon = fireIcons[i].Get();
        if (!icon || !icon->GetObject()->ActiveSelf())
            continue;
        host::Image *mask = fireMasks[i].Get();
        host::Armature *fx = fireEffects[i].Get();
        // Fire cooldowns are numbered without the main fire: icon 1 reads cooldown 0 and icon 2
        // reads cooldown 1.
        const float c = Softdata->GetFireCD(static_cast<int>(i) - 1);
        if (c > 0) {
            const int fireId = skill && i < skill->FireArray.size() ? static_cast<int>(skill->FireArray[i]) : 0;
            // A cooldown is running for a slot in which the main skill has no fire. The error flag
            // is raised with the first report, so later updates do not log it again, and the slot
            // is skipped with its mask and effect untouched.
            if (fireId <= 0) {
                if (!error) {
                    error = true;
                    // Stays empty when the weapon or its style name is not found: skill 1201 at
                    // index 2 then reports [err1_1201_2_].
                    std::string style;
                    WeaponModule *weapons = WeaponModule::Instance();
                    if (std::shared_ptr<WeaponStruct> w = weapons ? weapons->GetWeapon(weaponId) : nullptr)
                        if (const auto *e = NuroReflectEnum(static_cast<const WeaponStyle *>(nullptr))
                                                .Find(static_cast<int64_t>(w->style)))
                            style = e->name;
                    if (ServerLogModule *log = ServerLogModule::Instance())
                        log->PushError(host::Format("[err1_{0}_{1}_{2}]", skillId, static_cast<int>(i), style));
                }
                continue;
            }
            std::shared_ptr<const FireData> fire = FireData::GetData(fireId);
            const float cd = fire ? static_cast<float>(fire->CD) : 0.0f;
            if (mask) {
                // The same rule as in UpdateSkillCD: 3 left of 12 fills 0.25, and a CD of 0 fills
                // the whole mask.
                mask->SetFillAmount(cd != 0 ? c / cd : 1.0f);
                mask->GetObject()->SetActive(true);
            }
            // The name check lets "cd" start once per cooldown; without it each update would stop
            // the animation and begin it again.
            if (fx && fx->LastAnimationName() != "cd")
                PlayEffect(i, "cd");
        } else {
            if (mask)
                mask->GetObject()->SetActive(false);
            // "start" plays when nothing has played yet or when a cooldown has just ended. With
            // "start" or "normal" as the last name nothing is restarted, and the Complete listener
            // added in Start moves the effect on to "normal".
            if (fx && (fx->LastAnimationName().empty() || fx->LastAnimationName() == "cd"))
                PlayEffect(i, "start");
        }
    }
}

// ---------------------------------------------------------------- clicks

void UIControl::OnActiveClick(bool round) {
    LogicModule *logic = host::World::Current() ? LogicModule::Instance() : nullptr;
    const bool inLevel = logic && logic->PType() == ProcessType::Level;
    if (host::World::Current()) {
        ServerLogModule *log = ServerLogModule::Instance();
        // The record depends on the button and the mode: in a level both buttons push [2-7], the
        // rectangular one with LevelStarMax added. Elsewhere only the round one pushes, for
        // example [9-1-12] for frame 12.
        if (!round && inLevel) {
            DataModule *data = DataModule::Instance();
            log->PushRecord("[2-7]", {2, 7, active_frameID, data ? data->LevelStarMax() : 0});
        } else if (round && inLevel) {
            log->PushRecord("[2-7]", {2, 7, active_frameID});
        } else if (round) {
            log->PushRecord(host::Format("[9-1-{0}]", active_frameID), {9, 1, active_frameID});
        }
    }
    // Ids with a branch of their own are tested first; the rest end in ADD_FRAME with both values,
    // so an id of 12 without its own branch and an index of 3 send {12, 3}. The store id takes
    // that last path only when StoreReady agrees; otherwise a tip is shown.
    const int id = active_frameID;
    if (id == Tools::FRAME_ID_BOX || id == Tools::FRAME_ID_NEW_BOX_FRAME)
        NoticeUI::Broadcast(NoticeID::OPEN_BOX, Args{active_index});
    else if (id == Tools::FRAME_ID_ROGUELIKE_OPENBOX)
        NoticeUI::Broadcast(NoticeID::ROGUELIKE_OPENBOX, Args{active_index});
    else if (id == Tools::FRAME_ID_TOWER_BEGINBOX_FRAME)
        NoticeUI::Broadcast(NoticeID::TOWER_OPEN_BEGINBOX, Args{active_index});
    else if (id == Tools::FRAME_ID_GOLD)
        // The courier's object announces the window to open as its extra value.
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{active_index});
    else if (id == Tools::FRAME_ID_MAINBOX_OPEN)
        NoticeUI::Broadcast(NoticeID::MAINBOX_OPEN);
    else if (id < 0)
        return;
    else if (id == Tools::FRAME_ID_STORE && !StoreReady())
        Tools::ShowTipsFrame("tips", "shop_not_ready");
    else
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{id, active_index});
}

void UIControl::OnBagClick() {
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_BAG});
}

// ---------------------------------------------------------------- notice handlers

void UIControl::OnHeroEnter(NoticeID, Args *) {
    Binding();
}

void UIControl::OnHeroExit(NoticeID, Args *) {
    // UpdateSkillCD and UpdateFireCD return at once on a null Softdata, so from here on they no
    // longer read the hero's data.
    Softdata = nullptr;
    UpdateSkillButtons();
}

void UIControl::OnNpcIn(NoticeID, Args *args) {
    // A notice without arguments changes neither field, yet the visibility is still refreshed.
    if (ArgsTool::Count(args) >= 1) {
        active_frameID = ArgsTool::Get<int>(args, 0, -1);
        if (ArgsTool::Count(args) >= 2)
            active_index = ArgsTool::Get<int>(args, 1, 0);
    }
    UpdateActiveVisible();
}

void UIControl::OnNpcOut(NoticeID, Args *args) {
    // Only the current entry may be cleared: if frame 15 replaced frame 12 before 12 reports its
    // exit, 15 stays. With frame 12 and index 2 active, {12} and {12, 2} clear it, while {12, 1}
    // does not.
    const size_t n = ArgsTool::Count(args);
    if (n == 1 && ArgsTool::Get<int>(args, 0, -1) == active_frameID) {
        active_frameID = -1;
        active_index = 0;
    } else if (n == 2 && ArgsTool::Get<int>(args, 0, -1) == active_frameID &&
               ArgsTool::Get<int>(args, 1, 0) == active_index) {
        active_frameID = -1;
        active_index = 0;
    }
    UpdateActiveVisible();
}

void UIControl::OnSkillChanged(NoticeID, Args *) {
    UpdateSkillButtons();
}

void UIControl::OnHeavy(NoticeID, Args *) {
    UpdateHeavy();
}

void UIControl::OnWeaponData(NoticeID, Args *) {
    UpdateFireIcons();
}

void UIControl::OnViewStyle(NoticeID, Args *) {
    // A style changed while the panel is subscribed is animated, unlike the first placement in
    // Awake.
    if (SetModule *set = SetModule::Instance())
        ApplyViewStyle(set->ViewStyle(), true);
}

// ---------------------------------------------------------------- host callbacks

#define NURO_UICONTROL_NOTICES(X)                                                                                      \
    X(UIHeroEnter, OnHeroEnter)                                                                                        \
    X(UIHeroUnExit, OnHeroExit)                                                                                        \
    X(UIControlExit, OnHeroExit)                                                                                       \
    X(NPC_IN, OnNpcIn)                                                                                                 \
    X(NPC_OUT, OnNpcOut)                                                                                               \
    X(LV_UP_SKILL_CHANGED, OnSkillChanged)                                                                             \
    X(UPDATE_HEAVY, OnHeavy)                                                                                           \
    X(ON_WEAPONDATA_CHANGED, OnWeaponData)                                                                             \
    X(UPDATE_CONTROL_VIEWSTYLE, OnViewStyle)

void UIControl::Awake() {
    // The first layout is placed without tweens, and DynamicRight is used when there is no
    // settings module.
    SetModule *set = host::World::Current() ? SetModule::Instance() : nullptr;
    ApplyViewStyle(set ? set->ViewStyle() : ViewStyle::DynamicRight, false);
}

void UIControl::OnEnable() {
    // registered_ keeps a repeated enable from subscribing each handler twice, and lets OnDisable
    // skip its broadcast when nothing was registered.
    if (registered_)
        return;
// This expansion and the one in OnDisable walk the same list, so a notice added there is both
// subscribed and released.
#define X(id, method) NoticeUI::RegisterNotice(NoticeID::id, NoticeCall::Of<&UIControl::method>(this));
    NURO_UICONTROL_NOTICES(X)
#undef X
    registered_ = true;
}

void UIControl::OnDisable() {
    if (!registered_)
        return;
    // The hero lets go of the panel; our own handler still hears it and drops the hero's data.
    NoticeUI::Broadcast(NoticeID::UIControlExit, Args{});
#define X(id, method) NoticeUI::UnRegisterNotice(NoticeID::id, NoticeCall::Of<&UIControl::method>(this));
    NURO_UICONTROL_NOTICES(X)
#undef X
    registered_ = false;
}

void UIControl::Start() {
    Binding();
    UpdateHeavy();
    // Effect 0 is started here because UpdateFireCD begins at index 1 and does not play it.
    if (host::Armature *fx = Get(fireEffects, 0))
        fx->Play("start");
    for (size_t i = 1; i < fireEffects.size() && i < static_cast<size_t>(FIRE_MAXNUM); ++i) {
        host::Armature *fx = fireEffects[i].Get();
        if (!fx)
            continue;
        // The listener keeps a Ref rather than the raw pointer and tests it before playing. Only
        // the end of "start" leads to "normal"; the end of "cd" changes nothing.
        host::Ref<host::Armature> self(fx);
        fx->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &e) {
            if (e.animationName == "start" && self)
                self->Play("normal");
        });
    }
}

void UIControl::Update() {
    UpdateSkillCD();
    UpdateFireCD();
}

void UIControl::Load(const nlohmann::json &props) {
    host::Object *self = GetObject();
    // The lists are parallel: entry i of buttons, text, skill_masks, lockobj and locktext belongs
    // to one skill, and entry i of fireIcons, fireEffects and fireMasks to one fire. buttons needs
    // SKILL_NUM entries and each fire list FIRE_MAXNUM, or the matching cooldown update returns
    // early.
    ReadList(self, props, "buttons", buttons);
    ReadObject(self, props, "activeobjrect", activeobjrect);
    ReadObject(self, props, "activeobjcircle", activeobjcircle);
    TemplateRefs::Read(self, props, "active_button_rect", active_button_rect);
    TemplateRefs::Read(self, props, "active_button_circle", active_button_circle);
    TemplateRefs::Read(self, props, "bag_button", bag_button);
    ReadList(self, props, "text", text);
    TemplateRefs::Read(self, props, "stick", stick);
    TemplateRefs::Read(self, props, "dynamicstick", dynamicstick);
    ReadList(self, props, "skill_masks", skill_masks);
    ReadObject(self, props, "heavyobj", heavyobj);
    ReadList(self, props, "locktext", locktext);
    ReadList(self, props, "lockobj", lockobj);
    ReadList(self, props, "fireIcons", fireIcons);
    ReadList(self, props, "fireEffects", fireEffects);
    ReadList(self, props, "fireMasks", fireMasks);
    // A template names the component by "type", so a mask cannot also say it is filled there: the masks are
    // filled images by what they are.
    for (auto *list : {&skill_masks, &fireMasks})
        for (auto &mask : *list)
            if (mask)
                mask->type = host::Image::Type::Filled;
}

NURO_COMPONENT(UIControl);

} // namespace NuroGame
