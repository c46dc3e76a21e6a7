#pragma once
#include "base/bus/Delegate.h"
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

class FixedUpdateBehaviour;

// Per-physics-step callbacks for code that is no component (mode controllers). The runner component exists
// only while an action is registered.
class CallbackModule : public host::Component, public BaseModule {
public:
    static CallbackModule *Instance();
    void Init() override {}

    void RegisteFixedUpdateCallback(const Action &action);
    void UnRegisteFixedUpdateCallback(const Action &action);
    // Whether the action is registered (false once the runner is gone, as at shutdown).
    bool HasFixedUpdateCallback(const Action &action) const;

private:
    FixedUpdateBehaviour *Runner() const;
};

} // namespace NuroGame
