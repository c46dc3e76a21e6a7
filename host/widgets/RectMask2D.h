#pragma once
#include "host/scene/Component.h"

namespace host {

// Clips the children's drawing and their pointer hits to this object's rect (as an upright box on screen).
class RectMask2D : public Component {};

} // namespace host
