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
class Object;
class Text;
} // namespace host

namespace NuroGame {

class EquipDetail;
class EquipIcon;

// The reroll window (FRAME_ID_RANDOM_ATTR_FRAME): a piece chosen through the picker, its random attributes and
// the pool they are drawn from; one dice rolls them again.
class RandAttrLogic : public host::Component, public iFrameLogic {
public:
    int selection = 0;

    host::Ref<host::Object> heronode;
    host::Ref<host::Button> close;
    std::vector<host::Ref<host::Button>> choosebtns;
    host::Ref<host::Button> rerollbtn;
    host::Ref<host::Object> choosepage;
    host::Ref<host::Object> rerollpage;
    host::Ref<host::Text> dicetext;
    host::Ref<EquipIcon> icon;
    host::Ref<host::Text> name;
    std::vector<host::Ref<host::Text>> randtexts;
    host::Ref<host::Object> poolcontent;
    host::Ref<host::Text> pooltemplate;

    void InitWithObjects(int frameID, Args *args) override;
    void Refresh();
    void Reroll();
    // The pool's lines as shown, in pool order.
    const std::vector<host::Ref<host::Text>> &PoolLines() const { return lines_; }

    void OnSelectEquip(NoticeID id, Args *args);
    void OnEquipUpdate(NoticeID id, Args *args);
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    std::vector<host::Ref<host::Text>> lines_;
};

// The reroll's result (FRAME_ID_RANDOM_FINISH_FRAME) [id, piece]: an effect over the rolled piece.
class RandFinishLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Armature> effect;
    host::Ref<host::Button> catcher;
    host::Ref<EquipDetail> detail;
    host::Ref<EquipIcon> icon;
    host::Ref<host::Button> backbtn;
    // Which sound ends the effect; set in the template.
    bool success = true;

    void InitWithObjects(int frameID, Args *args) override;
    bool EffectPlaying() const;
    void Load(const nlohmann::json &props) override;

private:
    void StopEffect();
    int frameID_ = 0;
};

} // namespace NuroGame
