#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// On the templates of the windows chained by ResultModule: the window's destruction lets the next one open.
class ResultCloseNext : public host::Component {
public:
    void OnDestroy() override;
};

} // namespace NuroGame
