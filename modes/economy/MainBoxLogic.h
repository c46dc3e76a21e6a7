#pragma once
#include "base/bus/Args.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <string>

namespace host {
class Armature;
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

// The main chest window: plays the opening of the chest's quality, shows the rolled contents in the item
// list window, offers a reroll for diamonds and grants the contents on OK. The chest was used up when it
// was opened, so closing the game before OK loses it.
class MainBoxLogic : public host::Component, public iFrameLogic {
public:
    static constexpr int ResetCostID = 10;

    host::Ref<host::Image> box;
    host::Ref<host::Armature> effect;
    host::Ref<host::Armature> bg;
    host::Ref<host::Button> closeeffect;
    host::Ref<host::Button> MoneyRepick;
    host::Ref<host::Button> AdRepick;
    host::Ref<host::Button> OKbtn;
    host::Ref<host::Object> tips;
    host::Ref<host::Text> costtext;

    int frameID = 0;
    std::string animationname;
    ItemObjList itemlist;

    // args[1]: the chest's quality.
    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    // Rolls the contents, lists them, and offers OK and the reroll half a second (real time) later.
    void ShowItems();
    void OnSkip();
    void OnOK();
    void OnMoneyRepick();
    void OnAdRepick();
    // Back to the opening, which rolls new contents when it completes.
    void ResetBox();

private:
    // Without an opening to play (no armature, no such animation) the contents come at once.
    void PlayOpening();
    void ShowChoices(bool shown);
};

} // namespace NuroGame
