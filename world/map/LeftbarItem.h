#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Image;
class Text;
} // namespace host

namespace NuroGame {

// A bonus the chosen difficulty brings, in the world map's panel.
class LeftbarItem : public host::Component {
public:
    host::Ref<host::Image> icon;
    host::Ref<host::Text> text;

    void Load(const nlohmann::json &props) override;
    void Init(int strongID);
};

} // namespace NuroGame
