/*
 * Answers suit bonus queries by turning the query into its slots and handing them to the equipment
 * module, which does the computing. Without that module the value is 0 and the attribute list
 * empty.
 */
#include "gear/equipment/SuitModule.h"

#include "base/registry/RootModule.h"
#include "gear/equipment/EquipModule.h"

namespace NuroGame {

SuitModule *SuitModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<SuitModule>() : nullptr;
}

float SuitModule::Calculate(const FightQuery &baseinfo, int ftype, int species) {
    EquipModule *equips = EquipModule::Instance();
    return equips ? equips->GetSuitValue(SlotsOf(baseinfo), ftype, species) : 0.f;
}

std::vector<int> SuitModule::GetAttrlist(const FightQuery &baseinfo, int ftype, int species) {
    EquipModule *equips = EquipModule::Instance();
    return equips ? equips->GetSuitAttrs(SlotsOf(baseinfo), ftype, species) : std::vector<int>{};
}

} // namespace NuroGame
