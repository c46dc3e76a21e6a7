/*
 * Drives a roguelike run from its opening to its result. OpenStage restores the saved run and
 * SetNewFloor draws the floor's layout, drops and shop; InRoom fills each entered room, ClearRoom
 * marks it passed, and OutRoom picks the next room or floor. Rooms are shared objects whose values
 * remember the chosen map and the passed mark while the floor lasts, and floordata carries the
 * hero's health and cooldowns from room to room. InRoom saves the run on the first entry to a
 * floor's start room. ShowResult ends the run once, queues the result windows and removes the
 * save.
 */
#include "modes/roguelike/ProcessRoguelike.h"

#include "combat/creature/HeroGrant.h"
#include "core/time/DeviceClock.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/CallbackModule.h"
#include "base/registry/DebugTool.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/creature/Creature.h"
#include "combat/fight/FightModule.h"
#include "core/audio/AudioModule.h"
#include "core/config/ConfigInGame.h"
#include "core/cost/CostReason.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/resources/templatePoolModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/economy/MainBoxModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/items/ItemModule.h"
#include "gear/items/ItemObjTools.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/codec/DateTime.h"
#include "host/loop/Time.h"
#include "host/store/KeyValueStore.h"
#include "modes/logic/LogicModule.h"
#include "modes/logic/ModeTools.h"
#include "modes/results/ResultModule.h"
#include "modes/roguelike/FightShopModule.h"
#include "modes/rooms/RoomRoguelike.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/creatures/Roguelike_RandomEnimyData.h"
#include "tables/rows/equipment/A_LevelStarData.h"
#include "tables/rows/roguelike/Roguelike_FloorPointData.h"
#include "tables/rows/roguelike/Roguelike_RandomRoomGroup.h"
#include "tables/rows/roguelike/Roguelike_RandomTaskID.h"
#include "tables/rows/roguelike/Roguelike_RandomTransformID.h"
#include "tables/rows/roguelike/Roguelike_RoomGroupData.h"
#include "tables/rows/roguelike/Roguelike_TaskData.h"
#include "tables/rows/roguelike/Roguelike_TaskFloorData.h"
#include "tables/rows/weapons/Roguelike_WeaponRandomGroup.h"

#include <cmath>

