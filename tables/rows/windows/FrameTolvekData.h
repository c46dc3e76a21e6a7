/*
 * Describes one window per row, keyed by type_ID: its name, art names and flags for pausing and
 * staying on top.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per window.
struct FrameTolvekData : TableRow<FrameTolvekData, int> {
    int type_ID = 0;
    std::string frames_name;
    std::string move_armaturefile;
    std::string move_armature;
    std::string frames_image;
    Xbool pause_game;
    Xbool keep_top;
};

} // namespace NuroGame
