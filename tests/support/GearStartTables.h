#pragma once
// The tables the talents, equipment, suits, scrolls and stage ladder read when the gear modules start, written
// empty, for fixtures that start the gear modules without caring what those tables hold.
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/equipment/A_ModifyData.h"
#include "tables/rows/equipment/A_SuitData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/scrolls/Roguelike_DefaultMaterial.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLvData.h"

namespace nurotest {

inline void WriteEmptyGearStartTables(TableAssets &assets) {
    using namespace NuroGame;
    assets.Write(std::vector<A_SuitData>{});
    assets.Write(std::vector<A_ModifyData>{});
    assets.Write(std::vector<A_GenusData>{});
    assets.Write(std::vector<A_AttributeData>{});
    assets.Write(std::vector<TalentData>{});
    assets.Write(std::vector<TalentFightData>{});
    assets.Write(std::vector<TalentLvData>{});
    assets.Write(std::vector<ModifyExcelData>{});
    assets.Write(std::vector<SkillData>{});
    assets.Write(std::vector<Roguelike_ScrollData>{});
    assets.Write(std::vector<Roguelike_DefaultMaterial>{});
    assets.Write(std::vector<ZZZ_StageNewData>{});
}

} // namespace nurotest