namespace NuroGame {

namespace {

constexpr const char *HeadNumberTemplate = "Prefabs/HeadNumber";
constexpr const char *BirthHexTemplate = "Prefabs/BirthHex";

// The names go into the finish event and an error log; a type without a case reads as None.
const char *RoomTypeName(RoomType type) {
    switch (type) {
    case RoomType::Start:
        return "Start";
    case RoomType::Little:
        return "Little";
    case RoomType::Big:
        return "Big";
    case RoomType::Hecheng:
        return "Hecheng";
    case RoomType::Box:
        return "Box";
    case RoomType::Boss:
        return "Boss";
    case RoomType::SuperBoss:
        return "SuperBoss";
    case RoomType::Final:
        return "Final";
    default:
        return "None";
    }
}

// Without a level module the run counts as star 1, the lowest value used in the table lookups.
int Star() {
    LevelModule *level = LevelModule::Instance();
    return level ? level->LevelStar() : 1;
}

int CurrentHour() {
    return DeviceClock::Now().Hour();
}

// An index outside the array gives 0 instead of a read past its end. Callers pass that 0 on like
// any other value, so a bad draw ends as a lookup of row 0 or as transform 0.
template <class T> int At(const std::vector<T> &array, int index) {
    if (index < 0 || index >= static_cast<int>(array.size()))
        return 0;
    return static_cast<int>(array[static_cast<size_t>(index)]);
}

} // namespace

ProcessRoguelike::~ProcessRoguelike() {
    // Covers a process dropped without CloseStage: the registered callbacks hold this object and
    // would otherwise outlive it. The call is qualified because a destructor runs this class's own
    // version in any case.
    if (listening)
        ProcessRoguelike::CloseStage();
}

std::shared_ptr<const Roguelike_TaskData> ProcessRoguelike::Task() const {
    return Roguelike_TaskData::GetData(stageID);
}

std::shared_ptr<const Roguelike_TaskFloorData> ProcessRoguelike::FloorRow() const {
    // The row depends on the run's total number of floors as well as on the current index, so
    // floornum must be set before this is called.
    return Roguelike_TaskFloorData::GetData(ToolsInGame::GetTaskFloorID(floornum, current_floor_index));
}

std::shared_ptr<const Roguelike_FloorPointData> ProcessRoguelike::FloorPoint() const {
    auto task = Task();
    if (!task)
        return nullptr;
    // The task lists one point id per floor; an index past that list looks up row 0.
    return Roguelike_FloorPointData::GetData(At(task->FloorPointArray, current_floor_index));
}

RoguelikeRoomPtr ProcessRoguelike::CurrentRoom() const {
    // Null when the index names no room, as after a layout that failed to load; callers have to
    // check.
    auto it = roomdatas.find(current_room_index);
    return it == roomdatas.end() ? nullptr : it->second;
}

int ProcessRoguelike::RoundTime(double seconds) {
    // For example, 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(seconds)); // the default rounding mode sends halves to even
}

std::string ProcessRoguelike::DuringText(int seconds) {
    // The lower bound belongs to its span: 119 gives 0-2min and 120 gives 2-10min. The last two
    // tests split at the full hour, so 3599 is still 30-60min and 3600 is >60min.
    if (seconds < 120)
        return "0-2min";
    if (seconds < 600)
        return "2-10min";
    if (seconds < 900)
        return "10-15min";
    if (seconds < 1800)
        return "15-30min";
    if (seconds > 3599)
        return ">60min";
    return "30-60min";
}

void ProcessRoguelike::Record(int step, int type) {
    // The number after the leading 6 is the step: this code sends 3 on entering an unpassed room,
    // 4 on clearing a box or boss room, 5 on opening a box and 6 on a boss's death.
    ServerLogModule::Instance()->PushRecord(std::vector<int>{6, step, type, current_floor_index, floornum, Star()});
}

void ProcessRoguelike::OpenStage(int value) {
    ProcessBase::OpenStage(value);
    NoticeUI::RegisterNotice(NoticeID::ROGUELIKE_OPENBOX, NoticeCall::Of<&ProcessRoguelike::HandleOpenBox>(this));
    NoticeUI::RegisterNotice(NoticeID::SETTING_GIVEUP, NoticeCall::Of<&ProcessRoguelike::HandleGiveup>(this));
    NoticeUI::RegisterNotice(NoticeID::ROGUELIKE_PASSSUCCESS,
                             NoticeCall::Of<&ProcessRoguelike::HandlePassSuccess>(this));
    NoticeUI::RegisterNotice(NoticeID::GM_ALL_ROOM_PASS,
                             NoticeCall::Of<&ProcessRoguelike::OnHandleGMAllRoomPass>(this));
    NoticeUI::RegisterNotice(NoticeID::GM_ROGUELIKE_NEXTFLOOR,
                             NoticeCall::Of<&ProcessRoguelike::OnHandleGMNextFloor>(this));
    NoticeUI::RegisterNotice(NoticeID::GM_GOTO_FINAL_LEVEL,
                             NoticeCall::Of<&ProcessRoguelike::OnHandleGMFinalFloor>(this));
    NoticeUI::RegisterNotice(NoticeID::GM_ROGUELIKE_GETALLDROPS,
                             NoticeCall::Of<&ProcessRoguelike::OnHandleGMGetAllDrops>(this));
    // Tells CloseStage and the destructor that there are registrations to take off; CloseStage
    // resets it, so they are removed once.
    listening = true;

    // The order matters: loading restores the floor index and the shop's stored pieces, the task
    // row then gives the number of floors, and SetNewFloor needs all three to find its row and
    // keep the shop as it was.
    LoadRoguelikeData();
    auto task = Task();
    floornum = task ? static_cast<int>(task->FloorNum) : 0;
    HerosModule *heros = HerosModule::Instance();
    ServerLogModule::Instance()->PushRecord(
        "[6-1]", std::vector<int>{6, 1, floornum, Star(), heros ? heros->GetCurrentHero() : 0});
    SetNewFloor();

    if (templatePoolModule *pool = templatePoolModule::Instance()) {
        // The number of copies grows with the star: star 3 asks for 15.
        pool->Preload(HeadNumberTemplate, true, Star() * 5);
        pool->Preload(BirthHexTemplate, false, 15);
    }
    if (CallbackModule *callbacks = CallbackModule::Instance())
        callbacks->RegisteFixedUpdateCallback(Action::Of<&ProcessRoguelike::FixedUpdateCallback>(this));
}

void ProcessRoguelike::CloseStage() {
    // The base class closes on every call, while the part below the listening check runs only
    // after an OpenStage.
    ProcessBase::CloseStage();
    if (!listening)
        return;
    listening = false;
    NoticeUI::UnRegisterNotice(NoticeID::ROGUELIKE_OPENBOX, NoticeCall::Of<&ProcessRoguelike::HandleOpenBox>(this));
    NoticeUI::UnRegisterNotice(NoticeID::SETTING_GIVEUP, NoticeCall::Of<&ProcessRoguelike::HandleGiveup>(this));
    NoticeUI::UnRegisterNotice(NoticeID::ROGUELIKE_PASSSUCCESS,
                               NoticeCall::Of<&ProcessRoguelike::HandlePassSuccess>(this));
    NoticeUI::UnRegisterNotice(NoticeID::GM_ALL_ROOM_PASS,
                               NoticeCall::Of<&ProcessRoguelike::OnHandleGMAllRoomPass>(this));
    NoticeUI::UnRegisterNotice(NoticeID::GM_ROGUELIKE_NEXTFLOOR,
                               NoticeCall::Of<&ProcessRoguelike::OnHandleGMNextFloor>(this));
    NoticeUI::UnRegisterNotice(NoticeID::GM_GOTO_FINAL_LEVEL,
                               NoticeCall::Of<&ProcessRoguelike::OnHandleGMFinalFloor>(this));
    NoticeUI::UnRegisterNotice(NoticeID::GM_ROGUELIKE_GETALLDROPS,
                               NoticeCall::Of<&ProcessRoguelike::OnHandleGMGetAllDrops>(this));
    // The tick is registered last in OpenStage and only when the module exists, so its presence is
    // checked before it is removed.
    const Action tick = Action::Of<&ProcessRoguelike::FixedUpdateCallback>(this);
    if (CallbackModule *callbacks = CallbackModule::Instance(); callbacks && callbacks->HasFixedUpdateCallback(tick))
        callbacks->UnRegisteFixedUpdateCallback(tick);
}

// ---- floors

RoguelikeRoomMap ProcessRoguelike::ParseLayout(const std::string &content) {
    RoguelikeRoomMap rooms;
    size_t begin = 0;
    // Tokens are separated by '-'. The loop also runs when begin equals the size, which yields an
    // empty last token; that one is skipped without an error, so a trailing '-' or an empty text
    // does no harm.
    while (begin <= content.size()) {
        size_t end = content.find('-', begin);
        if (end == std::string::npos)
            end = content.size();
        const std::string token = content.substr(begin, end - begin);
        if (token.size() >= 6) {
            auto room = std::make_shared<RoguelikeRoomObj>();
            // A token holds the room's index, its type digit and four neighbours, and the
            // neighbours are not stored in reading order. "213456" is room '2' of type 1 with
            // neighbour 0 = '3', 1 = '6', 2 = '5' and 3 = '4'. Characters after the sixth are
            // ignored, and a repeated index replaces the earlier room.
            room->roomindex = token[0];
            room->roomtype = static_cast<RoomType>(token[1] - '0');
            room->nextrooms = {{0, token[2]}, {1, token[5]}, {2, token[4]}, {3, token[3]}};
            rooms[room->roomindex] = room;
        } else if (!token.empty()) {
            DebugTool::LogError("房间布局格式错误:" + token);
        }
        begin = end + 1;
    }
    return rooms;
}

void ProcessRoguelike::SetFloor(int floorNum, int floorIndex) {
    // The old floor is dropped first. If a row is missing on the way, the map stays empty,
    // FindStartRoom logs it and gives '0', and InRoom then finds no room and stops early.
    roomdatas.clear();
    current_room_index = '0';
    auto floor = Roguelike_TaskFloorData::GetData(ToolsInGame::GetTaskFloorID(floorNum, floorIndex));
    if (floor) {
        if (auto group = Roguelike_RandomRoomGroup::GetData(floor->RandomRoomGroupID)) {
            const int index = ToolsInGame::GetRandomFromDataArray(group->RoomGroupArray);
            if (auto layout = Roguelike_RoomGroupData::GetData(At(group->RoomGroupArray, index)))
                roomdatas = ParseLayout(layout->Content);
        }
    }
    current_room_index = FindStartRoom();
}

char ProcessRoguelike::FindStartRoom() const {
    for (const auto &[key, room] : roomdatas)
        if (room->roomtype == RoomType::Start)
            return key;
    DebugTool::LogError("本层没找到入口房间");
    // '0' is the mark for no room, the same character a layout uses for a side without a
    // neighbour.
    return '0';
}

char ProcessRoguelike::FindGodRoom() const {
    for (const auto &[key, room] : roomdatas)
        if (room->roomtype == RoomType::Final)
            return key;
    DebugTool::LogError("本层没找到神的房间");
    // OutRoom checks for this '0' and leaves the player where they are.
    return '0';
}

int ProcessRoguelike::DrawWeaponLevel() const {
    auto floor = FloorRow();
    auto group = floor ? Roguelike_WeaponRandomGroup::GetData(floor->WeaponLvRandomGroupID) : nullptr;
    if (!group)
        return 1;
    // RandPick gives a position in the array and levels count from 1, so position 0 means level 1.
    // Without a group the level is 1 too.
    return FrameTools::RandPick(group->WeaponDropArray) + 1;
}

ItemObjList ProcessRoguelike::RollScaled(int dropGroup) {
    ItemObjList list = ItemModule::GetDrops(dropGroup, DrawWeaponLevel());
    // The star's scale is applied to the finished roll; without a star row the list goes out
    // unscaled.
    if (auto star = A_LevelStarData::GetData(Star()))
        ItemObjTools::ScaleGoldDiamondTalentExpDrops(list, static_cast<float>(star->DropBoxValueScale));
    return list;
}

void ProcessRoguelike::SetNewFloor() {
    // Neither the layout nor the passed marks are part of SaveRoguelikeData, so a resumed run
    // draws its floor again and begins at the start room.
    SetFloor(floornum, current_floor_index);
    fromdoor = 0;
    ServerLogModule::Instance()->PushRecord("[6-2]", std::vector<int>{6, 2, 0, floornum});
    auto floor = FloorRow();
    // Cleared first so that a floor without a row does not keep the last floor's drops. The three
    // lists are rolled once per floor, and the rooms hand out these stored results.
    boxdrops.clear();
    bossdrops.clear();
    floordrops.clear();
    if (floor) {
        boxdrops = RollScaled(floor->BoxDrop);
        bossdrops = RollScaled(floor->BossDrop);
        floordrops = RollScaled(floor->RewardDrop);
    }
    // Keeps pieces already in the shop's list, which is why NextFloor clears the shop before it
    // gets here.
    if (FightShopModule *shop = FightShopModule::Instance())
        shop->SetData(ToolsInGame::GetTaskFloorID(floornum, current_floor_index));
}

// ---- rooms

void ProcessRoguelike::InRoom(host::Object *roomObject) {
    ProcessBase::InRoom(roomObject);
    // The new room stands, so exits count again; ReloadRoom and NextFloor had blocked them.
    leaving = false;
    auto task = Task();
    auto point = FloorPoint();
    RoguelikeRoomPtr roomdata = CurrentRoom();
    RoomRoguelike *room = roomObject->AddComponent<RoomRoguelike>();
    if (!task || !point || !roomdata) {
        DebugTool::LogError("Roguelike 房间数据缺失 task:" + std::to_string(stageID) +
                            " room:" + std::string(1, current_room_index));
        return;
    }
    const RoomType type = roomdata->roomtype;
    const int typeValue = static_cast<int>(type);
    // The room index is a character, so its character code is added and not its digit: room '3'
    // adds 51.
    current_room_ID = ToolsInGame::GetTaskFloorID(floornum, current_floor_index) * 100 + current_room_index;

    // The map is drawn on the first visit and kept with the room, so coming back shows the same
    // one.
    if (!roomdata->Has("mapID"))
        roomdata->values["mapID"] = ModeTools::TestMapIDRandom(ToolsInGame::RoguelikeRoomType_RoomRandomID(typeValue));
    room->SetRoomData(roomdata);

    const bool titled = type == RoomType::Start || type == RoomType::Boss || type == RoomType::SuperBoss;
    const int title = titled ? static_cast<int>(point->TitleID) : 0;
    int transform = 0;
    // The passed mark is set further down, so this block runs once per floor. It is the run's save
    // point: the new floor index and the shop's pieces reach the store here, and practice goes to
    // the profile right after.
    if (type == RoomType::Start && !roomdata->Has("passed")) {
        if (auto pool = Roguelike_RandomTransformID::GetData(task->RandomTransformGroupID))
            transform = At(pool->transformIDArray, ToolsInGame::GetRandomFromDataArray(pool->transformIDArray));
        SaveRoguelikeData();
        if (PlayerModule *player = PlayerModule::Instance())
            player->SyncPracticeAndExp();
    }
    const int theme = point->ThemeID;
    room->InitRoom(theme, roomdata->values["mapID"], title, transform, fromdoor);
    if ((type == RoomType::Boss || type == RoomType::SuperBoss) && !roomdata->Has("passed"))
        PrefetchBossDeath();
    if (AudioModule *audio = AudioModule::Instance())
        audio->Sound_RoguelikeRoom(typeValue, theme);
    // Has to come before the start, Hecheng and final rooms are marked below, or their first entry
    // would not be logged.
    if (!roomdata->Has("passed"))
        Record(3, typeValue);
    // These three types pass on entry: their doors open at once and the enemy setup below is
    // skipped.
    if (type == RoomType::Start || type == RoomType::Hecheng || type == RoomType::Final)
        roomdata->values["passed"] = 1;

    // Only an unpassed room gets enemies, so a cleared room stays empty on a return visit. Without
    // a floor row or an enemy pool the room is left with none.
    if (!roomdata->Has("passed")) {
        auto floor = FloorRow();
        auto pool = Roguelike_RandomEnimyData::GetData(ToolsInGame::RoguelikeRandomEnimiesID(typeValue, theme));
        if (floor && pool) {
            const int roster = At(pool->mapIDArray, ToolsInGame::GetRandomFromDataArray(pool->mapIDArray));
            EnimyWaves waves;
            const int count = PrepareEnimies(roster, 0, waves, floor->EnimyLv, 0, true);
            room->SetEnimies(count, waves);
            ItemObjList drops = RollScaled(floor->EnimyDrop);
            // The rolled drops are divided by the number of enemies that PrepareEnimies reports,
            // so the count must be known first.
            room->SetDrops(ItemObjTools::Part(drops, count));
            room->SetBossDrops(bossdrops);
        }
    }

    // Puts back what TakeHeroState stored in the room before. A missing entry leaves the hero as
    // loaded, which is the case on a new floor. any_cast throws unless the stored type matches
    // exactly: a float for the health and a CDMap by value for the cooldowns.
    if (Creature *hero = room->hero.Get(); hero && hero->Loaded()) {
        CreatureSoftdata &soft = hero->Softdata();
        if (auto it = floordata.find("herohp"); it != floordata.end())
            soft.SetHp(std::any_cast<float>(it->second));
        if (auto it = floordata.find("heroskillcds"); it != floordata.end())
            soft.SetSkillCDList(std::make_shared<CDMap>(std::any_cast<CDMap>(it->second)));
        if (auto it = floordata.find("heroothercds"); it != floordata.end())
            soft.SetOtherCDList(std::make_shared<CDMap>(std::any_cast<CDMap>(it->second)));
    }
    LoadMap();
}

void ProcessRoguelike::LoadMap() {
    // The map is copied but its room objects are shared, so the thumbnail map can see marks set
    // later; ROGUELIKE_ROOMDATA_CHANGED tells listeners when to look again.
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_THUMBMAP,
                                                  std::make_shared<RoguelikeRoomMap>(roomdatas), current_room_index});
}

