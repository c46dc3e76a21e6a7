/*
 * Turns hurt, kill and pickup notices into on-screen tips. The notice handlers add to running
 * totals and queues, and Update, once ResetAndStart has set started, advances a private clock,
 * slides the panels in and out, takes expired hits off the damage sum and moves pickup lines
 * through their life. Every deadline is measured on that clock, current_time, not on the engine's.
 * New peaks go to the FightModule's records as they happen.
 */
#include "combat/hud/FightTips.h"

#include "base/bus/NoticeUI.h"
#include "combat/fight/FightModule.h"
#include "combat/hud/UITips_weapon_item.h"
#include "core/locale/LocalModule.h"
#include "core/tools/Tools.h"
#include "gear/items/Item.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/loop/Time.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

#include <algorithm>

namespace NuroGame {

namespace {
void PlayOn(const host::Ref<host::Armature> &a, const char *name) {
    if (host::Armature *armature = a.Get())
        armature->Play(name, -1);
}
void SetOn(const host::Ref<host::Text> &t, const std::string &value) {
    if (host::Text *text = t.Get())
        text->SetText(value);
}
// The general number format the tips print counts and multipliers in: at most seven significant digits,
// so 4 × 0.1 + 0.7 reads 1.1.
std::string General(float value) {
    return host::FormatNumber(host::FormatArg(value), "G7");
}
} // namespace

void FightTips::Load(const nlohmann::json &props) {
    host::Object *self = GetObject();
    auto armature = [&](const char *key, host::Ref<host::Armature> &out) {
        if (auto *a = FrameParts::Find<host::Armature>(self, props, key))
            out = host::Ref<host::Armature>(a);
    };
    auto text = [&](const char *key, host::Ref<host::Text> &out) {
        if (auto *t = FrameParts::Find<host::Text>(self, props, key))
            out = host::Ref<host::Text>(t);
    };
    armature("dps_bg", dps_bg);
    armature("dps_shake", dps_shake);
    armature("exp_bg", exp_bg);
    armature("exp_shake", exp_shake);
    armature("coin_bg", coin_bg);
    text("dpsnormal_text", dpsnormal_text);
    text("dpsbig_text", dpsbig_text);
    text("kill_text", kill_text);
    text("exp_text", exp_text);
    text("coin_text", coin_text);
    if (auto *w = FrameParts::Find<UITips_weapon_item>(self, props, "weapon_template"))
        weapon_template = host::Ref<UITips_weapon_item>(w);
}

void FightTips::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::BATTLEEVENT_HURTENIMY, NoticeCall::Of<&FightTips::OnHurt>(this));
    NoticeUI::RegisterNotice(NoticeID::BATTLEEVENT_KILLENIMY, NoticeCall::Of<&FightTips::OnKill>(this));
    NoticeUI::RegisterNotice(NoticeID::BATTLEEVENT_GETITEM, NoticeCall::Of<&FightTips::OnGetItem>(this));
}

void FightTips::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::BATTLEEVENT_HURTENIMY, NoticeCall::Of<&FightTips::OnHurt>(this));
    NoticeUI::UnRegisterNotice(NoticeID::BATTLEEVENT_KILLENIMY, NoticeCall::Of<&FightTips::OnKill>(this));
    NoticeUI::UnRegisterNotice(NoticeID::BATTLEEVENT_GETITEM, NoticeCall::Of<&FightTips::OnGetItem>(this));
}

void FightTips::InitWithObjects(int, Args *) {
    ResetAndStart();
}

// Every text is emptied and every armature put to "normal", so nothing shows until the first
// notice; Update returns early until started is set at the end.
void FightTips::ResetAndStart() {
    current_time = 0;
    PlayOn(coin_bg, "normal");
    PlayOn(exp_bg, "normal");
    PlayOn(dps_bg, "normal");
    PlayOn(exp_shake, "normal");
    PlayOn(dps_shake, "normal");
    if (UITips_weapon_item *t = weapon_template.Get())
        t->Reset();
    SetOn(coin_text, "");
    SetOn(kill_text, "");
    SetOn(exp_text, "");
    SetOn(dpsnormal_text, "");
    SetOn(dpsbig_text, "");
    started = true;
}

// A hit of 40 at time 5 raises dps at once, is queued to stop counting at 6 and holds both panels
// until 15. Only hits move exp_time: a kill alone does not prolong the streak.
void FightTips::OnHurt(NoticeID, Args *args) {
    float d = ArgsTool::Get<float>(args, 0, 0.0f);
    dps += d;
    hurt_time = exp_time = current_time + 10;
    DpsText(true);
    // Each hit gets the same one second, so the queue stays sorted by expiry and Update needs to
    // look only at its front.
    hurtlist.emplace_back(current_time + 1, d);
}

void FightTips::OnKill(NoticeID, Args *) {
    kill_num += 1;
    StreakText();
}

// Only queues a copy of the item; Update builds the line later. A notice without an item record is
// ignored, and the three experience types are dropped unless the subclass keeps every pickup.
void FightTips::OnGetItem(NoticeID, Args *args) {
    std::shared_ptr<ItemObj> item = ArgsTool::GetRecord<ItemObj>(args, 0);
    if (!item)
        return;
    if (!KeepsEveryPickup() &&
        (item->itemType == Item::Exp || item->itemType == Item::WeaponExp || item->itemType == Item::TalentExp))
        return;
    receive_weaponlist.push_back(*item);
}

