/*
 * Runs the equipment windows: the bag grid, the picker, the details window with its star, level
 * and compare pages, the single-piece view and the popups after an upgrade. Load binds the widgets
 * from props, so it has to run before InitWithObjects, which wires the buttons and draws. Pieces
 * are read from EquipModule again on each redraw, while the windows themselves keep ids, filters
 * and the current page. A tap on a bag cell opens the details window by notice; its upgrade button
 * pays, steps the piece and opens a popup, which sends a notice of its own when it is disabled.
 * Bag cells and the details window listen for those changes while they are enabled.
 */
#include "gear/equipment/EquipWindows.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/cost/CostTool.h"
#include "core/items/ItemObj.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipDetail.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/items/GearUI.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureEvent.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/tween/Tween.h"
#include "host/widgets/RectTransform.h"
#include "kit/widgets/ButtonFastLock.h"
#include "tables/rows/equipment/A_EquipData.h"

namespace NuroGame {

namespace {

// The changes that can make a drawn piece out of date. Registering and unregistering both walk
// this array, so they stay matched, and an id added here reaches the bag cells and the details
// window alike.
constexpr NoticeID ChangeNotices[] = {NoticeID::EQUIPSTAR, NoticeID::EQUIPLV, NoticeID::EQUIPIT};
// The name of the delayed button swap. Scheduling and cancelling have to use the same one, or an
// old swap would still run after a page change.
constexpr const char *ButtonsLater = "buttons";

// An id without a row falls back to slot 0, and the clamp holds table values to 0 to 3, so the
// result can be used as a slot index directly.
int SlotOf(int equipID) {
    std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(equipID);
    return row ? std::clamp(row->Localation.Value(), 0, EquipModule::SlotCount - 1) : 0;
}

// Gives 0 without profile data; the callers take 0 or less as an empty slot.
int WornIn(int slot) {
    DataModule *data = DataModule::Instance();
    return data ? data->GetEquipSlot(slot) : 0;
}

std::vector<int> List(const std::array<bool, 4> &checks, bool onlyhave) {
    EquipModule *equips = EquipModule::Instance();
    return equips ? equips->GetEquiplist(checks, onlyhave) : std::vector<int>{};
}

// An index outside the array gives 0 instead of reading past it. With four costs, index 3 is the
// last real entry, while 4 and -1 both give 0.
int ArrayAt(const std::vector<Xint> &array, int index) {
    return index >= 0 && static_cast<size_t>(index) < array.size() ? array[static_cast<size_t>(index)].Value() : 0;
}

} // namespace

// ---- slot switches

std::vector<EquipSlotSwitch> ReadSwitches(host::Object *root, const nlohmann::json &props) {
    std::vector<host::Ref<host::Button>> on, off;
    GearUI::BindAll(on, root, props, "switchon");
    GearUI::BindAll(off, root, props, "switchoff");
    std::vector<EquipSlotSwitch> out;
    // The two lists are paired by position, so their order in props has to agree. An entry without
    // a partner is dropped.
    for (size_t i = 0; i < on.size() && i < off.size(); ++i)
        out.push_back({on[i], off[i]});
    return out;
}

void ShowSwitches(std::vector<EquipSlotSwitch> &switches, const std::array<bool, 4> &checks) {
    for (size_t i = 0; i < switches.size() && i < checks.size(); ++i) {
        GearUI::Show(switches[i].on, checks[i]);
        GearUI::Show(switches[i].off, !checks[i]);
    }
}

// The click actions hold checks by reference, so the array has to live as long as the buttons; the
// windows pass their own member. The redraw function is copied into each action.
void WireSwitches(std::vector<EquipSlotSwitch> &switches, std::array<bool, 4> &checks, std::function<void()> redraw) {
    for (size_t i = 0; i < switches.size() && i < checks.size(); ++i) {
        // The on button is the one visible while the slot is listed, so tapping it switches the
        // slot off. The redraw then swaps it for the off button.
        GearUI::OnClick(switches[i].on.Get(), [&checks, i, redraw] {
            checks[i] = false;
            redraw();
        });
        GearUI::OnClick(switches[i].off.Get(), [&checks, i, redraw] {
            checks[i] = true;
            redraw();
        });
    }
}

// ---- bag cell

void EquipBagItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(button, root, props, "button");
    GearUI::Bind(wornmark, root, props, "wornmark");
    GearUI::Bind(newmark, root, props, "newmark");
}

