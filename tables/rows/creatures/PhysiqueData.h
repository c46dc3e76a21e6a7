#pragma once
#include <memory>

namespace NuroGame {

// The base numbers of one physique at one level, copied out of a PhysiqueLevelData row. Every request
// builds a new record that belongs to the caller.
struct PhysiqueData {
    int Atk = 0;
    int Hp = 0;
    int Speed = 0;
    int Exp = 0;
    int KilledExp = 0;
    int KilledTalentExp = 0;

    // Null (after logging) for a level without a row or a physique index outside the row's arrays.
    static std::shared_ptr<PhysiqueData> GetData(int physiqueIndex, int level);
};

} // namespace NuroGame
