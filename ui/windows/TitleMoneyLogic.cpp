/*
 * Registers the gold-stage banner component; its behaviour is inherited from TitletipsLogic.
 */
#include "ui/windows/TitleMoneyLogic.h"

#include "host/scene/ComponentFactory.h"

namespace NuroGame {

NURO_COMPONENT(TitleMoneyLogic);

} // namespace NuroGame
