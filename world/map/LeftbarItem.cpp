/*
 * Fills one entry of a list with the icon and the description that the table holds for a bonus id.
 */
#include "world/map/LeftbarItem.h"

#include "host/scene/ComponentFactory.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "tables/rows/equipment/A_StrongData.h"

namespace NuroGame {

void LeftbarItem::Load(const nlohmann::json &props) {
    icon = host::Ref<host::Image>(FrameParts::Find<host::Image>(GetObject(), props, "icon"));
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(GetObject(), props, "text"));
}

void LeftbarItem::Init(int strongID) {
    auto row = A_StrongData::GetData(strongID);
    // An id without a row leaves the icon and the text as they were in the copied template.
    if (!row)
        return;
    if (host::Image *image = icon.Get())
        image->SetSprite(row->Icon);
    FrameParts::SetKey(text.Get(), row->Desc);
}

NURO_COMPONENT(LeftbarItem);

} // namespace NuroGame