void ProcessRoguelike::ClearRoom() {
    ProcessBase::ClearRoom();
    RoguelikeRoomPtr room = CurrentRoom();
    if (!room)
        return;
    // Marked before the notice so that listeners already find the room passed. OutRoom opens the
    // side doors on the same mark.
    room->values["passed"] = 1;
    NoticeUI::Broadcast(NoticeID::ROGUELIKE_ROOMDATA_CHANGED);
    const int type = static_cast<int>(room->roomtype);
    // A boss room logs its death and its clearing and shows its own window; of the other types,
    // only a box room logs the clearing.
    if (room->roomtype == RoomType::Boss || room->roomtype == RoomType::SuperBoss) {
        Record(6, type);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_BOSS_DEAD});
        Record(4, type);
        return;
    }
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_ROOM_CLEAR});
    if (room->roomtype == RoomType::Box)
        Record(4, type);
}

void ProcessRoguelike::TakeHeroState() {
    Creature *hero = Creature::ViewControlCreature();
    if (!hero || !hero->Loaded())
        return;
    CreatureSoftdata &soft = hero->Softdata();
    floordata["herohp"] = soft.HP();
    // The cooldown maps are copied by value, so they do not depend on the old hero; a hero without
    // one stores an empty map.
    floordata["heroskillcds"] = soft.GetSkillCD() ? *soft.GetSkillCD() : CDMap{};
    floordata["heroothercds"] = soft.GetOtherCD() ? *soft.GetOtherCD() : CDMap{};
}

