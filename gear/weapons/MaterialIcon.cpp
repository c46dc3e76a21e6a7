#include "gear/weapons/MaterialIcon.h"

#include "core/locale/LocalModule.h"
#include "core/tools/FrameTools.h"
#include "gear/items/GearUI.h"
#include "gear/items/Item.h"
#include "gear/items/ItemObj.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "tables/rows/economy/MaterialData.h"

namespace NuroGame {

void MaterialIcon::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(iconimage, root, props, "iconimage");
    GearUI::Bind(number, root, props, "number");
}

void MaterialIcon::Init(int materialID, int count) {
    if (std::shared_ptr<const MaterialData> row = MaterialData::GetData(materialID))
        GearUI::Sprite(iconimage.Get(), row->icon);
    GearUI::Plain(number.Get(), "x" + std::to_string(count));
}

void MaterialIcon::InitNameWithNum(int materialID, int count) {
    Item::IconUI(ItemObj(Item::Material, materialID, count), iconimage.Get(), number.Get(), 1);
}

void MaterialIcon::Icon(const ItemObj &item, host::Image *image, host::Text *text, int, bool nativeSize) {
    std::shared_ptr<const MaterialData> row = MaterialData::GetData(item.itemID);
    if (!row)
        return;
    if (image) {
        image->SetSprite(row->icon);
        if (nativeSize)
            image->SetNativeSize();
    }
    if (text) {
        std::string name = LocalModule::Local(row->Name);
        text->SetText(item.itemValue > 1 ? name + "x" + std::to_string(item.itemValue) : name);
        FrameTools::SetTextStyle(text, row->Quality.Value());
    }
}

NURO_COMPONENT(MaterialIcon);

} // namespace NuroGame
