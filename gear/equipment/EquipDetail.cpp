/*
 * Fills a panel for one piece of equipment and switches it between two exclusive views. The normal
 * view asks EquipModule for the piece's attribute list, compares it with another list if one is
 * given, and turns it into coloured text. The repeat view rolls the piece's repeat group and
 * clones a template line for each reward. Load must have bound the widgets first, and most steps
 * tolerate a widget that is absent.
 */
#include "gear/equipment/EquipDetail.h"

#include "core/tools/FrameTools.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/equipment/EquipModule.h"
#include "gear/items/CrystalIcon.h"
#include "gear/items/GearUI.h"
#include "gear/items/ItemModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/ContentSizeFitter.h"
#include "host/widgets/Text.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/equipment/A_EquipData.h"

namespace NuroGame {

void EquipDetail::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(nametext, root, props, "nametext");
    GearUI::Bind(attrstext, root, props, "attrstext");
    GearUI::Bind(crystalcontent, root, props, "crystalcontent");
    GearUI::Bind(crystalicontemp, root, props, "crystalicontemp");
    GearUI::Bind(maskframe, root, props, "maskframe");
    GearUI::Bind(attrtextfilter, root, props, "attrtextfilter");
    GearUI::Bind(crystalfilter, root, props, "crystalfilter");
    GearUI::Bind(bgframe, root, props, "bgframe");
}

// Entries of list and diffs are matched by position, so a skipped zero or an unknown id does not
// shift the arrows of later lines.
std::string EquipDetail::AttrText(const std::vector<int> &list, const std::vector<float> *diffs) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == 0)
            continue;
        if (i > 0)
            text += "\n";
        std::shared_ptr<const A_AttributeData> attr = A_AttributeData::GetData(list[i]);
        if (!attr)
            continue;
        std::string line =
            EquipModule::AddSpecies(attr->Genus.Value(), attr->Species.Value(), list[i], attr->Value.Value());
        text += host::Format(FrameTools::TextColorCode(attr->Quality.Value()), line);
        // Arrows are limited to the first four positions, and a difference of 0 draws none. With
        // diffs {0, 2, -1} the second line gets the green arrow and the third the red one.
        if (diffs && i < 4 && i < diffs->size() && (*diffs)[i] != 0)
            text += (*diffs)[i] > 0 ? "<color=#00ff00>⬆️</color>" : "<color=#ff0000>⬇️</color>";
    }
    return text;
}

void EquipDetail::SetEquip(const EquipStruct &equip, const std::vector<int> *comparison, bool repeat) {
    // The icon's own repeat mark stays off here even for a repeat copy; the panel shows that state
    // through its reward lines and mask instead.
    if (EquipIcon *i = icon.Get())
        i->SetIcon(equip, false);
    std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(equip.equipID);
    GearUI::Key(nametext.Get(), row ? row->Name : std::string());
    // This line is only the template that the reward lines are cloned from, so it is hidden itself
    // in both views.
    if (CrystalIcon *line = crystalicontemp.Get())
        line->GetObject()->SetActive(false);

    GearUI::Show(crystalcontent, repeat);
    // The fitters follow their contents: only the one belonging to the visible view is enabled, so
    // the hidden view's fitter does not also size the panel.
    if (host::ContentSizeFitter *f = crystalfilter.Get())
        f->SetEnabled(repeat);
    if (host::ContentSizeFitter *f = attrtextfilter.Get())
        f->SetEnabled(!repeat);
    GearUI::Show(maskframe, !repeat);
    GearUI::Show(attrstext, !repeat);

    // The references are dropped in either view, so Rewards() is empty after a normal view and
    // does not mix in lines of an earlier piece.
    rewards_.clear();
    if (repeat) {
        GearUI::ClearCells(crystalcontent.Get(), crystalicontemp.Get() ? crystalicontemp.Get()->GetObject() : nullptr);
        if (!row || !crystalicontemp.Get())
            return;
        // This roll is for display. EquipModule::Light makes its own roll when a repeat copy is
        // paid out.
        for (const ItemObjPtr &item : ItemModule::GetDrops(row->RepeatDropGroupID.Value(), -1)) {
            host::Object *copy =
                item ? GearUI::AddCell(crystalcontent.Get(), crystalicontemp.Get()->GetObject()) : nullptr;
            auto *line = copy ? copy->GetComponent<CrystalIcon>() : nullptr;
            if (!line)
                continue;
            line->SetIcon(*item);
            rewards_.emplace_back(line);
        }
        return;
    }
    EquipModule *equips = EquipModule::Instance();
    if (!equips)
        return;
    // The list includes the rolled random attributes, so the comparison list should be built the
    // same way for positions to correspond.
    std::vector<int> list = equips->GetEquipAttrs(equip);
    std::vector<float> diffs;
    if (comparison)
        diffs = EquipModule::CompaireList(list, *comparison);
    GearUI::Plain(attrstext.Get(), AttrText(list, comparison ? &diffs : nullptr));
}

NURO_COMPONENT(EquipDetail);

} // namespace NuroGame
