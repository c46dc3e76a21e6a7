#pragma once
#include "gear/attributes/BaseInfo.h"
#include "gear/attributes/FType.h"

#include <vector>

namespace NuroGame {

// The contract of one attribute source (hero physique, weapon, equipment, suits, practice, talents).
// A source answers 0 and an empty list for kinds it does not handle.
class FightValueInterface {
public:
    virtual ~FightValueInterface() = default;
    // This source's contribution to one kind for one species (0 = the general value).
    virtual float Calculate(const BaseInfo &info, FType kind, int species) = 0;
    // The A_AttributeData ids through which this source contributes to that kind and species; the caller
    // reads their Value when the value is an id (buffs, attached buffs, triggered skills). Sources that
    // only answer with numbers return an empty list.
    virtual std::vector<int> GetAttrlist(const BaseInfo &info, FType kind, int species) = 0;
};

} // namespace NuroGame