void EquipBagItem::OnEnable() {
    for (NoticeID id : ChangeNotices)
        NoticeUI::RegisterNotice(id, NoticeCall::Of<&EquipBagItem::OnChanged>(this));
}

void EquipBagItem::OnDisable() {
    for (NoticeID id : ChangeNotices)
        NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&EquipBagItem::OnChanged>(this));
}

void EquipBagItem::OnChanged(NoticeID, Args *) {
    Redraw();
}

void EquipBagItem::Init(int id) {
    equipID = id;
    Redraw();
    int piece = id;
    // The action holds a copy of the id and not the cell, and the id travels as argument 1, where
    // the details window reads it. A blank cell passes an empty function in place of an action.
    GearUI::OnlyAction(button.Get(), id > 0 ? std::function<void()>([piece] {
                           NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_EQUIPDETAILS_FRAME, piece});
                       })
                                            : nullptr);
}

void EquipBagItem::Redraw() {
    GearUI::Show(newmark, false);
    if (equipID <= 0) {
        GearUI::Show(icon, false);
        GearUI::Show(wornmark, false);
        return;
    }
    GearUI::Show(icon, true);
    if (EquipIcon *i = icon.Get())
        i->SetIcon(equipID, 0, false);
    // The mark depends on what the slot holds now. When another piece takes the slot, the redraw
    // on the notice clears the mark on the old cell and sets it on the new one.
    GearUI::Show(wornmark, WornIn(SlotOf(equipID)) == equipID);
}

// ---- bag

void EquipBagLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(heronode, root, props, "heronode");
    GearUI::Bind(close, root, props, "close");
    GearUI::Bind(content, root, props, "content");
    GearUI::Bind(item_templete, root, props, "item_templete");
    GearUI::Bind(eye, root, props, "eye");
    GearUI::Bind(eyeon, root, props, "eyeon");
    GearUI::Bind(eyeoff, root, props, "eyeoff");
    switches = ReadSwitches(root, props);
}

int EquipBagLogic::CellCount(int pieces) {
    return GearUI::GridCells(pieces, 20, 5);
}

