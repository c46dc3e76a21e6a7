/*
 * Runs the forge flow: choose a weapon, choose a material, roll for an added fire, then show the
 * result. The windows don't call each other. They talk through NoticeUI broadcasts: ADD_FRAME
 * opens a window with an argument list, the pickers answer with SELECT_WEAPON or SELECT_MATERIAL
 * and close themselves, and UPDATE_MAKE makes the forge redraw. MakeweaponLogic holds the two
 * chosen ids and derives its whole display from them in UpdateUI. The result window gets the
 * outcome already decided, and a rerun after a reward video opens a fresh result window with one
 * remake fewer.
 */
#include "gear/weapons/ForgeWindows.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/audio/AudioModule.h"
#include "core/config/ConfigInGame.h"
#include "core/locale/LocalModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/GearReports.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/GearUI.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/BagWindows.h"
#include "gear/weapons/MaterialIcon.h"
#include "gear/weapons/WeaponDesc.h"
#include "gear/weapons/WeaponLockModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureEvent.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/tween/Tween.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/NuroScaleRoot.h"
#include "online/sdk/AdModule.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/fire/FireData.h"

#include <algorithm>

namespace NuroGame {

namespace {

// Lets parallel lists of different lengths be walked with one index: an index past the end gives
// null instead of reading out of range.
template <class T> T *At(const std::vector<host::Ref<T>> &list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

// Keeps the object's other coordinates and takes the height of another object's rect.
void ToHeightOf(host::Object *o, host::Object *row) {
    // With no row, for instance when At ran past the end of the list, the object stays at the
    // height it had.
    if (!o || !row)
        return;
    auto *rt = o->GetComponent<host::RectTransform>();
    auto *target = row->GetComponent<host::RectTransform>();
    if (rt && target)
        rt->SetAnchoredPosition({rt->AnchoredPosition().x, target->AnchoredPosition().y});
}

void Broadcast(NoticeID id, Args args) {
    NoticeUI::Broadcast(id, std::move(args));
}

void Sound(const std::string &key) {
    // The sound is skipped when there is no audio module, so callers need no check of their own.
    if (AudioModule *audio = AudioModule::Instance())
        audio->Sound_Custom(key);
}

} // namespace

// ---- forge window

void MakeweaponLogic::Load(const nlohmann::json &props) {
    // The second name passed to each Bind is the key for that field, so renaming a field's key
    // here has to go together with the layout data that supplies it.
    host::Object *root = GetObject();
    GearUI::Bind(heronode, root, props, "heronode");
    GearUI::Bind(select_weapon_page, root, props, "select_weapon_page");
    GearUI::Bind(select_material_page, root, props, "select_material_page");
    GearUI::Bind(ready_page, root, props, "ready_page");
    GearUI::Bind(cantpage, root, props, "cantpage");
    GearUI::Bind(weapon_select_btn1, root, props, "weapon_select_btn1");
    GearUI::Bind(weapon_select_btn2, root, props, "weapon_select_btn2");
    GearUI::Bind(material_select_btn, root, props, "material_select_btn");
    GearUI::Bind(combine, root, props, "combine");
    GearUI::Bind(splitweapon, root, props, "splitweapon");
    GearUI::Bind(close, root, props, "close");
    GearUI::Bind(desc, root, props, "desc");
    GearUI::Bind(link, root, props, "link");
    GearUI::Bind(indexTag, root, props, "indexTag");
    GearUI::Bind(select_node, root, props, "select_node");
    GearUI::Bind(material_node, root, props, "material_node");
    GearUI::Bind(select_material_icon, root, props, "select_material_icon");
    GearUI::Bind(select_material_num, root, props, "select_material_num");
    GearUI::Bind(select_fire_name, root, props, "select_fire_name");
    GearUI::Bind(select_fire_info, root, props, "select_fire_info");
    GearUI::Bind(combine_percent_text, root, props, "combine_percent_text");
    GearUI::BindAll(firelights, root, props, "firelights");
    GearUI::BindAll(fireinputs, root, props, "fireinputs");
    GearUI::BindAll(firebgs, root, props, "firebgs");
    GearUI::BindAll(fireindexes, root, props, "fireindexes");
}

// The window listens only while enabled. Each registration here needs its twin in OnDisable with
// the same notice and the same method, or the bus would keep a call into a window that is no
// longer listening.
void MakeweaponLogic::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::SELECT_WEAPON, NoticeCall::Of<&MakeweaponLogic::OnSelectWeapon>(this));
    NoticeUI::RegisterNotice(NoticeID::SELECT_MATERIAL, NoticeCall::Of<&MakeweaponLogic::OnSelectMaterial>(this));
    NoticeUI::RegisterNotice(NoticeID::UPDATE_MAKE, NoticeCall::Of<&MakeweaponLogic::OnUpdateMake>(this));
}