void ProcessRoguelike::ReloadRoom() {
    // The hero may touch the exit again before the new room is built: only the first exit counts.
    leaving = true;
    LoadScene(RoomScene);
}

void ProcessRoguelike::OutRoom(int door) {
    if (leaving)
        return;
    ProcessBase::OutRoom(door);
    RoguelikeRoomPtr room = CurrentRoom();
    if (!room)
        return;
    // Doors 1 to 4 lead to neighbours 0 to 3, so door 3 asks for neighbour 2. Door 0 is the way
    // onward and is handled below.
    if (door >= 1 && door <= 4) {
        const char next = room->Neighbour(door - 1);
        // A door stays shut until its room is passed: an exit reached through it anyway is not taken.
        if (next == '0' || !room->Has("passed"))
            return;
        // The state is taken while the hero of the old room is still there; InRoom gives it to the
        // hero of the next one. All early returns above leave the exit usable for another try.
        TakeHeroState();
        current_room_index = next;
        fromdoor = ArriveDoor(door);
        ReloadRoom();
        return;
    }
    if (door != 0)
        return;
    if (room->roomtype == RoomType::Boss) {
        // With floordata empty, InRoom restores nothing: health and cooldowns are not carried to
        // the next floor.
        floordata.clear();
        NextFloor();
    } else if (room->roomtype == RoomType::SuperBoss) {
        // The last boss leads to the final room of the same floor, so here the hero's state is
        // carried over.
        const char god = FindGodRoom();
        if (god == '0')
            return;
        TakeHeroState();
        fromdoor = 0;
        current_room_index = god;
        ReloadRoom();
    }
}

