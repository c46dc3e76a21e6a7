/*
 * Gives the game one place to read and change stage progress. Stage values go straight to
 * StorageModule and stars to DataModule, with no copy of either held here, so a read answers with
 * what those modules hold at that moment. Without a profile, star reads answer 1 and star writes
 * are dropped.
 */
#include "core/progress/LevelModule.h"

#include "base/registry/RootModule.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/texts/Configuration.h"

#include <algorithm>

namespace NuroGame {

LevelModule *LevelModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<LevelModule>() : nullptr;
}

// A configured value replaces the stored one at each Init, even when the stored one is higher.
void LevelModule::Init() {
    if (auto config = Configuration::GetData(2); config && static_cast<int>(config->MaxpassedLevel) > 0)
        SetMaxpassed(config->MaxpassedLevel);
}

int LevelModule::Maxpassed() const {
    return StorageModule::LoadInt(StorageKey::MaxPassed, 0);
}

void LevelModule::SetMaxpassed(int value) {
    StorageModule::SaveInt(StorageKey::MaxPassed, value);
}

int LevelModule::Maxscrolled() const {
    return StorageModule::LoadInt(StorageKey::MaxScrolled, 0);
}

void LevelModule::SetMaxscrolled(int value) {
    StorageModule::SaveInt(StorageKey::MaxScrolled, value);
}

int LevelModule::Lastscrolled() const {
    return StorageModule::LoadInt(StorageKey::Lastscrolled, 0);
}

void LevelModule::SetLastscrolled(int value) {
    StorageModule::SaveInt(StorageKey::Lastscrolled, value);
}

int LevelModule::Levelmultiple() const {
    return StorageModule::LoadInt(StorageKey::LevelMultiple, 1);
}

void LevelModule::SetLevelmultiple(int value) {
    StorageModule::SaveInt(StorageKey::LevelMultiple, value);
}

int LevelModule::LevelStar() const {
    DataModule *data = DataModule::Instance();
    return data ? data->LevelStar() : 1;
}

void LevelModule::SetLevelStar(int value) {
    // std::clamp needs an upper bound that is not below the lower one, so a maximum of 0 is lifted
    // to 1. With a maximum of 3, asking for 5 passes on 3; when both are to rise, raise the
    // maximum first.
    if (DataModule *data = DataModule::Instance())
        data->SetLevelStar(std::clamp(value, 1, std::max(1, LevelStarMax())));
}

int LevelModule::LevelStarMax() const {
    DataModule *data = DataModule::Instance();
    return data ? data->LevelStarMax() : 1;
}

void LevelModule::SetLevelStarMax(int value) {
    if (DataModule *data = DataModule::Instance())
        data->SetLevelStarMax(std::clamp(value, 1, ConfigInGame::LevelStarMax));
}

int LevelModule::DropWeaponLevel() const {
    const int passed = Maxpassed();
    // Before any stage is passed there is no row to ask, and a table miss would only add noise to the log.
    if (passed <= 0)
        return 1;
    if (auto row = ZZZ_StageNewData::GetData(passed))
        return row->DropWeaponLevel;
    return 1;
}

} // namespace NuroGame
