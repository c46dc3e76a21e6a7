#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "tables/rows/creatures/EnimyStruct.h"

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <optional>
#include <string>

namespace NuroGame {

// The enemy table turned into rosters: per room tag, its waves (groups by index tag in order of first
// appearance), built once and never changed.
class EnimyModule : public host::Component, public BaseModule {
public:
    static EnimyModule *Instance();
    void Init() override;

    // A copy the caller may change freely; nothing (and a logged error) for a tag without a roster.
    std::optional<EnimyWaves> GetEnimies(int roomTag) const;
    // Every distinct non-empty tree name of the table, in order of first appearance.
    const tsl::ordered_set<std::string> &GetBtNames() const { return btlist; }

    tsl::ordered_map<int, EnimyWaves> game_enimies;
    tsl::ordered_set<std::string> btlist;
};

} // namespace NuroGame
