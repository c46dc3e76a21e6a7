#pragma once
#include <vector>

namespace NuroGame {

// Equipment ids out of drop groups, and icon keys. ToolsInGame's GetEquip, GetEquipList and
// EquipFightIconID are these.
class EquipTools {
public:
    // An equipment id stays; a group id draws by its weights until an equipment id comes out (groups may hold
    // groups); anything else logs "无法找到此ID" and gives -1.
    static int GetEquip(int id);
    // n draws of GetEquip, keeping the ids above 0.
    static std::vector<int> GetEquipList(int id, int n);
    // The A_EquipFightIconData key of a slot at a quality.
    static int EquipFightIconID(int index, int quality) { return index + quality * 10; }
};

} // namespace NuroGame
