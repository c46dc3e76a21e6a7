#pragma once
#include "base/bus/Args.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
} // namespace host

namespace NuroGame {

class ButtonFastLock;

// The run bag's weapons at a run's end (FRAME_ID_TIPSWEAPONCONVERSION_FRAME) [id, practice list, gold list]:
// the player takes one of the two; a second tap within the guard's half second is ignored.
class TipsWeaponConversionFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> weaponpracticebtn;
    host::Ref<host::Button> goldbtn;
    host::Ref<ButtonFastLock> buttonFastLock;
    ItemObjList practice;
    ItemObjList gold;
    int frameID = 0;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
    void Take(const ItemObjList &list);
};

} // namespace NuroGame
