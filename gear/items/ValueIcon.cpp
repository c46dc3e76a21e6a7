#include "gear/items/ValueIcon.h"

#include "core/items/ItemObj.h"
#include "gear/items/Item.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void ValueIcon::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    image = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "image"));
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "text"));
}

void ValueIcon::SetIcon(int itemtype, int itemvalue) {
    // Picture variant 1 writes "name+amount" in the type's colour rather than the bare amount.
    Item::IconUI(ItemObj(itemtype, 0, itemvalue), image.Get(), text.Get(), 1);
}

NURO_COMPONENT(ValueIcon);

} // namespace NuroGame
