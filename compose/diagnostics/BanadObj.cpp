/*
 * Switches its own object off as soon as the component awakes.
 */
#include "compose/diagnostics/BanadObj.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

namespace NuroGame {

void BanadObj::Awake() {
    GetObject()->SetActive(false);
}

NURO_COMPONENT(BanadObj);

} // namespace NuroGame
