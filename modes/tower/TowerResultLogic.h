#pragma once
#include "base/bus/Args.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace host {
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

class WeaponDesc;
class EquipIcon;
struct Status;

// The end of a tower climb (FRAME_ID_TOWER_RESULT) [id, record, theme id]: the climb's figures and score,
// the best score kept when the snapshot passes the check, the rank among all players from the server, the
// gear the climb was fought with and the materials it collected. Closing leads home to portal 8.
class TowerResultLogic : public host::Component, public iFrameLogic {
public:
    static constexpr int ValueCount = 5;
    static constexpr int HomePortal = 8;
    static constexpr float CloseDelay = 1.5f;
    static constexpr float PerScroll = 0.3f;
    static constexpr float RankBarSeconds = 1.0f;

    struct TowerResultData {
        bool passed = false;
        int64_t score = 0;
        int seconds = 0;
        int kills = 0;
        int floor = 0;
        int passnum = 0;
        int maxdps = 0;
        int maxcomb = 0;
    };

    host::Ref<host::Text> title;
    host::Ref<host::Text> historyhighscore;
    host::Ref<host::Text> scoretext;
    host::Ref<host::Text> ranktext;
    host::Ref<host::Image> slider;
    host::Ref<host::Object> rankobj;
    host::Ref<host::Object> waitrankobj;
    std::array<host::Ref<host::Text>, ValueCount> values;
    host::Ref<host::Image> bgImage;
    host::Ref<host::Button> close;
    host::Ref<host::Object> creature_node;
    host::Ref<WeaponDesc> weapon_desc;
    std::array<host::Ref<EquipIcon>, 4> equips;
    host::Ref<host::Object> materialroot;
    host::Ref<host::Object> itemtemp;

    int frameID = 0;
    std::shared_ptr<TowerResultData> record;
    float barValue = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnValueUpdate(float value);
    void OnRankReply(bool ok, const nlohmann::json &reply);
    void OnClose();

    // Keeps a better score with its snapshot when the snapshot passes the check; logs a failed one.
    static void KeepBest(const TowerResultData &record);

private:
    void ShowValues();
    void ShowGear();
    void ShowMaterials();
    host::Routine CloseLater(float seconds);
    host::Routine AnimateBar(float target);
    int scrollCount = 0;
};

// The plausibility check of a snapshot before it is stored as the best: the weapon's attack and hit points
// stay within what the game can give.
class CheckScore {
public:
    static constexpr int MaxWeaponValue = 1000;
    static bool IsOK(const TowerResultLogic::TowerResultData &record, const Status &status);
};

} // namespace NuroGame