void MakeweaponLogic::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::SELECT_WEAPON, NoticeCall::Of<&MakeweaponLogic::OnSelectWeapon>(this));
    NoticeUI::UnRegisterNotice(NoticeID::SELECT_MATERIAL, NoticeCall::Of<&MakeweaponLogic::OnSelectMaterial>(this));
    NoticeUI::UnRegisterNotice(NoticeID::UPDATE_MAKE, NoticeCall::Of<&MakeweaponLogic::OnUpdateMake>(this));
}

// Wires the buttons and draws the first state. The close button's lambda copies frameID and so
// doesn't depend on this object, while the other buttons capture this because they change the
// selection.
void MakeweaponLogic::InitWithObjects(int frameID, Args *) {
    frameID_ = frameID;
    HeroShortDesc::Create(heronode.Get());
    GearUI::OnClick(close.Get(), [frameID] { Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    for (host::Button *b : {weapon_select_btn1.Get(), weapon_select_btn2.Get()}) {
        GearUI::OnClick(b, [this] {
            // The choice is dropped before the picker opens, so closing the picker without
            // choosing leaves the forge on its weapon selection page. The chosen material is left
            // as it was and counts again once a weapon is picked.
            select_weaponID = 0;
            UpdateUI();
            // The picker reads this list by position: index 0 is the frame, index 1 the already
            // chosen weapons and index 2 whether the held weapon may be picked. The empty any
            // holds no vector, so no weapon is marked as chosen, and true makes the held weapon
            // selectable.
            Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_SELECT_WEAPON, std::any(), true});
        });
    }
    GearUI::OnClick(material_select_btn.Get(), [this] {
        select_materialID = 0;
        UpdateUI();
        Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_SELECT_MATERIAL});
    });
    GearUI::OnClick(combine.Get(), [this] { Combine(); });
    GearUI::OnClick(splitweapon.Get(), [this] { Split(); });
    UpdateUI();
}

// Answer from the weapon picker. Here the id sits at index 0, unlike in ADD_FRAME lists, where
// index 0 is the frame. A notice without arguments leaves the current choice alone.
void MakeweaponLogic::OnSelectWeapon(NoticeID, Args *args) {
    if (ArgsTool::Count(args) == 0)
        return;
    select_weaponID = ArgsTool::Get<int>(args, 0, 0);
    UpdateUI();
}

void MakeweaponLogic::OnSelectMaterial(NoticeID, Args *args) {
    if (ArgsTool::Count(args) == 0)
        return;
    select_materialID = ArgsTool::Get<int>(args, 0, 0);
    UpdateUI();
}

// Sent by Split and by the result window's Remake, both of which can change the weapon's fires
// without changing the selection, so a redraw from the current ids is enough.
void MakeweaponLogic::OnUpdateMake(NoticeID, Args *) {
    UpdateUI();
}

// Counts the extra fires on the chosen weapon's main skill. It gives 0 when no weapon is chosen or
// a module is absent, so 0 doesn't by itself mean that a weapon was looked at. The forge accepts a
// new fire while this is below 2.
int MakeweaponLogic::ExtraFires() const {
    WeaponModule *weapons = WeaponModule::Instance();
    SkillModule *skills = SkillModule::Instance();
    if (!weapons || !skills || select_weaponID <= 0)
        return 0;
    return static_cast<int>(skills->GetExtraFireList(weapons->GetMainSkillID(select_weaponID)).size());
}

std::string MakeweaponLogic::PercentText(float chance) {
    // Up to seven significant digits and no trailing zeros: 0.3 reads 30.
    std::string number = host::FormatNumber(static_cast<float>(chance * 100.0), "G7");
    const std::string key = "*probability_of_success{0}%";
    return host::Format(LocalModule::Local(key, key), number);
}

