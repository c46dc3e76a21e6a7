#pragma once
#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace NuroGame {

// One hero's talent tree: the level of each talent, the requirement counters they and the hero's talent
// level have raised, and the rules for spending points and resetting. Every change is written to the
// profile at once.
class SingleHeroTalent {
public:
    void Init(int heroid);

    int heroid = 0;
    tsl::ordered_map<int, int> TalentLevelDic;
    tsl::ordered_map<std::string, int> needLogicGroupDic;

    int heroLv() const;
    void SetHeroLv(int value);
    int HeroLevel() const { return heroLv(); }
    int GetLeftPoint() const;

    bool CheckLevelUp(int talentid);
    void SingleTalentLevelUp(int talentid);
    bool CheckExpEnough() const;
    void HeroLevelUp();
    void Reset();
    std::string GetCurLvDesc(int talentid) const;

private:
    void SetData();
    void EachHeroLvChange();
    // Adds the change groups of a TalentLvData row to the counters.
    void NeedLogicToChangDic(int rowId);
};

} // namespace NuroGame
