/*
 * Lays rewards out as rows in two columns. Load finds the content box and the template row, Awake
 * hides the template and zeroes the count, and InitShow passes each merged and sorted item to
 * ShowItem, which copies, fills and places a row.
 */
#include "gear/items/ItemList.h"

#include "core/tools/Tools.h"
#include "gear/items/ItemBar.h"
#include "gear/items/ItemObjTools.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/RectTransform.h"
#include "kit/frame/FrameParts.h"

#include <cmath>

namespace NuroGame {

void ItemList::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    content = host::Ref<host::RectTransform>(FrameParts::Find<host::RectTransform>(root, props, "content"));
    template_ = host::Ref<ItemBar>(FrameParts::Find<ItemBar>(root, props, "template"));
}

void ItemList::Awake() {
    if (ItemBar *bar = template_.Get())
        bar->GetObject()->SetActive(false);
    itemcount = 0;
}

void ItemList::InitShow(ItemObjList &items, int posID) {
    ItemObjTools::CombineDuplicate(items, true, false);
    ItemObjTools::Sort(items, false);
    for (const ItemObjPtr &item : items)
        if (item)
            ShowItem(*item, posID);
}

void ItemList::ShowItem(const ItemObj &item, int posID) {
    ItemBar *bar = template_.Get();
    host::RectTransform *box = content.Get();
    if (!bar || !box)
        return;
    // Counts from 1 and carries on over calls, so later rows continue below earlier ones.
    const int n = ++itemcount;
    // A copy is built afresh from the row's template, so it is filled after copying, not before.
    host::Object *copy = Tools::AddObject(box->GetObject(), bar->GetObject());
    if (!copy)
        return;
    auto *row = copy->GetComponent<ItemBar>();
    if (row)
        row->SetItem(item, posID);
    copy->SetActive(true);
    // The third row (n = 3) lands at (0, -50), the fourth at (280, -50).
    if (auto *rect = copy->GetComponent<host::RectTransform>())
        rect->SetAnchoredPosition(
            {static_cast<float>((n - 1) % 2) * item_width, static_cast<float>((n - 1) / 2) * -line_height});
    // Three rows need ceil(1.5) = 2 lines, so 100; an integer division would lose the half-filled
    // line.
    box->SetSizeWithCurrentAnchors(1, std::ceil(n / 2.0f) * line_height);
    rows_.emplace_back(row);
}

NURO_COMPONENT(ItemList);

} // namespace NuroGame
