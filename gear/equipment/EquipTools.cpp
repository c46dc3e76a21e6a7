#include "gear/equipment/EquipTools.h"

#include "base/registry/DebugTool.h"
#include "core/tools/FrameTools.h"
#include "tables/rows/drops/A_EquipDropGroupData.h"
#include "tables/rows/equipment/A_EquipData.h"

#include <string>
#include <unordered_set>

namespace NuroGame {

namespace {

struct KeySets {
    std::unordered_set<int> equips;
    std::unordered_set<int> groups;
};

// The tables never change while the game runs, so their key lists are taken once.
const KeySets &Keys() {
    static const KeySets *keys = [] {
        auto *k = new KeySets;
        for (int id : A_EquipData::GetKeys())
            k->equips.insert(id);
        for (int id : A_EquipDropGroupData::GetKeys())
            k->groups.insert(id);
        return k;
    }();
    return *keys;
}

} // namespace

int EquipTools::GetEquip(int id) {
    const KeySets &keys = Keys();
    // A group that names itself would never end; a bounded walk keeps a bad table from hanging the game.
    for (int depth = 0; depth < 64; ++depth) {
        if (keys.equips.count(id))
            return id;
        if (!keys.groups.count(id))
            break;
        auto group = A_EquipDropGroupData::GetData(id);
        if (!group || group->EquipArray.empty())
            break;
        int index = FrameTools::RandPick(group->ProbobilityArray);
        if (index < 0 || index >= static_cast<int>(group->EquipArray.size()))
            break;
        id = group->EquipArray[index].Value();
    }
    DebugTool::LogError("无法找到此ID" + std::to_string(id));
    return -1;
}

std::vector<int> EquipTools::GetEquipList(int id, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        int equip = GetEquip(id);
        if (equip > 0)
            out.push_back(equip);
    }
    return out;
}

} // namespace NuroGame
