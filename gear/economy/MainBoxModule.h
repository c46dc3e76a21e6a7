#pragma once
#include "base/registry/BaseModule.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"

#include <memory>
#include <string>

namespace NuroGame {

struct MainBoxData;

// The home city's main chest: at most one waits; opening it starts refill 2, whose one interval brings the
// next. The level (a store purchase raises it) picks the MainBoxData row: contents, weapon level, art.
// "opened" says a chest was opened since the last arrival in the home city; the saved run keeps it.
class MainBoxModule : public host::Component, public BaseModule {
public:
    static constexpr int RefillKey = 2;

    static MainBoxModule *Instance();
    // opened = the stored MainBoxOpened, false when absent or unreadable.
    void Init() override;

    // Uses up the waiting chest and opens the chest window with the level's quality. Nothing without a chest.
    void OpenBox();
    void Del(int n);
    // The refill's callback with the number of whole intervals passed.
    void AddOne(int n);
    // On arrival in the home city: no refill running means a chest waits.
    void CheckMainBox();

    int GetLevel() const;
    int LevelUpCost() const;
    bool CanLevelUp() const;
    // Level + 1, then MAINBOX_LEVELUP.
    void LevelUp();

    bool IsOpend() const { return opened; }
    void SaveMainBox();
    void RemoveOpenedRecord();
    // Time to the next chest, "0:00" when no refill runs.
    std::string NextTime() const;
    // A fresh roll of the contents: the very first chest rolls the first-time group, every later one (and a
    // reroll of the first) the level's own group.
    ItemObjList GetMainBoxDrop();

    bool opened = false;

private:
    std::shared_ptr<const MainBoxData> Row() const;
};

} // namespace NuroGame
