#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <vector>

namespace host {
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

struct EquipStruct;
struct ItemObj;

// One piece of equipment: its picture (grey while not owned), its stars, its level, its name in the quality
// colour and a repeat mark; an empty slot shows the slot's own picture.
class EquipIcon : public host::Component {
public:
    host::Ref<host::Image> icon;
    std::vector<host::Ref<host::Object>> stars;
    host::Ref<host::Text> LvText;
    host::Ref<host::Text> repeatresources;
    host::Ref<host::Text> Name;
    host::Ref<host::Object> repeattag;
    int curID = 0;

    int CurID() const { return curID; }
    // The player's piece as the profile holds it; 0 or below draws the empty picture of the slot index.
    void SetIcon(int equipID, int index, bool repeat);
    // A given record; whether it is owned still comes from the profile.
    void SetIcon(const EquipStruct &equip, bool repeat);
    // Bare values, such as another player's piece: neither greyed nor named.
    void SetIcon(int equipID, int level, int star, int index);
    // A fight-shop offer; a repeat offer lists what a repeat copy would give, from a roll of its own.
    void SetFightShopIcon(int equipID, bool repeat);
    // The item-slot drawing of an equipment item: the compact picture of its slot and quality, and its name
    // styled for the quality. The slot index is not used.
    static void Icon(const ItemObj &item, host::Image *image, host::Text *text, int slot, bool nativeSize);

    void Load(const nlohmann::json &props) override;

private:
    void Draw(int equipID, int level, int star, bool owned, bool repeat);
    void EmptySlot(int index);
    void Stars(int count);
};

} // namespace NuroGame