// Rebuilds the display from select_weaponID, select_materialID and the weapon's fires, in four
// exclusive states: no weapon, weapon full, no material, ready to combine. Each early return must
// set the visibility of the shared nodes itself, because they keep what an earlier call gave them.
void MakeweaponLogic::UpdateUI() {
    bool weapon = select_weaponID > 0;
    GearUI::Show(select_weapon_page, !weapon);
    GearUI::Show(select_material_page, weapon);
    if (!weapon) {
        GearUI::Show(material_node, false);
        return;
    }
    if (WeaponDesc *d = desc.Get())
        d->ShowWeapon(select_weaponID);
    // s counts the lit slots: the first slot plus one for each extra fire. It is also the index of
    // the next free slot, since slots count from 0. With one extra fire, e is 1 and s is 2: slots
    // 0 and 1 are lit, slot 2 shows the input and slots from 3 on show the background.
    int e = ExtraFires(), s = e + 1;
    GearUI::Show(splitweapon, e > 0);
    GearUI::Show(link, s > 1);
    // The three lists describe the same slots, and the comparisons with s are exclusive, so a slot
    // shows exactly one of light, input or background. The length of firelights sets how many
    // slots are handled.
    for (size_t i = 0; i < firelights.size(); ++i) {
        int slot = static_cast<int>(i);
        GearUI::Show(firelights[i], slot < s);
        GearUI::Show(At(fireinputs, i), slot == s);
        GearUI::Show(At(firebgs, i), slot > s);
    }
    host::Object *row = At(fireindexes, static_cast<size_t>(s));
    // Two extra fires are the limit. This is tested before the material, so a full weapon shows
    // cantpage even when a material is still selected. Combine repeats the same limit.
    if (e >= 2) {
        GearUI::Show(select_node, false);
        GearUI::Show(material_node, false);
        GearUI::Show(ready_page, false);
        GearUI::Show(indexTag, false);
        GearUI::Show(cantpage, true);
        return;
    }
    if (select_materialID <= 0) {
        // The prompt and the material panel move to the row of the free slot, so they sit lower or
        // higher depending on how many fires the weapon already has.
        ToHeightOf(select_node.Get(), row);
        ToHeightOf(material_node.Get(), row);
        GearUI::Show(select_node, true);
        GearUI::Show(material_node, true);
        GearUI::Sprite(select_material_icon.Get(), "Images/ui/all/null10");
        GearUI::Plain(select_material_num.Get(), "");
        GearUI::Plain(select_fire_name.Get(), "");
        GearUI::Plain(select_fire_info.Get(), "");
        GearUI::Show(ready_page, false);
        GearUI::Show(cantpage, false);
        GearUI::Show(indexTag, false);
        return;
    }
    GearUI::Show(select_node, false);
    ToHeightOf(material_node.Get(), row);
    ToHeightOf(indexTag.Get(), row);
    GearUI::Show(material_node, true);
    GearUI::Show(indexTag, true);
    std::shared_ptr<const MaterialData> material = MaterialData::GetData(select_materialID);
    BagModule *bag = BagModule::Instance();
    // Without a bag the stock counts as 0, and without a table row the need counts as 0. With 2 in
    // the bag and 3 needed the text reads 2/3.
    int have = bag ? bag->GetMaterialNum(select_materialID) : 0;
    int need = material ? material->Num.Value() : 0;
    if (material)
        GearUI::Sprite(select_material_icon.Get(), material->icon);
    GearUI::Plain(select_material_num.Get(), std::to_string(have) + "/" + std::to_string(need));
    // Red marks a stock below the need, on both the count and the percentage. White has to be set
    // again otherwise, because the text keeps the colour from the last material. The colour is
    // only a hint: Combine tests for a stock above 0, not for the full need.
    host::Color colour = have < need ? host::Color{1, 0, 0, 1} : host::Color::White();
    if (host::Text *t = select_material_num.Get())
        t->color = colour;
    if (host::Text *t = combine_percent_text.Get())
        t->color = colour;
    std::shared_ptr<const FireData> fire = material ? FireData::GetData(material->FireID.Value()) : nullptr;
    GearUI::Key(select_fire_name.Get(), fire ? fire->Name : std::string());
    GearUI::Key(select_fire_info.Get(), fire ? fire->Info : std::string());
    GearUI::Show(ready_page, true);
    GearUI::Show(cantpage, false);
    WeaponModule *weapons = WeaponModule::Instance();
    // GetPercent is asked only when there is some stock, so an empty stack shows a chance of 0.
    float chance = weapons && have > 0 ? weapons->GetPercent(select_weaponID, select_materialID) : 0.0f;
    GearUI::Plain(combine_percent_text.Get(), PercentText(chance));
}