void EquipBagLogic::InitWithObjects(int frameID, Args *) {
    HeroShortDesc::Create(heronode.Get());
    GearUI::OnClick(close.Get(), [frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    GearUI::Show(item_templete, false);
    // The filter array is a member because the click actions refer to it long after this method
    // has returned.
    WireSwitches(switches, checks, [this] { Redraw(); });
    GearUI::OnClick(eye.Get(), [this] {
        onlyhave = !onlyhave;
        Redraw();
    });
    Redraw();
}

void EquipBagLogic::Redraw() {
    ShowSwitches(switches, checks);
    // The two eye pictures show the filter's state: eyeon while unowned pieces are listed too,
    // eyeoff while only owned ones are.
    GearUI::Show(eyeon, !onlyhave);
    GearUI::Show(eyeoff, onlyhave);
    EquipBagItem *cell = item_templete.Get();
    if (!cell)
        return;
    GearUI::ClearCells(content.Get(), cell->GetObject());
    cells_.clear();
    std::vector<int> list = List(checks, onlyhave);
    // The guide's piece is looked up over all four slots and not through the current switches. It
    // therefore stays the same piece while the player filters, and no cell gets the guide when
    // that piece is filtered out.
    std::vector<int> owned = List({true, true, true, true}, true);
    int firstOwned = owned.empty() ? 0 : owned.front();
    int count = CellCount(static_cast<int>(list.size()));
    for (int i = 0; i < count; ++i) {
        host::Object *copy = GearUI::AddCell(content.Get(), cell->GetObject());
        auto *item = copy ? copy->GetComponent<EquipBagItem>() : nullptr;
        if (!item)
            continue;
        // Cells past the end of the list get id 0 and stay blank. With 12 pieces in 20 cells,
        // indices 12 to 19 are blank.
        int id = static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
        item->Init(id);
        // With nothing owned firstOwned is 0, which is also the id of blank cells; the test for an
        // id above 0 keeps the guide off them.
        if (id > 0 && id == firstOwned)
            GearUI::AddGuide(copy, item->button.Get(), 201);
        cells_.emplace_back(item);
    }
}

// ---- picker

void SelectedInfoBoard_Equip::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(name, root, props, "name");
    GearUI::Bind(desc, root, props, "desc");
    GearUI::BindAll(randtexts, root, props, "randtexts");
    GearUI::Bind(norandmark, root, props, "norandmark");
}

// Id 0 or an id without a row hides the whole board, which is how a cleared selection empties it.
void SelectedInfoBoard_Equip::SetInfo(int equipID) {
    std::shared_ptr<const A_EquipData> row = equipID > 0 ? A_EquipData::GetData(equipID) : nullptr;
    GetObject()->SetActive(row != nullptr);
    if (!row)
        return;
    if (host::Image *image = icon.Get()) {
        image->SetSprite(row->Icon);
        // The native size is that of the sprite, so it has to be set after the new sprite is in
        // place.
        image->SetNativeSize();
    }
    GearUI::Key(name.Get(), row->Name);
    GearUI::Key(desc.Get(), row->Desc);
    EquipModule *equips = EquipModule::Instance();
    std::vector<int> rand = equips ? equips->GetCurrentRandAttr(equipID) : std::vector<int>{};
    // Each text takes the rolled attribute at its own position and is hidden when there is none.
    // Attributes beyond the number of bound texts are not shown.
    for (size_t i = 0; i < randtexts.size(); ++i) {
        GearUI::Show(randtexts[i], i < rand.size());
        if (i < rand.size())
            GearUI::Plain(randtexts[i].Get(), EquipModule::GetAttrName(rand[i], true));
    }
    GearUI::Show(norandmark, rand.empty());
}

void SelectEquipLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(close, root, props, "close");
    GearUI::Bind(selectbtn, root, props, "selectbtn");
    GearUI::Bind(content, root, props, "content");
    GearUI::Bind(item_templete, root, props, "item_templete");
    GearUI::Bind(select_tag, root, props, "select_tag");
    GearUI::Bind(emptymark, root, props, "emptymark");
    GearUI::Bind(infoboard, root, props, "infoboard");
    switches = ReadSwitches(root, props);
}

int SelectEquipLogic::CellCount(int pieces) {
    return GearUI::GridCells(pieces, 30, 5);
}

