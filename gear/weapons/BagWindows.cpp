/*
 * Shows the bag as two pages, weapons and materials, and a separate view for a single weapon.
 * BagLogic switches between the pages. Each page fills itself from BagModule at its first OnEnable
 * by copying a template cell per entry, keeps those cells afterwards, and clears its new marks
 * when disabled. A weapon cell opens the single view through an ADD_FRAME notice, while a material
 * cell only changes the selection and the info board inside its page.
 */
#include "gear/weapons/BagWindows.h"

#include "base/bus/NoticeUI.h"
#include "core/config/ConfigInGame.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/items/GearUI.h"
#include "gear/weapons/MaterialIcon.h"
#include "gear/weapons/WeaponDesc.h"
#include "gear/weapons/WeaponLockModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/scene/ComponentFactory.h"
#include "tables/rows/economy/MaterialData.h"

namespace NuroGame {

// ---- weapon cell

void BagWeaponItem::Load(const nlohmann::json &props) {
    GearUI::Bind(desc, GetObject(), props, "desc");
    GearUI::Bind(item_btn, GetObject(), props, "item_btn");
}

void BagWeaponItem::Init(int id, std::function<void()> action) {
    weaponID = id;
    if (WeaponDesc *d = desc.Get())
        d->ShowWeapon(id);
    GearUI::OnlyAction(item_btn.Get(), std::move(action));
    UpdateUI(id);
}

// A locked weapon gets a fully transparent background and a button that cannot be pressed; without
// a lock module nothing counts as locked.
void BagWeaponItem::UpdateUI(int id) {
    host::Button *button = item_btn.Get();
    if (!button)
        return;
    WeaponLockModule *locks = WeaponLockModule::Instance();
    bool locked = locks && locks->IsLock(id);
    if (auto *image = button->GetObject()->GetComponent<host::Image>()) {
        image->color.a = locked ? 0.0f : 1.0f;
        WeaponModule *weapons = WeaponModule::Instance();
        // HasWeapon is asked first because the result of GetWeapon is used without a check.
        // Quality 3 picks Images/ui/bag/itembg3, and an unknown weapon keeps the picture the cell
        // already has.
        if (weapons && weapons->HasWeapon(id))
            image->SetSprite("Images/ui/bag/itembg" + std::to_string(weapons->GetWeapon(id)->quality));
    }
    if (locked)
        button->SetInteractable(false);
    else
        button->SetInteractable(true);
}

// ---- weapon page

void BagWeaponNode::Load(const nlohmann::json &props) {
    GearUI::Bind(content, GetObject(), props, "content");
    GearUI::Bind(item_templete, GetObject(), props, "item_templete");
    GearUI::Bind(bagempty_tips, GetObject(), props, "bagempty_tips");
}

void BagWeaponNode::OnEnable() {
    if (!built_)
        Build();
}

// Clearing on the way out, not on opening, keeps the marks readable for as long as the page is
// shown.
void BagWeaponNode::OnDisable() {
    if (BagModule *bag = BagModule::Instance())
        bag->ClearWeaponNew();
}

// Copies one cell per weapon from the hidden template, in bag order. With no weapons, or no bag at
// all, only the empty hint appears.
void BagWeaponNode::Build() {
    built_ = true;
    BagWeaponItem *cell = item_templete.Get();
    GearUI::Show(cell, false);
    BagModule *bag = BagModule::Instance();
    int count = bag ? bag->GetWeaponBagNumber() : 0;
    GearUI::Show(bagempty_tips, count == 0);
    for (int i = 0; i < count && cell; ++i) {
        int id = bag->GetWeaponIDByIndex(i);
        host::Object *copy = GearUI::AddCell(content.Get(), cell->GetObject());
        auto *item = copy ? copy->GetComponent<BagWeaponItem>() : nullptr;
        if (!item)
            continue;
        // The id is captured rather than the index, so the click still opens this weapon after the
        // bag has been sorted anew. BagShowLogic reads the id at position 1 and the flag at
        // position 2, and true there offers the equip button.
        item->Init(id, [id] { NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_BAG_ITEM, id, true}); });
        cells_.emplace_back(item);
    }
}

// ---- material cell and board

void BagMaterialItem::InitNone() {
    materialID = 0;
    GearUI::OnlyAction(button.Get(), nullptr);
    GearUI::Show(desc, false);
    GearUI::Show(newobj, false);
}

void SelectedInfoBoard_Material::Load(const nlohmann::json &props) {
    GearUI::Bind(select_info_image, GetObject(), props, "select_info_image");
    GearUI::Bind(select_info_title, GetObject(), props, "select_info_title");
    GearUI::Bind(select_info_text, GetObject(), props, "select_info_text");
}

// An id of 0 or below, or one without a table row, switches the whole board off, so no text of an
// earlier material stays visible.
void SelectedInfoBoard_Material::SetInfo(int materialID) {
    std::shared_ptr<const MaterialData> row = materialID > 0 ? MaterialData::GetData(materialID) : nullptr;
    GetObject()->SetActive(row != nullptr);
    if (!row)
        return;
    GearUI::Sprite(select_info_image.Get(), row->icon);
    GearUI::Key(select_info_title.Get(), row->Name);
    GearUI::Key(select_info_text.Get(), row->info);
}

// ---- material page

void BagMaterialNode::Load(const nlohmann::json &props) {
    GearUI::Bind(content, GetObject(), props, "content");
    GearUI::Bind(item_templete, GetObject(), props, "item_templete");
    GearUI::Bind(select_tag, GetObject(), props, "select_tag");
    GearUI::Bind(infoboard, GetObject(), props, "infoboard");
}

