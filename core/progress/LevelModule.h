#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Stage progress and the difficulty star. The highest passed stage, the stage list's scroll state and the
// chosen multiple live in the local store; the stars live in the profile; the current level and room only
// in memory.
class LevelModule : public host::Component, public BaseModule {
public:
    static LevelModule *Instance();
    // A Configuration row 2 with MaxpassedLevel above 0 sets the highest passed stage (developer builds).
    void Init() override;

    int Maxpassed() const;
    void SetMaxpassed(int value);
    int Maxscrolled() const;
    void SetMaxscrolled(int value);
    int Lastscrolled() const;
    void SetLastscrolled(int value);
    int Levelmultiple() const;
    void SetLevelmultiple(int value);
    // Clamped to 1..LevelStarMax before it is stored.
    int LevelStar() const;
    void SetLevelStar(int value);
    // Clamped to 1..ConfigInGame::LevelStarMax before it is stored.
    int LevelStarMax() const;
    void SetLevelStarMax(int value);

    int CurrentLevel() const { return _level; }
    void SetCurrentLevel(int value) { _level = value; }
    int CurrentRoom() const { return _room; }
    void SetCurrentRoom(int value) { _room = value; }

    // The weapon level of the highest passed stage's drops, 1 when that stage has no row; drops given no
    // weapon level use it.
    int DropWeaponLevel() const;

private:
    int _level = 0;
    int _room = 0;
};

} // namespace NuroGame