// Makes one forging attempt. The result tells whether an attempt took place, not whether it was
// won: false means a precondition failed and nothing was spent, true means the material was
// charged, win or lose.
bool MakeweaponLogic::Combine() {
    WeaponModule *weapons = WeaponModule::Instance();
    BagModule *bag = BagModule::Instance();
    int w = select_weaponID, m = select_materialID;
    if (!weapons || w <= 0 || m <= 0 || !bag || bag->GetMaterialNum(m) <= 0 || ExtraFires() >= 2)
        return false;
    if (AudioModule *audio = AudioModule::Instance())
        audio->Sound_UI(GetObject()->Name(), "combine");
    std::shared_ptr<WeaponStruct> weapon = weapons->GetWeapon(w);
    // Quality and chance are read before anything changes. CostMaterial and AppendFire come later,
    // and the result window needs both values as they stood before the attempt. The chance shown,
    // rolled and passed on for remakes is thus the same number.
    int quality = weapon ? weapon->quality : 0;
    float p = weapons->GetPercent(w, m);
    // The cost is taken before the roll, so a failed attempt costs the material too.
    weapons->CostMaterial(w, m);
    bool won = Tools::Rand1(p);
    GearReports::Event(won ? "combinesuccess" : "combinefail");
    if (won) {
        weapons->AppendFire(w, m);
        Broadcast(NoticeID::ON_WEAPONDATA_CHANGED, {});
    }
    // The order is a contract with MakefinishLogic::InitWithObjects, which reads by index: 1
    // weapon, 2 material, 3 won, 4 chance, 5 quality before, 6 remakes left. Types matter as well,
    // since each value is read back as int, bool or float. Remake sends the same layout.
    Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_MAKE_FINISH, w, m, won, p, quality, ConfigInGame::remaketime});
    // The material is cleared after every attempt, so another one needs a new pick, while the
    // weapon stays selected. The redraw then shows the next free slot or, after the second extra
    // fire, the full state.
    select_materialID = 0;
    UpdateUI();
    return true;
}

void MakeweaponLogic::Split() {
    WeaponModule *weapons = WeaponModule::Instance();
    if (!weapons || select_weaponID <= 0)
        return;
    // The data changes first and the notices follow, because this window redraws on UPDATE_MAKE
    // and would otherwise count the old fires.
    weapons->SplitFire(select_weaponID);
    Broadcast(NoticeID::UPDATE_MAKE, {});
    Broadcast(NoticeID::ON_WEAPONDATA_CHANGED, {});
}

// ---- weapon picker

void SelectWeaponItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(desc, root, props, "desc");
    GearUI::Bind(button, root, props, "button");
    GearUI::Bind(item_havelocked, root, props, "item_havelocked");
    GearUI::Bind(item_haveselected, root, props, "item_haveselected");
    GearUI::Bind(item_haveequiped, root, props, "item_haveequiped");
    GearUI::Bind(newobj, root, props, "newobj");
    GearUI::Bind(equiptag, root, props, "equiptag");
}

