#pragma once
#include "core/registry/BaseModule.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Scrolls: charged with energy by materials, pushed (unlocked) once full. The drop generator asks it which
// material really drops, the item grant charges and pushes through it, and the home city asks whether a
// scroll waits to be pushed.
class ScrollModule : public host::Component, public BaseModule {
public:
    static ScrollModule *Instance();
    void Init() override;

    // The material that really drops: replaced by its fallback while the scroll that unlocks it is not pushed.
    int GetFinalMaterialID(int materialId) const;
    // A granted material charges the scroll it belongs to.
    void ToEnergy(int materialId, int amount);
    // A granted scroll item: pushed at once.
    void GetScrollPushed(int scrollId);
    // Some scroll, in table key order, is full and waits to be pushed.
    bool HasScrollCanPush() const;
};

} // namespace NuroGame
