#pragma once
#include <string>
#include <vector>

namespace host {
class Image;
class Text;
} // namespace host

namespace NuroGame {

struct ItemObj;

// The item type codes and how an item is drawn. Codes 0 to 14 are also the positions of a cost row's price
// array, so one number names a currency both as a reward and as a price.
class Item {
public:
    static constexpr int Diamond = 0;
    static constexpr int Gold = 1;
    static constexpr int Exp = 2;
    static constexpr int WeaponExp = 3;
    static constexpr int AD = 4;
    static constexpr int Crystal0 = 5;
    static constexpr int Crystal1 = 6;
    static constexpr int Crystal2 = 7;
    static constexpr int Crystal3 = 8;
    static constexpr int CrystalMax = 8;
    static constexpr int Red = 9;
    static constexpr int PP = 10;
    static constexpr int Dice = 11;
    static constexpr int Stone = 12;
    static constexpr int Noad = 13;
    static constexpr int TalentExp = 14;
    static constexpr int Monthly = 15;
    static constexpr int Weekly = 16;
    static constexpr int Hero0 = 17; // 17 + hero index, up to HeroMax
    static constexpr int HeroMax = 27;
    static constexpr int Weapon = 101;
    static constexpr int Equip = 102;
    static constexpr int Material = 103;
    static constexpr int Scroll = 104;

    static constexpr int ItemBarTextStyleBase = 0;
    static constexpr const char *TextName = "name";
    static constexpr const char *TextValue = "value";
    static constexpr const char *TextIcon = "icon";

    // False for the four object types; any other code, known or not, counts as an amount.
    static bool NormalType(int type);
    static bool IsHeroType(int type) { return type >= Hero0 && type <= HeroMax; }

    // Amount types through NormalIcon (native size off); object types through their own icons.
    static void IconUI(const ItemObj &item, host::Image *image, host::Text *text, int slot);
    // The slot's sprite of the type's IconArray; slot 1 shows "name+amount" (a hero unlock: the name alone)
    // in the type's colour, every other slot the amount in the type's text style.
    static void NormalIcon(const ItemObj &item, host::Image *image, host::Text *text, int slot, bool nativeSize);
    // The parts in order: "name", "value", "icon" or the literal itself.
    static void Text(const ItemObj &item, host::Text *text, bool colour, const std::vector<std::string> &parts);
    static std::string Text(const ItemObj &item, const std::vector<std::string> &parts);
    static std::string ItemTypeToStr(int type);
};

} // namespace NuroGame