// Fills one picker cell. The three marks are independent and can show together, but any one of
// locked, chosen or held without permission hides the button, so the cell can't be tapped. A held
// weapon with heldChoosable set keeps its equip tag and its button.
void SelectWeaponItem::Init(int id, bool locked, bool chosen, bool held, bool heldChoosable,
                            std::function<void()> action) {
    weaponID = id;
    if (WeaponDesc *d = desc.Get())
        d->ShowWeapon(id);
    GearUI::Show(equiptag, held);
    GearUI::Show(item_haveselected, chosen);
    GearUI::Show(item_havelocked, locked);
    GearUI::Show(item_haveequiped, held && !heldChoosable);
    BagModule *bag = BagModule::Instance();
    GearUI::Show(newobj, bag && bag->IsWeaponNew(id));
    host::Button *b = button.Get();
    GearUI::OnlyAction(b, std::move(action));
    if (b) {
        WeaponModule *weapons = WeaponModule::Instance();
        // HasWeapon guards the GetWeapon call, whose result is dereferenced directly. A weapon of
        // quality 3 takes the sprite itembg3. Otherwise the button keeps its template picture.
        if (auto *image = b->GetObject()->GetComponent<host::Image>(); image && weapons && weapons->HasWeapon(id))
            image->SetSprite("Images/ui/bag/itembg" + std::to_string(weapons->GetWeapon(id)->quality));
        GearUI::Show(b, !(locked || chosen || (held && !heldChoosable)));
    }
}

void SelectedInfoBoard_Weapon::Load(const nlohmann::json &props) {
    GearUI::Bind(desc, GetObject(), props, "desc");
}

void SelectedInfoBoard_Weapon::SetInfo(int weaponID) {
    // An id of 0 or below hides the board, and so serves as "nothing selected".
    GetObject()->SetActive(weaponID > 0);
    if (weaponID > 0)
        if (WeaponDesc *d = desc.Get())
            d->ShowWeapon(weaponID);
}

void SelectweaponLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(close, root, props, "close");
    GearUI::Bind(selectbtn, root, props, "selectbtn");
    GearUI::Bind(content, root, props, "content");
    GearUI::Bind(item_templete, root, props, "item_templete");
    GearUI::Bind(select_tag, root, props, "select_tag");
    GearUI::Bind(infoboard, root, props, "infoboard");
}

