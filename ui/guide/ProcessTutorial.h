#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// Named by tutorial templates; it carries nothing and does nothing.
class ProcessTutorial : public host::Component {};

} // namespace NuroGame
