/*
 * Turns ids, enums, JSON members and random draws into the plain values, resource paths and window
 * messages that callers use. The functions keep no state of their own; the random ones advance the
 * host's shared generator, so the number and order of draws matter to whatever draws next. Windows
 * are not built here: the openers pack their arguments into a list by position and broadcast it.
 * Sprite, armature and layer lookups are chained, one function building the name that the next one
 * resolves. Bad ids mostly end in a neutral value such as an empty string, with a log entry in
 * some cases.
 */
#include "core/tools/Tools.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "host/physics/Physics.h"
#include "host/render/Sprite.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "tables/rows/windows/ColorData.h"

#include "base/values/ValueText.h"
#include "base/values/Xbool.h"
#include "base/values/Xfloat.h"
#include "host/codec/Base64.h"
#include "host/codec/Random.h"

#include <utf8.h>

#include <cmath>

namespace NuroGame {

// Subtracts the weights from the draw until it falls below zero. With {1, 3} a draw of 1 leaves 0
// after the first weight, which is not below zero, so index 1 is taken. A zero weight is never
// picked. An empty list or all-zero weights also answer the count, so check the result before
// indexing with it.
int Tools::RandomByListvalue(const std::vector<float> &weights) {
    float sum = 0;
    for (float w : weights)
        sum += w;
    float r = host::Random::Range(0.0f, sum);
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0)
            return static_cast<int>(i);
    }
    return static_cast<int>(weights.size());
}

float Tools::RangeNum09_11(float value) {
    return value * host::Random::Range(0.9f, 1.1f);
}

// The comparison is strict, so a chance of 0 never succeeds, and a chance of 1 fails only on a
// draw of exactly 1.
bool Tools::Rand1(float chance) {
    return host::Random::Range(0.0f, 1.0f) < chance;
}

// Makes two draws, x first, so a given generator state leads to one fixed point.
host::Vec2 Tools::RandomVec2(float x, float y, float width, float height) {
    float px = host::Random::Range(x, x + width);
    float py = host::Random::Range(y, y + height);
    return {px, py};
}

std::string Tools::RandAction(const std::string &name, int count) {
    // The integer draw leaves out its upper end, so a count of 3 draws 0 to 2 and the added 1
    // gives suffixes 1 to 3.
    return name + std::to_string(host::Random::Range(0, count) + 1);
}

bool Tools::IsLeft(float angle) {
    // fmod keeps the sign of its input, so one turn is added first: -100 becomes 260, which is
    // left. That covers angles from -360 up; callers should stay in that range.
    float a = std::fmod(angle + 360.0f, 360.0f);
    return a > 90 && a < 270;
}

host::DateTime Tools::NewDate(int64_t unixSeconds) {
    return host::DateTime(host::DateTime::UnixEpochTicks + unixSeconds * host::DateTime::TicksPerSecond,
                          host::DateTimeKind::Utc);
}

int64_t Tools::GetTimestamp(const host::DateTime &time) {
    // Integer division drops the fraction toward zero: 1.9 seconds after the epoch gives 1, and
    // half a second before it gives 0.
    return (time.Ticks() - host::DateTime::UnixEpochTicks) / host::DateTime::TicksPerSecond;
}

std::string Tools::Encrypt(const std::string &text) {
    return host::Base64::Encode(text);
}

// Text that was valid UTF-8 when encoded comes back unchanged; other bytes do not survive the
// round trip.
std::string Tools::Decrypt(const std::string &text) {
    std::string bytes = host::Base64::DecodeOrThrow(text);
    // Bytes that are no UTF-8 read as the replacement character, as a UTF-8 decoder of the runtime does.
    return utf8::replace_invalid(bytes);
}

// Strings are returned bare because dump() would wrap them in quotes. Numbers, arrays and objects
// come back as their JSON text.
std::string Tools::MemberText(const nlohmann::json &member) {
    if (member.is_string())
        return member.get<std::string>();
    if (member.is_boolean())
        return member.get<bool>() ? "True" : "False";
    if (member.is_null())
        return "";
    return member.dump();
}

std::string Tools::TryGetFromJson(const nlohmann::json &obj, const std::string &name, const std::string &fallback) {
    if (!obj.is_object())
        return fallback;
    // The fallback covers an absent key only; a member that is present but null gives an empty
    // string.
    auto it = obj.find(name);
    return it == obj.end() ? fallback : MemberText(*it);
}

// Parsing goes through text, so a quoted "12" and a bare 12 are read the same way. The presence
// check comes first because at() throws on a missing key.
int Tools::TryGetFromJson(const nlohmann::json &obj, const std::string &name, int fallback) {
    if (!obj.is_object() || !obj.contains(name))
        return fallback;
    Xint parser;
    return parser.ConvertFromString(MemberText(obj.at(name))).value_or(0);
}

float Tools::TryGetFromJson(const nlohmann::json &obj, const std::string &name, float fallback) {
    if (!obj.is_object() || !obj.contains(name))
        return fallback;
    Xfloat parser;
    return parser.ConvertFromString(MemberText(obj.at(name))).value_or(0.0f);
}

