#pragma once
// The mode tests' world: fixture stages, rooms and rosters in front of the shipped tables (so rooms are built
// from real maps with the game's own hero and enemies, in the real "scene_new" with its window root), the
// client log kept offline, analytics calls recorded, and probes on the notices the controllers send. Shared
// by the switch and the stage programs.
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "combat/fight/FightModule.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "gear/items/ItemModule.h"
#include "host/net/Http.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "modes/logic/LogicModule.h"
#include "modes/rooms/RoomBase.h"
#include "modes/rooms/RoomFight.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/creatures/A_StarPhysicsData.h"
#include "tables/rows/creatures/ZZZ_EnimyData.h"
#include "tables/rows/drops/BoxQualityDrop.h"
#include "tables/rows/drops/DropData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/drops/DropMaterialData.h"
#include "tables/rows/drops/DropMaterialIndexID.h"
#include "tables/rows/economy/FireToMaterial.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/maps/ZZZ_MapData.h"
#include "tables/rows/maps/ZZZ_PortalData.h"
#include "tables/rows/maps/ZZZ_RandomMapID.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/texts/Subtitle2Data.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace modetest {

using namespace NuroGame;

// Home city: portal 0 -> room 1100 (map 11); portal 6 -> room 1106, whose map is the random-map row 10050.
// Maps 21 and 22 (the pool), 101..103 and 171..173 are the shipped room maps, 11 the shipped home city.
// Stage 1: rooms 10101..10103 with roster 1001 in the first and boss roster 1002 in the last, no reward.
// Stage 7: rooms 10701..10703, reward group 900 (40 gold, 3 diamonds, two materials 5001), room drops 901 in
// the first room (12 gold), drop weapon level 5. Stage 3: rooms of stage 7 again, weapon level 2.
// Roster 1001: wave 1 {2001 x3 lv4 physique 1}, wave 2 {2002 x1 lv2 physique 2}; star 1 scales physique 1 by 1.5.
inline void WriteTables(const std::filesystem::path &root) {
    nurotest::TableAssets assets(root);
    assets.Write(std::vector<ModifyExcelData>{});
    // The rewards below are exactly the fixture's groups: no shipped drops join them.
    assets.Write(std::vector<BoxQualityDrop>{});
    assets.Write(std::vector<DropData>{});
    assets.Write(std::vector<FireToMaterial>{});
    assets.Write(std::vector<MaterialData>{});
    auto map = [](int id, std::string path) {
        ZZZ_MapData m;
        m.mapID = id;
        m.Template = std::move(path);
        return m;
    };
    assets.Write(std::vector<ZZZ_MapData>{map(11, "Maps/maincity"), map(21, "Maps/room_101"), map(22, "Maps/room_102"),
                                          map(101, "Maps/room_101"), map(102, "Maps/room_102"),
                                          map(103, "Maps/room_103"), map(171, "Maps/room_101"),
                                          map(172, "Maps/room_102"), map(173, "Maps/room_103")});
    auto portal = [](int id, int room, int birth, int transform) {
        ZZZ_PortalData p;
        p.portalID = id;
        p.RoomID = room;
        p.BirthIndex = birth;
        p.TransformID = transform;
        return p;
    };
    assets.Write(std::vector<ZZZ_PortalData>{portal(0, 1100, 0, 1), portal(6, 1106, 6, 3)});
    auto room = [](int id, int theme, int map, int title, int transform, int enimy, int drop) {
        ZZZ_RoomData r;
        r.RoomID = id;
        r.ThemeID = theme;
        r.MapID = map;
        r.TitleID = title;
        r.TransformID = transform;
        r.EnimyID = enimy;
        r.DropGroupID = drop;
        return r;
    };
    assets.Write(std::vector<ZZZ_RoomData>{
        room(1100, 1, 11, 0, 9, 0, 0),
        room(1106, 2, 10050, 5, 0, 0, 0),
        room(10101, 3, 101, 7, 1, 1001, 0),
        room(10102, 3, 102, 0, 0, 1001, 0),
        room(10103, 3, 103, 0, 0, 1002, 0),
        room(10701, 4, 171, 0, 0, 1001, 901),
        room(10702, 4, 172, 0, 0, 0, 0),
        room(10703, 4, 173, 0, 0, 1002, 0),
    });
    ZZZ_RandomMapID random;
    random.randomMapID = 10050;
    for (int m : {21, 22, 0, 23})
        random.mapIDArray.emplace_back(m);
    assets.Write(std::vector<ZZZ_RandomMapID>{random});
    auto stage = [](int id, std::string name, std::vector<int> rooms, int weaponLevel, int drop) {
        ZZZ_StageNewData s;
        s.stageID = id;
        s.StageName = std::move(name);
        for (int r : rooms)
            s.RoomIDArray.emplace_back(r);
        s.DropWeaponLevel = weaponLevel;
        s.DropGroupID = drop;
        return s;
    };
    assets.Write(std::vector<ZZZ_StageNewData>{
        stage(1, "stage_name_1", {10101, 10102, 10103}, 1, 0),
        stage(3, "stage_name_3", {10701, 10702, 10703}, 2, 0),
        stage(7, "stage_name_7", {10701, 10702, 10703}, 5, 900),
    });
    auto enimy = [](std::string key, int tag, int index, int creature, int num, int lv, int physique) {
        ZZZ_EnimyData e;
        e.enimyID = std::move(key);
        e.roomTag = tag;
        e.indexTag = index;
        e.CreatureID = creature;
        e.Num = num;
        e.Level = lv;
        e.PhysicsID = physique;
        e.BtName = "Bt/bt_melee";
        return e;
    };
    assets.Write(std::vector<ZZZ_EnimyData>{
        enimy("a", 1001, 1, 2001, 3, 4, 1),
        enimy("b", 1001, 2, 2002, 1, 2, 2),
        enimy("c", 1002, 1, 2003, 1, 9, 2),
    });
    auto star = [](int key, float scale) {
        A_StarPhysicsData s;
        s.StarPhysicsBuffGroupID = key;
        s.NumScale = scale;
        return s;
    };
    assets.Write(std::vector<A_StarPhysicsData>{star(101, 1.5f), star(102, 1.0f)});
    auto group = [](int id, int gold, int diamonds, int material) {
        DropGroupNormalData n;
        n.dropGroupID = id;
        n.NormalArray.assign(15, Xint(0));
        n.NormalArray[0] = diamonds;
        n.NormalArray[1] = gold;
        DropGroupSpecialData s;
        s.dropGroupID = id;
        s.MaterialDropID = material;
        return std::make_pair(n, s);
    };
    auto reward = group(900, 40, 3, 1);
    auto roomDrop = group(901, 12, 0, 0);
    assets.Write(std::vector<DropGroupNormalData>{reward.first, roomDrop.first});
    assets.Write(std::vector<DropGroupSpecialData>{reward.second, roomDrop.second});
    DropMaterialData draw;
    draw.Level = 1;
    draw.Min = 2;
    draw.Max = 2;
    draw.MaterialPArray = {Xfloat(1.0f)};
    assets.Write(std::vector<DropMaterialData>{draw});
    DropMaterialIndexID material;
    material.MaterialIndex = 0;
    material.MaterialID = 5001;
    assets.Write(std::vector<DropMaterialIndexID>{material});
    Configuration config;
    config.ConfigureID = 2;
    assets.Write(std::vector<Configuration>{config});
    auto line = [](float at, std::string key) {
        Subtitle2Data s;
        s.timestart = at;
        s.subtitle = std::move(key);
        return s;
    };
    // Stored out of order: the video gets them by start time.
    assets.Write(std::vector<Subtitle2Data>{line(4.5f, "sub_b"), line(1.0f, "sub_a")});
}

