/*
 * Declares the suit bonus source as a module that also serves the general fight value interface.
 * The interface overrides forward to the overloads taking an int type, which hold the work.
 */
#pragma once
#include "base/registry/BaseModule.h"
#include "gear/attributes/FightValueInterface.h"
#include "gear/heroes/FightQuery.h"
#include "host/scene/Component.h"

#include <vector>

namespace NuroGame {

// The FFrom.Suit attribute source: the suit bonuses the given slots reach.
class SuitModule : public host::Component, public BaseModule, public FightValueInterface {
public:
    static SuitModule *Instance();
    void Init() override {}

    float Calculate(const FightQuery &baseinfo, int ftype, int species);
    std::vector<int> GetAttrlist(const FightQuery &baseinfo, int ftype, int species);

    // The cast to int selects the other overload, since an int does not convert implicitly to
    // FType; without it this would call itself.
    float Calculate(const BaseInfo &info, FType kind, int species) override {

        return Calculate(info, static_cast<int>(kind), species);
    }

    std::vector<int> GetAttrlist(const BaseInfo &info, FType kind, int species) override {

        return GetAttrlist(info, static_cast<int>(kind), species);
    }
};

} // namespace NuroGame
