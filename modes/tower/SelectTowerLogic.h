#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "modes/stages/StagePickLogic.h"

#include <nlohmann/json.hpp>

#include <string>

namespace host {
class Armature;
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

// The tower entrance of the home city (FRAME_ID_SELECT_TOWER): today's boss, the player's tower records and
// the start three floors below the best floor reached, with a daily ladder of free and paid entries.
class SelectTowerLogic : public StagePickLogic {
public:
    static constexpr int TowerCounter = 11;
    static constexpr int FloorsBelowBest = 3;

    // One step of the daily ladder, by the entries used today and the monthly card.
    struct Entry {
        bool allowed = false;
        int costID = 0; // 0: free
        std::string label;
        std::string event;
        int value = 0;
    };
    static Entry Ladder(int used, bool card);
    static int StartFloor(int topTower);

    host::Ref<host::Text> bossinfo0;
    host::Ref<host::Text> bossinfo1;
    host::Ref<host::Text> bossinfo2;
    host::Ref<host::Object> boss_index;
    host::Ref<host::Object> drop_item_content;
    host::Ref<host::Button> drop_item_temp;
    host::Ref<host::Text> floorName;
    host::Ref<host::Object> creature_index;
    host::Ref<host::Text> bestrank;
    host::Ref<host::Text> bestscore;
    host::Ref<host::Text> bestfloor;
    host::Ref<host::Text> infotext;
    host::Ref<host::Text> startbtntext;
    host::Ref<host::Text> startbtntext2;

    int startFloor = 1;
    Entry entry;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnStart();
    // What the start does once a nickname exists.
    void Continue();
    void OnHighestRank(bool ok, const nlohmann::json &reply);
};

// A list cell of the tower window's template; it has no behaviour.
class SelectTowerItem : public host::Component {};

} // namespace NuroGame
