#pragma once
// The mode tests' world: fixture tables, a recorder behind every hook the controllers call outside their own
// folders, and probes on the notices they send. Shared by the switch and the stage programs.
#include "../../tables/framework/TableAssets.h"
#include "core/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "core/registry/RootModule.h"
#include "gear/items/ItemEnvironment.h"
#include "gear/items/ItemModule.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "modes/economy/EconomyEnvironment.h"
#include "modes/logic/LogicModule.h"
#include "modes/logic/ProcessEnvironment.h"
#include "modes/stages/LevelModule.h"
#include "support/HostFixture.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/creatures/A_StarPhysicsData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/creatures/ZZZ_EnimyData.h"
#include "tables/rows/drops/BoxQualityDrop.h"
#include "tables/rows/drops/DropData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/drops/DropMaterialData.h"
#include "tables/rows/drops/DropMaterialIndexID.h"
#include "tables/rows/economy/FireToMaterial.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/maps/ZZZ_PortalData.h"
#include "tables/rows/maps/ZZZ_RandomMapID.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/texts/Subtitle2Data.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleData.h"
#include "world/rooms/RoomBase.h"

#include <map>
#include <string>
#include <vector>

namespace modetest {

using namespace NuroGame;

// Home city: portal 0 -> room 1100 (map 11); portal 6 -> room 1106, whose map is the random-map row 10050.
// Stage 1: rooms 10101..10103 with roster 1001 in the first and boss roster 1002 in the last, no reward.
// Stage 7: rooms 10701..10703, reward group 900 (40 gold, 3 diamonds, two materials 5001), room drops 901 in
// the first room (12 gold), drop weapon level 5. Stage 3: rooms of stage 7 again, weapon level 2.
// Roster 1001: wave 1 {2001 x3 lv4 physique 1}, wave 2 {2002 x1 lv2 physique 2}; star 1 scales physique 1 by 1.5.
inline void WriteTables(const std::filesystem::path &root) {
    nurotest::TableAssets assets(root);
    assets.Write(std::vector<ModifyExcelData>{});
    // Removing a saved run reaches the weapon, hero and skill modules, which read their tables when made.
    assets.Write(std::vector<WeaponData>{});
    assets.Write(std::vector<HeroData>{});
    assets.Write(std::vector<SkillData>{});
    assets.Write(std::vector<WeaponStyleData>{});
    assets.Write(std::vector<WeaponQuality>{});
    assets.Write(std::vector<BoxQualityDrop>{});
    assets.Write(std::vector<DropData>{});
    assets.Write(std::vector<FireToMaterial>{});
    assets.Write(std::vector<MaterialData>{});
    assets.Write(std::vector<CreatureData>{});
    assets.Write(std::vector<PhysiqueLevelData>{});
    auto portal = [](int id, int room, int birth, int transform) {
        ZZZ_PortalData p;
        p.portalID = id;
        p.RoomID = room;
        p.BirthIndex = birth;
        p.TransformID = transform;
        return p;
    };
    assets.Write(std::vector<ZZZ_PortalData>{portal(0, 1100, 0, 1), portal(6, 1106, 2, 3)});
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
                                       NoticeID::PLAY_VIDEO};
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

// The arguments one InitRoom got.
struct RoomInit {
    int theme, map, title, transform, birth;
    bool operator==(const RoomInit &) const = default;
};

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
        // The fixture tables first; the gear modules that removing a saved run wakes read the shipped ones.
        host::Resources::ResetRoots();
        std::vector<std::filesystem::path> roots{Root().Path()};
        for (const auto &root : host::Resources::Roots())
            roots.push_back(root);
        host::Resources::SetRoots(roots);
        ItemEnvironment::Reset();
        EconomyEnvironment::Reset();
        ProcessEnvironment::Reset();
        ProcessEnvironment::ConnectEnvironments();
        ProcessEnvironment &env = ProcessEnvironment::Current();
        env.createRoomObject = [] { return host::Object::Create("Room"); };
        env.initRoom = [this](RoomBase &, int theme, int map, int title, int transform, int birth) {
            inits.push_back({theme, map, title, transform, birth});
        };
        env.setEnimies = [this](RoomBase &, int count, const EnimyWaves &waves) {
            enimyCounts.push_back(count);
            lastWaves = waves;
        };
        env.setDrops = [this](RoomBase &, const std::map<int, ItemObjList> &drops) { roomDrops.push_back(drops); };
        env.fightReset = [this] { ++fightResets; };
        env.setRecord = [this](const std::string &name, float value) { records[name] = value; };
        env.startStage = [this](int stage) { events.push_back("start:" + std::to_string(stage)); };
        env.endStage = [this](bool success) { events.push_back(success ? "end:won" : "end:lost"); };
        env.event = [this](const std::string &key, int value) { events.push_back(key + "=" + std::to_string(value)); };
        env.step = [this](bool, const std::string &name, int step) {
            events.push_back(name + "#" + std::to_string(step));
        };
        env.pushRecord = [this](const std::vector<int> &record) { clientLog.push_back(record); };
        EconomyEnvironment::Current().heroGrant = [this](const ItemObjList &list, CostReason reason) {
            grants.push_back(list);
            ItemModule::GetDropItems(list, reason);
        };
        EconomyEnvironment::Current().recordPickup = [this](const ItemObjList &list) {
            pickups.insert(pickups.end(), list.begin(), list.end());
        };
    }
    ~ModeTest() override {
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        ProcessEnvironment::Reset();
        EconomyEnvironment::Reset();
        ItemEnvironment::Reset();
        host::Resources::ResetRoots();
    }

    LogicModule &Logic() { return *LogicModule::Instance(); }
    LevelModule &Level() { return *LevelModule::Instance(); }
    DataModule &Data() { return *DataModule::Instance(); }
    // Switches mode and steps one frame: the scene load happens at its end, and the room with it.
    void Enter(ProcessType type, int value) {
        Logic().EnterNext(type, value);
        Step();
    }
    void Send(NoticeID id, Args args = {}) { NoticeUI::Broadcast(id, &args); }
    int RoomsBuilt() const { return static_cast<int>(inits.size()); }

    NoticeProbe probe;
    std::vector<RoomInit> inits;
    std::vector<int> enimyCounts;
    EnimyWaves lastWaves;
    std::vector<std::map<int, ItemObjList>> roomDrops;
    int fightResets = 0;
    std::map<std::string, float> records;
    std::vector<std::string> events;
    std::vector<std::vector<int>> clientLog;
    std::vector<ItemObjList> grants;
    ItemObjList pickups;
};

} // namespace modetest
