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
class Object;
class Text;
} // namespace host

namespace NuroGame {

class TalentIconItem;

// The talent window (FRAME_ID_TALENT): the current hero's talent tree with its lines, the hero's talent
// level with its experience and cost, the points left and the chosen talent's description. From it the
// player raises talents, raises the hero's talent level and resets the tree.
class TalentLogic : public host::Component, public iFrameLogic {
public:
    int heroid = 0;
    int curtalentid = -1;
    std::vector<host::Ref<TalentIconItem>> items;
    std::vector<host::Ref<host::Image>> lineImgs;

    host::Ref<host::Object> heronode;
    host::Ref<host::Object> nodearea;
    host::Ref<host::Object> linearea;
    host::Ref<host::Text> curlvtext;
    host::Ref<host::Text> nextlvtext;
    host::Ref<host::Text> pointtext;
    host::Ref<host::Text> exptext;
    host::Ref<host::Image> expbar;
    host::Ref<host::Text> costtext;
    host::Ref<host::Text> goldtext;
    host::Ref<host::Text> redtext;
    host::Ref<host::Text> desctext;
    host::Ref<host::Image> selicon;
    host::Ref<host::Button> talentlevelupbtn;
    host::Ref<host::Button> herolevelupbtn;
    host::Ref<host::Button> resetbtn;
    host::Ref<host::Button> closebtn;
    host::Ref<host::Armature> blueanim;
    host::Ref<host::Armature> redanim;

    void InitWithObjects(int frameID, Args *args) override;
    void RefreshHero();
    void SetLine(bool lighting);
    void SetState();
    void HeroLevelUp();

    void OnItemClick(NoticeID id, Args *args);
    void OnTalentLevelUp(NoticeID id, Args *args);
    void OnHeroLevelUp(NoticeID id, Args *args);
    void OnReset(NoticeID id, Args *args);

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    void LevelTexts();
    bool inited_ = false;
};

} // namespace NuroGame
