#pragma once
#include "core/items/ItemObj.h"
#include "core/locale/LocalModule.h"
#include "core/tools/FrameTools.h"
#include "gear/items/GearUI.h"
#include "gear/items/Item.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

#include <memory>
#include <string>

namespace NuroGame {

// A table item's picture with "x" and a count: `Row` is the item's table row (its icon, name key and
// quality), `Kind` the item kind the item drawer knows it by.
template <class Row, int Kind> class TableIcon : public host::Component {
public:
    host::Ref<host::Image> iconimage;
    host::Ref<host::Text> number;

    void Init(int id, int count) {
        if (std::shared_ptr<const Row> row = Row::GetData(id))
            GearUI::Sprite(iconimage.Get(), row->icon);
        GearUI::Plain(number.Get(), "x" + std::to_string(count));
    }

    // The item as an item line of slot 1: its picture, and its name with the count.
    void InitNameWithNum(int id, int count) {
        Item::IconUI(ItemObj(Kind, id, count), iconimage.Get(), number.Get(), 1);
    }

    // The item-slot drawing of the item: the picture, and the name (with "x" and the count above 1) in the
    // quality's text style. The slot is not used.
    static void Icon(const ItemObj &item, host::Image *image, host::Text *text, int, bool nativeSize) {
        std::shared_ptr<const Row> row = Row::GetData(item.itemID);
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

    void Load(const nlohmann::json &props) override {
        host::Object *root = GetObject();
        GearUI::Bind(iconimage, root, props, "iconimage");
        GearUI::Bind(number, root, props, "number");
    }
};

} // namespace NuroGame
