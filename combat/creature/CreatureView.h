#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// A marker some creature art carries; it does nothing of its own.
class CreatureView : public host::Component {};

} // namespace NuroGame
