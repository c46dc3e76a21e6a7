/*
 * Turns a table key into an object under the given parent, choosing the way to build it by the
 * row's Restype in any letter case. Slot entries are keys too, so each filled slot whose display
 * is found leads back into Create with that display as parent. Slot keys must therefore not lead
 * back to their own row. Every object made gets its MapNode last, children before parents.
 */
#include "modes/objects/NPCFactory.h"

#include "core/tools/FrameTools.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/scene/Object.h"
#include "modes/objects/MapNode.h"
#include "modes/objects/NPC_New.h"
#include "tables/rows/npc/NPCData.h"

#include <algorithm>
#include <cctype>

namespace NuroGame {

namespace {

std::string Lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void SlotsInArmature(const NPCData &row, host::Armature *armature, host::TmxMap *map) {
    if (!armature)
        return;
    for (size_t i = 0; i < row.Slot.size(); ++i) {
        // An empty entry keeps its number: with Slot = {"", "a"} nothing goes into slot0 and "a"
        // is built in slot1.
        if (row.Slot[i].empty())
            continue;
        if (host::Object *display = armature->GetSlotDisplay("slot" + std::to_string(i)))
            NPCFactory::Create(row.Slot[i], display, map);
    }
}

} // namespace

host::Object *NPCFactory::Create(const std::string &key, host::Object *parent, host::TmxMap *map) {
    auto row = NPCData::GetData(key);
    if (!row)
        return nullptr;
    const std::string type = Lower(row->Restype);
    host::Object *made = nullptr;
    if (type == "npc") {
        made = FrameTools::CreateTemplate(parent, row->ResPath);
        if (!made)
            return nullptr;
        NPC_New *npc = made->GetComponent<NPC_New>();
        // A template without an NPC_New is still returned, but its slots stay empty. The slots are
        // filled after LoadWithKey, from the armature the NPC_New holds by then.
        if (npc) {
            npc->LoadWithKey(key, map);
            SlotsInArmature(*row, npc->Armature(), map);
        }
    } else if (type == "template") {
        made = FrameTools::CreateTemplate(parent, row->PathName);
        if (!made)
            return nullptr;
        for (size_t i = 0; i < row->Slot.size(); ++i) {
            if (row->Slot[i].empty())
                continue;
            // A plain template has no armature, so the slots are child objects looked up by name.
            if (host::Object *slot = made->Find("slot" + std::to_string(i)))
                Create(row->Slot[i], slot, map);
        }
    } else if (type == "armature") {
        // Unlike "npc", the path is the data file itself.
        host::Armature *a =
            ToolsInGame::CreateArmatureComponent(row->PathName, NPC_New::ArmatureNameOf(row->PathName), parent, false);
        if (!a)
            return nullptr;
        made = a->GetObject();
        SlotsInArmature(*row, a, map);
    } else {
        return nullptr;
    }
    // Init may hide the object at once through InitShow, so this waits until the slots are filled.
    made->AddComponent<MapNode>()->Init(key);
    return made;
}

} // namespace NuroGame
