#pragma once
#include "base/registry/BaseModule.h"
#include "gear/attributes/FightValueInterface.h"
#include "gear/heroes/FightQuery.h"
#include "host/scene/Component.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace NuroGame {

// Talent levels turned into effects: the table overrides of the current hero and the attributes combat
// adds up as the FFrom.Talent source.
class TalentFightModule : public host::Component, public BaseModule, public FightValueInterface {
public:
    static TalentFightModule *Instance();
    void Init() override;

    std::vector<int> GetTalentListByHerroID(int heroID) const;
    // Rebuilds the hero's override and attribute lists, then hands the current hero's overrides on.
    void UpdateTalentByHeroID(int heroID);
    void ActiveCurrentHero();
    std::vector<int> GetHeroModifylist(int heroID) const;
    std::vector<int> GetHeroAttriblist(int heroID) const;

    float Calculate(const FightQuery &baseinfo, int ftype, int species);
    std::vector<int> GetAttrlist(const FightQuery &baseinfo, int ftype, int species);

    float Calculate(const BaseInfo &info, FType kind, int species) override {

        return Calculate(info, static_cast<int>(kind), species);
    }

    std::vector<int> GetAttrlist(const BaseInfo &info, FType kind, int species) override {

        return GetAttrlist(info, static_cast<int>(kind), species);
    }

private:
    tsl::ordered_map<int, std::vector<int>> herotalentlist;
    tsl::ordered_map<int, std::vector<int>> heromodifylists;
    tsl::ordered_map<int, std::vector<int>> heroattriblists;
};

} // namespace NuroGame