void SelectweaponLogic::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    // A wrong count is only logged. The window still opens with defaults: no weapons chosen and
    // the held weapon not selectable.
    if (ArgsTool::Count(args) != 3)
        DebugTool::LogError("选择武器界面参数错误");
    std::vector<int> chosen;
    if (args && args->size() > 1)
        if (auto *list = std::any_cast<std::vector<int>>(&(*args)[1]))
            chosen = *list;
    bool heldChoosable = ArgsTool::Get<bool>(args, 2, false);
    GearUI::Show(select_tag, false);
    GearUI::Show(selectbtn, false);
    GearUI::OnClick(close.Get(), [frameID] { Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    GearUI::OnClick(selectbtn.Get(), [this] { Choose(); });

    std::vector<int> weapons;
    HerosModule *heros = HerosModule::Instance();
    if (heros)
        weapons.push_back(heros->GetHeroWeaponID(heros->GetCurrentHero()));
    if (BagModule *bag = BagModule::Instance())
        for (int i = 0; i < bag->GetWeaponBagNumber(); ++i)
            weapons.push_back(bag->GetWeaponIDByIndex(i));
    WeaponLockModule *locks = WeaponLockModule::Instance();
    SelectWeaponItem *cell = item_templete.Get();
    // The template is hidden and serves only as the source for the copies.
    GearUI::Show(cell, false);
    for (size_t i = 0; i < weapons.size() && cell; ++i) {
        int id = weapons[i];
        host::Object *copy = GearUI::AddCell(content.Get(), cell->GetObject());
        auto *item = copy ? copy->GetComponent<SelectWeaponItem>() : nullptr;
        if (!item)
            continue;
        host::Ref<host::Object> where(copy);
        item->Init(id, locks && locks->IsLock(id), std::find(chosen.begin(), chosen.end(), id) != chosen.end(), i == 0,
                   heldChoosable, [this, id, where] { Tap(id, where.Get()); });
        // The guide points at the first cell after the held weapon.
        if (i == 1) {
            GearUI::AddGuide(copy, item->button.Get(), 102);
            GearUI::AddGuide(copy, item->button.Get(), 109);
        }
        cells_.emplace_back(item);
    }
    if (SelectedInfoBoard_Weapon *board = infoboard.Get())
        board->SetInfo(selectedID);
}

// Confirms the selection, from the button or from a second tap. The choice is sent before the
// close, so the forge has its weapon when the picker goes away.
void SelectweaponLogic::Choose() {
    Broadcast(NoticeID::SELECT_WEAPON, Args{selectedID});
    Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
}

// A first tap selects the cell and fills the info board; a second tap on the same cell confirms,
// as the select button does. Tapping weapon A, then B, then B again therefore chooses B.
void SelectweaponLogic::Tap(int weaponID, host::Object *cell) {
    if (weaponID == selectedID) {
        Choose();
    } else {
        selectedID = weaponID;
        if (SelectedInfoBoard_Weapon *board = infoboard.Get())
            board->SetInfo(weaponID);
    }
    if (host::Object *mark = select_tag.Get()) {
        GearUI::MoveOnto(mark, cell);
        mark->SetActive(true);
    }
    Carton();
}

// Brings in the select button by sliding it from the right to its place, replayed on each tap.
void SelectweaponLogic::Carton() {
    host::Button *b = selectbtn.Get();
    if (!b)
        return;
    b->GetObject()->SetActive(true);
    auto *rt = b->GetObject()->GetComponent<host::RectTransform>();
    if (!rt)
        return;
    // Any slide still running is ended before the start position is set. The move is relative, so
    // an unfinished one from a quick earlier tap would go on shifting the button and spoil its end
    // position.
    host::Tween::Kill(b->GetObject());
    rt->SetAnchoredPosition({132, rt->AnchoredPosition().y});
    // 132 design units scaled to the screen: a move on the screen (world), so it lands on the button's design
    // place (anchored x 0) whatever the canvas scale.
    host::Tween::MoveBy(b->GetObject(), {-132.0f * NuroScaleRoot::Xscale, 0, 0}, 0.15f).SetEase(host::Ease::OutSine);
}

// Changes only the width of the select button; its height and position stay as they are.
void SelectweaponLogic::MoveButton(float width) {
    if (host::Button *b = selectbtn.Get())
        if (auto *rt = b->GetObject()->GetComponent<host::RectTransform>())
            rt->SetSizeDelta({width, rt->SizeDelta().y});
}

// The new marks are cleared when the picker hides, not when it opens, because Init reads them
// while filling the cells.
void SelectweaponLogic::OnDisable() {
    if (BagModule *bag = BagModule::Instance())
        bag->ClearWeaponNew();
}

// ---- material picker

void SelectMaterialItem::InitNone() {
    materialID = 0;
    GearUI::Show(button, false);
    GearUI::Show(desc, false);
    GearUI::Show(newobj, false);
}

void SelectMaterialLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(close, root, props, "close");
    GearUI::Bind(selectbtn, root, props, "selectbtn");
    GearUI::Bind(content, root, props, "content");
    GearUI::Bind(item_templete, root, props, "item_templete");
    GearUI::Bind(select_tag, root, props, "select_tag");
    GearUI::Bind(infoboard, root, props, "infoboard");
}

// Gives at least the blank count, and beyond that rounds up to whole rows by integer division. If
// the blank count were 24 and a row 6 wide, 24 stacks would give 24 cells and 25 would give (25 +
// 5) / 6 * 6 = 30. The column count must not be 0.
int SelectMaterialLogic::CellCount(int stacks) {
    const int blank = ConfigInGame::SelectMaterialBlank, col = ConfigInGame::SelectMaterialCol;
    return stacks > blank ? (stacks + col - 1) / col * col : blank;
}

