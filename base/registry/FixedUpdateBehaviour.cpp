#include "base/registry/FixedUpdateBehaviour.h"

namespace NuroGame {

void FixedUpdateBehaviour::FixedUpdate() {
    // The length is read again before every call: an action may add or remove actions.
    // The last action's removal destroys this runner at once, so every turn checks that it still lives.
    host::Ref<FixedUpdateBehaviour> self(this);
    for (size_t i = 0; self && i < callbacks.size(); ++i) {
        Action action = callbacks[i];
        action();
    }
}

} // namespace NuroGame
