#pragma once
#include <functional>

namespace NuroGame {

// The special ids and composite keys of the creature and tower tables turned into plain ids and keys.
// ToolsInGame's DayIndex, TestCreatureIDDay, TestCreatureIDRandom and GetStarPhysicsID are these.
class TableIdRules {
public:
    // The server day number modulo the number of TowerDayData rows: today's place in the tower rotation.
    // An empty TowerDayData answers 0 (and logs) instead of dividing by zero.
    static int DayIndex();
    static int DayIndex(int days);
    // Day ids 30000 to 59999 name a TowerEnimyGroupData row whose RandomCreatureGroupIDArray gives the
    // creature of the day; every other id stays. Apply before TestCreatureIDRandom.
    static int TestCreatureIDDay(int creatureId, int dayIndex);
    // Pool ids of 10001 and more name a ZZZ_RandomCreatureID row: one of its leading candidates above 0.
    static int TestCreatureIDRandom(int creatureId);
    // The A_StarPhysicsData key of a difficulty star and a physique.
    static int GetStarPhysicsID(int star, int physiqueIndex) { return star * 100 + physiqueIndex; }

    // The server day number (DayModule.Days); the day module installs its own when it starts.
    static std::function<int()> DaysSource;
};

} // namespace NuroGame