void SelectMaterialLogic::InitWithObjects(int frameID, Args *) {
    frameID_ = frameID;
    GearUI::Show(select_tag, false);
    GearUI::Show(selectbtn, false);
    GearUI::OnClick(close.Get(), [frameID] { Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    GearUI::OnClick(selectbtn.Get(), [this] { Choose(); });
    BagModule *bag = BagModule::Instance();
    int stacks = bag ? bag->GetMaterialBagNumber() : 0;
    SelectMaterialItem *cell = item_templete.Get();
    GearUI::Show(cell, false);
    for (int i = 0; i < CellCount(stacks) && cell; ++i) {
        host::Object *copy = GearUI::AddCell(content.Get(), cell->GetObject());
        auto *item = copy ? copy->GetComponent<SelectMaterialItem>() : nullptr;
        if (!item)
            continue;
        // Stacks come first and blanks fill the rest. Without a bag stacks is 0, so this branch,
        // which uses bag unchecked, isn't entered.
        if (i < stacks) {
            MaterialStruct stack = bag->GetMaterialStructByIndex(i);
            host::Ref<host::Object> where(copy);
            // The lambda holds its own copy of the stack, so a tap uses the id the cell was filled
            // with.
            item->Init(stack, [this, stack, where] { Tap(stack.materialID, where.Get()); });
            if (i == 1) {
                GearUI::AddGuide(copy, item->button.Get(), 105);
                GearUI::AddGuide(copy, item->button.Get(), 112);
            }
        } else {
            item->InitNone();
        }
        cells_.emplace_back(item);
    }
    if (SelectedInfoBoard_Material *board = infoboard.Get())
        board->SetInfo(selectedID);
}

void SelectMaterialLogic::Choose() {
    Broadcast(NoticeID::SELECT_MATERIAL, Args{selectedID});
    Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
}

// Works like the weapon picker's Tap: the first tap selects, a second on the same stack confirms.
void SelectMaterialLogic::Tap(int materialID, host::Object *cell) {
    if (materialID == selectedID) {
        Choose();
    } else {
        selectedID = materialID;
        if (SelectedInfoBoard_Material *board = infoboard.Get())
            board->SetInfo(materialID);
    }
    if (host::Object *mark = select_tag.Get()) {
        GearUI::MoveOnto(mark, cell);
        mark->SetActive(true);
    }
    if (host::Button *b = selectbtn.Get()) {
        host::Object *o = b->GetObject();
        o->SetActive(true);
        // The button starts at zero size and pops up to full scale. OutBack overshoots slightly
        // before it settles.
        o->GetTransform().SetLocalScale({0, 0, 1});
        host::Tween::ScaleTo(o, {1, 1, 1}, 0.15f).SetEase(host::Ease::OutBack);
    }
}

void SelectMaterialLogic::OnDisable() {
    if (BagModule *bag = BagModule::Instance())
        bag->ClearMaterialNew();
}

// ---- result

void MakefinishLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(successnode, root, props, "successnode");
    GearUI::Bind(failnode, root, props, "failnode");
    GearUI::Bind(effectdesc, root, props, "effectdesc");
    GearUI::Bind(desc, root, props, "desc");
    GearUI::Bind(material, root, props, "material");
    GearUI::Bind(remakebtn, root, props, "remakebtn");
    GearUI::Bind(fail_get, root, props, "fail_get");
    GearUI::Bind(success_get, root, props, "success_get");
    GearUI::Bind(closeeffect, root, props, "closeeffect");
    GearUI::Bind(effect, root, props, "effect");
}

// The effect counts as playing only while it is also visible. Once its object is hidden, presses
// go through to their actions.
bool MakefinishLogic::EffectPlaying() const {
    host::Armature *a = effect.Get();
    return a && a->GetObject()->ActiveInHierarchy() && a->IsPlaying();
}

void MakefinishLogic::ResultSound() {
    Sound(success ? "make_weapon_success" : "make_weapon_fail");
}

// Ends the effect early and does by hand what the Complete listener does at its natural end: hide
// the effect and its close button, then play the result sound.
void MakefinishLogic::StopEffect() {
    if (host::Armature *a = effect.Get()) {
        a->Stop();
        a->GetObject()->SetActive(false);
    }
    GearUI::Show(closeeffect, false);
    ResultSound();
}

// Gate for the window's buttons. A first press during the effect reveals the result and drops its
// action, so leaving or remaking then takes a second press. The closeeffect button passes no
// action at all.
void MakefinishLogic::Press(std::function<void()> action) {
    // While the effect plays, any button only ends it.
    if (EffectPlaying()) {
        StopEffect();
        return;
    }
    if (action)
        action();
}

void MakefinishLogic::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    // Index 0 holds the frame id, so the values start at 1. The outcome in index 3 was settled by
    // the sender; this method only displays it.
    weaponID_ = ArgsTool::Get<int>(args, 1, 0);
    materialID_ = ArgsTool::Get<int>(args, 2, 0);
    success = ArgsTool::Get<bool>(args, 3, false);
    chance_ = ArgsTool::Get<float>(args, 4, 0.0f);
    qualityBefore_ = ArgsTool::Get<int>(args, 5, 0);
    remakes_ = ArgsTool::Get<int>(args, 6, 0);

    if (host::Armature *a = effect.Get()) {
        a->GetObject()->SetActive(true);
        host::Ref<MakefinishLogic> self(this);
        // The listener goes on before Play, so the end can't be missed. It holds a Ref and looks
        // the window up again, because the window may be gone by the time the effect completes.
        a->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &) {
            MakefinishLogic *w = self.Get();
            if (!w)
                return;
            GearUI::Show(w->closeeffect, false);
            if (host::Armature *x = w->effect.Get())
                x->GetObject()->SetActive(false);
            w->ResultSound();
        });
        a->Play("start", -1);
    }
    GearUI::Show(successnode, success);
    GearUI::Show(failnode, !success);
    if (WeaponDesc *d = effectdesc.Get()) {
        d->ShowWeapon(weaponID_);
        // On a win AppendFire has already run when this window opens. The card inside the effect
        // is therefore set back to the earlier quality, while desc below shows the weapon as it is
        // now.
        d->SetQuality(qualityBefore_);
    }
    if (WeaponDesc *d = desc.Get())
        d->ShowWeapon(weaponID_);
    if (MaterialIcon *m = material.Get())
        m->Init(materialID_, 1);
    AdModule *ads = AdModule::Instance();
    // A remake is offered only when a reward video is ready and remakes are left; at 0 the button
    // stays hidden.
    GearUI::Show(remakebtn, ads && ads->ReadyReward(AdModule::AdReason::Remake) && remakes_ > 0);

    int id = frameID;
    GearUI::OnClick(closeeffect.Get(), [this] { Press(nullptr); });
    auto leave = [id] {
        Broadcast(NoticeID::FRAME_CLOSE, Args{id});
        Broadcast(NoticeID::MAKE_OK, {});
    };
    GearUI::OnClick(fail_get.Get(), [this, leave] { Press(leave); });
    GearUI::OnClick(success_get.Get(), [this, leave] { Press(leave); });
    GearUI::OnClick(remakebtn.Get(), [this] {
        Press([this] {
            if (AdModule *ads = AdModule::Instance()) {
                // The video's answer arrives later, so the callback keeps a Ref and does nothing
                // if the window no longer exists.
                host::Ref<MakefinishLogic> self(this);
                ads->ShowRewardBasedVideo(AdModule::AdReason::Remake, [self](AdModule::AdReason, bool watched) {
                    if (MakefinishLogic *w = self.Get())
                        w->Remake(watched);
                });
            }
        });
    });
}

