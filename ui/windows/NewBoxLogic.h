#pragma once
#include "base/bus/Args.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Armature;
class Button;
class Image;
class Text;
} // namespace host

namespace NuroGame {

// The reward reveal (FRAME_ID_NEW_BOX_FRAME) [id, quality, list]: a chest of the quality opens, every piece of
// equipment gets a page of its own, then the whole bundle is listed. It only shows: the opener grants.
class NewBoxLogic : public host::Component, public iFrameLogic {
public:
    static constexpr float PageDelay = 0.5f;

    host::Ref<host::Button> closeeffect;
    host::Ref<host::Armature> bg;
    host::Ref<host::Armature> effect;
    host::Ref<host::Image> box;
    host::Ref<host::Button> next;
    host::Ref<host::Button> skip;
    host::Ref<host::Text> btntext;
    int index = -1;
    ItemObjList equiplist;
    ItemObjList itemlist;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    // Opens the page of the current step: the equipment page of index, or the list when index is -1.
    void UpdateUI();
    bool IsShowClose() const;
    bool OnlyOneEquip() const;

    void OnCloseEffect();
    void OnNext();
    void OnSkip();

    // Closing a reward in the home city leads on to the fight tutorial once the chest tutorial is done.
    static void TryFightTutorial();

private:
    void EffectDone();
    void Later();
};

} // namespace NuroGame
