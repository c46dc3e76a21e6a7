#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <string>
#include <unordered_map>

namespace host {
class TmxMap;
}

namespace NuroGame {

class Creature;

// The room behaviour's base: builds a room from its map when the mode controller calls InitRoom right after
// adding it to the object made from the room template "Room" (RoomBase::CreateRoomObject). It loads the map,
// places the hero on its birth point, re-skins the ground with the theme, then (at the end of the frame, or
// behind the map-load transition) finishes the room: control panel and top bar, map objects, music, safety,
// title card. 0.1 s after InitRoom (0.3 s with a transition) it calls load_bigdata, where fight rooms preload
// their waves. The home city (map 11) also runs its arrival when it comes with a transition.
class RoomBase : public host::Component {
public:
    static constexpr int MainCityMapID = 11;
    static constexpr const char *HeroTree = "Bt/bt1";

    host::Ref<host::Object> unitsobjlayer;
    host::Ref<host::Object> unitsuilayer;
    host::Ref<host::TmxMap> map;
    host::Ref<Creature> hero;
    int themeID = 0;
    int mapID = 0;
    int titleID = 0;
    int birthIndex = 0;

    // The room object from the room template under the scene root (null and logged when it is missing).
    static host::Object *CreateRoomObject();

    // False when the room could not be built (no map, no hero birth point): nothing further was done.
    virtual bool InitRoom(int themeID, int mapID, int titleID, int transformID, int birthIndex);
    virtual void after_setcamera_target();
    virtual void load_bigdata() {}
    virtual void after_load() {}
    virtual void OnEventHandler(int noticeID, Args *args);

    // Finishes the map: UI, map objects, music, SAFE_OR_NOT [true], title card, after_load.
    void Load_Map();
    void OnPrepareMaincity();
    void OnLoadedMaincity();
    void OnTutorialFrameShowHandler(NoticeID id, Args *args);
    void OnNotice(NoticeID id, Args *args) { OnEventHandler(static_cast<int>(id), args); }

    // The map template path of a map id: ZZZ_MapData, or for the home city the MainCityTemplatesData row of
    // the highest star reached; the server's home-map suffix is tried first. Empty when there is no row.
    static std::string MapTemplatePath(int mapID);
    // Reads a room's map ahead and queues the pictures its ground pieces take from the theme, soon: the room's
    // first frame draws them.
    static void PrefetchMap(int themeID, int mapID);
    static bool MapExists(const std::string &path);
    // The tutorial the home-city arrival queues (a TutorialIDEnum value), 0 for none.
    static int ChooseMaincityTutorial();
    // The window pop-ups of the arrival, queued in their order ahead of the tutorial.
    static void QueueArrivalPopups();
    // Binds the top bar inside the shell to the hero as its state view, even while the bar is switched off.
    static void BindTopbar(host::Object *topbarShell, Creature *creature);
    // Real seconds before a tutorial asked for by MAINCITY_TUTORIAL_SHOW opens; negative: ignored.
    static float TutorialDelay(int tutorialID);
    // The render queue of a re-skinned layer by its parent's name; -1 when the parent is not a ground layer.
    static int RenderQueueOf(const std::string &parentName);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Creature *create_hero();
    Creature *CreateHeroAt(host::Vec3 localPosition);
    void repaire();
    static void AddOutside(host::Object *map, const std::string &fold);
    void load_ui();
    void load_npc();

private:
    host::Routine HeroReady(host::Ref<Creature> created);
    host::Routine FinishAtEndOfFrame();
    host::Routine BigDataAfter(float seconds);
};

} // namespace NuroGame
