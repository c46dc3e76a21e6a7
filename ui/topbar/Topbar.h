#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "combat/creature/CreatureStateInterface.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <memory>

namespace host {
class Button;
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

class CreatureSoftdata;
class NuroCoinText;
class NuroMultiprogressbar;

// The in-stage top bar (window FRAME_ID_TOPBAR): the hero's icon and power level, hit points, experience,
// gold, diamonds and practice, a boss bar, and the buttons to the settings, store, hero, practice, mail and
// card windows with their badges. The room binds it to the hero once (BingSoftdata, then Birth); every later
// change arrives as a value notice. Every widget reference comes from the template.
class Topbar : public host::Component, public CreatureStateInterface {
public:
    // The practice ring is drawn over 84% of a circle.
    static constexpr float PracticeRing = 0.84f;

    host::Ref<host::Image> icon;
    host::Ref<host::Image> practiceexp;
    host::Ref<NuroMultiprogressbar> hp;
    host::Ref<NuroMultiprogressbar> bosshp;
    host::Ref<host::Object> boss_over;
    host::Ref<host::Image> exp;
    host::Ref<host::Text> hptext;
    host::Ref<host::Text> exptext;
    host::Ref<host::Text> diamondtext;
    host::Ref<host::Text> lvtext;
    host::Ref<host::Text> practicelvtext;
    host::Ref<NuroCoinText> goldtext;
    host::Ref<host::Button> headbtn;
    host::Ref<host::Button> setbtn;
    host::Ref<host::Button> practicebtn;
    host::Ref<host::Button> mailicon;
    host::Ref<host::Button> monthlyicon;
    host::Ref<host::Button> weeklyicon;
    host::Ref<host::Object> monthlynode;
    host::Ref<host::Object> weeklynode;
    host::Ref<host::Object> mailnode;
    host::Ref<host::Button> addgold;
    host::Ref<host::Button> adddiamond;

    const std::shared_ptr<CreatureSoftdata> &Softdata() const { return _softdata; }

    // ---- CreatureStateInterface
    void BingSoftdata(std::shared_ptr<CreatureSoftdata> softdata) override { _softdata = std::move(softdata); }
    void CreatureEvent(CreatureStateEvent event, float value) override;

    // ---- refreshes
    // Hit points are drawn at the end of the frame, after every change of the frame has landed.
    void UpdateHP();
    void UpdateExp();
    void UpdateGold();
    void UpdateDiamond();
    void UpdateIconAndLv();
    void UpdatePractice();
    void UpdateBossHP(float value, float max);
    void UpdateMonthly();
    void UpdateWeekly();
    void UpdateMail();

    // ---- notice handlers
    void OnHP(NoticeID id, Args *args);
    void OnExp(NoticeID id, Args *args);
    void OnGold(NoticeID id, Args *args);
    void OnDiamond(NoticeID id, Args *args);
    void OnLv(NoticeID id, Args *args);
    void OnPractice(NoticeID id, Args *args);
    void OnBossHP(NoticeID id, Args *args);
    void OnMail(NoticeID id, Args *args);
    void OnMonthly(NoticeID id, Args *args);
    void OnWeekly(NoticeID id, Args *args);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // Template properties: every widget field above by name, a path from this object.
    void Load(const nlohmann::json &props) override;

private:
    host::Routine HPAtEndOfFrame();
    void DrawHP();
    void Wire();

    std::shared_ptr<CreatureSoftdata> _softdata;
    bool registered_ = false;
};

} // namespace NuroGame
