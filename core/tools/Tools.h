#pragma once
#include "base/values/Xint.h"
#include "core/tools/ButtonData.h"
#include "core/tools/FrameTools.h"
#include "core/tools/ToolsEnums.h"
#include "host/codec/DateTime.h"
#include "host/scene/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Image;
class Object;
class Sprite;
class Text;
} // namespace host

namespace NuroGame {

// Static helpers every subsystem calls: window ids and the openers of the message box and the sync dialog,
// object copies, resource paths, layer names, colours; random choices, facing, unix time, text coding, JSON
// getters and small array operations.
class Tools {
public:
    // ---- window ids: the first element of every ADD_FRAME array and the FrameTolvekData keys. 3, 12, 19, 20
    // and 33 are free; windows opened from table data use ids no code names, so every value stays reserved.
    static constexpr int FRAME_ID_TOPBAR = 0;
    static constexpr int FRAME_ID_CONTROL = 1;
    static constexpr int FRAME_ID_BAG = 2;
    static constexpr int FRAME_ID_SELECT_WEAPON = 4;
    static constexpr int FRAME_MAKE_FINISH = 5;
    static constexpr int FRAME_ID_BAG_ITEM = 6;
    static constexpr int FRAME_ID_SELECTLEVEL = 7;
    static constexpr int FRAME_ID_RESULT = 8;
    static constexpr int FRAME_ID_BOX = 9;
    static constexpr int FRAME_ID_TITLETIPS = 10;
    static constexpr int FRAME_ID_GOLD = 11;
    static constexpr int FRAME_ID_RELIVE = 13;
    static constexpr int FRAME_ID_HERO = 14;
    static constexpr int FRAME_ID_TIPS = 15;
    static constexpr int FRAME_ID_PRACTICE = 16;
    static constexpr int FRAME_ID_STORE = 17;
    static constexpr int FRAME_ID_ANALYSIS = 18;
    static constexpr int FRAME_ID_SETTING = 21;
    static constexpr int FRAME_ID_UPGRADETITLE = 22;
    static constexpr int FRAME_ID_GETSKILLTITLE = 23;
    static constexpr int FRAME_ID_GETSERVICETITLE = 24;
    static constexpr int FRAME_ID_UPGRADEDATA = 25;
    static constexpr int FRAME_ID_BOSS_DEAD = 26;
    static constexpr int FRAME_ID_SELECT_MATERIAL = 27;
    static constexpr int FRAME_ID_GetExpress = 28;
    static constexpr int FRAME_ID_FightTips = 29;
    static constexpr int FRAME_ID_TimerStageMoney = 30;
    static constexpr int FRAME_ID_Transform = 31;
    static constexpr int FRAME_ID_TITLE_MONEY_TIPS = 32;
    static constexpr int FRAME_ID_SELECT_EXP = 34;
    static constexpr int FRAME_ID_SELECT_MONEY = 35;
    static constexpr int FRAME_ID_SELECT_TOWER = 36;
    static constexpr int FRAME_ID_CONFIG_VALUE = 37;
    static constexpr int FRAME_ID_ROOM_CLEAR = 38;
    static constexpr int FRAME_ID_GM = 39;
    static constexpr int FRAME_ID_MONEY_RESULT = 40;
    static constexpr int FRAME_ID_NOTICEBOARD = 41;
    static constexpr int FRAME_ID_THUMBMAP = 42;
    static constexpr int FRAME_ID_NEXT_FLOOR_TIPS = 43;
    static constexpr int FRAME_ID_ROGUELIKE_OPENBOX = 44;
    static constexpr int FRAME_ID_WORLDMAP = 45;
    static constexpr int FRAME_ID_ROGUELIKE_RESULT = 46;
    static constexpr int FRAME_ID_SCROLLFRAME = 47;
    static constexpr int FRAME_ID_SCROLL_PUSHFINISH = 48;
    static constexpr int FRAME_ID_PRACTICE_NEW = 49;
    static constexpr int FRAME_ID_MAINBOX_OPEN = 50;
    static constexpr int FRAME_ID_TUTORIAL = 51;
    static constexpr int FRAME_ID_TALKFRAME = 52;
    static constexpr int FRAME_ID_ARMATURE_FRAME = 53;
    static constexpr int FRAME_ID_IAP_LOADING_FRAME = 54;
    static constexpr int FRAME_ID_TOGOD = 55;
    static constexpr int FRAME_ID_GODREPAIRE = 56;
    static constexpr int FRAME_ID_HOME_NOTICE = 57;
    static constexpr int FRAME_ID_SYNC = 58;
    static constexpr int FRAME_ID_REDEEMGIFT = 59;
    static constexpr int FRAME_ID_TV = 60;
    static constexpr int FRAME_ID_EQUIPBAG = 61;
    static constexpr int FRAME_ID_EQUIPDETAILS_FRAME = 62;
    static constexpr int FRAME_ID_EQUIP_SELECT_FRAME = 63;
    static constexpr int FRAME_ID_RANDOM_ATTR_FRAME = 64;
    static constexpr int FRAME_ID_RANDOM_FINISH_FRAME = 65;
    static constexpr int FRAME_ID_EQUIP_SINGLE_FRAME = 66;
    static constexpr int FRAME_ID_ITEMLIST_FRAME = 67;
    static constexpr int FRAME_ID_NEW_BOX_FRAME = 68;
    static constexpr int FRAME_ID_POST_FRAME = 69;
    static constexpr int FRAME_ID_POST_DETAIL_FRAME = 70;
    static constexpr int FRAME_ID_FIGHTSHOP_FRAME = 71;
    static constexpr int FRAME_ID_FIGHTSHOPVIEW_FRAME = 72;
    static constexpr int FRAME_ID_TIPSMAXLEVEL_FRAME = 73;
    static constexpr int FRAME_ID_TIPSMAXSTAR_FRAME = 74;
    static constexpr int FRAME_ID_TIPSSTONE_FRAME = 75;
    static constexpr int FRAME_ID_TIPSDICE_FRAME = 76;
    static constexpr int FRAME_ID_TIPSWEAPONCONVERSION_FRAME = 77;
    static constexpr int FRAME_ID_PPADD_FRAME = 78;
    static constexpr int FRAME_ID_TIPSINVITECODE_FRAME = 79;
    static constexpr int FRAME_ID_EQUIP_LEVELUP_FRAME = 80;
    static constexpr int FRAME_ID_EQUIP_STARUP_FRAME = 81;
    static constexpr int FRAME_ID_MONTHLY_FRAME = 82;
    static constexpr int FRAME_ID_CHECKIN_FRAME = 83;
    static constexpr int FRAME_ID_EASTEREGG_FRAME_1 = 84;
    static constexpr int FRAME_ID_EASTEREGG_FRAME_2 = 85;
    static constexpr int FRAME_ID_ACTIVITY_FRAME = 86;
    static constexpr int FRAME_ID_WEEKLY_FRAME = 87;
    static constexpr int FRAME_ID_TOWER_RESULT = 88;
    static constexpr int FRAME_ID_TOWER_TITLETIPS = 89;
    static constexpr int FRAME_ID_INPUTNAME = 90;
    static constexpr int FRAME_ID_TALENT = 91;
    static constexpr int FRAME_ID_RANK_TOPN = 92;
    static constexpr int FRAME_ID_MAINBOX_FRAME = 93;
    static constexpr int FRAME_ID_TOWER_BEGINBOX_FRAME = 94;
    static constexpr int FRAME_ID_FREE_RED_FRAME = 95;
    static constexpr int FRAME_ID_RANK_FRAME = 96;

