#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <cstdint>

namespace NuroGame {

// The global pause counter: scaled time stops while it is above 0.
class PauseCountModule : public host::Component, public BaseModule {
public:
    static PauseCountModule *Instance();
    void Init() override {}

    uint32_t PauseCount() const { return _pausecount; }
    void SetPauseCount(uint32_t value);

private:
    uint32_t _pausecount = 0;
};

} // namespace NuroGame
