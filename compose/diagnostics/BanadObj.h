#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// Switches its own object off when made, whatever the template said.
class BanadObj : public host::Component {
public:
    void Awake() override;
};

} // namespace NuroGame
