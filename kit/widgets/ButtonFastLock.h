#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// A guard against double taps on buttons that spend something: locked for half a second of game time after
// each accepted tap, so it stays locked through a pause.
class ButtonFastLock : public host::Component {
public:
    static constexpr float LOCK_TIME = 0.5f;
    float locktime = 0;

    bool IsLock() const { return locktime > 0; }
    void SetIsLock(bool lock) { locktime = lock ? LOCK_TIME : -1; }

    void Update() override;
};

} // namespace NuroGame
