#pragma once
#include "base/bus/Delegate.h"
#include "host/scene/Component.h"

#include <vector>

namespace NuroGame {

// Runs the registered actions on every fixed step, in list order.
class FixedUpdateBehaviour : public host::Component {
public:
    std::vector<Action> callbacks;

    void FixedUpdate() override;
    void OnDestroy() override { callbacks.clear(); }
};

} // namespace NuroGame
