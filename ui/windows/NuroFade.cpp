/*
 * Starts the fade on the graphics found at the moment of the call; graphics activated later are
 * not included.
 */
#include "ui/windows/NuroFade.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"

namespace NuroGame {

void NuroFade::Fade(float duration, float alpha) {
    for (host::Graphic *graphic : GetObject()->GetComponentsInChildren<host::Graphic>(false))
        graphic->CrossFadeAlpha(alpha, duration, true);
}

NURO_COMPONENT(NuroFade);

} // namespace NuroGame