void ProcessRoguelike::NextFloor() {
    // Without this, SetNewFloor would find the old pieces in the list and keep them on the new
    // floor.
    if (FightShopModule *shop = FightShopModule::Instance())
        shop->Clear();
    // The index counts from 0: in a run of 3 floors, index 2 gives 2 + 1 >= 3 and the run is won,
    // while index 1 moves on to 2.
    if (current_floor_index + 1 >= floornum) {
        NoticeUI::Broadcast(NoticeID::ROGUELIKE_PASSSUCCESS);
        return;
    }
    ++current_floor_index;
    SetNewFloor();
    // The room scene is not loaded here: the world map opens first and WorldMapWalked loads it.
    // Until InRoom runs, the old room's exits stay blocked.
    leaving = true;
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_WORLDMAP, stageID, current_floor_index, false});
}

void ProcessRoguelike::WorldMapWalked(int taskID) {
    LogicModule *logic = LogicModule::Instance();
    if (!logic)
        return;
    // A run already going keeps its process and just loads the room scene, so its floor and hero
    // state survive. Otherwise a new roguelike process is entered with the given task.
    if (logic->PType() == ProcessType::Roguelike && dynamic_cast<ProcessRoguelike *>(logic->Process())) {
        ProcessBase::LoadScene(ProcessBase::RoomScene);
        return;
    }
    logic->EnterNext(ProcessType::Roguelike, taskID);
}

