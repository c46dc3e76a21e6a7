/*
 * Builds a page of item icons from a list, all in one pass of InitWithObjects. It first works out
 * the extra rewards for repeated equipment, then clones one icon template per item and a second
 * template per extra reward. Both templates stay inactive and serve only as sources for the
 * clones. The clones and the extra list are kept in members that the header's accessors expose.
 */
#include "ui/windows/ItemListLogic.h"

#include "core/tools/Tools.h"
#include "gear/items/CrystalIcon.h"
#include "gear/items/Item.h"
#include "gear/items/ItemModule.h"
#include "gear/items/ItemObjTools.h"
#include "gear/items/Itemicon.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "tables/rows/equipment/A_EquipData.h"

namespace NuroGame {

void ItemListLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    icontemp = host::Ref<Itemicon>(FrameParts::Find<Itemicon>(root, props, "icontemp"));
    itemcontent = host::Ref<host::Object>(FrameParts::FindObject(root, props, "itemcontent"));
    crystaltemp = host::Ref<CrystalIcon>(FrameParts::Find<CrystalIcon>(root, props, "crystaltemp"));
    extracontent = host::Ref<host::Object>(FrameParts::FindObject(root, props, "extracontent"));
}

// Expects the title key at position 1 and the items at position 2. The extra area starts hidden
// and is shown only when the roll leaves something to display.
void ItemListLogic::InitWithObjects(int, Args *args) {
    FrameParts::SetKey(title.Get(), ArgsTool::Get<std::string>(args, 1));
    const ItemObjList list = ArgsTool::Get<ItemObjList>(args, 2);
    // Hidden before any cloning, so the template itself never appears as an additional icon among
    // the items.
    if (Itemicon *t = icontemp.Get())
        t->GetObject()->SetActive(false);
    if (CrystalIcon *t = crystaltemp.Get())
        t->GetObject()->SetActive(false);
    if (host::Object *extra = extracontent.Get())
        extra->SetActive(false);

    // A piece the player already owned turns into its repeat rewards, rolled afresh on every page.
    extralist_.clear();
    for (const ItemObjPtr &item : list) {
        // A positive itemValue on an equipment entry marks the repeat: a piece with itemValue 1 is
        // rolled below, the same piece with 0 adds nothing. Pieces without a table row are skipped
        // too.
        if (!item || item->itemType != Item::Equip || item->itemValue <= 0)
            continue;
        std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(item->itemID);
        if (!row)
            continue;
        ItemObjList roll = ItemModule::GetDrops(row->RepeatDropGroupID.Value(), -1);
        extralist_.insert(extralist_.end(), roll.begin(), roll.end());
    }
    // Several repeated pieces can drop the same item, so the rolls are merged across all pieces
    // first and the merged entries are then sorted.
    ItemObjTools::CombineDuplicate(extralist_, true, false);
    ItemObjTools::Sort(extralist_, false);

    if (Itemicon *t = icontemp.Get(); t && itemcontent.Get()) {
        for (const ItemObjPtr &item : list) {
            // Null entries and failed clones get no icon, so icons_ can be shorter than the list
            // and its positions need not match.
            if (!item)
                continue;
            host::Object *copy = Tools::AddObject(itemcontent.Get(), t->GetObject());
            auto *icon = copy ? copy->GetComponent<Itemicon>() : nullptr;
            if (!icon)
                continue;
            // The source template is inactive, so the clone is switched on explicitly.
            copy->SetActive(true);
            icon->SetIcon(*item);
            icons_.emplace_back(icon);
        }
    }
    // With no extra rewards the page ends here and the extra area stays hidden.
    if (extralist_.empty() || !extracontent.Get())
        return;
    extracontent.Get()->SetActive(true);
    if (CrystalIcon *t = crystaltemp.Get()) {
        for (const ItemObjPtr &item : extralist_) {
            host::Object *copy = Tools::AddObject(extracontent.Get(), t->GetObject());
            auto *line = copy ? copy->GetComponent<CrystalIcon>() : nullptr;
            if (!line)
                continue;
            copy->SetActive(true);
            line->SetIcon(*item);
            extras_.emplace_back(line);
        }
    }
}

NURO_COMPONENT(ItemListLogic);

} // namespace NuroGame