int BagMaterialNode::CellCount(int stacks) {
    return GearUI::GridCells(stacks, ConfigInGame::BagMaterialBlank, ConfigInGame::BagMaterialCol);
}

void BagMaterialNode::OnEnable() {
    if (!built_)
        Build();
}

void BagMaterialNode::OnDisable() {
    if (BagModule *bag = BagModule::Instance())
        bag->ClearMaterialNew();
}

void BagMaterialNode::Build() {
    built_ = true;
    BagMaterialItem *cell = item_templete.Get();
    GearUI::Show(cell, false);
    BagModule *bag = BagModule::Instance();
    int stacks = bag ? bag->GetMaterialBagNumber() : 0;
    int cells = CellCount(stacks);
    for (int i = 0; i < cells && cell; ++i) {
        host::Object *copy = GearUI::AddCell(content.Get(), cell->GetObject());
        auto *item = copy ? copy->GetComponent<BagMaterialItem>() : nullptr;
        if (!item)
            continue;
        // CellCount may ask for more cells than there are stacks. With 5 stacks and 12 cells,
        // cells 0 to 4 are filled and 5 to 11 are blank.
        if (i < stacks) {
            MaterialStruct stack = bag->GetMaterialStructByIndex(i);
            // The cell is held through a Ref and the stack by value, so the click resolves the
            // object only when it happens and does not depend on the bag's order by then.
            host::Ref<host::Object> where(copy);
            item->Init(stack, [this, stack, where] { Select(stack.materialID, where.Get()); });
        } else {
            item->InitNone();
        }
        cells_.emplace_back(item);
    }
    // Done after the loop so that the mark comes behind every cell in the sibling order; cells
    // added later would end up after it. It stays hidden until Select places it.
    if (host::Object *mark = select_tag.Get()) {
        if (content.Get())
            mark->SetParent(content.Get(), false);
        mark->SetAsLastSibling();
        mark->SetActive(false);
    }
    if (SelectedInfoBoard_Material *board = infoboard.Get())
        board->SetInfo(selectedID);
}

// Choosing the same material again skips refilling the board, but the mark is still moved and
// shown, since that part does not depend on a change.
void BagMaterialNode::Select(int materialID, host::Object *cell) {
    if (materialID != selectedID) {
        selectedID = materialID;
        if (SelectedInfoBoard_Material *board = infoboard.Get())
            board->SetInfo(selectedID);
    }
    if (host::Object *mark = select_tag.Get()) {
        GearUI::MoveOnto(mark, cell);
        mark->SetActive(true);
    }
}

// ---- bag window

void BagLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(heronode, root, props, "heronode");
    GearUI::Bind(close, root, props, "close");
    GearUI::Bind(weaponBtn, root, props, "weaponBtn");
    GearUI::Bind(materialBtn, root, props, "materialBtn");
    GearUI::Bind(weaponNode, root, props, "weaponNode");
    GearUI::Bind(materialNode, root, props, "materialNode");
}

void BagLogic::InitWithObjects(int frameID, Args *) {
    HeroShortDesc::Create(heronode.Get());
    GearUI::OnClick(close.Get(), [frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    GearUI::OnClick(weaponBtn.Get(), [this] { ShowPage(true); });
    GearUI::OnClick(materialBtn.Get(), [this] { ShowPage(false); });
    ShowPage(true);
}

// Each page gets the opposite state of the other, so the two are not shown together.
void BagLogic::ShowPage(bool weapons) {
    GearUI::Show(weaponNode, weapons);
    GearUI::Show(materialNode, !weapons);
}

// ---- weapon view

void BagShowLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(desc, root, props, "desc");
    GearUI::Bind(equip, root, props, "equip");
    GearUI::Bind(okbtn, root, props, "okbtn");
    GearUI::Bind(ok2btn, root, props, "ok2btn");
}

// Missing arguments give weapon 0 and a view that cannot equip. An equippable weapon shows equip
// and okbtn, any other just ok2btn.
void BagShowLogic::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    weaponID_ = ArgsTool::Get<int>(args, 1, 0);
    bool equippable = ArgsTool::Get<bool>(args, 2, false);
    if (WeaponDesc *d = desc.Get())
        d->ShowWeapon(weaponID_);
    GearUI::Show(equip, equippable);
    GearUI::Show(okbtn, equippable);
    GearUI::Show(ok2btn, !equippable);
    int weapon = weaponID_;
    // The weapon change is announced before the closing notices, first for this view and then for
    // the bag beneath it. The closure holds copies of both numbers and not this object, which the
    // closing concerns.
    GearUI::OnClick(equip.Get(), [frameID, weapon] {
        NoticeUI::Broadcast(NoticeID::CHANGE_WEAPON, Args{weapon});
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_BAG});
    });
    // Both buttons close this view alone and leave the bag open; which of them is visible was
    // settled above.
    for (host::Button *b : {okbtn.Get(), ok2btn.Get()})
        GearUI::OnClick(b, [frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
}

NURO_COMPONENT(BagWeaponItem);
NURO_COMPONENT(BagWeaponNode);
NURO_COMPONENT(BagMaterialItem);
NURO_COMPONENT(SelectedInfoBoard_Material);
NURO_COMPONENT(BagMaterialNode);
NURO_COMPONENT(BagLogic);
NURO_COMPONENT(BagShowLogic);

} // namespace NuroGame