namespace {

// The stage's best values, which the result window shows.
void RaiseRecord(const std::string &key, float value) {
    // Without a FightModule instance nothing is recorded and the tips go on as usual.
    FightModule *fight = FightModule::Instance();
    if (fight && fight->GetRecord(key) < value)
        fight->SetRecord(key, value);
}

} // namespace

void FightTips::DpsText(bool shake) {
    // The peak is raised before the comparison below, so a new high always counts as big. With a
    // peak of 100, a dps of 95 goes to the big text and 80 to the normal one; the other text is
    // emptied so that only one shows.
    dpsmax = std::max(dpsmax, dps);
    RaiseRecord("maxdps", dps);
    // Expired hits are taken off one by one, and in floats what is left of them may fall a hair below zero.
    const std::string value = host::FormatNumber(host::FormatArg(dps > 0 ? dps : 0.0f), "N0");
    if (dps > 0.9f * dpsmax) {
        SetOn(dpsnormal_text, "");
        SetOn(dpsbig_text, host::Format(LocalModule::Local("{0}", "{0}"), value));
        if (shake)
            PlayOn(dps_shake, "start");
    } else {
        SetOn(dpsnormal_text, host::Format(LocalModule::Local("DPS:{0}", "DPS:{0}"), value));
        SetOn(dpsbig_text, "");
    }
}

void FightTips::StreakText() {
    SetOn(kill_text, host::Format(LocalModule::Local("{0}xkill", "{0}xkill"), General(kill_num)));
    // Three kills still give x1; the fourth gives (4 + 7) / 10, so x1.1.
    float m = ExpMultiple(kill_num);
    SetOn(exp_text, "x" + General(m));
    RaiseRecord("maxkillnum", kill_num);
    RaiseRecord("maxexpcount", m);
}

void FightTips::Update() {
    if (!started)
        return;
    current_time += host::Time::DeltaTime();

    // The show flag makes "in" and "out" play once per change instead of every frame. When the
    // deadline equals the clock exactly, the panel stays as it is.
    if (dps_show && hurt_time < current_time) {
        dps_show = false;
        PlayOn(dps_bg, "out");
    } else if (!dps_show && hurt_time > current_time) {
        dps_show = true;
        PlayOn(dps_bg, "in");
    }

    // The streak panel needs a fourth kill to open, and its closing is what ends the streak: the
    // count returns to 0 here.
    if (exp_show && exp_time < current_time) {
        exp_show = false;
        PlayOn(exp_bg, "out");
        kill_num = 0;
    } else if (!exp_show && exp_time > current_time && kill_num > 3) {
        exp_show = true;
        PlayOn(exp_bg, "in");
    }

    // Several hits may expire in one frame, so the text is rewritten once after the loop, and
    // without the shake because the value has only dropped.
    bool expired = false;
    while (!hurtlist.empty() && hurtlist.front().first < current_time) {
        dps -= hurtlist.front().second;
        hurtlist.pop_front();
        expired = true;
    }
    if (expired)
        DpsText(false);

    // With next to no damage left, the panel gets one more second instead of the rest of its ten.
    // A lone hit at 5 set hurt_time to 15; it expires just after 6, hurt_time becomes about 7 and
    // the panel leaves then. exp_time is untouched, so the streak panel keeps its full time.
    if (dps < 1 && hurt_time > current_time + 1)
        hurt_time = current_time + 1;

    AddLine();
    ExpireLines();
}

// Takes one item per call, so a burst of pickups appears one line per frame. The item leaves the
// queue before the template is checked: with no template it is dropped, not retried.
void FightTips::AddLine() {
    if (receive_weaponlist.empty())
        return;
    ItemObj item = receive_weaponlist.front();
    receive_weaponlist.pop_front();
    UITips_weapon_item *model = weapon_template.Get();
    if (!model)
        return;
    host::Object *copy = Tools::AddObject(GetObject(), model->GetObject());
    UITips_weapon_item *line = copy ? copy->GetComponent<UITips_weapon_item>() : nullptr;
    if (!line)
        return;
    copy->SetActive(true);
    line->LoadAndIn(item);
    const host::Vec3 base = model->GetTransform().Position();
    // The new line is not in the list yet, so n counts the older ones. With three of them the
    // oldest moves to 150 above the template and the newest of the three to 50, leaving the
    // template's place to the new line.
    const size_t n = weaponlist.size();
    for (size_t j = 0; j < n; ++j) {
        UITips_weapon_item *older = weaponlist[j].second.Get();
        if (!older)
            continue;
        host::Object *o = older->GetObject();
        // The running move is killed first so that two tweens never pull at one line. Targets are
        // worked out from the template, not from where the line is, so an interrupted move adds no
        // drift.
        host::Tween::Kill(o);
        host::Tween::MoveTo(o, base + host::Vec3{0, static_cast<float>(n - j) * 50.0f, 0}, 0.5f);
    }
    weaponlist.emplace_back(current_time + 5, host::Ref<UITips_weapon_item>(line));
}

void FightTips::ExpireLines() {
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = weaponlist.size(); i-- > 0;) {
        UITips_weapon_item *line = weaponlist[i].second.Get();
        if (!line) {
            weaponlist.erase(weaponlist.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A line leaves in two steps on different frames: past its expiry it starts "out" and
        // stays listed, and once dead is set a later pass destroys it. Its tween is killed before
        // the object goes.
        if (!line->dying && weaponlist[i].first < current_time) {
            line->StartToDie();
        } else if (line->dead) {
            host::Object *o = line->GetObject();
            host::Tween::Kill(o);
            o->SetParent(nullptr);
            host::Object::Destroy(o);
            weaponlist.erase(weaponlist.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

NURO_COMPONENT(FightTips);

} // namespace NuroGame
