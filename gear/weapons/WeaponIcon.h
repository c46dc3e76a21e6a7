#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Image;
class Text;
} // namespace host

namespace NuroGame {

struct ItemObj;

// A weapon's picture by style and level in a frame of its quality colour, with "Lv." and, when the template
// has one, the quality-prefixed name.
class WeaponIcon : public host::Component {
public:
    host::Ref<host::Image> iconimage;
    host::Ref<host::Image> iconframe;
    host::Ref<host::Text> text;
    host::Ref<host::Text> weaponname;

    void LoadIcon(int style, int level, int colourIndex);
    // Nothing changes for a weapon id the weapon module does not hold (logged there).
    void LoadWeapon(int weaponID);
    void SetQuality(int quality);
    // The item-slot drawing of a weapon item: its small picture by style and quality, and its name in the
    // quality's text style. The slot is not used.
    static void Icon(const ItemObj &item, host::Image *image, host::Text *text, int slot, bool nativeSize);

    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
