#pragma once
#include "modes/logic/ProcessBase.h"
#include "modes/rooms/RoguelikeRoomObj.h"

#include <tsl/ordered_map.h>

#include <any>
#include <map>
#include <string>
#include <unordered_map>

namespace NuroGame {

struct Roguelike_TaskData;
struct Roguelike_TaskFloorData;
struct Roguelike_FloorPointData;

// A roguelike run: one task of several floors, each a small set of rooms connected by numbered doors. Every
// room is a fresh "scene_new"; the hero's hit points and cooldowns go along from room to room within a floor.
// The run is saved when a floor's entrance is first entered and resumed from there on a new layout; its end
// queues the result window and the tips that pay the run off. stageID is the task id.
class ProcessRoguelike : public ProcessBase {
public:
    using ValueMap = tsl::ordered_map<std::string, int>;
    using CDMap = std::unordered_map<int, float>;

    int current_floor_index = 0;
    ValueMap processvalues;
    int floornum = 0;
    double timefloat = 0;
    RoguelikeRoomMap roomdatas;
    char current_room_index = '0';
    int fromdoor = 0;
    // "herohp" (float), "heroskillcds" and "heroothercds" (CDMap).
    std::map<std::string, std::any> floordata;
    ItemObjList boxdrops;
    ItemObjList bossdrops;
    ItemObjList floordrops;

    ~ProcessRoguelike() override;

    // The hero's figure on the world map of task taskID has walked to its floor: a live run goes down into
    // the floor it set up, otherwise (the portal's start, the title's resume) the run of that task begins.
    static void WorldMapWalked(int taskID);

    void OpenStage(int value) override;
    void InRoom(host::Object *room) override;
    void ClearRoom() override;
    void OutRoom(int door) override;
    void CloseStage() override;

    void HandleOpenBox(NoticeID id, Args *args);
    void HandleGiveup(NoticeID id, Args *args);
    void HandlePassSuccess(NoticeID id, Args *args);
    void OnHandleGMAllRoomPass(NoticeID id, Args *args);
    void OnHandleGMNextFloor(NoticeID id, Args *args);
    void OnHandleGMFinalFloor(NoticeID id, Args *args);
    void OnHandleGMGetAllDrops(NoticeID id, Args *args);
    void FixedUpdateCallback();

    void SetNewFloor();
    // Empties the rooms and builds the layout of the floor (drawn from its room groups).
    void SetFloor(int floorNum, int floorIndex);
    // The rooms of a layout text, in its order; a repeated key replaces the earlier record in its place.
    static RoguelikeRoomMap ParseLayout(const std::string &content);
    char FindStartRoom() const;
    char FindGodRoom() const;
    void LoadMap();
    void NextFloor();

    void SaveRoguelikeData();
    void LoadRoguelikeData();
    void RemoveRoguelikeData();
    void ShowResult(bool success);

    RoguelikeRoomPtr CurrentRoom() const;
    // Whole seconds of fighting, halves to the even neighbour.
    static int RoundTime(double seconds);
    // The analytics bucket of a run's fighting time.
    static std::string DuringText(int seconds);
    // Where a hero leaving by door d arrives in the neighbour.
    static int ArriveDoor(int door) { return (door + 1) % 4 + 1; }
    // The weapon level of a floor's draws: a weighted index of the floor's weapon group, plus one.
    int DrawWeaponLevel() const;

private:
    std::shared_ptr<const Roguelike_TaskData> Task() const;
    std::shared_ptr<const Roguelike_TaskFloorData> FloorRow() const;
    std::shared_ptr<const Roguelike_FloorPointData> FloorPoint() const;
    ItemObjList RollScaled(int dropGroup);
    void TakeHeroState();
    void Record(int step, int type);
    void ReloadRoom();

    bool listening = false;
    bool ended = false;
    // A room change is on its way: further exits of the old room are ignored.
    bool leaving = false;
};

} // namespace NuroGame
