#pragma once
#include "ui/windows/TitletipsLogic.h"

namespace NuroGame {

// The gold-stage banner (FRAME_ID_TITLE_MONEY_TIPS): the room title banner on its own template.
class TitleMoneyLogic : public TitletipsLogic {};

} // namespace NuroGame
