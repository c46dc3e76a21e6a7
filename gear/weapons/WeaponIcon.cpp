/*
 * Draws a weapon as a picture chosen by style and level, inside a frame tinted by quality.
 * LoadWeapon finds the weapon by id and goes through LoadIcon, which goes through SetQuality, so
 * the frame's colour is set in one place. The static Icon needs no component: it draws into the
 * image and text its caller passes.
 */
#include "gear/weapons/WeaponIcon.h"

#include "core/items/ItemObj.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/items/GearUI.h"
#include "gear/weapons/WeaponModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace NuroGame {

void WeaponIcon::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(iconimage, root, props, "iconimage");
    GearUI::Bind(iconframe, root, props, "iconframe");
    GearUI::Bind(text, root, props, "text");
    GearUI::Bind(weaponname, root, props, "weaponname");
}

// Does not touch weaponname, since bare values carry no name; LoadWeapon fills it afterwards. The
// colour index is a quality.
void WeaponIcon::LoadIcon(int style, int level, int colourIndex) {
    GearUI::Sprite(iconimage.Get(), Tools::GetWeaponIconName(style, level));
    SetQuality(colourIndex);
    GearUI::Plain(text.Get(), "Lv." + std::to_string(level));
}

void WeaponIcon::LoadWeapon(int weaponID) {
    WeaponModule *weapons = WeaponModule::Instance();
    std::shared_ptr<WeaponStruct> weapon = weapons ? weapons->GetWeapon(weaponID) : nullptr;
    if (!weapon)
        return;
    LoadIcon(static_cast<int>(weapon->style), weapon->level, weapon->quality);
    if (host::Text *name = weaponname.Get()) {
        WeaponModule::SetWeaponName(*weapon, name);
        FrameTools::SetTextStyle(name, weapon->quality);
    }
}

void WeaponIcon::SetQuality(int quality) {
    if (host::Image *frame = iconframe.Get())
        frame->color = Tools::GetColor(quality);
}

void WeaponIcon::Icon(const ItemObj &item, host::Image *image, host::Text *text, int, bool nativeSize) {
    WeaponModule *weapons = WeaponModule::Instance();
    // The item's id is read as a weapon id. When no such weapon is held, both targets keep their
    // former content.
    std::shared_ptr<WeaponStruct> weapon = weapons ? weapons->GetWeapon(item.itemID) : nullptr;
    if (!weapon)
        return;
    if (image) {
        image->SetSprite(Tools::GetWeaponSmallIconName(static_cast<int>(weapon->style), weapon->quality));
        // Comes after the sprite is set, because the native size is taken from the sprite in
        // place.
        if (nativeSize)
            image->SetNativeSize();
    }
    if (text) {
        WeaponModule::SetWeaponName(*weapon, text);
        FrameTools::SetTextStyle(text, weapon->quality);
    }
}

NURO_COMPONENT(WeaponIcon);

} // namespace NuroGame
