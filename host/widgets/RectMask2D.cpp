/*
 * Registers RectMask2D and Mask as components; neither has further code here.
 */
#include "host/widgets/RectMask2D.h"

#include "host/widgets/Mask.h"

#include "host/scene/ComponentFactory.h"

namespace host {
NURO_COMPONENT(RectMask2D);
NURO_COMPONENT(Mask);
} // namespace host
