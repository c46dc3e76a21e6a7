/*
 * Pairs a pause flag with a destination under an integer key.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

struct OpenSceneData : TableRow<OpenSceneData, int> {
    int key = 0;
    Xbool pause;
    // Text, whereas OpenFrameData holds a number under this name.
    std::string destID;
};

} // namespace NuroGame
