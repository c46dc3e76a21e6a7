#pragma once
#include "base/bus/Args.h"
#include "core/items/ItemObj.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <array>
#include <vector>

namespace host {
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

class RoguelikeResultItem;
class WeaponDesc;

// The result of a roguelike run (FRAME_ID_ROGUELIKE_RESULT) [id, success, the run's values, the floor's
// name key]: the time, the floor reached, the gold, diamonds and practice collected, the hero and his
// weapon, and the materials, which turn into the scrolls they charged when the window is closed.
class RoguelikeResultLogic : public host::Component, public iFrameLogic {
public:
    static constexpr float TurnStep = 0.3f;
    static constexpr float CloseAfter = 1.5f;

    host::Ref<host::Text> title;
    host::Ref<host::Text> closeBtnText;
    host::Ref<host::Text> levelName;
    // time, floor, gold, diamonds, practice
    std::array<host::Ref<host::Text>, 5> values;
    host::Ref<host::Image> scoreImage; // kept by the template, not used
    host::Ref<host::Image> bgImage;
    host::Ref<host::Button> close;
    host::Ref<host::Object> creature_node;
    host::Ref<WeaponDesc> weapon_desc;
    host::Ref<host::Object> materialroot;
    host::Ref<RoguelikeResultItem> itemtemp;

    std::vector<host::Ref<RoguelikeResultItem>> showitems;
    ItemObjList finallist;
    int frameID = 0;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
    void OnClose();

    // The materials of the pickups, one per id with the summed amount, best first.
    static ItemObjList MergeMaterials(const ItemObjList &pickups);
    // When each slot turns after the close, and when the window goes: a scroll's material adds a step first.
    static std::vector<float> TurnTimes(const ItemObjList &materials, float *closeAt);

private:
    host::Routine Turn(host::Ref<RoguelikeResultItem> slot, ItemObj item, float delay);
    host::Routine CloseLater(float delay);
};

} // namespace NuroGame
