/*
 * Names the sound cue table's columns, led by the text key.
 */
#include "tables/rows/texts/SoundData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(SoundData, key, delay, channel, sound, volume, pitch, loop)

} // namespace NuroGame
