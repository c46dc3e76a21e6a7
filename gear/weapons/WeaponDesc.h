#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <memory>
#include <vector>

namespace host {
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

class WeaponIcon;
struct WeaponStruct;

// The panel every window shows a weapon with: name, icon, HP, attack, attack rate, speed and range, element,
// its fires (the main one and the forged extras) and its new mark. Each part is filled only when the template
// has it.
class WeaponDesc : public host::Component {
public:
    static constexpr int FireSlots = 3;

    host::Ref<host::Text> name_text;
    host::Ref<WeaponIcon> icon;
    host::Ref<host::Text> hp_text;
    host::Ref<host::Text> atc_text;
    host::Ref<host::Text> atkr_text;
    host::Ref<host::Text> speed_text;
    host::Ref<host::Text> range_text;
    host::Ref<host::Image> attrib_icon;
    host::Ref<host::Text> attrib_text;
    std::vector<host::Ref<host::Image>> fireicons;
    std::vector<host::Ref<host::Text>> fire_texts;
    std::vector<host::Ref<host::Text>> fire_infos;
    host::Ref<host::Object> isnewobj;
    host::Ref<host::Image> bgimage;

    // Nothing changes for a weapon id the weapon module does not hold (logged there).
    void ShowWeapon(int weaponID);
    void ShowWeapon(const WeaponStruct &weapon);
    // Another player's weapon from its bare values: icon, HP, attack, fire icons, background and name.
    void ShowWeapon(int level, int attack, int hp, int style, int quality, const std::vector<int> &fires);
    // Recolours the icon's frame.
    void SetQuality(int quality);

    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
