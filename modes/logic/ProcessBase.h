#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "core/items/ItemObj.h"
#include "tables/rows/creatures/EnimyStruct.h"

#include <memory>
#include <string>

namespace host {
class Object;
}

namespace NuroGame {

class RoomFight;
struct ZZZ_RoomData;

// A mode controller: opens its mode, builds every room when a fresh "scene_new" becomes active, answers the
// room notices and closes again. Plain object; LogicModule holds the live one, a timed result routine may hold
// a closed one a little longer.
class ProcessBase : public std::enable_shared_from_this<ProcessBase> {
public:
    static constexpr const char *RoomScene = "scene_new";
    static constexpr const char *OldScene = "scene";

    virtual ~ProcessBase();

    int stageID = 0;
    int current_room_ID = -1;
    // The stage-end reward rolled at opening; null when the mode has none.
    std::shared_ptr<ItemObjList> finaldrops;

    virtual void OpenStage(int value);
    virtual void StartStage();
    virtual void ChangeScene(const std::string &oldScene, const std::string &newScene);
    void HandleNotice(NoticeID id, Args *args);
    virtual void InRoom(host::Object *room);
    virtual void ActiveRoom() {}
    virtual void ClearRoom() {}
    virtual void OutRoom(int door);
    virtual void CompleteStage();
    virtual void CloseResult();
    virtual void CloseStage();
    // Rewrites a fresh copy of the roster in place (fixed level, day and random creatures, star numbers, level
    // offset) and answers the room's enemy count. An id without a roster gives no waves and 0.
    int PrepareEnimies(int enimyID, int deltalv, EnimyWaves &waves, int lv, int dayindex, bool considerstar);
    // A fight room of a single-room or ladder stage: the room row's theme, map, title and placement, birth point
    // 0, and its roster (when it names one) at the level offset. Answers the enemy count.
    int SetUpFightRoom(RoomFight *room, const ZZZ_RoomData &row, int deltalv);

    // current_room_ID, logged and -1 while no room is set up.
    int RoomID() const;
    // Whether the subscriptions of the base OpenStage are in place.
    bool Subscribed() const { return subscribed; }

    // Loads a scene at the end of the frame; a scene nobody provides is registered empty, because a room is
    // built into it by the controller, not by the scene.
    static void LoadScene(const std::string &name);
    // Starts reading the pictures of a room's theme ahead, a slice a frame, so the room's first frame does not
    // decode them (call it while something else shows: a video, a result window).
    static void PrefetchRoomTheme(int roomID);
    // The same for a theme by its id (a roguelike floor gives its rooms' theme, not a room).
    static void PrefetchTheme(int themeID);
    // The windows that open the moment a room's boss falls (the boss-down announcement, the banner of a skill
    // the level-up brings): their pictures are read ahead while the fight plays. Call it when a boss room starts.
    static void PrefetchBossDeath();
    // Real seconds since the program started, as the fight records keep them.
    static float RealTime();

protected:
    // Runs the action once after that many seconds of scaled time, on LogicModule, holding this controller.
    void StartTimedResult(float seconds, std::function<void()> action);

private:
    int sceneListener = 0;
    bool subscribed = false;
};

} // namespace NuroGame
