#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// The base of the items a block scroller builds from its template; each copy is told its index once.
class BSBlockItem : public host::Component {
public:
    virtual void SetFocusPercent(float /*percent*/) {}
    virtual void Init(int /*index*/) {}
};

} // namespace NuroGame
