/*
 * Draws an equipment piece into a reusable cell, with variants for the player's own piece, a given
 * record, bare values, a shop offer and an empty slot. The first two meet in Draw, which greys the
 * picture and mutes the name when the profile does not hold the piece. The entry points that take
 * an id or record note it in curID before drawing. The static Icon works on widgets passed in by
 * the caller and touches no cell.
 */
#include "gear/equipment/EquipIcon.h"

#include "core/config/ConfigInGame.h"
#include "core/items/ItemObj.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipModule.h"
#include "gear/equipment/EquipTools.h"
#include "gear/items/GearUI.h"
#include "gear/items/Item.h"
#include "gear/items/ItemModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/equipment/A_EquipFightIconData.h"

namespace NuroGame {

void EquipIcon::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(icon, root, props, "icon");
    GearUI::BindAll(stars, root, props, "stars");
    GearUI::Bind(LvText, root, props, "LvText");
    GearUI::Bind(repeatresources, root, props, "repeatresources");
    GearUI::Bind(Name, root, props, "Name");
    GearUI::Bind(repeattag, root, props, "repeattag");
}

// Stars light from the front: a count of 3 with five star objects shows indices 0 to 2. A count of
// 0 or below hides them all.
void EquipIcon::Stars(int count) {
    for (size_t i = 0; i < stars.size(); ++i)
        GearUI::Show(stars[i].Get(), static_cast<int>(i) < count);
}

void EquipIcon::EmptySlot(int index) {
    const auto &pictures = ConfigInGame::equipemptys;
    // An index without a picture leaves the previous sprite in place, while the level and stars
    // below are cleared regardless.
    if (host::Image *image = icon.Get(); image && index >= 0 && static_cast<size_t>(index) < pictures.size()) {
        image->SetSprite(pictures[static_cast<size_t>(index)]);
        image->SetNativeSize();
        // The cell may have shown an unowned piece before, so the grey has to be lifted
        // explicitly.
        image->grey = false;
    }
    GearUI::Show(LvText, false);
    Stars(0);
}

void EquipIcon::Draw(int equipID, int level, int star, bool owned, bool repeat) {
    std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(equipID);
    if (host::Image *image = icon.Get(); image && row) {
        image->SetSprite(row->Icon);
        image->SetNativeSize();
        image->grey = !owned;
    }
    if (owned) {
        // EmptySlot hides the level text, so a cell that goes from empty to filled must show it
        // again.
        GearUI::Show(LvText, true);
        GearUI::Plain(LvText.Get(), host::Format("lv.{0}", level));
        Stars(star);
        if (row) {
            GearUI::Key(Name.Get(), row->Name);
            GearUI::Colour(Name.Get(), row->Quality.Value());
        }
        GearUI::Show(repeattag, repeat);
    } else {
        // An unowned piece has its level blanked rather than hidden, and its name takes the
        // inactive colour in place of the quality colour.
        GearUI::Plain(LvText.Get(), "");
        Stars(0);
        if (row) {
            GearUI::Key(Name.Get(), row->Name);
            GearUI::Colour(Name.Get(), Tools::SUIT_NOTACTIVE_COLOR);
        }
    }
}

void EquipIcon::SetIcon(int equipID, int index, bool repeat) {
    curID = equipID;
    if (equipID <= 0) {
        EmptySlot(index);
        return;
    }
    EquipModule *equips = EquipModule::Instance();
    // Without the module a record holding just the id is drawn, and the piece counts as not owned.
    EquipStruct equip = equips ? equips->GetStruct(equipID) : EquipStruct{equipID};
    Draw(equipID, equip.equipLv, equip.equipStar, equips && equips->Have(equipID), repeat);
}

void EquipIcon::SetIcon(const EquipStruct &equip, bool repeat) {
    curID = equip.equipID;
    EquipModule *equips = EquipModule::Instance();
    // Level and stars come from the record, but its equipHave is ignored: a record built for a
    // preview is still greyed if the profile lacks the piece.
    Draw(equip.equipID, equip.equipLv, equip.equipStar, equips && equips->Have(equip.equipID), repeat);
}

void EquipIcon::SetIcon(int equipID, int level, int star, int index) {
    curID = equipID;
    if (equipID <= 0) {
        EmptySlot(index);
        return;
    }
    // The index matters for the empty slot alone. This path bypasses Draw because ownership in the
    // local profile says nothing about these values.
    GearUI::Show(LvText, true);
    GearUI::Plain(LvText.Get(), host::Format("lv.{0}", level));
    Stars(star);
    if (std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(equipID); row && icon.Get()) {
        icon.Get()->SetSprite(row->Icon);
        icon.Get()->grey = false;
    }
}

void EquipIcon::SetFightShopIcon(int equipID, bool repeat) {
    curID = equipID;
    std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(equipID);
    // An unknown id leaves the cell's previous drawing as it was, although curID has already
    // changed.
    if (!row)
        return;
    if (host::Image *image = icon.Get()) {
        image->SetSprite(row->Icon);
        image->SetNativeSize();
    }
    GearUI::Key(Name.Get(), row->Name);
    GearUI::Colour(Name.Get(), row->Quality.Value());
    GearUI::Show(repeattag, repeat);
    if (repeatresources.Get() && repeat) {
        std::string line;
        for (const ItemObjPtr &item : ItemModule::GetDrops(row->RepeatDropGroupID.Value(), -1)) {
            if (!item)
                continue;
            // The space goes between entries only, so two rewards of 5 and 10 read as the first
            // type's text with +5, a space, then the second's with +10.
            if (!line.empty())
                line += " ";
            line += Item::ItemTypeToStr(item->itemType) + "+" + std::to_string(item->itemValue);
        }
        GearUI::Plain(repeatresources.Get(), line);
    }
}

void EquipIcon::Icon(const ItemObj &item, host::Image *image, host::Text *text, int, bool nativeSize) {
    std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(item.itemID);
    if (!row)
        return;
    if (image) {
        // The picture depends on slot and quality, not on the piece, so two pieces that share both
        // look the same here. A key without a row leaves the sprite unchanged.
        int key = EquipTools::EquipFightIconID(row->Localation.Value(), row->Quality.Value());
        if (std::shared_ptr<const A_EquipFightIconData> picture = A_EquipFightIconData::GetData(key))
            image->SetSprite(picture->Image);
        if (nativeSize)
            image->SetNativeSize();
    }
    if (text) {
        GearUI::Key(text, row->Name);
        FrameTools::SetTextStyle(text, row->Quality.Value());
    }
}

NURO_COMPONENT(EquipIcon);

} // namespace NuroGame
