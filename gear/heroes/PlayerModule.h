#pragma once
#include "base/registry/BaseModule.h"
#include "gear/attributes/FightValueInterface.h"
#include "host/scene/Component.h"

#include <vector>

namespace NuroGame {

// Weapon practice: one persistent training level shared by every hero, raised by practice experience. The
// module's fields are the working copy; the profile ("Practice", "Practiceexp") gets them only through
// SyncPracticeAndExp, so a run's gains wait for its save point. Also the FFrom.Practice attribute source.
class PlayerModule : public host::Component, public BaseModule, public FightValueInterface {
public:
    static PlayerModule *Instance();
    void Init() override;

    // A held level of 100 or more reads as 99.
    int Practice() const { return _practice >= 100 ? 99 : _practice; }
    void SetPractice(int value);
    int PracticeExp() const { return _practiceexp; }
    void SetPracticeExp(int value);
    // The experience that leaves the current level; 0 once the level is at the last PracticeData row.
    int PracticeExpMax() const;
    int MaxPracticeLevel() const { return maxPracticeLevel; }

    // True when at least one level was gained; any number of levels may come from one call.
    bool AddPractice(int v);
    void SyncPracticeAndExp();

    // Practice raises a hero's attack by k_practice2atk of the held weapon's attack per level, the same
    // figure the hero and practice windows show.
    float Calculate(const BaseInfo &info, FType kind, int species) override;
    std::vector<int> GetAttrlist(const BaseInfo &, FType, int) override { return {}; }

private:
    int maxPracticeLevel = 0;
    int _practice = 1;
    int _practiceexp = 0;
};

} // namespace NuroGame
