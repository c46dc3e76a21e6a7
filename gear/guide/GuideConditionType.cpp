/*
 * Maps a guide condition to its stored key by using the enum value as an array index, so the names
 * must keep the enum's order.
 */
#include "gear/guide/GuideConditionType.h"

namespace NuroGame {

const char *GuideConditionTypeName(GuideConditionType type) {
    static const char *const names[] = {
        "WEAPON_MATERIAL_PAGE", "MORETHAN_1_MATERIAL",   "EQUIP_WEAR",
        "MORETHAN_1_EQUIP",     "EQUIP_UPGRADE",         "EQUIP_UPSTAR",
        "SCROLL_UPDATE",        "SCROLL_UPDATE_SUCCESS", "SCROLL_UPDATE_FAIL",
    };
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(sizeof(names) / sizeof(names[0])) ? names[i] : "";
}

} // namespace NuroGame
