#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <vector>

namespace host {
class Armature;
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

// The level title (FRAME_ID_UPGRADETITLE): "level{0}" with the current hero's level; after its animations it
// opens the skill banner of a skill unlocked at that level, if any, and closes.
class UpgradeTitleLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> title;
    host::Ref<host::Armature> anim;

    void InitWithObjects(int frameID, Args *args) override;
    // The last skill, in list order, whose unlock level is the hero's level; 0 for none.
    static int SkillAtLevel(int heroID, int level);
    void Load(const nlohmann::json &props) override;

private:
    int frameID_ = 0;
};

// The level gains (FRAME_ID_UPGRADEDATA): what the current hero's last level added to attack, hit points and
// speed. It closes by its button or after a few seconds of real time, and tells the skill banners to go.
class UpgradeDataLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> atktext;
    host::Ref<host::Text> hptext;
    host::Ref<host::Text> speedtext;
    host::Ref<host::Button> closebtn;

    void InitWithObjects(int frameID, Args *args) override;
    void Close();
    bool TimerRunning() const { return timer_ != 0; }
    void Load(const nlohmann::json &props) override;

private:
    host::Routine CloseLater(float seconds);
    int frameID_ = 0;
    uint64_t timer_ = 0;
};

// The new-skill banner (FRAME_ID_GETSKILLTITLE) [id, skill]: the skill's name and icon. When its "start" is
// over it tells every banner to go; it plays "disappear" when told and closes after it.
class GetSkillTitleLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> text;
    host::Ref<host::Image> icon;
    host::Ref<host::Armature> anim;

    void InitWithObjects(int frameID, Args *args) override;
    void OnCloseGetSkill(NoticeID id, Args *args);
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    int frameID_ = 0;
    bool going_ = false;
};

// The new-service banner (FRAME_ID_GETSERVICETITLE) [id, ServiceData key]: title, info and icon, "start", then
// "disappear", then closed.
class GetServiceTitleLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> title;
    host::Ref<host::Text> info;
    host::Ref<host::Image> icon;
    host::Ref<host::Armature> anim;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

private:
    int frameID_ = 0;
};

} // namespace NuroGame
