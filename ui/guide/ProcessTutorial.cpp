/*
 * Registers an empty component with the factory, so templates can name it.
 */
#include "ui/guide/ProcessTutorial.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

NURO_COMPONENT(ProcessTutorial);

} // namespace NuroGame
