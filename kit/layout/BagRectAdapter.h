#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// The bag window's parts; the bag lays itself out, so nothing is moved (kept so its template still names it).
class BagRectAdapter : public host::Component {
public:
    host::Ref<host::RectTransform> bgframe;
    host::Ref<host::RectTransform> title;
    host::Ref<host::RectTransform> back;
    host::Ref<host::RectTransform> tableview;
    void Start() override {}
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