bool Tools::TryGetFromJson(const nlohmann::json &obj, const std::string &name, bool fallback) {
    if (!obj.is_object() || !obj.contains(name))
        return fallback;
    Xbool parser;
    return parser.ConvertFromString(MemberText(obj.at(name))).value_or(false);
}

std::vector<int> Tools::ConvertXintArray(const std::vector<Xint> &array) {
    std::vector<int> out;
    out.reserve(array.size());
    for (auto &x : array)
        out.push_back(x.Value());
    return out;
}

// The first 0 acts as the end mark, and entries behind it are ignored: {5, -2, 0, 7} gives 2.
int Tools::GetDataArrayCount(const std::vector<Xint> &array) {
    int n = 0;
    for (auto &x : array) {
        if (x.Value() == 0)
            break;
        ++n;
    }
    return n;
}

int Tools::GetDataArrayCount(const std::vector<int> &array) {
    int n = 0;
    for (int v : array) {
        if (v == 0)
            break;
        ++n;
    }
    return n;
}

// A missing row gives the clear colour silently, while a table that throws on reading is logged
// and gives the same colour, so callers need no handler for it.
host::Color Tools::GetColor(int colorId) {
    try {
        if (auto row = ColorData::GetData(colorId))
            return FrameTools::ToColor(row->ColorSerialNumber);
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("颜色表读取失败: ") + e.what());
    }
    return host::Color::Clear();
}

// ---- openers

namespace {
// A null button becomes an any without a value. Wrapping the null pointer itself would give an
// element that looks filled.
std::any ButtonElement(const std::shared_ptr<ButtonData> &button) {
    return button ? std::any(button) : std::any();
}
} // namespace

void Tools::ShowTipsFrame(const std::string &title, const std::string &text) {
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{FRAME_ID_TIPS, title, text});
}

void Tools::ShowTipsFrame(const std::string &title, const std::string &text, std::shared_ptr<ButtonData> button1,
                          std::shared_ptr<ButtonData> button2) {
    NoticeUI::Broadcast(NoticeID::ADD_FRAME,
                        Args{FRAME_ID_TIPS, title, text, ButtonElement(button1), ButtonElement(button2)});
}

// Null buttons still take their places, which keeps the path at index 5 whichever buttons are
// given.
void Tools::ShowTipsFrame(const std::string &title, const std::string &text, std::shared_ptr<ButtonData> button1,
                          std::shared_ptr<ButtonData> button2, const std::string &path) {
    NoticeUI::Broadcast(NoticeID::ADD_FRAME,
                        Args{FRAME_ID_TIPS, title, text, ButtonElement(button1), ButtonElement(button2), path});
}

void Tools::ShowSyncWindow(const std::string &title, const std::string &text, std::shared_ptr<ButtonData> button1,
                           std::shared_ptr<ButtonData> button2, std::shared_ptr<ButtonData> button3) {
    Args args{title, text, ButtonElement(button1)};
    // A third button without a second is dropped: the dialog lays its buttons out from the first.
    if (button2) {
        args.push_back(button2);
        if (button3)
            args.push_back(button3);
    }
    // Passes the address of a local list that dies when this method returns; a receiver that needs
    // the arguments later must copy them.
    NoticeUI::Broadcast(NoticeID::SYNC_WINDOW, &args);
}

// ---- objects

host::Object *Tools::AddObject(host::Object *parent, host::Object *templateObject) {
    host::Object *copy = host::Templates::Clone(templateObject, parent);
    // The clone may be null, and without a parent there is no layer to take over.
    if (copy && parent)
        copy->SetLayer(parent->Layer());
    return copy;
}

// ---- paths

const char *StrUnitName(StrUnit unit) {
    switch (unit) {
    case StrUnit::Creature:
        return "Creature";
    case StrUnit::Weapon:
        return "Weapon";
    case StrUnit::Bullet:
        return "Bullet";
    case StrUnit::Skill:
        return "Skill";
    }
    return "?";
}

const char *StrTypeName(StrType type) {
    switch (type) {
    case StrType::Template_PathName:
        return "Template_PathName";
    case StrType::ArmatureData_PathName:
        return "ArmatureData_PathName";
    case StrType::Armature_Name:
        return "Armature_Name";
    case StrType::Icon_PathName:
        return "Icon_PathName";
    }
    return "?";
}

