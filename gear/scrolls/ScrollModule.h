#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <functional>
#include <map>

namespace NuroGame {

// Scrolls: charged with energy by materials, pushed (unlocked) once full. The drop generator asks it which
// material really drops, the item grant charges and pushes through it, and the home city asks whether a
// scroll waits to be pushed. A scroll's energy and pushed flag are profile values; energy -1 marks a pushed
// scroll.
class ScrollModule : public host::Component, public BaseModule {
public:
    static ScrollModule *Instance();
    // Builds the material maps, reports table rows that do not fit together, and puts every pushed scroll
    // back to energy -1 with its flag set.
    void Init() override;

    // The scroll the material charges; 0 when it charges none.
    int Material2Energy(int materialId) const;
    // The material that really drops: replaced by its fallback while the scroll that unlocks it is not pushed.
    int GetFinalMaterialID(int materialId) const;
    // A granted material charges the scroll it belongs to; a pushed scroll takes no more.
    void ToEnergy(int materialId, int amount);
    // A granted scroll item: pushed at once.
    void GetScrollPushed(int scrollId);
    // 0 not revealed, 1 charging, 2 can be pushed, 3 pushed.
    int GetScrollState(int scrollId) const;
    // The scroll window shows the charge once it reaches StartShow, and every pushed scroll.
    bool IsShowInFrame(int scrollId) const;
    // Each paid retry after a failed push is a little likelier: attempt 1 is the table's chance.
    float GetPushPercent(int scrollId, int attempt) const;
    // Spends a full charge on one try. Refused (no callback) while the charge is short; the charge spent on
    // a failed try is gone.
    void ScrollPush(int scrollId, int attempt, const std::function<void(bool)> &callback);
    // Some scroll, in table key order, is full and waits to be pushed.
    bool HasScrollCanPush() const;

    // material -> its default material; energy material -> scroll; unlock material -> scroll.
    std::map<int, int> material_default_drop;
    std::map<int, int> material_energy_scroll;
    std::map<int, int> material_needunlock_scroll;
};

} // namespace NuroGame
