#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

#include <utility>

namespace host {
class RectTransform;
}

namespace NuroGame {

// Re-fits one element by its rule whenever the screen factors change. The factors are screen factors: the
// canvas scale is divided out, so an element fitted here looks the same whatever NuroScaleRoot did.
class NuroLayout : public host::Component {
public:
    enum class LayoutEnum { RelayWidth = 0, RelayHeight, FullUnlock, FullLock, FullAbsolute, RateShowall, RateCover };
    enum class LayoutType { Scale = 0, Rect };

    LayoutEnum layoutEnum = LayoutEnum::RelayWidth;
    LayoutType layoutType = LayoutType::Scale;
    host::Vec2 minrect{768, 1024};
    host::Vec2 maxrect{1024, 2048};
    host::Vec2 origensize{};
    host::Ref<host::RectTransform> rect;

    // The (x, y) factors of the rule for the present screen, before the canvas scale is divided out.
    std::pair<float, float> Factors() const;
    void Fit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    void OnLayoutChanged(NoticeID id, Args *args);
    std::pair<float, float> FullFit(bool locked) const;
};

} // namespace NuroGame