    // ---- ColorData keys that code asks for by name
    static constexpr int CAN_COMBINE_COLOR = 4;
    static constexpr int YES_COLOR = 5;
    static constexpr int NOT_COLOR = 6;
    static constexpr int GOLD_COLOR = 7;
    static constexpr int DIAMOND_COLOR = 8;
    static constexpr int NORMAL_NAME_OUTLINE_COLOR = 9;
    static constexpr int ELITE_NAME_OUTLINE_COLOR = 10;
    static constexpr int BOSS_NAME_OUTLINE_COLOR = 11;
    static constexpr int HERO_NAME_OUTLINE_COLOR = 12;
    static constexpr int NORMAL_NAME_COLOR = 13;
    static constexpr int ELITE_NAME_COLOR = 14;
    static constexpr int BOSS_NAME_COLOR = 15;
    static constexpr int HERO_NAME_COLOR = 16;
    static constexpr int WEAPONEXP_COLOR = 17;
    static constexpr int SUIT_NOTACTIVE_COLOR = 103;
    static constexpr int SUIT_ACTIVE_COLOR = 104;
    static constexpr int ATTR_POSITIVE_COLOR = 105;
    static constexpr int ATTR_NAGATIVE_COLOR = 108; // 108, not 106: the table rows were laid out so

