/*
 * Builds one physique's numbers at one level by taking the same index from five parallel arrays of
 * the level row. One array that is too short makes the whole result null, so callers never get a
 * partly filled record.
 */
#include "tables/rows/creatures/PhysiqueData.h"

#include "host/log/Log.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"

#include <string>

namespace NuroGame {

std::shared_ptr<PhysiqueData> PhysiqueData::GetData(int physiqueIndex, int level) {
    auto row = PhysiqueLevelData::GetData(level);
    if (!row)
        return nullptr;
    // With three values, indexes 0 to 2 pass; index 3 logs the field name and fails.
    auto element = [&](const std::vector<Xint> &values, const char *field, int &out) {
        if (physiqueIndex < 0 || physiqueIndex >= static_cast<int>(values.size())) {
            host::Log::Error("PhysiqueLevelData " + std::to_string(level) + " 的 " + field + " 没有体质 " +
                             std::to_string(physiqueIndex));
            return false;
        }
        out = values[physiqueIndex].Value();
        return true;
    };
    auto data = std::make_shared<PhysiqueData>();
    // The chain stops at the first failure, so one call logs at most one short array.
    if (!element(row->Atk, "Atk", data->Atk) || !element(row->Hp, "Hp", data->Hp) ||
        !element(row->Speed, "Speed", data->Speed) || !element(row->KillExp, "KillExp", data->KilledExp) ||
        !element(row->KillTalentExp, "KillTalentExp", data->KilledTalentExp))
        return nullptr;
    // One value per level, shared by all physiques, so it needs no index.
    data->Exp = row->Exp.Value();
    return data;
}

} // namespace NuroGame
