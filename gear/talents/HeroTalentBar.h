#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

class HeroFrameLogic;

// A hero's talent level with its experience bar: the hero of the hero window it sits in (hidden for a hero
// not owned), else the current hero. Drawn once when it starts.
class HeroTalentBar : public host::Component {
public:
    host::Ref<host::Text> leveltext;
    host::Ref<host::Text> exptext;
    host::Ref<host::Image> bar;
    host::Ref<host::Object> leveluphint;
    host::Ref<HeroFrameLogic> herowindow;

    void Draw();
    void Start() override { Draw(); }
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
