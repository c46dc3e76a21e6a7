// The words the equipment windows show for attributes and suits.
#include "core/locale/LocalModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipModule.h"
#include "gear/skills/SkillModule.h"
#include "host/codec/Format.h"
#include "tables/rows/buffs/A_AttachBuffData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/buffs/A_SpeciesData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/equipment/A_SuitData.h"
#include "tables/rows/fire/SkillData.h"

#include <algorithm>
#include <cmath>

namespace NuroGame {

namespace {

using Style = A_GenusData::StyleEnum;

// An empty key is returned without a lookup, so a row that has no text adds nothing to the format
// it goes into.
std::string L(const std::string &key) {
    return key.empty() ? key : LocalModule::Local(key);
}

// Values that name a row are whole numbers stored as floats; halves go to the even neighbour.
int RowId(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// In these styles the attribute's value is a quantity that can be summed and subtracted. In the
// buff, skill and suit styles it is a row id, and a difference of two ids would mean nothing.
bool IsNumber(Style style) {
    return style == Style::Value || style == Style::Scale || style == Style::SpeciesScale;
}

} // namespace

std::string EquipModule::SuitBlock(int suitID) {
    std::shared_ptr<const A_SuitData> suit = A_SuitData::GetData(suitID);
    if (!suit)
        return "";
    int members = Tools::GetDataArrayCount(suit->EquipIDArray);
    EquipModule *module = EquipModule::Instance();
    // Without the module nothing counts as worn, so every member and every tier text comes out
    // grey.
    int worn = module ? module->GetCurrentSuitScore(suitID) : 0;
    // The colour code is itself a format string; the text to colour goes into its placeholder.
    std::string grey = FrameTools::TextColorCode(Tools::SUIT_NOTACTIVE_COLOR);

    std::string memberLines;
    for (int i = 0; i < members; ++i) {
        if (i > 0)
            memberLines += "\n";
        int id = suit->EquipIDArray[static_cast<size_t>(i)].Value();
        if (id <= 0)
            continue;
        std::shared_ptr<const A_EquipData> piece = A_EquipData::GetData(id);
        std::string name = piece ? L(piece->Name) : std::string();
        // A member counts as worn when the slot its row names holds exactly its id. The clamp
        // keeps the index inside the four-entry array even if the table holds a number outside 0
        // to 3.
        bool wornInSlot =
            module && piece &&
            module->GetCurrentSlots()[static_cast<size_t>(std::clamp(piece->Localation.Value(), 0, SlotCount - 1))] ==
                id;
        memberLines += wornInSlot ? host::Format("○{0}", name) : host::Format(grey, "○" + name);
    }
    std::string tierLines;
    for (size_t i = 0; i < suit->DescArray.size(); ++i) {
        if (i > 0)
            tierLines += "\n";
        std::string text = L(suit->DescArray[i]);
        // The first tier needs two worn pieces, hence the 2 added to the index. With 3 worn, texts
        // 0 and 1 (2 and 3 pieces) stay plain and text 2 (4 pieces) is greyed.
        tierLines += worn >= static_cast<int>(i) + 2 ? text : host::Format(grey, text);
    }
    return host::Format("：{0}({1}/{2})\n{3}\n{4}", L(suit->Name), worn, members, memberLines, tierLines);
}

// The genus's text is the format, and each style passes its arguments in a fixed order with the
// attribute's own text last, so the placeholders in the table have to follow that order. A missing
// row fills its placeholder with an empty string, and a missing genus falls through to the default
// case.
std::string EquipModule::AddSpecies(int genusID, int speciesID, int attrID, float value) {
    std::shared_ptr<const A_GenusData> genus = A_GenusData::GetData(genusID);
    std::shared_ptr<const A_AttributeData> attr = A_AttributeData::GetData(attrID);
    std::string format = genus ? L(genus->Desc) : std::string();
    std::string desc = attr ? L(attr->Desc) : std::string();
    switch (genus ? genus->Style : Style::None) {
    case Style::Value:
    case Style::Scale:
        return host::Format(format, value, desc);
    case Style::SpeciesScale: {
        std::shared_ptr<const A_SpeciesData> species = A_SpeciesData::GetData(speciesID);
        return host::Format(format, species ? L(species->Name) : std::string(), value, desc);
    }
    case Style::Buff: {
        std::shared_ptr<const BuffData> buff = BuffData::GetData(RowId(value));
        return host::Format(format, buff ? L(buff->Name) : std::string(), buff ? L(buff->Desc) : std::string(), desc);
    }
    case Style::Skill: {
        SkillModule *skills = SkillModule::Instance();
        std::shared_ptr<const SkillData> skill = skills ? skills->GetSkill(RowId(value)) : nullptr;
        return host::Format(format, skill ? L(skill->Name) : std::string(),
                            skill ? L(skill->Description) : std::string(), desc);
    }
    case Style::AttachBuff: {
        // The value leads here in two steps: it names an attach row, which holds the percentage
        // and the id of the buff whose name and text are shown.
        std::shared_ptr<const A_AttachBuffData> attach = A_AttachBuffData::GetData(RowId(value));
        std::shared_ptr<const BuffData> buff = attach ? BuffData::GetData(attach->BuffID.Value()) : nullptr;
        return host::Format(format, attach ? host::FormatNumber(attach->Percent.Value()) : std::string(),
                            buff ? L(buff->Name) : std::string(), buff ? L(buff->Desc) : std::string(), desc);
    }
    case Style::SuitID:
        // The block reads the slots worn at this moment, so the same attribute can give another
        // text after a change of equipment.
        return host::Format(format, SuitBlock(RowId(value)), desc);
    case Style::None:
    case Style::Desc:
    case Style::ActiveSkill:
    default:
        return host::Format(format, desc);
    }
}

std::string EquipModule::GetAttrName(int attrID, bool coloured) {
    std::shared_ptr<const A_AttributeData> attr = A_AttributeData::GetData(attrID);
    if (!attr)
        return "";
    std::string text = AddSpecies(attr->Genus.Value(), attr->Species.Value(), attrID, attr->Value.Value());
    return coloured ? host::Format(FrameTools::TextColorCode(attr->Quality.Value()), text) : text;
}

// Equal attributes are summed on both sides before subtracting. If base holds 10 and 5 of one
// genus and species and compared holds 8, both positions of base get 15 - 8 = 7. Attributes found
// only in compared get no entry, and the rolled ones at positions 8 and 9 are never reached.
std::vector<float> EquipModule::CompaireList(const std::vector<int> &base, const std::vector<int> &compared) {
    auto sum = [](const std::vector<int> &list, int genus, int species) {
        float total = 0;
        for (size_t i = 0; i < 4 && i < list.size(); ++i) {
            std::shared_ptr<const A_AttributeData> a = list[i] > 0 ? A_AttributeData::GetData(list[i]) : nullptr;
            if (a && a->Genus.Value() == genus && a->Species.Value() == species)
                total += a->Value.Value();
        }
        return total;
    };
    std::vector<float> diffs(4, 0.0f);
    for (size_t i = 0; i < 4 && i < base.size(); ++i) {
        std::shared_ptr<const A_AttributeData> a = base[i] > 0 ? A_AttributeData::GetData(base[i]) : nullptr;
        if (!a)
            continue;
        std::shared_ptr<const A_GenusData> genus = A_GenusData::GetData(a->Genus.Value());
        if (!genus || !IsNumber(genus->Style))
            continue;
        diffs[i] =
            sum(base, a->Genus.Value(), a->Species.Value()) - sum(compared, a->Genus.Value(), a->Species.Value());
    }
    return diffs;
}

} // namespace NuroGame
