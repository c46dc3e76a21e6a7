#pragma once
#include "base/bus/Args.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <vector>

namespace host {
class Text;
}

namespace NuroGame {

class CrystalIcon;
class Itemicon;

// The item-list page (FRAME_ID_ITEMLIST_FRAME) [id, title key, list]: one icon per item in the opener's order,
// and below them what the repeated equipment pieces turn into, rolled when the page is built. It has no close
// of its own: the window that opened it closes it by id.
class ItemListLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> title;
    host::Ref<Itemicon> icontemp;
    host::Ref<host::Object> itemcontent;
    host::Ref<CrystalIcon> crystaltemp;
    host::Ref<host::Object> extracontent;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    // What was shown, in order (tests read them here).
    const std::vector<host::Ref<Itemicon>> &Icons() const { return icons_; }
    const std::vector<host::Ref<CrystalIcon>> &Extras() const { return extras_; }
    const ItemObjList &ExtraList() const { return extralist_; }

private:
    std::vector<host::Ref<Itemicon>> icons_;
    std::vector<host::Ref<CrystalIcon>> extras_;
    ItemObjList extralist_;
};

} // namespace NuroGame
