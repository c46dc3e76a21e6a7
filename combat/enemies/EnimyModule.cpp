#include "combat/enemies/EnimyModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "tables/rows/creatures/ZZZ_EnimyData.h"

#include <exception>

namespace NuroGame {

EnimyModule *EnimyModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<EnimyModule>() : nullptr;
}

void EnimyModule::Init() {
    game_enimies.clear();
    btlist.clear();
    // Groups keyed by index tag in first-appearance order; the tag's number only groups, it never sorts.
    tsl::ordered_map<int, tsl::ordered_map<int, std::vector<EnimyStruct>>> byTag;
    try {
        for (const std::string &key : ZZZ_EnimyData::GetKeys()) {
            auto row = ZZZ_EnimyData::GetData(key);
            if (!row)
                continue;
            byTag[int(row->roomTag)][int(row->indexTag)].emplace_back(*row);
            if (!row->BtName.empty())
                btlist.insert(row->BtName);
        }
    } catch (const std::exception &e) {
        // No enemy table: rooms get no rosters, which every caller already handles as a missing tag.
        DebugTool::LogError(std::string("EnimyModule: ") + e.what());
    }
    for (auto &[tag, groups] : byTag) {
        EnimyWaves waves;
        waves.reserve(groups.size());
        for (auto &[index, entries] : groups)
            waves.push_back(entries);
        game_enimies[tag] = std::move(waves);
    }
}

std::optional<EnimyWaves> EnimyModule::GetEnimies(int roomTag) const {
    auto it = game_enimies.find(roomTag);
    if (it == game_enimies.end()) {
        DebugTool::LogError("Error GetEnimies roomTag:" + std::to_string(roomTag));
        return std::nullopt;
    }
    return it->second;
}

} // namespace NuroGame