// One notice as it was heard.
struct Heard {
    NoticeID id;
    Args args;
};

// Listens to the notices the controllers send.
class NoticeProbe {
public:
    static constexpr NoticeID Ids[] = {NoticeID::ADD_FRAME, NoticeID::SHOW_BOX, NoticeID::DOOR_EVENT,
                                       NoticeID::PLAY_VIDEO, NoticeID::BATTLE_OVER};
    NoticeProbe() {
        for (NoticeID id : Ids)
            NoticeUI::RegisterNotice(id, NoticeCall::Of<&NoticeProbe::On>(this));
    }
    ~NoticeProbe() {
        for (NoticeID id : Ids)
            NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&NoticeProbe::On>(this));
    }
    void On(NoticeID id, Args *args) { heard.push_back({id, args ? *args : Args{}}); }
    std::vector<const Heard *> Of(NoticeID id) const {
        std::vector<const Heard *> out;
        for (const Heard &h : heard)
            if (h.id == id)
                out.push_back(&h);
        return out;
    }
    // The window ids of the ADD_FRAME notices, in order.
    std::vector<int> Frames() const {
        std::vector<int> out;
        for (const Heard *h : Of(NoticeID::ADD_FRAME))
            out.push_back(ArgsTool::Get<int>(&h->args, 0, -99));
        return out;
    }
    std::vector<Heard> heard;
};

// What one room was built with.
struct RoomInit {
    int theme, map, title, birth;
    bool operator==(const RoomInit &) const = default;
};

constexpr int Hero = 6001; // the shipped first hero

