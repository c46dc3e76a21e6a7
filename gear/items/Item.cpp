/*
 * Draws an item into an image and a text, and builds strings about it, from the ItemData row of
 * its type. IconUI is the entry for icons: amount types go on to NormalIcon, the four object types
 * to their own icon classes. The Text overload that returns a string does the composing, and the
 * other one writes its result into a widget.
 */
#include "gear/items/Item.h"

#include "core/items/ItemObj.h"
#include "core/locale/LocalModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/items/ScrollIcon.h"
#include "gear/weapons/MaterialIcon.h"
#include "gear/weapons/WeaponIcon.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "tables/rows/economy/ItemData.h"

namespace NuroGame {

bool Item::NormalType(int type) {
    return type != Weapon && type != Equip && type != Material && type != Scroll;
}

void Item::IconUI(const ItemObj &item, host::Image *image, host::Text *text, int slot) {
    if (NormalType(item.itemType)) {
        NormalIcon(item, image, text, slot, false);
        return;
    }
    // The object types draw the same in every slot.
    switch (item.itemType) {
    case Weapon:
        WeaponIcon::Icon(item, image, text, slot, false);
        return;
    case Material:
        MaterialIcon::Icon(item, image, text, slot, false);
        return;
    case Equip:
        EquipIcon::Icon(item, image, text, slot, false);
        return;
    case Scroll:
        ScrollIcon::Icon(item, image, text, slot, false);
        return;
    default:
        return;
    }
}

void Item::NormalIcon(const ItemObj &item, host::Image *image, host::Text *text, int slot, bool nativeSize) {
    std::shared_ptr<const ItemData> row = ItemData::GetData(item.itemType);
    if (!row)
        return;
    // A slot outside IconArray leaves the old sprite in place, while the text below is still
    // written.
    if (image && slot >= 0 && static_cast<size_t>(slot) < row->IconArray.size()) {
        image->SetSprite(row->IconArray[static_cast<size_t>(slot)]);
        if (nativeSize)
            image->SetNativeSize();
    }
    if (!text)
        return;
    // For an amount of 50, slot 1 reads as the local name followed by "+50" and the other slots as
    // "50".
    if (slot == 1) {
        std::string name = LocalModule::Local(row->Name);
        text->SetText(IsHeroType(item.itemType) ? name : name + "+" + std::to_string(item.itemValue));
        text->color = Tools::GetColor(row->TextColor.Value());
    } else {
        text->SetText(std::to_string(item.itemValue));
        FrameTools::SetTextStyle(text, row->TextStyle.Value());
    }
}

std::string Item::Text(const ItemObj &item, const std::vector<std::string> &parts) {
    std::shared_ptr<const ItemData> row;
    // The row is looked up at the first part that needs it and then kept, so a call with just
    // values and literals never touches the table.
    auto rowOnce = [&]() -> const ItemData * {
        if (!row)
            row = ItemData::GetData(item.itemType);
        return row.get();
    };
    std::string out;
    // With an amount of 50, the parts icon, "+", value give the icon string, then "+50". The three
    // key words cannot be printed as literals, and a type without a row adds nothing for its name
    // or icon.
    for (const std::string &part : parts) {
        if (part == TextName) {
            if (const ItemData *r = rowOnce())
                out += LocalModule::Local(r->Name);
        } else if (part == TextValue) {
            out += std::to_string(item.itemValue);
        } else if (part == TextIcon) {
            if (const ItemData *r = rowOnce())
                out += r->TextIcon;
        } else {
            out += part;
        }
    }
    return out;
}

void Item::Text(const ItemObj &item, host::Text *text, bool colour, const std::vector<std::string> &parts) {
    if (!text)
        return;
    text->SetText(Text(item, parts));
    // Without a row the text keeps the colour it had.
    if (colour) {
        if (std::shared_ptr<const ItemData> row = ItemData::GetData(item.itemType))
            text->color = Tools::GetColor(row->TextColor.Value());
    }
}

std::string Item::ItemTypeToStr(int type) {
    std::shared_ptr<const ItemData> row = ItemData::GetData(type);
    return row ? row->TextIcon : std::string();
}

} // namespace NuroGame
