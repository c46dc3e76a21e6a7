/*
 * Counts locktime down by each frame's DeltaTime until IsLock turns false.
 */
#include "kit/widgets/ButtonFastLock.h"

#include "host/loop/Time.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void ButtonFastLock::Update() {
    if (locktime > 0)
        locktime -= host::Time::DeltaTime();
}

NURO_COMPONENT(ButtonFastLock);

} // namespace NuroGame
