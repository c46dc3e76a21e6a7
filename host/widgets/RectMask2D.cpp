#include "host/widgets/RectMask2D.h"

#include "host/scene/ComponentFactory.h"

namespace host {
NURO_COMPONENT(RectMask2D);
} // namespace host