    // The ItemData IconArray slot that the gold, experience and tower selection windows show for rewards.
    static constexpr int IconSelectShow = 1;

    // The folder of object templates under the resource roots.
    static constexpr const char *TemplateFolder = "Prefabs/";

    // The colour of the ColorData row (its ColorSerialNumber through FrameTools::ToColor); transparent black
    // when the row is missing.
    static host::Color GetColor(int colorId);

    // ---- openers. The window manager builds the window inside the broadcast, so it exists on return.
    // ADD_FRAME [FRAME_ID_TIPS, title, text].
    static void ShowTipsFrame(const std::string &title, const std::string &text);
    // ADD_FRAME [FRAME_ID_TIPS, title, text, button 1, button 2]: always five elements, a null button being an
    // empty element.
    static void ShowTipsFrame(const std::string &title, const std::string &text, std::shared_ptr<ButtonData> button1,
                              std::shared_ptr<ButtonData> button2);
    // As above with the path of a template the box shows in place of its text, as a sixth element.
    static void ShowTipsFrame(const std::string &title, const std::string &text, std::shared_ptr<ButtonData> button1,
                              std::shared_ptr<ButtonData> button2, const std::string &path);
    // SYNC_WINDOW [title, text, button 1] when button 2 is null (button 3 is then dropped); [title, text,
    // button 1, button 2] when only button 3 is null; else all five.
    static void ShowSyncWindow(const std::string &title, const std::string &text, std::shared_ptr<ButtonData> button1,
                               std::shared_ptr<ButtonData> button2 = nullptr,
                               std::shared_ptr<ButtonData> button3 = nullptr);

    // ---- objects
    // A copy of the template under the parent with the template's local pose, on the parent's layer (only the
    // copy's own layer; its children keep theirs). Without a parent the copy stays at the root.
    static host::Object *AddObject(host::Object *parent, host::Object *templateObject);

    // ---- resource paths and names
    // Templates, armature data files, armature names and icons of creatures, weapons, bullets and skills; ""
    // and a logged error for the combinations that have none.
    static std::string GetString(StrUnit unit, StrType type, int id);
    // "Images/icon/icon_<style>_<level, two digits at least>".
    static std::string GetWeaponIconName(int style, int level);
    // "Images/ui/get_weapon/<quality>_weapon_<style>" for quality 0 to 3, else "" and a logged error.
    static std::string GetWeaponSmallIconName(int style, int quality);
    static std::string GetStoreIconPathName(const std::string &name) { return "Images/storeicon/" + name; }
    static std::string GetStoreCostPathName(const std::string &name) { return "Images/valueicon/" + name; }
    // The element's little icon path; GetAttribSprite gives the sprite.
    static std::string GetAttribSpritePath(int type);
    static host::Sprite *GetAttribSprite(int type);
    // Ice, fire and poison show their icon and "ice", "fire" or "poison"; anything else hides the icon and
    // shows "-". Either widget may be null.
    static void LoadAttribType(int type, host::Image *icon, host::Text *text);
    // "home", "temple", "desert", "tomb", "volcano", "snow" for 0 to 5; "" from 6 on.
    static std::string ThemeName(int themeId);
    static std::string Get_UIControl_PathName() { return std::string(TemplateFolder) + "ControlFrame"; }
    static std::string Get_SynthesisFrame_PathName() { return std::string(TemplateFolder) + "SynthesisFrame"; }
    static std::string Get_SelectFrame_PathName() { return std::string(TemplateFolder) + "SelectFrame"; }
    static std::string Get_Creature_Name(int id) { return std::to_string(id); }
    static std::string Get_Weapon_SlotPictureName(int weaponId, const std::string &slotName) {
        return std::to_string(weaponId) + slotName;
    }

