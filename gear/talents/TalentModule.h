#pragma once
#include "base/registry/BaseModule.h"
#include "gear/talents/SingleHeroTalent.h"
#include "host/scene/Component.h"

#include <memory>
#include <unordered_map>

namespace NuroGame {

// Every hero's talent tree, each made on its first request.
class TalentModule : public host::Component, public BaseModule {
public:
    static TalentModule *Instance();
    void Init() override {}

    // The hero's tree (made and loaded on first request); null only without a registry.
    static SingleHeroTalent *Get(int heroid);
    SingleHeroTalent *get(int heroid);
    // Talent id -> level of the hero, in table key order; empty without a registry.
    tsl::ordered_map<int, int> GetTalentByHeroID(int heroID);

private:
    std::unordered_map<int, std::unique_ptr<SingleHeroTalent>> heroTalentDic;
};

} // namespace NuroGame
