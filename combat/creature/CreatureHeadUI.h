#pragma once
#include <string>

namespace NuroGame {

struct ItemObj;

// What a creature asks of its overhead UI (name plate, HP bar, emoji, pickup texts). The overhead UI's
// component implements it; the creature finds it on the head-UI object it is given at load.
class CreatureHeadUI {
public:
    virtual ~CreatureHeadUI() = default;
    virtual void InitCreatureTitleUI(int creatureID, int lv) = 0;
    virtual void SetBlood(float hp, float maxHp) = 0;
    virtual void Emoji(const std::string &name) = 0;
    // The hero picked something up (HERO_RECEIVE_ITEM).
    virtual void ShowReceiveItem(const ItemObj & /*item*/) {}
};

} // namespace NuroGame
