#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

class EquipDetail;
class EquipIcon;

// One offer of the fight shop: the piece, its price, and the marks of a bought slot.
class FightShopItem : public host::Component {
public:
    host::Ref<EquipIcon> equipIcon;
    host::Ref<host::Button> buy;
    host::Ref<host::Button> detail;
    host::Ref<host::Text> cost;
    host::Ref<host::Object> boughttag;
    host::Ref<host::Object> bugoutmask;
    int slot = -1;

    void SetData(int slot, bool bought);
    // Pays the price and takes the piece; a price that cannot be paid says what is short.
    void Buy();

    void Load(const nlohmann::json &props) override;
};

// The fight shop (FRAME_ID_FIGHTSHOP_FRAME): the floor's offers, rebuilt after every purchase.
class FightShopFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> back;
    host::Ref<host::Object> content;
    host::Ref<FightShopItem> tempitem;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

    void Rebuild(NoticeID id = NoticeID::FightShopUpdate, Args *args = nullptr);
};

// A shop offer's details (FRAME_ID_FIGHTSHOPVIEW_FRAME) [id, equipment id, already owned].
class FightShopViewFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<EquipDetail> equipdetail;
    host::Ref<host::Button> back;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
