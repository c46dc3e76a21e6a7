#pragma once
#include <string>
#include "tables/framework/TableRow.h"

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