void ProcessRoguelike::HandleOpenBox(NoticeID, Args *) {
    RoguelikeRoomPtr room = CurrentRoom();
    if (!room)
        return;
    room->values["opened"] = 1;
    // Stays null for a room type that has no box, which is then logged and recorded but pays
    // nothing.
    const ItemObjList *list = nullptr;
    int mode = 0;
    if (room->roomtype == RoomType::Box) {
        list = &boxdrops;
        mode = 1;
    } else if (room->roomtype == RoomType::Boss || room->roomtype == RoomType::SuperBoss) {
        list = &floordrops;
        mode = 3;
    } else {
        DebugTool::LogError(std::string("掉落房间类型不符") + RoomTypeName(room->roomtype));
    }
    // One list is granted, noted for the run's pickups and shown, so all three agree.
    if (list) {
        HeroGrant::Grant(*list, CostReason::Dr);
        FightModule::Instance()->RecordPickupItemList(*list);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, mode, *list});
    }
    Record(5, static_cast<int>(room->roomtype));
    NoticeUI::Broadcast(NoticeID::ROGUELIKE_ROOMDATA_CHANGED);
}

void ProcessRoguelike::FixedUpdateCallback() {
    Creature *hero = Creature::ViewControlCreature();
    // Time counts only while a loaded hero is not safe, so the run's length leaves out waiting in
    // safety.
    if (hero && hero->Loaded() && !hero->Softdata().Safe())
        timefloat += host::Time::FixedDeltaTime();
}

// ---- debug commands

void ProcessRoguelike::OnHandleGMAllRoomPass(NoticeID, Args *) {
    // Unlike ClearRoom this sets only the marks: no window opens and no notice is sent. OutRoom
    // then lets the hero through the doors.
    for (auto &[key, room] : roomdatas)
        room->values["passed"] = 1;
}

void ProcessRoguelike::OnHandleGMNextFloor(NoticeID, Args *) {
    // As at a boss room's exit, the hero's state is not carried on.
    floordata.clear();
    NextFloor();
}

void ProcessRoguelike::OnHandleGMFinalFloor(NoticeID, Args *) {
    floordata.clear();
    // In a run of 5 floors this is index 4; the lower bound keeps it at 0 when no task row gave a
    // floor count.
    current_floor_index = std::max(0, floornum - 1);
    SetNewFloor();
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_WORLDMAP, stageID, current_floor_index, false});
}

void ProcessRoguelike::OnHandleGMGetAllDrops(NoticeID, Args *) {
    auto floor = FloorRow();
    ItemObjList all;
    for (const auto &[key, room] : roomdatas) {
        switch (room->roomtype) {
        case RoomType::Little:
        case RoomType::Big:
        case RoomType::Box:
        case RoomType::Boss:
        case RoomType::SuperBoss:
            if (floor) {
                // Each fighting or box room adds its own fresh roll of the enemy drops, without
                // the star's scale; the floor's stored lists added below were scaled when they
                // were rolled.
                ItemObjList drops = ItemModule::GetDrops(floor->EnimyDrop, DrawWeaponLevel());
                all.insert(all.end(), drops.begin(), drops.end());
            }
            break;
        default:
            break;
        }
    }
    for (const ItemObjList *list : {&boxdrops, &bossdrops, &floordrops})
        all.insert(all.end(), list->begin(), list->end());
    HeroGrant::Grant(all, CostReason::Dr);
    FightModule::Instance()->RecordPickupItemList(all);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 1, all});
}

// ---- the saved run

void ProcessRoguelike::SaveRoguelikeData() {
    // One commit: a game killed in the middle of the save keeps the previous save whole.
    host::KeyValueStore::Batch batch(host::KeyValueStore::Default());
    // Everything a resumed run needs is written inside the batch; a write placed after Commit
    // would lose that protection.
    if (HerosModule *heros = HerosModule::Instance())
        heros->SaveHeroData();
    if (WeaponModule *weapons = WeaponModule::Instance())
        weapons->SaveWeaponData();
    if (SkillModule *skills = SkillModule::Instance())
        skills->SaveSkillData();
    if (BagModule *bag = BagModule::Instance())
        bag->SaveBagData();
    FightModule::Instance()->SavePickupData();
    if (MainBoxModule *mainBox = MainBoxModule::Instance())
        mainBox->SaveMainBox();
    if (FightShopModule *shop = FightShopModule::Instance())
        shop->SaveData();
    StorageModule::SaveStruct(StorageKey::RoguelikeCurrentTaskID, stageID);
    StorageModule::SaveStruct(StorageKey::RoguelikeCurrentFloorIndex, current_floor_index);
    // Stored as whole seconds, so 61.7 is saved as 62 and a resumed run counts on from there.
    processvalues["time"] = RoundTime(timefloat);
    StorageModule::SaveStruct(StorageKey::RoguelikeProcessValues, processvalues);
    batch.Commit();
}