void SelectEquipLogic::InitWithObjects(int frameID, Args *) {
    frameID_ = frameID;
    GearUI::Show(select_tag, false);
    GearUI::Show(selectbtn, false);
    GearUI::OnClick(close.Get(), [frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    GearUI::OnClick(selectbtn.Get(), [this] {
        EquipModule *equips = EquipModule::Instance();
        // The conditions are tested again at the click, so the button cannot confirm an empty
        // selection or a piece without random attributes.
        if (equips && selectedID > 0 && equips->HasRandAttr(selectedID))
            Choose();
    });
    WireSwitches(switches, checks, [this] {
        // The selected piece may be missing from the newly filtered list, so the selection is
        // dropped before the redraw, which then also hides the mark, the button and the board.
        selectedID = 0;
        Redraw();
    });
    Redraw();
}

// The chosen id is sent before the window asks to be closed. Both the select button and a second
// tap on the same cell end here.
void SelectEquipLogic::Choose() {
    NoticeUI::Broadcast(NoticeID::SELECT_EQUIP, Args{selectedID});
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
}

void SelectEquipLogic::Redraw() {
    ShowSwitches(switches, checks);
    host::Object *mark = select_tag.Get();
    // Tap puts the mark onto a cell. It is taken back to the window before the cells are cleared,
    // so that it does not go away together with its cell.
    if (mark && selectedID <= 0) {
        mark->SetActive(false);
        mark->SetParent(GetObject(), false);
        GearUI::Show(selectbtn, false);
    }
    EquipBagItem *cell = item_templete.Get();
    if (!cell)
        return;
    GearUI::ClearCells(content.Get(), cell->GetObject());
    GearUI::Show(cell, false);
    cells_.clear();
    std::vector<int> list = List(checks, onlyhave);
    GearUI::Show(emptymark, list.empty());
    EquipModule *equips = EquipModule::Instance();
    int count = CellCount(static_cast<int>(list.size()));
    for (int i = 0; i < count; ++i) {
        host::Object *copy = GearUI::AddCell(content.Get(), cell->GetObject());
        auto *item = copy ? copy->GetComponent<EquipBagItem>() : nullptr;
        if (!item)
            continue;
        int id = static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
        item->Init(id);
        if (id > 0) {
            host::Ref<host::Object> where(copy);
            // This has to follow the cell's Init, which sets the action that opens the details
            // window; in the picker a tap selects instead. The cell is held through a reference
            // that is resolved at the tap.
            GearUI::OnlyAction(item->button.Get(), [this, id, where] { Tap(id, where.Get()); });
            // Pieces without random attributes are greyed. They can still be tapped to read their
            // info, but not chosen.
            FrameTools::SetGray(copy, !(equips && equips->HasRandAttr(id)));
        } else {
            GearUI::Show(item->button, false);
        }
        cells_.emplace_back(item);
    }
    if (SelectedInfoBoard_Equip *board = infoboard.Get())
        board->SetInfo(selectedID);
}

// The first tap selects a piece and shows its info, and a second tap on the same piece chooses it.
// A piece without random attributes takes the selecting branch every time, and its select button
// stays hidden.
void SelectEquipLogic::Tap(int equipID, host::Object *cell) {
    EquipModule *equips = EquipModule::Instance();
    bool random = equips && equips->HasRandAttr(equipID);
    if (equipID == selectedID && random) {
        Choose();
    } else {
        selectedID = equipID;
        if (SelectedInfoBoard_Equip *board = infoboard.Get())
            board->SetInfo(equipID);
    }
    if (host::Object *mark = select_tag.Get()) {
        GearUI::MoveOnto(mark, cell);
        mark->SetActive(true);
    }
    GearUI::Show(selectbtn, random);
    if (host::Button *b = selectbtn.Get(); b && random) {
        host::Object *o = b->GetObject();
        // The button starts at zero width and height and grows to full size in 0.15 seconds.
        // OutBack carries it slightly past full size before it settles.
        o->GetTransform().SetLocalScale({0, 0, 1});
        host::Tween::ScaleTo(o, {1, 1, 1}, 0.15f).SetEase(host::Ease::OutBack);
    }
}

// ---- details

void EquipDetailsFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(basepanel, root, props, "basepanel");
    GearUI::Bind(comppanel, root, props, "comppanel");
    // Copies a list from props into a fixed array. Surplus entries are ignored and missing ones
    // leave the reference empty. For the button pairs the position matters: 0 is shown on the
    // plain page and 1 on the star, level and compare pages.
    auto pair = [&](auto &array, const char *key) {
        std::vector<std::remove_reference_t<decltype(array[0])>> refs;
        GearUI::BindAll(refs, root, props, key);
        for (size_t i = 0; i < array.size() && i < refs.size(); ++i)
            array[i] = refs[i];
    };
    pair(starbtns, "starbtns");
    pair(lvbtns, "lvbtns");
    pair(compbtns, "compbtns");
    pair(canstartags, "canstartags");
    pair(fullstartags, "fullstartags");
    pair(canlvtags, "canlvtags");
    pair(fulllvtags, "fulllvtags");
    pair(equiptags, "equiptags");
    pair(downtags, "downtags");
    pair(comparetags, "comparetags");
    pair(pagetitles, "pagetitles");
    GearUI::Bind(replacebtn, root, props, "replacebtn");
    GearUI::Bind(upgradebtn, root, props, "upgradebtn");
    GearUI::Bind(backbtn, root, props, "backbtn");
    GearUI::Bind(costtext, root, props, "costtext");
    GearUI::Bind(crystalbar, root, props, "crystalbar");
}

void EquipDetailsFrame::Awake() {
    auto *guard = GetObject()->GetComponent<ButtonFastLock>();
    // A lock component already on the object is reused; otherwise one is added, so that Upgrade
    // has something to hold presses with.
    fastlock = host::Ref<ButtonFastLock>(guard ? guard : GetObject()->AddComponent<ButtonFastLock>());
}

void EquipDetailsFrame::OnEnable() {
    for (NoticeID id : ChangeNotices)
        NoticeUI::RegisterNotice(id, NoticeCall::Of<&EquipDetailsFrame::OnChanged>(this));
}

void EquipDetailsFrame::OnDisable() {
    for (NoticeID id : ChangeNotices)
        NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&EquipDetailsFrame::OnChanged>(this));
}

