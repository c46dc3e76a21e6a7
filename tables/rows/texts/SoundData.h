#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per sound cue.
struct SoundData : TableRow<SoundData, std::string> {
    std::string key;
    Xfloat delay;
    Xint channel;
    std::string sound;
    Xfloat volume;
    Xfloat pitch;
    Xbool loop;
};

} // namespace NuroGame