void ProcessRoguelike::LoadRoguelikeData() {
    if (HerosModule *heros = HerosModule::Instance())
        heros->LoadHeroData();
    if (WeaponModule *weapons = WeaponModule::Instance())
        weapons->LoadWeaponData();
    if (SkillModule *skills = SkillModule::Instance())
        skills->LoadSkillData();
    if (BagModule *bag = BagModule::Instance())
        bag->LoadBagData();
    FightModule::Instance()->LoadPickupData();
    // Has to be done before SetNewFloor, which fills only the shop positions that are still free.
    if (FightShopModule *shop = FightShopModule::Instance())
        shop->LoadData();
    current_floor_index = StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentFloorIndex, 0);
    // A fresh run notes the hour it starts in. A resumed one keeps its first hour, which the
    // finish event reports as the start.
    if (StorageModule::HasStruct(StorageKey::RoguelikeProcessValues))
        processvalues = StorageModule::LoadStruct<ValueMap>(StorageKey::RoguelikeProcessValues);
    else
        processvalues = ValueMap{{"starttime", CurrentHour()}};
    auto it = processvalues.find("time");
    timefloat = it != processvalues.end() ? it->second : 0;
}

void ProcessRoguelike::RemoveRoguelikeData() {
    // The run's data and the shop's are removed in one commit, so a stop in between does not leave
    // half of them.
    host::KeyValueStore::Batch batch(host::KeyValueStore::Default());
    LogicModule::RemoveRoguelikeData();
    if (FightShopModule *shop = FightShopModule::Instance())
        shop->RemoveData();
    batch.Commit();
}

// ---- the run's end

void ProcessRoguelike::HandleGiveup(NoticeID, Args *) {
    // Holds the process until ShowResult returns: the notices sent there can lead to its owner
    // letting go of it, and the method still uses its members afterwards.
    auto keep = shared_from_this();
    ShowResult(false);
}

void ProcessRoguelike::HandlePassSuccess(NoticeID, Args *) {
    auto keep = shared_from_this();
    ShowResult(true);
}

