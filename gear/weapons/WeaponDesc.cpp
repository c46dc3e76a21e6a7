/*
 * Fills a weapon panel in one of two ways: from a weapon the weapon module holds, or from bare
 * values that need no entry there. The id overload looks the weapon up and forwards to the struct
 * overload, which follows the weapon's main skill to its cooldown and fires. Load has to bind the
 * parts first, since a part without a binding is skipped. The bare-value overload writes fewer
 * parts, so attack rate, speed, range, element, fire texts and new mark keep whatever they showed
 * before.
 */
#include "gear/weapons/WeaponDesc.h"

#include "core/locale/LocalModule.h"
#include "core/tools/Tools.h"
#include "gear/items/GearUI.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponIcon.h"
#include "gear/weapons/WeaponModule.h"
#include "gear/weapons/WeaponTools.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "tables/rows/fire/FireData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleLevelData.h"

#include <algorithm>

namespace NuroGame {

namespace {

constexpr const char *EmptyPicture = "Images/ui/all/null10";

std::string Whole(float value) {
    return host::FormatNumber(value, "F0");
}

// Gives null past the end, so a template may list fewer pictures or texts than FireSlots.
template <class T> T *At(const std::vector<host::Ref<T>> &list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

} // namespace

void WeaponDesc::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(name_text, root, props, "name_text");
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(hp_text, root, props, "hp_text");
    GearUI::Bind(atc_text, root, props, "atc_text");
    GearUI::Bind(atkr_text, root, props, "atkr_text");
    GearUI::Bind(speed_text, root, props, "speed_text");
    GearUI::Bind(range_text, root, props, "range_text");
    GearUI::Bind(attrib_icon, root, props, "attrib_icon");
    GearUI::Bind(attrib_text, root, props, "attrib_text");
    GearUI::BindAll(fireicons, root, props, "fireicons");
    GearUI::BindAll(fire_texts, root, props, "fire_texts");
    GearUI::BindAll(fire_infos, root, props, "fire_infos");
    GearUI::Bind(isnewobj, root, props, "isnewobj");
    GearUI::Bind(bgimage, root, props, "bgimage");
}

void WeaponDesc::ShowWeapon(int weaponID) {
    WeaponModule *weapons = WeaponModule::Instance();
    if (std::shared_ptr<WeaponStruct> weapon = weapons ? weapons->GetWeapon(weaponID) : nullptr)
        ShowWeapon(*weapon);
}

void WeaponDesc::ShowWeapon(const WeaponStruct &weapon) {
    WeaponModule *weapons = WeaponModule::Instance();
    SkillModule *skills = SkillModule::Instance();
    // The main skill is looked up by id in the weapon module, not read from the struct passed in.
    // A struct that is not registered there therefore gets skill 0, even if its own skill ids are
    // set.
    int mainSkill = weapons ? weapons->GetMainSkillID(weapon.weaponID) : 0;
    int mainFire = skills ? skills->GetMainFireID(mainSkill) : 0;

    if (host::Text *name = name_text.Get()) {
        WeaponModule::SetWeaponName(weapon, name);
        name->color = Tools::GetColor(weapon.quality);
    }
    GearUI::Sprite(bgimage.Get(), "Images/ui/result/weaponbg" + std::to_string(weapon.quality));
    if (WeaponIcon *i = icon.Get())
        i->LoadWeapon(weapon.weaponID);
    GearUI::Plain(hp_text.Get(), Whole(static_cast<float>(weapon.hp)));
    GearUI::Plain(atc_text.Get(), Whole(static_cast<float>(weapon.atk)));
    std::shared_ptr<const FireData> fire = mainFire > 0 ? FireData::GetData(mainFire) : nullptr;
    if (atkr_text.Get())
        GearUI::Plain(atkr_text.Get(), fire ? host::FormatNumber(fire->Atkr.Value()) : std::string());
    if (speed_text.Get()) {
        std::shared_ptr<const SkillData> skill = skills ? skills->GetSkill(mainSkill) : nullptr;
        // Speed is shown as uses per second, the inverse of the cooldown: a cooldown of 0.5 gives
        // 2. A missing skill or a zero cooldown shows 0 instead of dividing by zero.
        float cd = skill ? skill->CD.Value() : 0.0f;
        GearUI::Plain(speed_text.Get(), host::FormatNumber(cd > 0 ? 1.0f / cd : 0.0f, "F1") + "/s");
    }
    // The longer reach counts, the same choice WeaponModule::Calculate makes for FType_Range.
    GearUI::Plain(range_text.Get(), Whole(std::max(weapon.range_short, weapon.range_long)));
    if (host::Object *mark = isnewobj.Get()) {
        BagModule *bag = BagModule::Instance();
        mark->SetActive(bag && bag->IsWeaponNew(weapon.weaponID));
    }
    // Runs when either part is bound, so one of the two pointers passed on may still be null.
    if (attrib_icon.Get() || attrib_text.Get())
        Tools::LoadAttribType(static_cast<int>(weapon.attrib), attrib_icon.Get(), attrib_text.Get());

    // The main fire goes first and the extras follow without gaps. Main fire 5 with extras 7 and 9
    // fills the slots 5, 7, 9; with no main fire the extras move up to slots 0 and 1.
    std::vector<int> fires;
    if (mainFire > 0)
        fires.push_back(mainFire);
    if (skills) {
        std::vector<int> extra = skills->GetExtraFireList(mainSkill);
        fires.insert(fires.end(), extra.begin(), extra.end());
    }
    // Walks all slots even when there are fewer fires, so a panel reused for another weapon loses
    // the earlier fires' names and infos. Fires beyond the third are not drawn.
    for (size_t i = 0; i < static_cast<size_t>(FireSlots); ++i) {
        std::shared_ptr<const FireData> row = i < fires.size() ? FireData::GetData(fires[i]) : nullptr;
        if (host::Image *image = At(fireicons, i)) {
            if (!row)
                image->SetSprite(EmptyPicture);
            else if (!row->Icon.empty())
                image->SetSprite(row->Icon);
        }
        if (host::Text *text = At(fire_texts, i))
            GearUI::Key(text, row ? row->Name : std::string());
        if (host::Text *text = At(fire_infos, i))
            GearUI::Key(text, row ? row->Info : std::string());
    }
}

// The values come from the caller alone, so neither the weapon module nor the skill module is
// asked.
void WeaponDesc::ShowWeapon(int level, int attack, int hp, int style, int quality, const std::vector<int> &fires) {
    if (WeaponIcon *i = icon.Get())
        i->LoadIcon(style, level, quality);
    GearUI::Plain(hp_text.Get(), Whole(static_cast<float>(hp)));
    GearUI::Plain(atc_text.Get(), Whole(static_cast<float>(attack)));
    // Here a fire keeps its position in the list, unlike the packed list above: fires 5, 0, 9
    // leave the middle slot with the empty picture. The loop ends with the shorter list, so icons
    // past the last given fire are not touched.
    for (size_t i = 0; i < fires.size() && i < fireicons.size(); ++i) {
        host::Image *image = fireicons[i].Get();
        if (!image)
            continue;
        std::shared_ptr<const FireData> row = fires[i] > 0 ? FireData::GetData(fires[i]) : nullptr;
        image->SetSprite(row ? row->Icon : EmptyPicture);
    }
    GearUI::Sprite(bgimage.Get(), "Images/ui/result/weaponbg" + std::to_string(quality));
    if (host::Text *name = name_text.Get()) {
        std::shared_ptr<const WeaponQuality> q = WeaponQuality::GetData(quality);
        // There is no stored weapon name to use, so it is put together from the quality's text and
        // the name for this style and level. A missing row adds nothing to it.
        std::shared_ptr<const WeaponStyleLevelData> span =
            WeaponStyleLevelData::GetData(WeaponTools::StyleLevelKey(static_cast<WeaponStyle>(style), level));
        name->SetText((q ? LocalModule::Local(q->Desc) : std::string()) +
                      (span ? LocalModule::Local(span->Name) : std::string()));
        name->color = Tools::GetColor(quality);
    }
}

// Reaches the icon only; the background and the name's colour stay at the quality last shown.
void WeaponDesc::SetQuality(int quality) {
    if (WeaponIcon *i = icon.Get())
        i->SetQuality(quality);
}

NURO_COMPONENT(WeaponDesc);

} // namespace NuroGame
