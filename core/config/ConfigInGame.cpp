/*
 * Scores one tower enemy: floor 3 gives 780 at pass 9, 3000 at pass 10.
 */
#include "core/config/ConfigInGame.h"

namespace NuroGame {

int ConfigInGame::GetTowerOneEnimyScore(int floor, int pass) {
    if (pass == 10)
        return floor * 1000;
    return floor * 200 + pass * 20;
}

} // namespace NuroGame
