#pragma once

namespace NuroGame {

// One tower floor's record, made new each time the floor is entered. The room shows its doors and chests
// from it; the score reads the floor the climb ended on.
struct TowerRoomObj {
    int passnum = 1;           // the wave last started, from 1
    bool passed = false;       // cleared, and a floor above exists
    bool boxopend = false;     // the floor's reward chest was opened
    bool begindrop = false;    // this floor offers the chest of the floors skipped at the start
    bool beginboxopen = false; // that chest was opened
    int killnum = 0;
    float time = 0; // fighting seconds on this floor
};

} // namespace NuroGame
