#pragma once

namespace NuroGame {

// One piece as the profile holds it; windows also build copies one level or star ahead to preview a step.
struct EquipStruct {
    int equipID = 0;
    int equipLv = 1;
    int equipStar = 1;
    bool equipHave = false;
    int equipRand0 = 0; // attribute id for list position 8, 0 = the table's own
    int equipRand1 = 0; // attribute id for list position 9
};

} // namespace NuroGame
