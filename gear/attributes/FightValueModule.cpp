#include "gear/attributes/FightValueModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "gear/equipment/EquipModule.h"
#include "gear/equipment/SuitModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/talents/TalentFightModule.h"
#include "gear/weapons/WeaponModule.h"

namespace NuroGame {

namespace {

// Answers for a slot whose module is gone (the registry being torn down): 0 and nothing.
class NeutralSource : public FightValueInterface {
public:
    float Calculate(const BaseInfo &, FType, int) override { return 0.0f; }
    std::vector<int> GetAttrlist(const BaseInfo &, FType, int) override { return {}; }
};

NeutralSource &Neutral() {
    // Allocated once and never deleted, so the reference stays valid even for calls made during
    // program shutdown.
    static auto *neutral = new NeutralSource();
    return *neutral;
}

// Guards the slot arrays: 0 to 5 are real slots, while All (6) and any stray cast value must not
// be used as an index.
bool IsSingle(FFrom from) {
    int index = static_cast<int>(from);
    return index >= 0 && index < FFromSourceCount;
}

} // namespace

FightValueModule *FightValueModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<FightValueModule>() : nullptr;
}

// The concrete module type is needed here because the one pointer converts both to the interface
// that is called and to the component whose lifetime is watched. Both arrays must be filled for
// the same slot.
template <class Module> void FightValueModule::Keep(FFrom from, Module *module) {
    const auto slot = static_cast<size_t>(from);
    interfaces[slot] = module;
    owners[slot] = host::Ref<host::Component>(module);
}

void FightValueModule::Init() {
    // In source order: asking creates the modules in this order.
    Keep(FFrom::Hero, HerosModule::Instance());
    Keep(FFrom::Weapon, WeaponModule::Instance());
    Keep(FFrom::Equip, EquipModule::Instance());
    Keep(FFrom::Suit, SuitModule::Instance());
    Keep(FFrom::Practice, PlayerModule::Instance());
    Keep(FFrom::Talent, TalentFightModule::Instance());
}

// The slot is not range-checked, so callers pass only values that IsSingle accepts or the loop
// bounds guarantee.
FightValueInterface *FightValueModule::Source(FFrom from) const {
    const auto slot = static_cast<size_t>(from);
    // A source whose module went with the registry's teardown answers nothing rather than dangling.
    return interfaces[slot] && owners[slot] ? interfaces[slot] : &Neutral();
}

float FightValueModule::Calculate(const BaseInfo &info, FType kind, FFrom from, int species) {
    if (IsSingle(from))
        return Source(from)->Calculate(info, kind, species);
    if (from != FFrom::All) {
        DebugTool::LogError("FightValueModule: no source " + std::to_string(static_cast<int>(from)));
        return 0.0f;
    }
    float sum = 0.0f;
    // The loop stops before All. With 100 from Hero, 20 from Weapon and 0 from the rest, the sum
    // is 120.
    for (int i = 0; i < FFromSourceCount; ++i)
        sum += Source(static_cast<FFrom>(i))->Calculate(info, kind, species);
    return sum;
}

std::vector<int> FightValueModule::GetAttrList(const BaseInfo &info, FType kind, FFrom from, int species) {
    if (IsSingle(from))
        return Source(from)->GetAttrlist(info, kind, species);
    if (from != FFrom::All) {
        DebugTool::LogError("FightValueModule: no source " + std::to_string(static_cast<int>(from)));
        return {};
    }
    std::vector<int> all;
    for (int i = 0; i < FFromSourceCount; ++i) {
        std::vector<int> part = Source(static_cast<FFrom>(i))->GetAttrlist(info, kind, species);
        // Lists are joined in source order and duplicates stay: {3} from Hero and {5, 3} from
        // Weapon give {3, 5, 3}.
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace NuroGame
