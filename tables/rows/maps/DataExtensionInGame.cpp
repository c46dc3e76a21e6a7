/*
 * Turns the flat, numbered slot columns of a RoomData row into nested lists of creatures and
 * counts. A constant grid of member pointers names the columns, so two plain loops can walk waves
 * and slots.
 */
#include "tables/rows/maps/DataExtensionInGame.h"

#include "tables/rows/maps/RoomData.h"

namespace NuroGame {
namespace {

// The five fields of one slot of the room table.
struct Slot {
    // Member pointers hold no row, so one grid serves every RoomData row.
    Xint RoomData::*creature;
    Xint RoomData::*number;
    Xint RoomData::*physique;
    Xint RoomData::*level;
    std::string RoomData::*bt;
};

// Pastes the slot number onto five column names: 23 gives CreatureID23, Number23, PhysiqueIndex23,
// Level23 and BtName23. Renaming one of these columns breaks this macro.
#define NURO_ROOM_SLOT(n)                                                                                              \
    Slot {                                                                                                             \
        &RoomData::CreatureID##n, &RoomData::Number##n, &RoomData::PhysiqueIndex##n, &RoomData::Level##n,              \
            &RoomData::BtName##n                                                                                       \
    }
// The first index is the wave and the second the slot, both from zero, so kSlots[1][2] is slot 23.
const Slot kSlots[3][4] = {
    {NURO_ROOM_SLOT(11), NURO_ROOM_SLOT(12), NURO_ROOM_SLOT(13), NURO_ROOM_SLOT(14)},
    {NURO_ROOM_SLOT(21), NURO_ROOM_SLOT(22), NURO_ROOM_SLOT(23), NURO_ROOM_SLOT(24)},
    {NURO_ROOM_SLOT(31), NURO_ROOM_SLOT(32), NURO_ROOM_SLOT(33), NURO_ROOM_SLOT(34)},
};
#undef NURO_ROOM_SLOT

} // namespace

std::vector<DataExtensionInGame::Wave> DataExtensionInGame::GetRoomCreatures(int roomID) {
    std::vector<Wave> waves;
    std::shared_ptr<const RoomData> row = RoomData::GetData(roomID);
    // An unknown id gives a null row, which must not be dereferenced below.
    if (!row)
        return waves;
    for (const auto &wave : kSlots) {
        Wave out;
        for (const Slot &slot : wave) {
            int count = ((*row).*slot.number).Value();
            // Counts of 2, 0, 5, 1 keep only the first slot; the 5 is never read.
            if (count < 1)
                break;
            out.emplace_back(CreatureStruct(((*row).*slot.creature).Value(), ((*row).*slot.physique).Value(),
                                            ((*row).*slot.level).Value(), (*row).*slot.bt),
                             count);
        }
        // If wave 2 is empty, wave 3 is not looked at, so the result holds no empty wave.
        if (out.empty())
            break;
        waves.push_back(std::move(out));
    }
    return waves;
}

} // namespace NuroGame