void EquipDetailsFrame::OnChanged(NoticeID, Args *) {
    // The window listens from the moment it is enabled, which can be before InitWithObjects has
    // given it a piece; a frame id of 0 marks that state.
    if (frameID_ != 0)
        Draw(true);
}

void EquipDetailsFrame::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    // Only the id is taken from the arguments. Draw fills in the level, stars and ownership from
    // the module.
    baseequip.equipID = ArgsTool::Get<int>(args, 1, 0);
    Page = prevPage = 0;
    // Both buttons of a pair get the same action, because only one of them is shown at a time,
    // depending on the page.
    for (auto &b : starbtns)
        GearUI::OnClick(b.Get(), [this] { GoPage(1, true); });
    for (auto &b : lvbtns)
        GearUI::OnClick(b.Get(), [this] { GoPage(2, true); });
    for (auto &b : compbtns)
        GearUI::OnClick(b.Get(), [this] { Compare(); });
    GearUI::OnClick(backbtn.Get(), [this] { Back(); });
    GearUI::OnClick(replacebtn.Get(), [this] { Replace(); });
    GearUI::OnClick(upgradebtn.Get(), [this] { Upgrade(); });
    Draw(false);
}

int EquipDetailsFrame::WornInSlot() const {
    return WornIn(SlotOf(baseequip.equipID));
}

// The old page is stored first, since Buttons compares it with the new one to tell opening a side
// page from returning to the plain one. Page 0 is the plain view, 1 the star step, 2 the level
// step and 3 the comparison with the worn piece.
void EquipDetailsFrame::GoPage(int page, bool animate) {
    prevPage = Page;
    Page = page;
    Draw(animate);
}

void EquipDetailsFrame::Draw(bool animate) {
    EquipModule *equips = EquipModule::Instance();
    if (!equips)
        return;
    // The piece is fetched again by its id on each draw, so a step just taken shows up here and in
    // the page test below.
    baseequip = equips->GetStruct(baseequip.equipID);
    int worn = WornInSlot();
    // A side page closes itself when it has nothing left to show: no next star, no next level, or
    // the piece to compare with is now the piece itself. A piece that reaches MaxStar on page 1
    // therefore drops back to page 0 on the next draw.
    if ((Page == 1 && baseequip.equipStar >= MaxStar) || (Page == 2 && baseequip.equipLv >= MaxLevel) ||
        (Page == 3 && worn == baseequip.equipID)) {
        prevPage = Page;
        Page = 0;
    }
    if (Page == 1) {
        // The preview is a copy with one more star; the stored piece is untouched, and the
        // attribute list for the next step is worked out from the copy.
        compequip = baseequip;
        compequip.equipStar += 1;
    } else if (Page == 2) {
        compequip = baseequip;
        compequip.equipLv += 1;
    } else if (Page == 3 && worn > 0) {
        compequip = equips->GetStruct(worn);
    }
    std::vector<int> baseList = equips->GetEquipAttrs(baseequip);
    std::vector<int> compList = Page != 0 && compequip.equipID > 0 ? equips->GetEquipAttrs(compequip) : baseList;
    // The base panel gets a list to compare with on page 3 only, where two different pieces face
    // each other. On pages 1 and 2 just the preview panel shows differences, measured against the
    // current state.
    if (EquipDetail *panel = basepanel.Get())
        panel->SetEquip(baseequip, Page == 3 ? &compList : nullptr, false);
    if (EquipDetail *panel = comppanel.Get(); panel && Page != 0)
        panel->SetEquip(compequip, &baseList, false);
    Buttons(animate);
    Layout(animate);
}

