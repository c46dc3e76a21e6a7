#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per full-screen animation, shown by the animation window with the arguments [animation id, closable]. The
// key ArmatrueID is that animation id.
struct ArmatrueFrameData : TableRow<ArmatrueFrameData, int> {
    int ArmatrueID = 0;
    std::string ArmatureFile;
    std::string Armature;
    std::string ActionName;
};

} // namespace NuroGame