// Rolls again with the chance of the first attempt and takes no further material. An unfinished
// video changes nothing and leaves the window open, so the button can be pressed again.
void MakefinishLogic::Remake(bool watched) {
    if (!watched)
        return;
    bool won = Tools::Rand1(chance_);
    GearReports::Event(won ? "combinesuccess" : "combinefail");
    if (won) {
        if (WeaponModule *weapons = WeaponModule::Instance())
            weapons->AppendFire(weaponID_, materialID_);
        Broadcast(NoticeID::ON_WEAPONDATA_CHANGED, {});
    }
    // The count travels in the argument list from one result window to the next. Opened with 2
    // remakes, this window hands on 1, and the one after that gets 0 and shows no remake button.
    int left = remakes_ - 1;
    // This result closes and the forge redraws before the new result opens. The earlier quality is
    // passed on unchanged, so the next effect still starts from the weapon as it was before the
    // first attempt.
    Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
    Broadcast(NoticeID::UPDATE_MAKE, {});
    Broadcast(NoticeID::ADD_FRAME,
              Args{Tools::FRAME_MAKE_FINISH, weaponID_, materialID_, won, chance_, qualityBefore_, left});
}

NURO_COMPONENT(MakeweaponLogic);
NURO_COMPONENT(SelectWeaponItem);
NURO_COMPONENT(SelectedInfoBoard_Weapon);
NURO_COMPONENT(SelectweaponLogic);
NURO_COMPONENT(SelectMaterialItem);
NURO_COMPONENT(SelectMaterialLogic);
NURO_COMPONENT(MakefinishLogic);

} // namespace NuroGame
