#pragma once
#include "tables/rows/talents/TalentLvData.h"

#include <memory>
#include <string>

namespace host {
class Sprite;
}

namespace NuroGame {

// Talent rules that need no hero state: maxima, requirement rows, icons and the description text.
class TalentTool {
public:
    // True when lv is the talent's top level: its counted steps minus one (a missing row counts as topped).
    static bool MaxLv(int talentid, int lv);
    // True when the hero's talent level has reached the number of RoleLvData rows.
    static bool HeroMaxLv(int heroid);
    // The requirement row for rising from lv; null when the step is 0 or missing.
    static std::shared_ptr<const TalentLvData> GetTalentLvData(int talentid, int lv);
    // Straight from the resources, not through the cache; null when the picture is missing.
    static std::shared_ptr<host::Sprite> GetIcon(int talentid);
    // The talent at level lv: name and level, this level's effect, and with shownextlv the next step's
    // requirement and effect. "" for an id that is no talent.
    static std::string GetCurLvDesc(int talentID, int lv, bool shownextlv);
    // The TalentFightData key of a talent at a level (ToolsInGame.GetTalentFightID).
    static int GetTalentFightID(int talentID, int lv) { return talentID * 100 + lv; }
    // The leading non-zero entries of a talent's ConditionArray; 0 for a missing row.
    static int StepCount(int talentid);
};

} // namespace NuroGame
