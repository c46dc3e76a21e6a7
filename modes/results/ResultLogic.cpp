/*
 * Fills the window shown at the end of a run and leads out of it. Load finds the widgets by the
 * template's paths and has to come before InitWithObjects, which reads the arguments, pickups and
 * fight records, shows them with the grade and the hero, and wires the close button. OnClose then
 * uses the frame id and portal kept from there to close the window and choose where to go. Filling
 * the window also changes the run, since the summed amounts are taken out of its pickup list.
 */
#include "modes/results/ResultLogic.h"

#include "base/bus/NoticeUI.h"
#include "combat/fight/FightModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/Item.h"
#include "gear/items/ItemList.h"
#include "gear/items/ItemObjTools.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/codec/TimeSpan.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "modes/logic/LogicModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"

#include <algorithm>

namespace NuroGame {
namespace {

void SetValue(const host::Ref<host::Text> &text, const std::string &value) {
    FrameParts::SetPlain(text.Get(), value);
}

std::string Plain(float value) {
    return host::FormatNumber(value);
}

} // namespace

void ResultLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    closeBtnText = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "closeBtnText"));
    levelName = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "levelName"));
    scoreImage = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "scoreImage"));
    bgImage = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "bgImage"));
    itemlist = host::Ref<ItemList>(FrameParts::Find<ItemList>(root, props, "itemlist"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    creature_node = host::Ref<host::Object>(FrameParts::FindObject(root, props, "creature_node"));
    ReadTexts(root, props, "values", values);
    // A path that is no string still adds an empty slot, so a star's index keeps matching its
    // place in the template's list.
    if (auto it = props.find("stars"); it != props.end() && it->is_array())
        for (const nlohmann::json &path : *it)
            stars.emplace_back(path.is_string() ? root->Find(path.get<std::string>()) : nullptr);
}

// The par grows with the enemies: 2 elite and 10 puppy give 10 + 30 + 10 = 50. A time of 65 counts
// as 45, which is not under 40 (0.8 of par) but is under 50, so the grade is 4. At 1.8 times par
// and beyond it is 0, the same as for a failed run.
int ResultLogic::Grade(bool success, float time, float elite, float puppy) {
    if (!success)
        return 0;
    const float par = elite * 5 + puppy * 3 + 10;
    // The first 20 seconds are free, and the clamp keeps a shorter time from going negative: 12
    // counts as 0, not -8.
    const float d = std::max(0.0f, time - 20);
    // The bands are widened to double; the par itself compares in float.
    const double p = par, dd = d;
    if (p * 0.8 > dd)
        return 5;
    if (d < par)
        return 4;
    if (p * 1.2 > dd)
        return 3;
    if (p * 1.5 > dd)
        return 2;
    if (p * 1.8 > dd)
        return 1;
    return 0;
}

// Meant to run once per window: a second call would add another close listener and no longer find
// the amounts already taken from the pickups.
void ResultLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    // A missing result counts as failed, and a missing portal becomes -1, which OnClose reads as
    // having no next place to enter.
    success = ArgsTool::Get<bool>(args, 1, false);
    portal = ArgsTool::Get<int>(args, 2, -1);
    const std::string stageName = ArgsTool::Get<std::string>(args, 3);

    FightModule *fight = FightModule::Instance();
    // Without a fight module the records read as 0, so the window still fills, with zeros.
    auto record = [fight](const char *name) { return fight ? fight->GetRecord(name) : 0.0f; };
    const float time = record("finish") - record("start");

    // The amounts leave the run's pickups as they are summed; what stays is listed.
    int diamonds = 0, gold = 0, exp = 0;
    ItemObjList items;
    if (fight) {
        ItemObjList &pickups = fight->GetPickupItemList();
        diamonds = ItemObjTools::PopType(pickups, Item::Diamond)->itemValue;
        gold = ItemObjTools::PopType(pickups, Item::Gold)->itemValue;
        exp = ItemObjTools::PopType(pickups, Item::Exp)->itemValue;
        // The result is dropped on purpose: this type is neither summed nor left among the pickups
        // to be listed.
        ItemObjTools::PopType(pickups, Item::WeaponExp);
        items = ItemObjTools::SplitItems(&pickups, {Item::Weapon, Item::Material});
    }

    // Only a passed run shows its time and sends DOOR_EVENT; a failed one shows a dash in the same
    // slot.
    if (success) {
        FrameParts::SetKey(title.Get(), "vitcory");
        SetValue(values[0], FrameTools::ShortTime(host::TimeSpan::FromSeconds(time)));
        NoticeUI::Broadcast(NoticeID::DOOR_EVENT, Args{true});
    } else {
        FrameParts::SetKey(title.Get(), "fail");
        SetValue(values[0], "-");
    }
    FrameParts::SetKey(closeBtnText.Get(), "OK");
    FrameParts::SetKey(levelName.Get(), stageName);

    // The slot order is an agreement with the template's "values" list: 0 is the time, 1 to 5 are
    // fight records, and 6 to 8 are exp, gold and diamonds. Reordering one side alone puts numbers
    // under the wrong labels.
    SetValue(values[1], host::FormatNumber(record("maxdps"), "N0"));
    SetValue(values[2], Plain(record("maxkillnum")));
    SetValue(values[3], "x" + Plain(record("maxexpcount")));
    SetValue(values[4], Plain(record("elite")));
    SetValue(values[5], Plain(record("puppy")));
    SetValue(values[6], std::to_string(exp));
    SetValue(values[7], std::to_string(gold));
    SetValue(values[8], std::to_string(diamonds));

    grade = Grade(success, time, record("elite"), record("puppy"));
    if (host::Image *image = scoreImage.Get()) {
        image->SetSprite(ScoreSprite(grade));
        // Has to follow SetSprite, because the native size is that of the sprite now set.
        image->SetNativeSize();
    }
    // Grade 3 lights stars 0, 1 and 2 and switches the others off; grade 0 lights none.
    for (size_t i = 0; i < stars.size(); ++i)
        if (host::Object *star = stars[i].Get())
            star->SetActive(static_cast<int>(i) < grade);

    if (host::Image *image = bgImage.Get()) {
        LogicModule *logic = LogicModule::Instance();
        // If the module, the room or its theme is missing, the template's own background stays.
        const int roomID = logic ? logic->RoomID() : -1;
        auto room = roomID >= 0 ? ZZZ_RoomData::GetData(roomID) : nullptr;
        if (auto theme = room ? ZZZ_ThemeData::GetData(room->ThemeID.Value()) : nullptr) {
            image->SetSprite(theme->ResultBG);
            image->SetNativeSize();
        }
    }

    if (ItemList *list = itemlist.Get())
        list->InitShow(items, 0);

    ShowHero(creature_node.Get());

    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
}