void EquipDetailsFrame::Buttons(bool animate) {
    // A swap still waiting from an earlier page is dropped first. Otherwise a quick change of page
    // would later bring up the buttons of the page already left.
    CancelInvoke(ButtonsLater);
    bool owned = baseequip.equipHave;
    auto set = [](const std::array<host::Ref<host::Button>, 2> &a, size_t i, bool on) { GearUI::Show(a[i], on); };
    auto showSet = [&](size_t i, bool on) {
        set(starbtns, i, on);
        set(lvbtns, i, on);
        set(compbtns, i, on);
    };
    // The page is read when this runs and not when it is created: replace belongs to page 3,
    // upgrade to pages 1 and 2, and the crystal bar to page 1.
    auto extras = [this](bool on) {
        GearUI::Show(replacebtn, on && Page == 3);
        GearUI::Show(upgradebtn, on && (Page == 1 || Page == 2));
        GearUI::Show(crystalbar, on && Page == 1);
    };
    // On opening a side page the plain page's buttons vanish at once, and the other set follows
    // after ButtonDelay, while the panels are moving. The return to page 0 does the same the other
    // way round.
    if (animate && prevPage == 0 && Page != 0) {
        showSet(0, false);
        host::Ref<EquipDetailsFrame> self(this);
        Invoke(ButtonsLater, ButtonDelay, [self, showSet, extras, owned] {
            if (self.Get()) {
                showSet(1, owned);
                extras(true);
            }
        });
    } else if (animate && prevPage != 0 && Page == 0) {
        showSet(1, false);
        extras(false);
        host::Ref<EquipDetailsFrame> self(this);
        Invoke(ButtonsLater, ButtonDelay, [self, showSet, owned] {
            if (self.Get())
                showSet(0, owned);
        });
    } else {
        // Without a change between plain and side page both sets are put in their final state at
        // once. A piece that is not owned shows neither.
        showSet(0, Page == 0 && owned);
        showSet(1, Page != 0 && owned);
        extras(true);
    }

    bool canStar = baseequip.equipStar < MaxStar, canLv = baseequip.equipLv < MaxLevel;
    int worn = WornInSlot();
    for (size_t i = 0; i < 2; ++i) {
        if (host::Button *b = starbtns[i].Get())
            b->SetInteractable(canStar);
        if (host::Button *b = lvbtns[i].Get())
            b->SetInteractable(canLv);
        GearUI::Show(canstartags[i], canStar);
        GearUI::Show(fullstartags[i], !canStar);
        GearUI::Show(canlvtags[i], canLv);
        GearUI::Show(fulllvtags[i], !canLv);
        // Exactly one of these three tags is shown, by the same three cases that Compare acts on:
        // empty slot, this piece worn, another piece worn.
        GearUI::Show(equiptags[i], worn <= 0);
        GearUI::Show(downtags[i], worn > 0 && worn == baseequip.equipID);
        GearUI::Show(comparetags[i], worn > 0 && worn != baseequip.equipID);
    }
    std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(baseequip.equipID);
    std::string cost;
    // Stars count from 1 and the array from 0, so a piece at star 1 pays entry 0. Upgrade uses the
    // same index, which keeps the price shown equal to the price paid.
    if (row && Page == 1)
        cost = CostTool::CostString(ArrayAt(row->UpStarCostArray, baseequip.equipStar - 1));
    else if (row && Page == 2)
        cost = CostTool::CostString(ArrayAt(row->UpLvCostArray, baseequip.equipLv - 1));
    GearUI::Plain(costtext.Get(), cost);
    // The titles start with page 1, so title 0 goes with page 1, and page 0 shows none.
    for (size_t i = 0; i < pagetitles.size(); ++i)
        GearUI::Show(pagetitles[i], static_cast<int>(i) + 1 == Page);
}

