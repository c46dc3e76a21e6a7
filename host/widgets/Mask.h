#pragma once
#include "host/widgets/RectMask2D.h"

namespace host {

// Templates name masks of scroll views "Mask" too; we clip to the rect the same way.
class Mask : public RectMask2D {};

} // namespace host
