#pragma once

namespace NuroGame {

// The guide flags that game code sets by name; the stored key is the member's name exactly as written here.
enum class GuideConditionType {
    WEAPON_MATERIAL_PAGE = 0,
    MORETHAN_1_MATERIAL = 1,
    EQUIP_WEAR = 2,
    MORETHAN_1_EQUIP = 3,
    EQUIP_UPGRADE = 4,
    EQUIP_UPSTAR = 5,
    SCROLL_UPDATE = 6,
    SCROLL_UPDATE_SUCCESS = 7,
    SCROLL_UPDATE_FAIL = 8,
};

// "EQUIP_WEAR" for EQUIP_WEAR; "" outside the range.
const char *GuideConditionTypeName(GuideConditionType type);

} // namespace NuroGame
