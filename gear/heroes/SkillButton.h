#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Button;
class Image;
class Object;
} // namespace host

namespace NuroGame {

// One skill of the hero window: the skill's icon on a button (grey while the hero's level has not unlocked
// it) and a selection circle.
class SkillButton : public host::Component {
public:
    host::Ref<host::Button> button;
    host::Ref<host::Image> icon;
    host::Ref<host::Object> selectcircle;
    int skillID = 0;

    void Init(int skillID, bool avalible);
    bool Select() const;
    void SetSelect(bool on);

    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
