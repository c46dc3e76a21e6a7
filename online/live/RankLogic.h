#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <array>
#include <vector>

namespace host {
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

class WeaponDesc;
class EquipIcon;
class RankTopnTalent;
struct TopStruct;

// One entry of the realtime board: rank, nickname, score and the hero's icon; a tap opens its details.
class RankLogicItem : public host::Component {
public:
    host::Ref<host::Text> rank;
    host::Ref<host::Text> nickname;
    host::Ref<host::Text> score;
    host::Ref<host::Image> icon;
    host::Ref<host::Button> button;
    int rankNum = 0;

    void SetEntry(int rank, const TopStruct &entry);
    void Load(const nlohmann::json &props) override;
};

// The realtime board (FRAME_ID_RANK_FRAME): one item per rank whose entry could be read.
class RankLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> content;
    host::Ref<host::Object> itemtemp;
    host::Ref<host::Button> close;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void Fill();
    void OnTopnUpdated(NoticeID, Args *) { Fill(); }
    void OnEnable() override;
    void OnDisable() override;
    // How many items the list shows.
    int Shown() const { return shown; }

private:
    int shown = 0;
};

// One entry's details (FRAME_ID_RANK_TOPN) [id, rank, realtime?]: the run, the hero, the gear and the talents.
class RankTopnLogic : public host::Component, public iFrameLogic {
public:
    static constexpr int ValueCount = 5;

    host::Ref<host::Text> headtitle;
    host::Ref<host::Text> headtips;
    host::Ref<host::Text> title;
    host::Ref<host::Text> score;
    host::Ref<host::Text> nickname;
    host::Ref<host::Text> playerid;
    host::Ref<host::Text> rolelv;
    host::Ref<host::Text> rolename;
    host::Ref<host::Image> bg;
    host::Ref<host::Object> creature_node;
    std::array<host::Ref<host::Text>, ValueCount> values;
    host::Ref<WeaponDesc> weapon_desc;
    std::array<host::Ref<EquipIcon>, 4> equips;
    host::Ref<RankTopnTalent> talent;
    host::Ref<host::Button> close;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
