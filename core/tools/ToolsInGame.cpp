/*
 * Resolves table ids into creatures, windows and armatures. Creature ids go first through the day
 * rotation and then through a random pool; each step passes on ids below its range unchanged and
 * answers 0 when its row is missing. The builders create objects under a given parent and return
 * null on failure, while the prefetch functions request the same kinds of templates and armature
 * files ahead of use. Tutorials hinge on the profile record, which both the opener and its
 * prefetch consult. No state is kept here; it lives in the modules and tables.
 */
#include "core/tools/ToolsInGame.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/creature/Creature.h"
#include "core/profile/DataModule.h"
#include "core/time/DayModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/log/Log.h"
#include "host/render/Sprite.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/tmx/TmxMap.h"
#include "modes/objects/NPCFactory.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/EnimyStruct.h"
#include "tables/rows/creatures/TowerEnimyGroupData.h"
#include "tables/rows/creatures/ZZZ_RandomCreatureID.h"
#include "tables/rows/stages/TowerDayData.h"
#include "tables/rows/windows/FrameTolvekData.h"
#include "tables/rows/windows/TutorialData.h"

namespace NuroGame {

int ToolsInGame::GetRandomFromDataArray(const std::vector<Xint> &array) {
    int n = 0;
    // Counting stops at the first entry below 1, so {5, 7, 0, 9} gives n = 2 and a draw of index 0
    // or 1; the 9 is out of reach. An empty pool also answers 0, so a caller must check the array
    // before indexing with the result.
    while (n < static_cast<int>(array.size()) && array[n].Value() >= 1)
        ++n;
    return FrameTools::GetRandomInt(0, n);
}

int ToolsInGame::GetRandomFromDataArray(const std::vector<int> &array) {
    int n = 0;
    // The same rule as the Xint overload: for whole numbers, above 0 and at least 1 are one test.
    while (n < static_cast<int>(array.size()) && array[n] > 0)
        ++n;
    return FrameTools::GetRandomInt(0, n);
}

std::string ToolsInGame::getKVString(const std::string &text, const std::string &key) {
    if (text.empty() || key.empty())
        return "";
    // A plain substring search in which the first match wins, so the key must not also end an
    // earlier, longer key: "id:" would match inside "mailid:17".
    size_t at = text.find(key);
    if (at == std::string::npos)
        return "";
    // For "mailid:17,minversion:3," and "minversion:" the match is at 10 and the key is 11 long,
    // so the value starts at 21, the comma is at 22 and the result is "3".
    size_t start = at + key.size();
    size_t comma = text.find(',', start);
    return text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
}

int ToolsInGame::DayIndex() {
    // Without a registry (no world, or one being torn down) there is no clock: day 0.
    DayModule *days = DayModule::Instance();
    int day = days ? days->Days() : 0;
    int count = TowerDayData::GetNum();
    if (count <= 0) {
        host::Log::Error("TowerDayData 没有数据, 塔的日序号按 0 计");
        return 0;
    }
    // A day number is never negative in play, but keep the index inside the rotation if one ever is.
    int index = day % count;
    // The C++ remainder takes the sign of the day: with 7 rows, day -1 gives -1, which becomes 6,
    // and day 9 gives 2.
    return index < 0 ? index + count : index;
}

int ToolsInGame::TestCreatureIDDay(int creatureId, int dayIndex) {
    // These ids also lie above the 10001 threshold of TestCreatureIDRandom, so a day id that
    // skipped this step would be looked up in the wrong table.
    if (creatureId < 30000 || creatureId > 59999)
        return creatureId;
    auto row = TowerEnimyGroupData::GetData(creatureId);
    // The 0 returned for a missing row or day passes through TestCreatureIDRandom unchanged, and
    // PrefetchCreature ignores it.
    if (!row)
        return 0;
    const auto &group = row->RandomCreatureGroupIDArray;
    if (dayIndex < 0 || dayIndex >= static_cast<int>(group.size())) {
        host::Log::Error("TowerEnimyGroupData " + std::to_string(creatureId) + " 没有第 " + std::to_string(dayIndex) +
                         " 天的怪物");
        return 0;
    }
    // The entry may itself be a pool id, which is why the random step follows this one.
    return group[dayIndex].Value();
}

int ToolsInGame::TestCreatureIDRandom(int creatureId) {
    if (creatureId < 10001)
        return creatureId;
    auto row = ZZZ_RandomCreatureID::GetData(creatureId);
    if (!row)
        return 0;
    const auto &pool = row->creatureIDArray;
    // Checked before the draw, because the fallback to index 0 below needs at least one element.
    if (pool.empty()) {
        host::Log::Error("ZZZ_RandomCreatureID " + std::to_string(creatureId) + " 没有候选");
        return 0;
    }
    int n = 0;
    while (n < static_cast<int>(pool.size()) && pool[n].Value() > 0)
        ++n;
    // With no candidate the draw from 0 to 0 gives index 0: the first element as it stands.
    int index = FrameTools::GetRandomInt(0, n);
    if (index < 0 || index >= static_cast<int>(pool.size()))
        index = 0;
    return pool[index].Value();
}

void ToolsInGame::TryTutorial(int id) {
    DataModule *data = DataModule::Instance();
    // Without a profile nothing opens, since the showing could not be recorded.
    if (!data || data->GetTutorialRecord(id))
        return;
    data->SetTutorialRecord(id, true);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_TUTORIAL, id});
}

