#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "combat/creature/CreatureHeadUI.h"
#include "combat/creature/CreatureType.h"
#include "combat/hud/FlyNumType.h"
#include "core/items/ItemObj.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <deque>
#include <string>
#include <vector>

namespace host {
class Button;
}

namespace NuroGame {

class NuroMultiprogressbar;
class TextEx;

// The overhead UI of one creature: name and level plate, the hit-point bar of its kind, the player's nickname
// over the hero, floating numbers, emojis, pickup texts and the hero's level-up pop-ups.
class CreatureUI : public host::Component, public CreatureHeadUI {
public:
    static constexpr const char *TemplatePath = "Prefabs/creature_ui";
    static constexpr const char *PopupTemplatePath = "Prefabs/item_upgrade";

    host::Ref<NuroMultiprogressbar> normal;
    host::Ref<NuroMultiprogressbar> elite;
    host::Ref<NuroMultiprogressbar> hero;
    host::Ref<TextEx> creatureName;
    host::Ref<TextEx> nickName;
    host::Ref<host::Button> herobutton;
    host::Ref<NuroMultiprogressbar> currentbar;
    int creatureID = 0;
    CreatureType creatureType = CreatureType::PUPPY;
    int initlv = 0;
    std::deque<ItemObj> infolist;

    // The overhead UI of a creature's head-UI object (Creature::HeadUI), for the hit code's numbers.
    static CreatureUI *Of(CreatureHeadUI *headUI) { return dynamic_cast<CreatureUI *>(headUI); }

    void InitCreatureTitleUI(int creatureID, int lv) override;
    void SetBlood(float hp, float maxHp) override;
    void Emoji(const std::string &name) override;
    void ShowReceiveItem(const ItemObj &item) override { GetItemObj(item); }

    // One floating number at this UI's place.
    void Blood(float number, FlyNumType type, bool left);
    void GetItemObj(const ItemObj &item);
    // Attack, hit-point and speed gains of a level-up; a zero gain shows nothing.
    void Upgrade(const std::vector<int> &gains);
    void EnableBloodbar();
    // A pop-up of the "number" armature carrying the text, after delay seconds of game time.
    host::Routine ShowUpgrade(std::string text, float delay);

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetBloodShowHide(NoticeID id, Args *args);
    void SetNameShowHide(NoticeID id, Args *args);
    void LevelUp(NoticeID id, Args *args);

private:
    void ApplyBloodSetting();
    void ApplyNameSetting();
    void WritePlate();
    host::Routine ShowItems();
    void ShowItem(const ItemObj &item);

    bool levelRegistered_ = false;
    int heroClick_ = 0;
};

} // namespace NuroGame