void ProcessRoguelike::ShowResult(bool success) {
    if (ended)
        return; // the statue's pass and a late give-up cannot end one run twice
    ended = true;
    NoticeUI::Broadcast(NoticeID::BATTLE_OVER);
    NoticeUI::Broadcast(NoticeID::SAFE_OR_NOT, Args{true});

    DataModule *data = DataModule::Instance();
    LevelModule *level = LevelModule::Instance();
    ResultModule *result = ResultModule::Instance();
    const int taskLevel = data ? data->TaskLevel() : 1;
    auto taskRow = Roguelike_RandomTaskID::GetData(taskLevel);
    // The score is changed before it is compared with the pass mark below, so this run's points
    // count towards it. A lost run adds its own amount from the same row.
    if (data && taskRow)
        data->SetTaskScore(data->TaskScore() + static_cast<int>(success ? taskRow->Success : taskRow->Fail));

    auto point = FloorPoint();
    // These entries serve twice: the result window receives them, and the finish event further
    // down reads the time from them.
    processvalues["time"] = RoundTime(timefloat);
    processvalues["currentfloor"] = current_floor_index;
    processvalues["themeID"] = point ? static_cast<int>(point->ThemeID) : 0;
    const std::string nameKey = point ? point->NameKey : std::string();
    result->AddFrameNotice(Tools::FRAME_ID_ROGUELIKE_RESULT,
                           Args{Tools::FRAME_ID_ROGUELIKE_RESULT, success, processvalues, nameKey});
    // The window is told the next level, for example 5 when the task level is 4; the level itself
    // is not raised here.
    if (data && taskRow && data->TaskScore() >= static_cast<int>(taskRow->Pass))
        result->AddFrameNotice(Tools::FRAME_ID_TIPSMAXLEVEL_FRAME,
                               Args{Tools::FRAME_ID_TIPSMAXLEVEL_FRAME, taskLevel + 1});

    // Read before the block below can raise the star, because the stone and dice windows name the
    // star the run was played at.
    const int starBefore = level ? level->LevelStar() : 1;
    if (success && level) {
        const int highest = level->LevelStarMax();
        // Only a win at the highest star unlocks the next. With star 3 the highest and chosen,
        // both are set to 4.
        if (highest == starBefore) {
            level->SetLevelStarMax(highest + 1);
            level->SetLevelStar(level->LevelStarMax());
        }
        // The highest star is read back instead of assumed: the window is added only if the setter
        // really changed it.
        if (level->LevelStarMax() != highest)
            result->AddFrameNotice(Tools::FRAME_ID_TIPSMAXSTAR_FRAME, Args{Tools::FRAME_ID_TIPSMAXSTAR_FRAME});
        if (data) {
            // Added before the window opens, since TipsStoneFrame reads the total from the profile
            // and so shows the new stone.
            data->SetStone(data->Stone() + 1);
            ServerLogModule::Instance()->PushRecord(std::vector<int>{9, 8, data->Stone()});
        }
        // The pass reward goes by the star after a possible unlock, the dice below by the star
        // played: a win that raises 3 to 4 takes the reward of row 4 and the dice of row 3.
        auto starAfter = A_LevelStarData::GetData(level->LevelStar());
        ItemObjList pass = starAfter ? ItemModule::GetDrops(starAfter->PassDropID, 0) : ItemObjList{};
        // The reward is not granted here. It travels with the window's arguments, and
        // TipsStoneFrame grants it on closing.
        result->AddTagItemlist(Tools::FRAME_ID_TIPSSTONE_FRAME, pass);
        result->AddFrameNotice(Tools::FRAME_ID_TIPSSTONE_FRAME,
                               Args{Tools::FRAME_ID_TIPSSTONE_FRAME, pass, starBefore});
        auto starRow = A_LevelStarData::GetData(starBefore);
        const int dice = starRow ? static_cast<int>(starRow->DiceNum) : 0;
        result->AddTagItemlist(Tools::FRAME_ID_TIPSDICE_FRAME, ItemObjList{MakeItem(11, 0, dice)});
        result->AddFrameNotice(Tools::FRAME_ID_TIPSDICE_FRAME, Args{Tools::FRAME_ID_TIPSDICE_FRAME, dice, starBefore});
    }

    BagModule *bag = BagModule::Instance();
    const int weapons = bag ? bag->GetWeaponBagNumber() : 0;
    // Both lists are worth the number of weapons in the bag times a rate, and
    // TipsWeaponConversionFrame grants the one chosen. An empty bag still adds the window, with
    // amounts of 0.
    ItemObjList practice{MakeItem(3, 0, ConfigInGame::Weapon2WeaponExpRate * weapons)};
    ItemObjList gold{MakeItem(1, 0, ConfigInGame::Weapon2GoldRate * weapons)};
    result->AddTagItemlist(Tools::FRAME_ID_TIPSWEAPONCONVERSION_FRAME, practice);
    result->AddFrameNotice(Tools::FRAME_ID_TIPSWEAPONCONVERSION_FRAME,
                           Args{Tools::FRAME_ID_TIPSWEAPONCONVERSION_FRAME, practice, gold});
    // Started only after the last window is added, so the whole chain is known when the first one
    // opens.
    result->StartShowFrames();

    nlohmann::json event = nlohmann::json::object();
    // Looked up with find, because operator[] would insert a 0 and report a start at midnight for
    // a run without a stored hour.
    if (auto it = processvalues.find("starttime"); it != processvalues.end())
        event["start"] = std::to_string(it->second);
    event["end"] = std::to_string(CurrentHour());
    event["during"] = DuringText(processvalues["time"]);
    HerosModule *heros = HerosModule::Instance();
    event["level"] = std::to_string(heros ? heros->GetHeroLv(heros->GetCurrentHero()) : 0);
    // Written for people, so the index is raised by one: index 1 of 4 floors gives 2/4.
    event["floor"] = std::to_string(current_floor_index + 1) + "/" + std::to_string(floornum);
    const std::string flag = success ? "True" : "False";
    event["success"] = flag;
    RoguelikeRoomPtr room = CurrentRoom();
    event["roomtype"] = RoomTypeName(room ? room->roomtype : RoomType::None);
    event["starsuccess"] = std::to_string(level ? level->LevelStar() : 1) + ":" + flag;
    // Counts ended runs, won or lost, across sessions; the first one is number 1.
    const int adventures = StorageModule::LoadInt(StorageKey::AdventureNum, 0) + 1;
    StorageModule::SaveInt(StorageKey::AdventureNum, adventures);
    event["advnumsuccess"] = std::to_string(adventures) + ":" + flag;
    if (data && data->LoginDays() == 1)
        event["firstdayadv"] = adventures;
    if (AnalyticsModule *analytics = AnalyticsModule::Instance())
        analytics->OnEvent("ProcessFinish", event);

    // The save goes last, once the windows and the event have been built from the run's data; an
    // ended run then leaves nothing to resume. The sync after it hands over practice gained since
    // the last save point.
    RemoveRoguelikeData();
    if (PlayerModule *player = PlayerModule::Instance())
        player->SyncPracticeAndExp();
}

} // namespace NuroGame
