#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <vector>

namespace host {
class Button;
class Image;
class Object;
class ScrollRect;
class Text;
} // namespace host

namespace NuroGame {

class RankTopnTalent;
class SkillButton;
class WeaponDesc;

// The hero window (FRAME_ID_HERO) [id, hero]: one hero's figure, picture, texts, stats, skills, weapon and
// talents, with the buttons to buy the hero or make it the current one.
class HeroFrameLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> creature_node;
    host::Ref<host::Text> herotype;
    host::Ref<host::Text> heroname;
    host::Ref<host::Text> infotitle;
    host::Ref<host::Text> infotext;
    host::Ref<host::Image> picture;
    host::Ref<WeaponDesc> weapondesc;
    std::vector<host::Ref<SkillButton>> skills;
    std::vector<host::Ref<host::Text>> attribs_simple;
    std::vector<host::Ref<host::Text>> attribs_complex;
    host::Ref<host::Object> simpleview;
    host::Ref<host::Object> complexview;
    host::Ref<host::ScrollRect> scrollbar;
    host::Ref<host::Button> unlockbtn;
    host::Ref<host::Button> usebtn;
    host::Ref<host::Button> closebtn;
    host::Ref<host::Button> switchbtn;
    host::Ref<host::Button> herobtn;
    host::Ref<host::Button> weaponinfobtn;
    host::Ref<host::Button> talentbtn;
    host::Ref<RankTopnTalent> talent;
    host::Ref<host::Text> costtext;
    host::Ref<host::Text> notetext;

    int CreatureID() const { return creatureID_; }
    void InitWithObjects(int frameID, Args *args) override;
    void Refresh();
    // The scroll bar's value (the talent button tweens it).
    void OnValueUpdate(float value);
    void OnUpdateHeros(NoticeID id, Args *args);

    // Button actions, as the window wires them.
    void Unlock();
    void Use();
    void ToggleView();
    void ShowHero();
    void ShowWeapon();
    void ScrollToTalents();
    void PressSkill(size_t index);

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    void SetInfo(const std::string &title, const std::string &text);
    int frameID_ = 0;
    int creatureID_ = 0;
    bool inited_ = false;
};

} // namespace NuroGame