void ToolsInGame::PrefetchTutorial(int id) {
    DataModule *data = DataModule::Instance();
    if (!data || data->GetTutorialRecord(id))
        return;
    // The row is looked up before anything is requested, so an id without tutorial data does not
    // load the window either.
    std::shared_ptr<const TutorialData> row = TutorialData::GetData(id);
    if (!row)
        return;
    PrefetchFrame(Tools::FRAME_ID_TUTORIAL);
    for (const std::string &page : row->Template)
        host::Sprite::PrefetchTemplate(page);
}

void ToolsInGame::PrefetchFrame(int frameID, host::Sprite::Wanted when) {
    std::shared_ptr<const FrameTolvekData> row = FrameTolvekData::GetData(frameID);
    if (!row)
        return;
    host::Sprite::PrefetchTemplate(row->frames_name, when);
    // The table holds the bare file name, and an empty one means no armature; without this test
    // the request would be for "_Data".
    if (!row->move_armaturefile.empty())
        host::Sprite::PrefetchArmature(row->move_armaturefile + "_Data", when);
}

void ToolsInGame::PrefetchCreature(int creatureID, host::Sprite::Wanted when) {
    // The Contains test is what allows the row to be dereferenced below without a null check.
    if (creatureID <= 0 || !CreatureData::Contains(creatureID))
        return;
    std::shared_ptr<const CreatureData> row = CreatureData::GetData(creatureID);
    host::Sprite::PrefetchTemplate(Tools::GetString(StrUnit::Creature, StrType::Template_PathName, creatureID), when);
    if (!row->ArmatureFile.empty())
        host::Sprite::PrefetchArmature(row->ArmatureFile + "_Data", when);
    host::Sprite::PrefetchArmature(StateArmature, when);
    host::Sprite::PrefetchArmature(HitArmature, when);
}

void ToolsInGame::ShowArmature(int id, bool canClose) {
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_ARMATURE_FRAME, id, canClose});
}

host::Armature *ToolsInGame::CreateArmatureComponent(const std::string &dataPath, const std::string &armatureName,
                                                     host::Object *parent, bool ui) {
    // The player keeps one parsed copy per data file, so loading here is the cache step as well.
    if (!host::ArmatureData::Load(dataPath)) {
        DebugTool::LogError("未发现" + dataPath);
        return nullptr;
    }
    return host::Armature::Build(dataPath, armatureName, parent, ui);
}

host::Armature *ToolsInGame::CreateArmatureComponent(const std::string &dataPath, const std::string &armatureName,
                                                     host::Transform *parent, bool ui) {
    // A null transform becomes a null object, which the other overload hands on to Build.
    return CreateArmatureComponent(dataPath, armatureName, parent ? parent->GetObject() : nullptr, ui);
}

host::Object *ToolsInGame::CreateNPCNEW(const std::string &key, host::Transform *parent, host::TmxMap *map) {
    return NPCFactory::Create(key, parent ? parent->GetObject() : nullptr, map);
}

host::Armature *ToolsInGame::CreateCreatureFigure(int creatureID, host::Object *parent, float scale) {
    // A null parent skips the lookup and leaves the row null, so the one test below covers both
    // failures.
    std::shared_ptr<const CreatureData> row = parent ? CreatureData::GetData(creatureID) : nullptr;
    if (!row)
        return nullptr;
    host::Armature *figure = CreateArmatureComponent(row->ArmatureFile + "_Data", row->ArmatureName, parent, true);
    if (!figure)
        return nullptr;
    host::Transform &t = figure->GetObject()->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    // Only x and y are scaled; depth stays at 1.
    t.SetLocalScale({scale, scale, 1});
    figure->Play("stand1", 0);
    return figure;
}

host::Object *ToolsInGame::CreateNPCNEW(const std::string &key, host::Object *parent, host::TmxMap *map) {
    return NPCFactory::Create(key, parent, map);
}

Creature *ToolsInGame::CreateCreature(Group group, const EnimyStruct &cs, host::Object *objParent,
                                      host::Object *uiParent, host::TmxMap *map, host::Vec3 pos) {
    host::Object *o = FrameTools::CreateTemplate(
        objParent, Tools::GetString(StrUnit::Creature, StrType::Template_PathName, cs.creatureID));
    if (!o)
        return nullptr;
    o->GetTransform().SetLocalPosition(pos);
    Creature *creature = o->GetComponent<Creature>();
    // The head display is not made until this check has passed, so destroying the template object
    // is all the cleanup a failure needs, and nothing half-built stays under objParent.
    if (!creature) {
        DebugTool::LogError("CreateCreature: 模板没有 Creature " + std::to_string(cs.creatureID));
        host::Object::DestroyImmediate(o);
        return nullptr;
    }
    // The head display is drawn by the fight HUD; without its template the creature goes without one.
    host::Object *ui = nullptr;
    if (host::Templates::Exists(CreatureUITemplate))
        ui = FrameTools::CreateTemplate(uiParent, CreatureUITemplate);
    // Both objects get the same local position, each relative to its own parent, so they line up
    // only if the two parents share an origin and scale.
    if (ui)
        ui->GetTransform().SetLocalPosition(pos);
    // The creature writes the drawn id of a random pool back into its record; the caller keeps its own copy.
    EnimyStruct record = cs;
    // Loading comes last, once the body is placed and the head display is made; the map and the
    // display may each be null here.
    creature->LoadWithStructData(static_cast<int>(group), record, map ? map->GetObject() : nullptr, ui);
    return creature;
}

void ToolsInGame::SetRenderOrder(host::Object *object, int order) {
    if (!object)
        return;
    for (size_t i = 0; i < object->ChildCount(); ++i)
        if (auto *armature = object->Child(i)->GetComponent<host::Armature>())
            armature->SetSorting(armature->SortingLayer(), order);
}

} // namespace NuroGame