// Fills the slots by position and stops at the shorter of the two lists. An empty or non-string
// path skips its slot without moving the later ones: "a", "", "c" fills slots 0 and 2.
void ResultLogic::ReadTexts(host::Object *root, const nlohmann::json &props, const char *key,
                            std::span<host::Ref<host::Text>> texts) {
    auto it = props.find(key);
    if (it == props.end() || !it->is_array())
        return;
    for (size_t i = 0; i < it->size() && i < texts.size(); ++i) {
        const nlohmann::json &path = (*it)[i];
        if (path.is_string() && !path.get<std::string>().empty())
            if (host::Object *o = root->Find(path.get<std::string>()))
                texts[i] = host::Ref<host::Text>(o->GetComponent<host::Text>());
    }
}

// The figure is an extra: with no node, module, creature row or armature the window simply goes
// without it.
void ResultLogic::ShowHero(host::Object *node) {
    HerosModule *heros = HerosModule::Instance();
    if (!node || !heros)
        return;
    auto row = CreatureData::GetData(heros->GetCurrentHero());
    if (!row)
        return;
    host::Armature *figure =
        ToolsInGame::CreateArmatureComponent(row->ArmatureFile + "_Data", row->ArmatureName, node, true);
    if (!figure)
        return;
    host::Transform &t = figure->GetObject()->GetTransform();
    // The local transform is set outright, so the figure stands at the node's origin whatever its
    // creation left there.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(0);
    t.SetLocalScale({100, 100, 1});
    figure->Play("stand1", 0);
}

void ResultLogic::OnClose() {
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord(std::vector<int>{2, 9});
    // One close only: a second tap while the window plays its way out does nothing.
    if (host::Button *b = close.Get())
        b->SetInteractable(false);
    // The frame id given to InitWithObjects tells the listeners which window to close. This goes
    // out before the next step is chosen.
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    // Portal 0 is a real destination, so only negative values end the result here; portal 3 calls
    // EnterNext with 3 and sends no CLOSE_RESULT.
    if (portal < 0) {
        NoticeUI::Broadcast(NoticeID::CLOSE_RESULT);
    } else if (LogicModule *logic = LogicModule::Instance()) {
        logic->EnterNext(ProcessType::Normal, portal);
    }
}

NURO_COMPONENT(ResultLogic);

} // namespace NuroGame
