/*
 * Fills the window that ends a run from its args and the fight's pickups, then plays its closing.
 * InitWithObjects takes the single figures out of the pickup list, merges the remaining materials
 * and clones one slot for each. OnClose gets a schedule from TurnTimes and starts a Turn routine
 * per slot, plus CloseLater, which broadcasts FRAME_CLOSE. finallist and showitems carry the state
 * from opening to closing.
 */
#include "modes/results/RoguelikeResultLogic.h"

#include "base/bus/NoticeUI.h"
#include "combat/fight/FightModule.h"
#include "core/tools/FrameTools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/Item.h"
#include "gear/items/ItemObjTools.h"
#include "gear/scrolls/ScrollModule.h"
#include "gear/weapons/WeaponDesc.h"
#include "host/codec/TimeSpan.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "modes/results/ResultLogic.h"
#include "modes/results/RoguelikeResultItem.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"

#include <tsl/ordered_map.h>

namespace NuroGame {

namespace {

using ValueMap = tsl::ordered_map<std::string, int>;

// A key the run did not set reads as 0. find is used because operator[] would insert the key and
// cannot be called on a const map.
int ValueOf(const ValueMap &values, const std::string &key) {
    auto it = values.find(key);
    return it == values.end() ? 0 : it->second;
}

} // namespace

void RoguelikeResultLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    closeBtnText = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "closeBtnText"));
    levelName = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "levelName"));
    scoreImage = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "scoreImage"));
    bgImage = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "bgImage"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    creature_node = host::Ref<host::Object>(FrameParts::FindObject(root, props, "creature_node"));
    weapon_desc = host::Ref<WeaponDesc>(FrameParts::Find<WeaponDesc>(root, props, "weapon_desc"));
    materialroot = host::Ref<host::Object>(FrameParts::FindObject(root, props, "materialroot"));
    itemtemp = host::Ref<RoguelikeResultItem>(FrameParts::Find<RoguelikeResultItem>(root, props, "itemtemp"));
    ResultLogic::ReadTexts(root, props, "values", values);
}

// Null entries and other item types are skipped. Pickups of id 7 with 2, id 9 with 1 and id 7 with
// 3 become 7 with 5 and 9 with 1, which Sort then puts in order.
ItemObjList RoguelikeResultLogic::MergeMaterials(const ItemObjList &pickups) {
    tsl::ordered_map<int, int> amounts;
    for (const ItemObjPtr &item : pickups)
        if (item && item->itemType == Item::Material)
            amounts[item->itemID] += item->itemValue;
    ItemObjList merged;
    for (const auto &[id, amount] : amounts)
        merged.push_back(MakeItem(Item::Material, id, amount));
    ItemObjTools::Sort(merged, true);
    return merged;
}

// Delays add up along the list, all counted from the same start. For three materials of which the
// first and third have a scroll, the times are 0.3, 0.3 and 0.6, and closeAt is 0.6 + 1.5 = 2.1. A
// material without a scroll turns together with the one before it. An empty list gives no times
// and closeAt 1.5; closeAt may be null when only the times are wanted.
std::vector<float> RoguelikeResultLogic::TurnTimes(const ItemObjList &materials, float *closeAt) {
    ScrollModule *scrolls = ScrollModule::Instance();
    std::vector<float> times;
    float delay = 0;
    for (const ItemObjPtr &item : materials) {
        // The same lookup decides in TurnToScroll whether a scroll is shown, so only slots that
        // turn into one take up a step.
        if (scrolls && scrolls->Material2Energy(item->itemID) > 0)
            delay += TurnStep;
        times.push_back(delay);
    }
    if (closeAt)
        *closeAt = delay + CloseAfter;
    return times;
}

void RoguelikeResultLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    const bool success = ArgsTool::Get<bool>(args, 1, false);
    const ValueMap runValues = ArgsTool::Get<ValueMap>(args, 2);
    FrameParts::SetKey(levelName.Get(), ArgsTool::Get<std::string>(args, 3));
    const int theme = ValueOf(runValues, "themeID");

    // The time is shown for a won run only; a failed one gets a dash in its place.
    if (success) {
        FrameParts::SetKey(title.Get(), "vitcory");
        FrameParts::SetPlain(values[0].Get(),
                             FrameTools::ShortTime(host::TimeSpan::FromSeconds(ValueOf(runValues, "time"))));
    } else {
        FrameParts::SetKey(title.Get(), "fail");
        FrameParts::SetPlain(values[0].Get(), "-");
    }

    int diamonds = 0, gold = 0, practice = 0;
    ItemObjList materials;
    if (FightModule *fight = FightModule::Instance()) {
        // Held by reference, so the PopType calls work on the fight's own list and come before the
        // merge. The Exp result is dropped because none of the five figures shows it. Without a
        // FightModule the figures stay 0 and there are no materials.
        ItemObjList &pickups = fight->GetPickupItemList();
        diamonds = ItemObjTools::PopType(pickups, Item::Diamond)->itemValue;
        gold = ItemObjTools::PopType(pickups, Item::Gold)->itemValue;
        ItemObjTools::PopType(pickups, Item::Exp);
        practice = ItemObjTools::PopType(pickups, Item::WeaponExp)->itemValue;
        materials = MergeMaterials(pickups);
    }
    // A won run counts the current floor as passed: currentfloor 4 shows 5 after a victory and 4
    // after a defeat.
    FrameParts::SetPlain(values[1].Get(), std::to_string(ValueOf(runValues, "currentfloor") + (success ? 1 : 0)));
    FrameParts::SetPlain(values[2].Get(), std::to_string(gold));
    FrameParts::SetPlain(values[3].Get(), std::to_string(diamonds));
    FrameParts::SetPlain(values[4].Get(), std::to_string(practice));

    if (host::Image *image = bgImage.Get()) {
        // With no row for the theme, the background set in the template stays.
        if (auto row = ZZZ_ThemeData::GetData(theme)) {
            image->SetSprite(row->ResultBG);
            image->SetNativeSize();
        }
    }

    // Kept as a member because OnClose needs the same list again for the schedule and the turns.
    finallist = materials;
    if (RoguelikeResultItem *temp = itemtemp.Get()) {
        // The template is hidden before it is copied, and a copy is switched on only after
        // ShowMaterial has filled it, so no slot appears with the template's own content.
        temp->GetObject()->SetActive(false);
        host::Object *root = materialroot.Get() ? materialroot.Get() : temp->GetObject()->Parent();
        for (const ItemObjPtr &item : finallist) {
            host::Object *copy = FrameTools::CopyObject(root, temp->GetObject());
            auto *slot = copy ? copy->GetComponent<RoguelikeResultItem>() : nullptr;
            if (!slot)
                continue;
            slot->ShowMaterial(*item);
            copy->SetActive(true);
            showitems.emplace_back(slot);
        }
    }

    FrameParts::SetKey(closeBtnText.Get(), "OK");
    ResultLogic::ShowHero(creature_node.Get());
    if (WeaponDesc *desc = weapon_desc.Get())
        if (HerosModule *heros = HerosModule::Instance())
            desc->ShowWeapon(heros->GetHeroWeaponID(heros->GetCurrentHero()));
    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
}

void RoguelikeResultLogic::OnClose() {
    // A second press would start a second set of turns and another close, so the button is
    // disabled before any routine starts.
    if (host::Button *b = close.Get())
        b->SetInteractable(false);
    float closeAt = CloseAfter;
    const std::vector<float> times = TurnTimes(finallist, &closeAt);
    for (size_t i = 0; i < showitems.size() && i < finallist.size(); ++i)
        StartRoutine(Turn(showitems[i], *finallist[i], times[i]));
    // Starts alongside the turns, so its delay counts from the press and already includes the
    // steps before the last turn.
    StartRoutine(CloseLater(closeAt));
}

// Slot and item are taken by value because the coroutine keeps its own copies across the wait,
// where a reference could dangle. The slot is looked up again afterwards, as it may have been
// destroyed in the meantime.
host::Routine RoguelikeResultLogic::Turn(host::Ref<RoguelikeResultItem> slot, ItemObj item, float delay) {
    co_await host::WaitRealSeconds{delay};
    if (RoguelikeResultItem *s = slot.Get())
        s->TurnToScroll(item);
}

host::Routine RoguelikeResultLogic::CloseLater(float delay) {
    co_await host::WaitRealSeconds{delay};
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(RoguelikeResultLogic);

} // namespace NuroGame
