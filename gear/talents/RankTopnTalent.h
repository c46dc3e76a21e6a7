#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <vector>

namespace host {
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

// A talent of the panel: its icon, greyed at level 0, and its level; a tap marks it alone and tells the
// panel's board (CLICK_TALENT [talent, level, level is 0]).
class RankToponTalentIcon : public host::Component {
public:
    host::Ref<host::Image> icon;
    host::Ref<host::Text> lvtext;
    host::Ref<host::Object> select;
    host::Ref<host::Button> button;
    int talentID = 0;
    int level = 0;

    void Init(int talentID, int level);
    void OnClick();
    void OnClickTalent(NoticeID, Args *);
    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
};

// A hero's talents with their levels, and the lines between them shown where both ends are learnt: a
// leaderboard entry's hero, or the hero of the hero window.
class RankTopnTalent : public host::Component {
public:
    std::vector<host::Ref<RankToponTalentIcon>> icons;
    std::vector<host::Ref<host::Object>> lines;

    // Icon i shows the hero's i-th talent (in the hero's talent order) at levels[i].
    void Init(int heroID, const std::vector<int> &levels);
    void OnClickTalent(NoticeID, Args *args);
    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace NuroGame
