#include "core/tools/ToolsInGame.h"

#include "combat/creature/Creature.h"
#include "combat/enemies/EnimyStruct.h"
#include "core/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "core/registry/DebugTool.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/tmx/TmxMap.h"
#include "world/objects/NPCFactory.h"

namespace NuroGame {

int ToolsInGame::GetRandomFromDataArray(const std::vector<Xint> &array) {
    int n = 0;
    while (n < static_cast<int>(array.size()) && array[n].Value() >= 1)
        ++n;
    return FrameTools::GetRandomInt(0, n);
}

int ToolsInGame::GetRandomFromDataArray(const std::vector<int> &array) {
    int n = 0;
    while (n < static_cast<int>(array.size()) && array[n] > 0)
        ++n;
    return FrameTools::GetRandomInt(0, n);
}

std::string ToolsInGame::getKVString(const std::string &text, const std::string &key) {
    if (text.empty() || key.empty())
        return "";
    size_t at = text.find(key);
    if (at == std::string::npos)
        return "";
    size_t start = at + key.size();
    size_t comma = text.find(',', start);
    return text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
}

void ToolsInGame::TryTutorial(int id) {
    DataModule *data = DataModule::Instance();
    if (!data || data->GetTutorialRecord(id))
        return;
    data->SetTutorialRecord(id, true);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_TUTORIAL, id});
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
    return CreateArmatureComponent(dataPath, armatureName, parent ? parent->GetObject() : nullptr, ui);
}

host::Object *ToolsInGame::CreateNPCNEW(const std::string &key, host::Transform *parent, host::TmxMap *map) {
    return NPCFactory::Create(key, parent ? parent->GetObject() : nullptr, map);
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
    if (!creature) {
        DebugTool::LogError("CreateCreature: 模板没有 Creature " + std::to_string(cs.creatureID));
        host::Object::DestroyImmediate(o);
        return nullptr;
    }
    // The head display is drawn by the fight HUD; without its template the creature goes without one.
    host::Object *ui = nullptr;
    if (host::Templates::Exists(CreatureUITemplate))
        ui = FrameTools::CreateTemplate(uiParent, CreatureUITemplate);
    if (ui)
        ui->GetTransform().SetLocalPosition(pos);
    // The creature writes the drawn id of a random pool back into its record; the caller keeps its own copy.
    EnimyStruct record = cs;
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
