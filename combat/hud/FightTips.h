#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace host {
class Armature;
class Text;
} // namespace host

namespace NuroGame {

class UITips_weapon_item;

// The fight tips window (FRAME_ID_FightTips): damage per second over the last second, the kill streak with
// its experience multiplier, and a short-lived line per item picked up. Keeps the run's best values in the
// battle records.
class FightTips : public host::Component, public iFrameLogic {
public:
    float current_time = 0;
    host::Ref<host::Armature> dps_bg, dps_shake;
    host::Ref<host::Text> dpsnormal_text, dpsbig_text;
    host::Ref<host::Armature> exp_bg, exp_shake;
    host::Ref<host::Text> kill_text, exp_text;
    host::Ref<host::Armature> coin_bg;
    host::Ref<host::Text> coin_text;
    host::Ref<UITips_weapon_item> weapon_template;
    std::deque<std::pair<float, float>> hurtlist; // (time it stops counting, damage)
    float dps = 0;
    float hurt_time = 0;
    float dpsmax = 0;
    bool dps_show = false;
    float kill_num = 0;
    float exp_time = 0;
    bool exp_show = false;
    bool started = false;
    std::vector<std::pair<float, host::Ref<UITips_weapon_item>>> weaponlist; // (expiry, line), oldest first
    std::deque<ItemObj> receive_weaponlist;

    void InitWithObjects(int frameID, Args *args) override;

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnHurt(NoticeID id, Args *args);
    void OnKill(NoticeID id, Args *args);
    void OnGetItem(NoticeID id, Args *args);

    // The streak's experience multiplier for a kill count: a tenth a kill above 0.7. Worked out as one
    // division, so 26 kills read "x3.3" and not the "x3.3000002" that adding a rounded tenth leaves.
    static float ExpMultiple(float killNum) { return killNum > 3 ? (killNum + 7.0f) / 10.0f : 1.0f; }

protected:
    // The window leaves experience out of its pickup lines; the free-standing tips keep everything.
    virtual bool KeepsEveryPickup() const { return false; }
    void ResetAndStart();

private:
    void DpsText(bool shake);
    void StreakText();
    void AddLine();
    void ExpireLines();
};

} // namespace NuroGame
