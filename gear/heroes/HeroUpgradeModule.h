#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <unordered_map>
#include <vector>

namespace NuroGame {

// Which creatures are heroes, and a hero's skills with their unlock levels.
class HeroUpgradeModule : public host::Component, public BaseModule {
public:
    static HeroUpgradeModule *Instance();
    void Init() override;

    bool IsHero(int creatureID) const { return hero_dict.count(creatureID) != 0; }
    std::vector<int> GetSkills(int creatureID) const;
    std::vector<int> GetSkillMinLevel(int creatureID) const;

private:
    std::unordered_map<int, int> hero_dict; // creature id -> hero index
};

} // namespace NuroGame
