#pragma once
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <string>

namespace host {
class Object;
class Text;
} // namespace host

namespace NuroGame {

// The label over a courier or the main chest: a countdown or message line, and an amount that flashes up
// when gold is picked up.
class NPC_Gold_HeadUI : public host::Component {
public:
    static constexpr float GoldHold = 1.0f;

    host::Ref<host::Text> timecount; // the countdown or a message key
    host::Ref<host::Text> goldnum;   // an amount
    host::Ref<host::Object> getobj;  // what shows the amount

    void SetString(const std::string &text);
    // Every graphic under getobj fades to alpha over duration seconds of real time.
    void SetAlpha(float duration, float alpha);
    void HideGold() { SetAlpha(0, 0); }
    // Shows the amount at once and lets it fade after a second of game time.
    void GetGold(int amount);

    void Load(const nlohmann::json &props) override;

private:
    host::Routine FadeGold();
};

} // namespace NuroGame
