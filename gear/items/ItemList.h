#pragma once
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

class ItemBar;

// A reward list in two columns of rows, left then right, downwards; the content grows with the rows.
class ItemList : public host::Component {
public:
    static constexpr float line_height = 50;
    static constexpr float item_width = 280;

    host::Ref<host::RectTransform> content;
    // The hidden row every shown row is copied from ("template" in the window templates).
    host::Ref<ItemBar> template_;
    int itemcount = 0;

    // Merges the amounts of one type, sorts by type ascending and shows one row each. The caller's list is
    // merged and sorted with it. Rows of an earlier call stay.
    void InitShow(ItemObjList &items, int posID);
    void ShowItem(const ItemObj &item, int posID);

    // The rows shown so far, in order.
    const std::vector<host::Ref<ItemBar>> &Rows() const { return rows_; }

    void Awake() override;
    void Load(const nlohmann::json &props) override;

private:
    std::vector<host::Ref<ItemBar>> rows_;
};

} // namespace NuroGame
