#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// The do-not-show-again toggle of the eight-star warning: its state is kept as a local int.
class Lv7Plus : public host::Component {
public:
    void Start() override;
};

} // namespace NuroGame
