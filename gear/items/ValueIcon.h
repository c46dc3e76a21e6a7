#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Image;
class Text;
} // namespace host

namespace NuroGame {

// An amount in an icon slot: the amount type's big picture with its name and amount in the type's colour.
class ValueIcon : public host::Component {
public:
    host::Ref<host::Image> image;
    host::Ref<host::Text> text;

    void SetIcon(int itemtype, int itemvalue);
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