    // ---- collision layers and sides
    // "hero_bullet", "enimy_hitbox", "wall" ...
    static std::string GetGroupString(Group group, LayerType type);
    static std::string GetGroupString(int group, LayerType type) {
        return GetGroupString(static_cast<Group>(group), type);
    }
    // The host's layer number of that name (-1 when the host has no such layer).
    static int GetGroupLayer(Group group, LayerType type);
    static int GetGroupLayer(int group, LayerType type) { return GetGroupLayer(static_cast<Group>(group), type); }
    // The other side: 1 for 0, 0 for anything else.
    static int GetAimTargetGroup(int group) { return group == 0 ? 1 : 0; }
    // True when nothing on layer "wall" lies within length along the direction from the point.
    static bool NoHitWall(host::Vec2 from, host::Vec2 direction, float length);
    static bool IsShortWeapon(int style) {
        return style == static_cast<int>(WeaponStyle::SWORD) || style == static_cast<int>(WeaponStyle::JPSWORD);
    }

    // ---- random choices
    // The default on an empty list (the counter untouched), else a uniform element.
    template <class T> static T RandomFromList(const std::vector<T> &list, T fallback) {
        if (list.empty())
            return fallback;
        return list[static_cast<size_t>(FrameTools::GetRandomInt(0, static_cast<int>(list.size())))];
    }
    // A weighted index on the host generator where the boundary belongs to the higher index; a draw of
    // exactly the sum answers the count.
    static int RandomByListvalue(const std::vector<float> &weights);
    // value x a host draw in [0.9, 1.1].
    static float RangeNum09_11(float value);
    // True when a host draw in [0, 1] is below the chance.
    static bool Rand1(float chance);
    static host::Vec2 RandomVec2(float x, float y, float width, float height);
    // The animation name with a variant suffix 1..count.
    static std::string RandAction(const std::string &name, int count);

    // ---- facing
    // The facing points left: (angle + 360) mod 360 strictly between 90 and 270.
    static bool IsLeft(float angle);

    // ---- unix time
    static host::DateTime NewDate(int64_t unixSeconds);
    // The zone is not converted: a local time gives the unix time of the same wall-clock reading in UTC.
    static int64_t GetTimestamp(const host::DateTime &time);

    // ---- text and data
    // Base64 of the UTF-8 bytes; Decrypt throws std::runtime_error on a text that is not Base64.
    static std::string Encrypt(const std::string &text);
    static std::string Decrypt(const std::string &text);

    // A member's value as text, or the default when the object lacks it. The typed forms parse that text and
    // answer 0, 0.0 or false (not the default) when it does not parse.
    static std::string TryGetFromJson(const nlohmann::json &obj, const std::string &name, const std::string &fallback);
    static std::string TryGetFromJson(const nlohmann::json &obj, const std::string &name, const char *fallback) {
        return TryGetFromJson(obj, name, std::string(fallback ? fallback : ""));
    }
    static int TryGetFromJson(const nlohmann::json &obj, const std::string &name, int fallback);
    static float TryGetFromJson(const nlohmann::json &obj, const std::string &name, float fallback);
    static bool TryGetFromJson(const nlohmann::json &obj, const std::string &name, bool fallback);

    // An independent copy of a record: records are values here, so copying copies every field, list and
    // array; a record held by pointer is copied into a new one, not shared.
    template <class T> static T DeepCopy(const T &record) { return record; }
    template <class T> static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T> &record) {
        return record ? std::make_shared<T>(*record) : nullptr;
    }

    static std::vector<int> ConvertXintArray(const std::vector<Xint> &array);
    // The leading entries that are not 0 (negative ones count).
    static int GetDataArrayCount(const std::vector<Xint> &array);
    static int GetDataArrayCount(const std::vector<int> &array);

private:
    static std::string MemberText(const nlohmann::json &member);
};

} // namespace NuroGame
