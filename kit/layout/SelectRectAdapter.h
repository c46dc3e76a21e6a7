#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// The selection window fills the canvas and stretches its list with the screen width, every frame.
class SelectRectAdapter : public host::Component {
public:
    host::Ref<host::RectTransform> bgframe;
    host::Ref<host::RectTransform> title;
    host::Ref<host::RectTransform> back;
    host::Ref<host::RectTransform> tableview;
    host::Ref<host::RectTransform> scrollbar;
    void Update() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