// Cases that have no answer break out of the switch to the shared error at the end. Templates
// ignore the id: one serves all creatures and one all bullets.
std::string Tools::GetString(StrUnit unit, StrType type, int id) {
    switch (type) {
    case StrType::Template_PathName:
        if (unit == StrUnit::Creature)
            return std::string(TemplateFolder) + "creature";
        if (unit == StrUnit::Bullet)
            return std::string(TemplateFolder) + "bullet";
        break;
    case StrType::ArmatureData_PathName:
        // Builds on the armature name: weapon 203405 belongs to block 200000, giving
        // "Armatures/200000_Data". Skills are excluded here because the nested call has no name
        // for them.
        if (unit != StrUnit::Skill)
            return "Armatures/" + GetString(unit, StrType::Armature_Name, id) + "_Data";
        break;
    case StrType::Armature_Name:
        // Every weapon of one hundred-thousand block shares the armature named by the block.
        if (unit == StrUnit::Weapon)
            return std::to_string(id / 100000 * 100000);
        if (unit != StrUnit::Skill)
            return std::to_string(id);
        break;
    case StrType::Icon_PathName:
        if (unit == StrUnit::Skill)
            return "Images/skills/" + std::to_string(id);
        break;
    }
    DebugTool::LogError(std::string("Get Error String: ") + StrUnitName(unit) + " " + StrTypeName(type) + " " +
                        std::to_string(id));
    return "";
}

// The sign is set aside while padding and put back afterwards: 7 gives "07", -3 gives "-03" and 12
// stays "12". Widening before the negation keeps the smallest int from overflowing.
std::string Tools::GetWeaponIconName(int style, int level) {
    // "{0:D2}": at least two digits, the sign in front of them.
    std::string lv = std::to_string(level < 0 ? -static_cast<long long>(level) : level);
    if (lv.size() < 2)
        lv = "0" + lv;
    if (level < 0)
        lv = "-" + lv;
    return "Images/icon/icon_" + std::to_string(style) + "_" + lv;
}

std::string Tools::GetWeaponSmallIconName(int style, int quality) {
    if (quality < 0 || quality > 3) {
        DebugTool::LogError("GetWeaponSmallIconName error quality:" + std::to_string(quality));
        return "";
    }
    return "Images/ui/get_weapon/" + std::to_string(quality) + "_weapon_" + std::to_string(style);
}

std::string Tools::GetAttribSpritePath(int type) {
    switch (static_cast<AttribType>(type)) {
    case AttribType::ATTRIB_ICE:
        return "Images/ui/little_icon/ice";
    case AttribType::ATTRIB_FIRE:
        return "Images/ui/little_icon/fire";
    case AttribType::ATTRIB_POISON:
        return "Images/ui/little_icon/poison";
    default:
        return "Images/ui/all/null10";
    }
}

host::Sprite *Tools::GetAttribSprite(int type) {
    return host::Sprite::Get(GetAttribSpritePath(type));
}

// The word doubles as the flag for a known element. For other types the icon's old sprite stays in
// place, but its object is switched off.
void Tools::LoadAttribType(int type, host::Image *icon, host::Text *text) {
    const char *word = nullptr;
    switch (static_cast<AttribType>(type)) {
    case AttribType::ATTRIB_ICE:
        word = "ice";
        break;
    case AttribType::ATTRIB_FIRE:
        word = "fire";
        break;
    case AttribType::ATTRIB_POISON:
        word = "poison";
        break;
    default:
        break;
    }
    if (icon) {
        if (word)
            icon->SetSprite(GetAttribSpritePath(type));
        if (icon->GetObject())
            icon->GetObject()->SetActive(word != nullptr);
    }
    if (text)
        text->SetText(word ? word : "-");
}

std::string Tools::ThemeName(int themeId) {
    static constexpr const char *names[] = {"home", "temple", "desert", "tomb", "volcano", "snow"};
    // The 6 must match the length of the names array; a new theme needs both changed.
    if (themeId < 0 || themeId >= 6)
        return "";
    return names[themeId];
}

// ---- layers

std::string Tools::GetGroupString(Group group, LayerType type) {
    // Any group other than Hero takes the "enimy_" names, including integers cast by the
    // overloads. GetGroupLayer looks layers up by these exact strings, so the spelling has to
    // match the host's layer names.
    const bool hero = group == Group::Hero;
    switch (type) {
    case LayerType::Bullet:
        return hero ? "hero_bullet" : "enimy_bullet";
    case LayerType::Hitbox:
        return hero ? "hero_hitbox" : "enimy_hitbox";
    case LayerType::Aim:
        return hero ? "hero_aim" : "enimy_aim";
    case LayerType::Wall:
        return "wall";
    case LayerType::Move:
        return "move";
    case LayerType::Event:
        return "event";
    }
    return "";
}

int Tools::GetGroupLayer(Group group, LayerType type) {
    return host::Physics::NameToLayer(GetGroupString(group, type));
}

bool Tools::NoHitWall(host::Vec2 from, host::Vec2 direction, float length) {
    int wall = host::Physics::NameToLayer("wall");
    // Without a wall layer there is nothing to hit, and a negative number must not reach the shift
    // below.
    if (wall < 0)
        return true;
    float norm = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A zero direction has no heading and would divide by zero, so it counts as unobstructed.
    if (norm <= 0)
        return true;
    // The direction is scaled to unit length first, so only length sets the reach: from (0, 0)
    // along (3, 4) with length 10 the line ends at (6, 8).
    host::Vec2 to{from.x + direction.x / norm * length, from.y + direction.y / norm * length};
    return !host::Physics::Linecast(from, to, 1u << wall);
}

} // namespace NuroGame
