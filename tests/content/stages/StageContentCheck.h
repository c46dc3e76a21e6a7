#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace contentcheck {

// The stage road as the mode controllers walk it, over a folder of table sources (<Table>.json) and a
// resources folder (maps, behaviour trees, window templates): every stage names three rooms that exist, every
// room a map file, a theme, a roster that spawns, drop groups, and title banners and transitions whose windows
// have rows and templates; every map carries what its room kind needs (the hero's birth point, each roster's
// spawn areas, the activation trigger and an exit in a fight room, the chest place in a stage's last room, the
// portal's birth point in the home city). Rows that the table check already proves sound field by field are
// not checked again here; this is what a player would meet as a stage that cannot be played.
class StageContentCheck {
public:
    // Every problem as one line "<Table> <key>: what is wrong"; empty when the road is sound.
    static std::vector<std::string> Check(const std::filesystem::path &tables, const std::filesystem::path &resources);
};

} // namespace contentcheck
