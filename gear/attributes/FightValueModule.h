#pragma once
#include "base/registry/BaseModule.h"
#include "gear/attributes/BaseInfo.h"
#include "gear/attributes/FFrom.h"
#include "gear/attributes/FType.h"
#include "gear/attributes/FightValueInterface.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <array>
#include <vector>

namespace NuroGame {

// The dispatcher over the six attribute sources: one question goes to a single source, or with
// FFrom::All is summed (values) or concatenated (attribute ids) over all six in the order Hero, Weapon,
// Equip, Suit, Practice, Talent. Nothing is cached here; caching is the creature store's.
//
// Init takes the six gear modules in that order (which makes any of them that does not exist yet, in that
// order) and keeps them for the module's life.
class FightValueModule : public host::Component, public BaseModule {
public:
    static FightValueModule *Instance();
    void Init() override;

    float Calculate(const BaseInfo &info, FType kind, FFrom from, int species);
    std::vector<int> GetAttrList(const BaseInfo &info, FType kind, FFrom from, int species);

private:
    template <class Module> void Keep(FFrom from, Module *module);
    FightValueInterface *Source(FFrom from) const;

    // FFrom -> source, filled once at creation; the owners tell whether a module still exists.
    std::array<FightValueInterface *, FFromSourceCount> interfaces{};
    std::array<host::Ref<host::Component>, FFromSourceCount> owners;
};

} // namespace NuroGame