void EquipDetailsFrame::Layout(bool animate) {
    EquipDetail *base = basepanel.Get();
    EquipDetail *comp = comppanel.Get();
    // A piece that is not owned has no buttons beside it and sits at 0. An owned one moves to
    // -100, and to -187.5 on the side pages, mirroring the second panel at 187.5.
    float baseX = !baseequip.equipHave ? 0.0f : Page == 0 ? -100.0f : -187.5f;
    auto place = [](host::Object *o, float x) {
        if (auto *rt = o->GetComponent<host::RectTransform>())
            rt->SetAnchoredPosition({x, rt->AnchoredPosition().y});
    };
    if (animate) {
        for (EquipDetail *panel : {base, comp}) {
            if (!panel)
                continue;
            // A slide lasts half a second, so a faster page change can meet one still running.
            // Without stopping it, the old slide would go on pulling the panel towards its former
            // place.
            host::Tween::Kill(panel->GetObject());
        }
        if (base)
            host::Tween::LocalMoveTo(base->GetObject(), {baseX, base->GetObject()->GetTransform().LocalPosition().y, 0},
                                     0.5f)
                .SetEase(host::Ease::OutExpo);
        if (comp) {
            if (Page != 0) {
                comp->GetObject()->SetActive(true);
                host::Tween::LocalMoveTo(comp->GetObject(),
                                         {187.5f, comp->GetObject()->GetTransform().LocalPosition().y, 0}, 0.5f)
                    .SetEase(host::Ease::OutExpo);
            } else {
                // The second panel is hidden at 0 and not where it stood, so the next opening
                // slides it out from there to 187.5.
                place(comp->GetObject(), 0);
                comp->GetObject()->SetActive(false);
            }
        }
        return;
    }
    if (base)
        place(base->GetObject(), baseX);
    if (comp) {
        comp->GetObject()->SetActive(Page != 0);
        place(comp->GetObject(), Page == 0 ? 0.0f : 187.5f);
    }
}

// One button with three outcomes: an empty slot takes the piece, a worn piece is taken off, and a
// slot held by another piece opens the comparison instead of replacing it at once.
void EquipDetailsFrame::Compare() {
    EquipModule *equips = EquipModule::Instance();
    if (!equips)
        return;
    int slot = SlotOf(baseequip.equipID);
    int worn = WornIn(slot);
    if (worn <= 0)
        equips->EquipIt(baseequip.equipID);
    else if (worn == baseequip.equipID)
        equips->DownEquip(slot);
    else
        GoPage(3, true);
}

// From a side page this only returns to the plain page; the window closes from page 0.
void EquipDetailsFrame::Back() {
    if (Page == 0) {
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
        return;
    }
    GoPage(0, true);
}

void EquipDetailsFrame::Replace() {
    if (EquipModule *equips = EquipModule::Instance())
        equips->EquipIt(baseequip.equipID);
    GoPage(0, true);
}

void EquipDetailsFrame::Upgrade() {
    ButtonFastLock *guard = fastlock.Get();
    if (guard && guard->IsLock()) {
        DebugTool::Log("Lock");
        return;
    }
    // The lock is set before the cost is checked and paid, so a second quick press cannot pay
    // again while it holds. A press that ends with the tip for a short player sets it too.
    if (guard)
        guard->SetIsLock(true);
    EquipModule *equips = EquipModule::Instance();
    std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(baseequip.equipID);
    if (!equips || !row || (Page != 1 && Page != 2))
        return;
    // The id and the cost are read before anything is paid, because each draw replaces baseequip
    // with the piece's new state.
    int id = baseequip.equipID;
    int cost = Page == 1 ? ArrayAt(row->UpStarCostArray, baseequip.equipStar - 1)
                         : ArrayAt(row->UpLvCostArray, baseequip.equipLv - 1);
    std::string tip;
    if (!CostTool::CostCanAfford(cost, tip)) {
        Tools::ShowTipsFrame("tips", tip);
        return;
    }
    if (Page == 1) {
        CostTool::PayCost(cost, CostReason::Us);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_EQUIP_STARUP_FRAME, id});
        equips->UpStar(id);
    } else {
        CostTool::PayCost(cost, CostReason::Ul);
        // The level goes up before the popup opens, because the popup can read the level from the
        // module when it starts and should show the one just reached.
        equips->UpLv(id);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_EQUIP_LEVELUP_FRAME, id});
    }
}

