#pragma once
#include "host/reflect/Reflect.h"

namespace NuroGame {

// The control panel's four layouts: fixed or floating stick, on the left or the right. Saved under
// UIControlStyle as the panel's nested enumeration, so the stored class name says so.
enum class ViewStyle { StableLeft = 0, StableRight = 1, DynamicLeft = 2, DynamicRight = 3 };

NURO_REFLECT_ENUM(ViewStyle, "NuroGame.UIControl+ViewStyle", "Assembly-CSharp", StableLeft, StableRight, DynamicLeft,
                  DynamicRight)

} // namespace NuroGame
