/*
 * Answers queries for fighting numbers and attribute ids by passing them to the source slots,
 * either a single one or all of them in turn. Accessors collect in a static table, Init turns that
 * table into plain pointers, and the queries read only those pointers. Swapping an accessor after
 * Init therefore leaves an existing module's answers as they were.
 */
#include "combat/attributes/FightValueModule.h"

#include "core/registry/DebugTool.h"
#include "core/registry/RootModule.h"

namespace NuroGame {

namespace {

// Stands in for a source whose module is not part of this build, so every slot answers.
class NeutralSource : public FightValueInterface {
public:
    float Calculate(const BaseInfo &, FType, int) override { return 0.0f; }
    std::vector<int> GetAttrlist(const BaseInfo &, FType, int) override { return {}; }
};

NeutralSource &Neutral() {
    // Allocated once and not deleted, so pointers to it held in module slots stay valid through
    // static destruction at exit.
    static auto *neutral = new NeutralSource();
    return *neutral;
}

// Guards the casts to an array index. The queries test it before FFrom::All, so All has to lie
// outside 0..FFromSourceCount - 1 to reach the summing branch.
bool IsSingle(FFrom from) {
    int index = static_cast<int>(from);
    return index >= 0 && index < FFromSourceCount;
}

} // namespace

FightValueModule *FightValueModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<FightValueModule>() : nullptr;
}

std::array<FightValueModule::SourceAccessor, FFromSourceCount> &FightValueModule::Accessors() {
    // Filled from static initialisers of other files, so it must exist before any of them runs.
    static auto *accessors = new std::array<SourceAccessor, FFromSourceCount>();
    return *accessors;
}

bool FightValueModule::RegisterSource(FFrom from, SourceAccessor accessor) {
    ReplaceSource(from, std::move(accessor));
    return true;
}

// The table keeps one accessor per slot, so a later registration wins. Passing the returned
// accessor back in restores the earlier one.
FightValueModule::SourceAccessor FightValueModule::ReplaceSource(FFrom from, SourceAccessor accessor) {
    if (!IsSingle(from)) {
        DebugTool::LogError("FightValueModule: no source slot " + std::to_string(static_cast<int>(from)));
        return nullptr;
    }
    SourceAccessor previous = std::move(Accessors()[static_cast<size_t>(from)]);
    Accessors()[static_cast<size_t>(from)] = std::move(accessor);
    return previous;
}

void FightValueModule::Init() {
    for (int i = 0; i < FFromSourceCount; ++i) {
        const SourceAccessor &accessor = Accessors()[static_cast<size_t>(i)];
        FightValueInterface *source = accessor ? accessor() : nullptr;
        interfaces[static_cast<size_t>(i)] = source ? source : &Neutral();
    }
}

FightValueInterface *FightValueModule::Source(FFrom from) const {
    FightValueInterface *source = interfaces[static_cast<size_t>(from)];
    // Slots are null until Init reaches them, so a query made earlier, even from inside an
    // accessor that Init is calling, gets the neutral answer.
    return source ? source : &Neutral();
}

float FightValueModule::Calculate(const BaseInfo &info, FType kind, FFrom from, int species) {
    if (IsSingle(from))
        return Source(from)->Calculate(info, kind, species);
    if (from != FFrom::All) {
        DebugTool::LogError("FightValueModule: no source " + std::to_string(static_cast<int>(from)));
        return 0.0f;
    }
    // Sources answering 100, 20, 5, 0, 0 and 0 give 125.
    float sum = 0.0f;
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
    // Duplicates are kept: {7} from one source and {7, 9} from the next give {7, 7, 9}.
    std::vector<int> all;
    for (int i = 0; i < FFromSourceCount; ++i) {
        std::vector<int> part = Source(static_cast<FFrom>(i))->GetAttrlist(info, kind, species);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace NuroGame