class ModeTest : public nurotest::HostTest {
public:
    static nurotest::TempDir &Root() {
        static nurotest::TempDir root;
        return root;
    }

protected:
    static void SetUpTestSuite() {
        static bool written = false;
        if (!written)
            WriteTables(Root().Path());
        written = true;
    }

    ModeTest() {
        host::KeyValueStore::Default().Open(dataDir.Str());
        // The fixture tables first, then the shipped ones.
        host::Resources::ResetRoots();
        std::vector<std::filesystem::path> roots{Root().Path()};
        for (const auto &root : host::Resources::Roots())
            roots.push_back(root);
        host::Resources::SetRoots(roots);
        // Offline the client log keeps its queue, so the records can be read.
        host::Http::SetReachabilityOverride(host::Reachability::NotReachable);
        AnalyticsFacade::Clear();
        Data().SetCurrentHero(Hero);
        // Rooms are built at the end of a frame; the next frame's start (or a query) writes them down.
        World().AddHook(host::Phase::Input, [this] { CaptureRoom(); });
    }
    ~ModeTest() override {
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        host::Http::SetReachabilityOverride(std::nullopt);
        AnalyticsFacade::Clear();
        host::Resources::ResetRoots();
    }

    LogicModule &Logic() { return *LogicModule::Instance(); }
    LevelModule &Level() { return *LevelModule::Instance(); }
    DataModule &Data() { return *DataModule::Instance(); }
    FightModule &Fight() { return *FightModule::Instance(); }
    // Switches mode and steps one frame: the scene load happens at its end, and the room with it.
    void Enter(ProcessType type, int value) {
        Logic().EnterNext(type, value);
        Step();
    }
    void Send(NoticeID id, Args args = {}) { NoticeUI::Broadcast(id, &args); }

    // The room in the scene now, null before the first one.
    RoomBase *Room() {
        for (host::Object *root : World().AllRoots())
            if (auto *room = root->GetComponent<RoomBase>())
                return room;
        return nullptr;
    }
    RoomFight *FightRoom() { return dynamic_cast<RoomFight *>(Room()); }
    void CaptureRoom() {
        RoomBase *room = Room();
        if (!room || room == lastRoom.Get())
            return;
        lastRoom = host::Ref<RoomBase>(room);
        inits.push_back({room->themeID, room->mapID, room->titleID, room->birthIndex});
        if (auto *fight = dynamic_cast<RoomFight *>(room)) {
            if (fight->enimies) {
                enimyCounts.push_back(fight->allnum);
                lastWaves = *fight->enimies;
            }
            if (fight->drops)
                roomDrops.push_back(*fight->drops);
        }
    }
    const std::vector<RoomInit> &Inits() {
        CaptureRoom();
        return inits;
    }
    int RoomsBuilt() { return static_cast<int>(Inits().size()); }
    // What the fight rooms built so far were handed: their enemy counts, the last waves, their drops.
    const std::vector<int> &EnimyCounts() {
        CaptureRoom();
        return enimyCounts;
    }
    const EnimyWaves &LastWaves() {
        CaptureRoom();
        return lastWaves;
    }
    const std::vector<std::map<int, ItemObjList>> &RoomDrops() {
        CaptureRoom();
        return roomDrops;
    }

    // The client log's records, as queued ("[2-2-11]").
    static const std::vector<std::string> &ClientLog() { return ServerLogModule::Instance()->Queue(); }
    static bool Logged(const std::string &record) {
        const auto &log = ClientLog();
        return std::find(log.begin(), log.end(), record) != log.end();
    }
    // Analytics as the SDK got it: "start:7", "end:won", "key=value" for a valued event, else the key.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const AnalyticsFacade::Call &c : AnalyticsFacade::Calls()) {
            if (c.method == "StartStage")
                out.push_back("start:" + std::to_string(c.value));
            else if (c.method == "EndStage")
                out.push_back(c.value ? "end:won" : "end:lost");
            else if (c.method == "OnEvent" && c.params.contains("value"))
                out.push_back(c.text + "=" + std::to_string(c.params["value"].get<int>()));
            else if (c.method == "OnEvent")
                out.push_back(c.text);
        }
        return out;
    }
    static bool Sent(const std::string &event) {
        auto events = Events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // Walks an analytics funnel up to its step `last`, as the earlier screens of a session would, and
    // forgets those calls.
    static void Funnel(const char *name, int last) {
        for (int step = 0; step <= last; ++step)
            AnalyticsModule::Instance()->Step(true, name, step);
        AnalyticsFacade::Clear();
    }

    NoticeProbe probe;
    std::vector<RoomInit> inits;
    std::vector<int> enimyCounts;
    EnimyWaves lastWaves;
    std::vector<std::map<int, ItemObjList>> roomDrops;
    host::Ref<RoomBase> lastRoom;
};

} // namespace modetest