// ---- single piece

void EquipSingleFrame::Load(const nlohmann::json &props) {
    GearUI::Bind(detail, GetObject(), props, "detail");
}

void EquipSingleFrame::InitWithObjects(int, Args *args) {
    std::shared_ptr<ItemObj> item = ArgsTool::GetRecord<ItemObj>(args, 1);
    EquipModule *equips = EquipModule::Instance();
    // Without an item record, the module or a bound panel, the panel is left as it is. The
    // record's item id is used directly as the equipment id.
    if (!item || !equips || !detail.Get())
        return;
    detail.Get()->SetEquip(equips->GetStruct(item->itemID), nullptr, item->itemValue > 0);
}

// ---- effect popups

void EquipUpgradeEffect::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(catcher, root, props, "catcher");
    GearUI::Bind(anim, root, props, "anim");
    GearUI::Bind(leveltext, root, props, "leveltext");
}

void EquipUpgradeEffect::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    equipID_ = ArgsTool::Get<int>(args, 1, 0);
    if (std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(equipID_))
        GearUI::Sprite(icon.Get(), row->Icon);
    GearUI::Show(catcher, true);
    if (ShowsLevel()) {
        EquipModule *equips = EquipModule::Instance();
        int level = equips ? equips->GetStruct(equipID_).equipLv : 1;
        GearUI::Plain(leveltext.Get(), host::Format(LocalModule::Local("Lv.{0}", "Lv.{0}"), level));
    }
    // A tap ends the popup early, but only while the animation is visible and playing; at other
    // times it is ignored.
    GearUI::OnClick(catcher.Get(), [this] {
        host::Armature *a = anim.Get();
        if (a && a->GetObject()->ActiveInHierarchy() && a->IsPlaying()) {
            a->Stop();
            a->GetObject()->SetActive(false);
            GearUI::Show(catcher, false);
            Finish();
        }
    });
    host::Armature *a = anim.Get();
    // Without an animation no completion would ever arrive to close the popup, so it closes at
    // once.
    if (!a) {
        Finish();
        return;
    }
    // The listener is added before Play, so the end of the animation cannot be missed. Only the
    // end of "start" closes the popup; other animations are ignored.
    a->AddListener(host::ArmatureEvent::Complete, [this](const host::ArmatureEvent &e) {
        if (e.animationName != "start")
            return;
        GearUI::Show(catcher, false);
        Finish();
    });
    a->Play("start", 1);
}

// A tap and the end of the animation can both lead here, so the flag lets the close request go out
// just once.
void EquipUpgradeEffect::Finish() {
    if (closing_)
        return;
    closing_ = true;
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
}

// A popup that was never given its arguments has frame id 0 and sends nothing, and told_ limits
// the rest to one notice even if the object is disabled again. Sending it here covers each way the
// popup can go away, not only Finish.
void EquipUpgradeEffect::OnDisable() {
    // The details window redraws when the popup is gone.
    if (frameID_ == 0 || told_)
        return;
    told_ = true;
    NoticeUI::Broadcast(Notice(), Args{equipID_});
}

NURO_COMPONENT(EquipBagItem);
NURO_COMPONENT(EquipBagLogic);
NURO_COMPONENT(SelectedInfoBoard_Equip);
NURO_COMPONENT(SelectEquipLogic);
NURO_COMPONENT(EquipDetailsFrame);
NURO_COMPONENT(EquipSingleFrame);
NURO_COMPONENT(EquipStarupEffect);
NURO_COMPONENT(EquipLevelupEffect);

} // namespace NuroGame
