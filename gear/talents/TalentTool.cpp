/*
 * Answers questions about talents from the tables, with the player's stored level read only for
 * the hero's cap. ConditionArray is the base of it: its leading non-zero entries are the steps,
 * StepCount counts them, MaxLv compares against them and GetTalentLvData follows one to its row.
 * GetCurLvDesc puts these together into the text.
 */
#include "gear/talents/TalentTool.h"

#include "core/locale/LocalModule.h"
#include "core/locale/SpriteLoader.h"
#include "core/profile/DataModule.h"
#include "host/codec/Format.h"
#include "tables/rows/creatures/RoleLvData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"

#include <algorithm>

namespace NuroGame {

namespace {

std::string Local(const std::string &key) {
    return LocalModule::Local(key);
}

std::string FormatWith(const std::string &format, const std::vector<std::string> &values) {
    std::vector<host::FormatArg> args(values.begin(), values.end());
    return host::Format(format, args);
}

bool IsTalent(int talentID) {
    std::vector<int> keys = TalentData::GetKeys();
    return std::find(keys.begin(), keys.end(), talentID) != keys.end();
}

} // namespace

// For entries 11, 12, 13, 0, 14 the count is 3: the first zero ends it and the 14 is not counted.
int TalentTool::StepCount(int talentid) {
    auto row = TalentData::GetData(talentid);
    if (!row)
        return 0;
    int n = 0;
    while (n < static_cast<int>(row->ConditionArray.size()) && row->ConditionArray[n].Value() != 0)
        ++n;
    return n;
}

// With 3 steps the top level is 2. A talent without steps compares against -1, so even level 0 is
// topped.
bool TalentTool::MaxLv(int talentid, int lv) {
    return lv >= StepCount(talentid) - 1;
}

bool TalentTool::HeroMaxLv(int heroid) {
    DataModule *data = DataModule::Instance();
    int lv = data ? data->GetPlayerTalentLv(heroid) : 1;
    // With 30 rows, level 29 can still rise and level 30 cannot.
    return lv + 1 > RoleLvData::GetNum();
}

std::shared_ptr<const TalentLvData> TalentTool::GetTalentLvData(int talentid, int lv) {
    auto row = TalentData::GetData(talentid);
    if (!row || lv < 0 || lv >= static_cast<int>(row->ConditionArray.size()))
        return nullptr;
    int id = row->ConditionArray[lv].Value();
    return id == 0 ? nullptr : TalentLvData::GetData(id);
}

std::shared_ptr<host::Sprite> TalentTool::GetIcon(int talentid) {
    auto row = TalentData::GetData(talentid);
    return row ? ResourceLoader<host::Sprite>::Load(row->Icon) : nullptr;
}

// Level 0 has no effect row, so a fixed phrase stands in for it. Fight rows are found by talentID
// x 100 + level: talent 101 at level 3 uses key 10103. Table rows that are missing only leave
// their part of the text out.
std::string TalentTool::GetCurLvDesc(int talentID, int lv, bool shownextlv) {
    // Asked for every node the window draws, so an unknown id is answered quietly.
    if (!IsTalent(talentID))
        return "";
    auto talent = TalentData::GetData(talentID);
    if (!talent)
        return "";
    std::string text = Local(talent->Name) + " " + host::Format(Local("talent_desc_lv_Color"), lv) + "\n";
    text += Local("talent_desc_this_level");
    if (lv == 0) {
        text += Local("talent_desc_not_levelup");
    } else if (auto fight = TalentFightData::GetData(GetTalentFightID(talentID, lv))) {
        // Looked up first and then formatted, as the next level's line: the formatted text names no text.
        text += FormatWith(Local(fight->DescFormat), fight->ValueArray);
    }
    if (!shownextlv)
        return text;
    text += "\n" + Local("talent_desc_next_need");
    if (auto need = GetTalentLvData(talentID, lv))
        text += FormatWith(Local(need->ConditionFormat), need->ValueArray);
    text += "\n";
    // Tested after the requirement was added, so a topped talent still shows the requirement of
    // its last step but no next effect.
    if (MaxLv(talentID, lv))
        return text;
    text += Local("talent_desc_next_level");
    if (auto next = TalentFightData::GetData(GetTalentFightID(talentID, lv + 1)))
        text += FormatWith(Local(next->DescFormat), next->ValueArray);
    return text;
}

} // namespace NuroGame
