#pragma once
#include <string>

namespace host {
class Object;
class TmxMap;
} // namespace host

namespace NuroGame {

// Makes every map object from its NPCData row (ToolsInGame::CreateNPCNEW is the game's name for it):
// "npc" rows from their template with an NPC_New loaded from the row, "template" rows as plain templates,
// "armature" rows as a bare armature; slot children recursively; a MapNode on each object made.
class NPCFactory {
public:
    // Null for a missing row, a template that cannot be made or another Restype. The caller positions it.
    static host::Object *Create(const std::string &key, host::Object *parent, host::TmxMap *map);
};

} // namespace NuroGame
