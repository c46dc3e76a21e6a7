#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Image;
class Text;
} // namespace host

namespace NuroGame {

struct ItemObj;

// A forge material's picture with "x" and the count held.
class MaterialIcon : public host::Component {
public:
    host::Ref<host::Image> iconimage;
    host::Ref<host::Text> number;

    void Init(int materialID, int count);
    // The material as an item line of slot 1: its picture, and its name with the count.
    void InitNameWithNum(int materialID, int count);
    // The item-slot drawing of a material item: the picture, and the name (with "x" and the count above 1)
    // in the material quality's text style. The slot is not used.
    static void Icon(const ItemObj &item, host::Image *image, host::Text *text, int slot, bool nativeSize);

    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
