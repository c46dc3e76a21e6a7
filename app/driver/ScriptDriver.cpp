#include "app/driver/ScriptDriver.h"

#include "app/driver/ScreenRects.h"
#include "app/driver/StickFinger.h"

#include "base/bus/NoticeCall.h"
#include "base/bus/NoticeID.h"
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/creature/Creature.h"
#include "combat/field/BattleField.h"
#include "core/profile/DataModule.h"
#include "core/tools/ToolsInGame.h"
#include "gear/attributes/FType.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/loop/Application.h"
#include "host/loop/Time.h"
#include "host/net/Http.h"
#include "host/physics/Rigidbody2D.h"
#include "host/render/Render.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/tmx/TmxRect.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Text.h"
#include "kit/frame/NuroFrameManager.h"
#include "online/account/ChannelSDK.h"
#include "ui/control/Nurodynamicstick.h"
#include "ui/control/Nurostick.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace {

using host::Vec2;
using host::Vec3;
using NuroGame::NoticeID;

constexpr int ScriptPointer = 0;                         // the finger that taps
constexpr int StickPointer = StickFinger::ScriptPointer; // the finger on the movement stick
constexpr int SkillPointer = 12;                         // the finger on a skill button
constexpr float WalkPace = 3.0f;                         // world units a second a walk step aims for (the
                                                         // hero's own speed cap is lower)
constexpr float WalkRest = 0.1f;                         // a hero slower than this stands
constexpr float StickGain =
    144.0f / NuroGame::ToolsInGame::LengthPixel; // world units a second a full stick adds in a step
constexpr float StartDeflection = 0.25f;         // of the stick's reach: past the pointer's drag threshold
constexpr float HuntReach = 0.8f;                // world units: a hunt stands this close to its enemy
constexpr float HuntProgress = 0.1f;             // world units a hunt must close in on its enemy
constexpr double HuntStuck = 1.0;                // seconds without that progress before going round
constexpr double HuntDetour = 1.0;               // seconds of going round
constexpr float HuntSkillRange = 3.0f;           // world units: a hunt with skills presses one at an enemy this near
constexpr double HuntSkillPress = 0.2;           // seconds a hunt holds a skill button down

struct VerbInfo {
    int minArgs;
    int maxArgs;
};

const std::map<std::string, VerbInfo> &Verbs() {
    static const std::map<std::string, VerbInfo> verbs = {
        {"tap", {1, 1}},
        {"hold", {2, 2}},
        {"stick", {2, 2}},
        {"walk", {1, 2}},
        {"skill", {1, 2}},
        {"wait", {1, 1}},
        {"wait-scene", {1, 1}},
        {"wait-window", {1, 1}},
        {"wait-no-window", {1, 1}},
        {"wait-object", {1, 1}},
        {"wait-notice", {1, 1}},
        {"screenshot", {1, 1}},
        {"check", {3, 3}},
        {"key", {1, 1}},
        {"text", {1, 1}},
        {"quit", {0, 0}},
        {"log", {1, 1}},
        {"lose-reply", {1, 1}},
        {"kill-at-reply", {1, 1}},
        {"hunt", {0, 1}},
        {"remember", {2, 4}},
        {"check-hero", {3, 3}},
        {"check-text", {3, 3}},
        {"double-tap", {1, 1}},
        {"switch-account", {1, 1}},
        {"screen-rects", {1, 1}},
    };
    return verbs;
}

std::optional<NoticeID> NoticeByName(const std::string &name) {
    for (int i = 0; i < NuroGame::NoticeIDCount; ++i)
        if (NoticeIDName(static_cast<NoticeID>(i)) == name)
            return static_cast<NoticeID>(i);
    return std::nullopt;
}

std::optional<double> Number(const std::string &text) {
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        if (used == text.size())
            return v;
    } catch (...) {
    }
    return std::nullopt;
}

// A name picks the first active object of that name, in hierarchy order; a path "A/B/C" may start at any
// active object named A, not only at a scene root, since windows sit deep under the window manager's canvas
// and their parts are named after what they are ("button", "close"). The copies a window makes of a cell
// template answer to the template's name.
bool Named(const host::Object *o, const std::string &name) {
    const std::string &n = o->Name();
    return n == name || n == name + "(Clone)";
}

host::Object *Below(host::Object *o, const std::vector<std::string> &path, size_t at) {
    if (at == path.size())
        return o;
    for (size_t i = 0; i < o->ChildCount(); ++i) {
        host::Object *c = o->Child(i);
        if (c->ActiveInHierarchy() && Named(c, path[at]))
            if (host::Object *f = Below(c, path, at + 1))
                return f;
    }
    return nullptr;
}

host::Object *FindUI(const host::World &world, const std::string &nameOrPath) {
    std::vector<std::string> path;
    std::stringstream parts(nameOrPath);
    for (std::string part; std::getline(parts, part, '/');)
        path.push_back(part);
    if (path.empty())
        return nullptr;
    std::function<host::Object *(host::Object *)> search = [&](host::Object *o) -> host::Object * {
        if (!o->ActiveInHierarchy())
            return nullptr;
        if (Named(o, path[0]))
            if (host::Object *f = Below(o, path, 1))
                return f;
        for (size_t i = 0; i < o->ChildCount(); ++i)
            if (host::Object *f = search(o->Child(i)))
                return f;
        return nullptr;
    };
    for (host::Object *r : world.AllRoots())
        if (host::Object *f = search(r))
            return f;
    return nullptr;
}

bool Pressable(host::Object *o) {
    auto *s = o->GetComponent<host::Selectable>();
    return !s || s->IsInteractable();
}

// The first skill button a player could press now: on the screen, neither locked nor counting its cooldown down.
std::optional<Vec2> ReadySkill(const host::World &world) {
    for (int i = 0; i < 3; ++i) {
        const std::string button = "skill" + std::to_string(i);
        host::Object *o = FindUI(world, button);
        if (!o || FindUI(world, button + "/lock") || FindUI(world, button + "/cd") || FindUI(world, button + "/mask"))
            continue;
        if (auto at = StickFinger::ScreenCentre(o))
            return at;
    }
    return std::nullopt;
}

std::optional<Vec2> Direction(const std::string &name) {
    static const std::map<std::string, Vec2> named = {
        {"up", {0, 1}},       {"down", {0, -1}},    {"left", {-1, 0}},       {"right", {1, 0}},
        {"up-left", {-1, 1}}, {"up-right", {1, 1}}, {"down-left", {-1, -1}}, {"down-right", {1, -1}},
    };
    if (auto it = named.find(name); it != named.end()) {
        Vec2 d = it->second;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        return Vec2{d.x / len, d.y / len};
    }
    if (auto deg = Number(name)) {
        double r = *deg * M_PI / 180.0;
        return Vec2{static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
    }
    return std::nullopt;
}

class NoticeWaiter {
public:
    bool heard = false;
    void On(NoticeID, NuroGame::Args *) { heard = true; }
};

struct State {
    host::World *world = nullptr;
    int hook = -1;
    std::vector<ScriptDriver::Step> steps;
    size_t index = 0;
    std::string screenshotDir;
    bool started = false; // the current step has begun
    double startedAt = 0;
    int phase = 0;
    double phaseAt = 0;
    std::optional<Vec2> at;
    float closest = 0;              // a hunt's nearest distance to its enemy since it last got closer
    double detourUntil = 0;         // a hunt goes round an obstacle until then
    float detourSide = 1;           // and to this side
    std::optional<Vec2> skillAt;    // where the finger on a skill button presses, while it is down
    double skillUntil = 0;          // and when it lets go
    host::Ref<host::Object> walker; // the hero a walk started with
    std::optional<NoticeID> notice;
    NoticeWaiter waiter;
    std::map<std::string, double> remembered; // $NAME values of remember steps
    bool finished = false;
    bool failed = false;
    std::string failure;
};

// Finds the pressable UI object and the screen point a press lands on; why says what is missing.
bool AimAt(const host::World &world, const std::string &name, State &s, std::string &why) {
    host::Object *o = FindUI(world, name);
    why = o ? name + " cannot be pressed" : "no active object " + name;
    if (!o || !Pressable(o))
        return false;
    s.at = StickFinger::ScreenCentre(o);
    if (!s.at) {
        why = name + " is not on the screen (no rect)";
        return false;
    }
    return true;
}

State &S() {
    static State s;
    return s;
}

void Release(int pointer, Vec2 at) {
    if (host::Input::IsPointerDown(pointer))
        host::Input::InjectPointer(host::PointerPhase::Up, pointer, at);
}

void EndStep() {
    State &s = S();
    if (s.notice)
        NuroGame::NoticeUI::UnRegisterNotice(*s.notice, NuroGame::NoticeCall::Of<&NoticeWaiter::On>(&s.waiter));
    s.notice.reset();
    s.started = false;
    s.phase = 0;
    s.at.reset();
    s.detourUntil = 0;
    if (s.skillAt)
        Release(SkillPointer, *s.skillAt);
    s.skillAt.reset();
    s.walker.Reset();
    ++s.index;
}

void Fail(const ScriptDriver::Step &step, const std::string &why) {
    State &s = S();
    s.failed = true;
    s.finished = true;
    s.failure = "script line " + std::to_string(step.line) + " (" + step.verb + "): " + why;
    host::Log::Error(s.failure);
    // What the screen showed when the step gave up, for whoever reads the failure.
    if (!s.screenshotDir.empty())
        host::Render::SaveScreenshot((std::filesystem::path(s.screenshotDir) / "failed.png").string());
    if (s.at) {
        Release(StickPointer, *s.at);
        Release(SkillPointer, *s.at);
    }
    if (s.skillAt)
        Release(SkillPointer, *s.skillAt);
    host::Application::Quit();
}

std::string ProfileValue(const std::string &key, bool &found) {
    found = false;
    if (!host::World::Current())
        return {};
    NuroGame::RootModule *root = NuroGame::RootModule::Instance();
    if (!root || !root->HasModule<NuroGame::DataModule>())
        return {};
    const auto &values = root->GetModule<NuroGame::DataModule>()->Values();
    auto it = values.find(key);
    if (it == values.end())
        return {};
    found = true;
    return it->second;
}

// The number a text shows: its first run of digits, with the sign and decimals written before and in it
// ("+20", "Lv.3" and "-1.5/s" read 20, 3 and -1.5).
std::optional<double> ShownNumber(const std::string &text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            continue;
        size_t from = i > 0 && text[i - 1] == '-' ? i - 1 : i;
        size_t to = i;
        while (to < text.size() && (std::isdigit(static_cast<unsigned char>(text[to])) || text[to] == '.'))
            ++to;
        return Number(text.substr(from, to - from));
    }
    return std::nullopt;
}

// The text a UI object shows, when it has one.
std::optional<std::string> ShownText(const host::World &world, const std::string &name) {
    host::Object *o = FindUI(world, name);
    host::Text *text = o ? o->GetComponent<host::Text>() : nullptr;
    if (!text)
        return std::nullopt;
    return text->GetText();
}

// A step's value: a number, or $NAME for what a remember step stored, optionally with a number added or
// taken off ($gold-200).
std::optional<double> StepValue(const std::string &word) {
    if (word.empty() || word[0] != '$')
        return Number(word);
    size_t sign = word.find_first_of("+-", 1);
    auto it = S().remembered.find(word.substr(1, sign == std::string::npos ? std::string::npos : sign - 1));
    if (it == S().remembered.end())
        return std::nullopt;
    if (sign == std::string::npos)
        return it->second;
    auto offset = Number(word.substr(sign));
    if (!offset)
        return std::nullopt;
    return it->second + *offset;
}

bool Compare(double have, const std::string &op, double need) {
    if (op == "==")
        return std::fabs(have - need) < 1e-4;
    return op == ">=" ? have >= need : have > need;
}

// The controlled hero's value of an attribute as combat uses it: ATK the attack it strikes with (raised by
// its ATK_STRONG_SP, as the hero summary adds it in), MSPEED as the fight reads it, HP its full hit points.
std::optional<double> HeroValue(const std::string &kind) {
    NuroGame::Creature *hero = NuroGame::Creature::ViewControlCreature();
    if (!hero)
        return std::nullopt;
    NuroGame::CreatureSoftdata &data = hero->Softdata();
    if (kind == "ATK")
        return data.GetFightValue(NuroGame::FType::ATK) * (1 + data.GetFightValue(NuroGame::FType::ATK_STRONG_SP));
    if (kind == "HP")
        return data.MaxHP();
    if (kind == "MSPEED")
        return data.GetFightValue(NuroGame::FType::MSPEED);
    return std::nullopt;
}

// One frame of the current step: true when it is done.
bool Advance(const ScriptDriver::Step &step, double now, std::string &why) {
    State &s = S();
    host::World &world = *s.world;
    const std::string &a0 = step.args.empty() ? std::string() : step.args[0];
    const std::string &v = step.verb;
    if (v == "wait")
        return now - s.startedAt >= Number(a0).value_or(0);
    if (v == "wait-scene") {
        why = "the scene is " + world.Scenes().ActiveSceneName();
        return world.Scenes().ActiveSceneName() == a0;
    }
    if (v == "wait-window" || v == "wait-no-window") {
        auto *frames = NuroGame::NuroFrameManager::GetShared();
        bool open = frames && !frames->FramesOf(static_cast<int>(Number(a0).value_or(-1))).empty();
        why = open ? "the window is open" : "the window is not open";
        return open == (v == "wait-window");
    }
    if (v == "wait-object") {
        why = "no active object " + a0;
        return FindUI(world, a0) != nullptr;
    }
    if (v == "wait-notice") {
        if (!s.notice) {
            s.notice = NoticeByName(a0);
            s.waiter.heard = false;
            NuroGame::NoticeUI::RegisterNotice(*s.notice, NuroGame::NoticeCall::Of<&NoticeWaiter::On>(&s.waiter));
        }
        why = "the notice was not sent";
        return s.waiter.heard;
    }
    if (v == "screenshot") {
        std::filesystem::path dir =
            s.screenshotDir.empty() ? std::filesystem::path(".") : std::filesystem::path(s.screenshotDir);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!host::Render::SaveScreenshot((dir / (a0 + ".png")).string()))
            host::Log::Error("script: screenshot " + a0 + " was not written");
        return true;
    }
    if (v == "screen-rects") {
        ScreenRects::Keep(a0, ScreenRects::Take(world));
        return true;
    }
    if (v == "log") {
        host::Log::Info("script: " + a0);
        return true;
    }
    if (v == "lose-reply" || v == "kill-at-reply") {
        host::Http::InjectReplyFault(a0,
                                     v == "lose-reply" ? host::Http::ReplyFault::Drop : host::Http::ReplyFault::Exit);
        return true;
    }
    if (v == "switch-account") {
        // The channel's own user centre, which the game never draws: the player signs in as another user there.
        NuroGame::ChannelSDK::Instance().SwitchAccount(a0, a0);
        return true;
    }
    if (v == "key") {
        static const std::map<std::string, host::Key> keys = {
            {"escape", host::Key::Escape}, {"return", host::Key::Return}, {"backspace", host::Key::Backspace}};
        host::Input::InjectKey(keys.at(a0));
        return true;
    }
    if (v == "text") {
        host::Input::InjectText(a0);
        return true;
    }
    if (v == "quit") {
        host::Application::Quit();
        return true;
    }
    if (v == "remember") {
        // The sum of the numbers the named texts show (a stat split over several texts adds up).
        double sum = 0;
        for (size_t i = 1; i < step.args.size(); ++i) {
            if (step.args[i][0] == '@') {
                // A profile value.
                bool found = false;
                auto n = Number(ProfileValue(step.args[i].substr(1), found));
                why = "no number in profile " + step.args[i].substr(1);
                if (!found || !n)
                    return false;
                sum += *n;
                continue;
            }
            auto shown = ShownText(world, step.args[i]);
            auto n = shown ? ShownNumber(*shown) : std::nullopt;
            why = !shown ? "no active text " + step.args[i] : "the text " + step.args[i] + " shows no number";
            if (!n)
                return false;
            sum += *n;
        }
        s.remembered[a0] = sum;
        host::Log::Info("script: " + a0 + " = " + std::to_string(sum));
        return true;
    }
    if (v == "check-text") {
        auto shown = ShownText(world, a0);
        why = shown ? a0 + " shows \"" + *shown + "\"" : "no active text " + a0;
        if (!shown)
            return false;
        const std::string &want = step.args[2];
        if (step.args[1] == "==" && *shown == want)
            return true;
        // A text of several lines is checked by a word of it.
        if (step.args[1] == "has")
            return shown->find(want) != std::string::npos;
        auto have = ShownNumber(*shown), need = StepValue(want);
        return have && need && Compare(*have, step.args[1], *need);
    }
    if (v == "check-hero") {
        auto have = HeroValue(a0);
        auto need = StepValue(step.args[2]);
        why = !have   ? "no hero under control"
              : !need ? "no value " + step.args[2]
                      : "the hero's " + a0 + " is " + std::to_string(*have);
        // The windows show whole numbers.
        return have && need && Compare(std::round(*have), step.args[1], *need);
    }
    if (v == "check") {
        bool found = false;
        std::string value = ProfileValue(a0, found);
        const std::string &op = step.args[1];
        const std::string &want = step.args[2];
        why = found ? "profile " + a0 + " is \"" + value + "\"" : "profile " + a0 + " is not there";
        if (!found)
            return false;
        auto have = Number(value), need = StepValue(want);
        if (op == "==")
            return value == want || (have && need && *have == *need);
        if (!have || !need)
            return false;
        return op == ">=" ? *have >= *need : *have > *need;
    }
    if (v == "tap" || v == "hold") {
        if (s.phase == 0) {
            if (!AimAt(world, a0, s, why))
                return false;
            host::Input::InjectPointer(host::PointerPhase::Down, ScriptPointer, *s.at);
            s.phase = 1;
            s.phaseAt = now;
            return false;
        }
        double holdFor = v == "hold" ? Number(step.args[1]).value_or(0) : 0;
        if (now - s.phaseAt < holdFor)
            return false;
        host::Input::InjectPointer(host::PointerPhase::Up, ScriptPointer, *s.at);
        return true;
    }
    if (v == "double-tap") {
        // Two quick presses on the same spot, a frame apart; the second lands wherever the first left the screen.
        if (s.phase == 0 && !AimAt(world, a0, s, why))
            return false;
        const bool down = s.phase % 2 == 0;
        host::Input::InjectPointer(down ? host::PointerPhase::Down : host::PointerPhase::Up, ScriptPointer, *s.at);
        return ++s.phase == 4;
    }
    if (v == "skill") {
        if (s.phase == 0) {
            host::Object *o = world.FindObject("skill" + a0);
            why = "no active skill button skill" + a0;
            if (!o)
                return false;
            s.at = StickFinger::ScreenCentre(o);
            if (!s.at)
                return false;
            host::Input::InjectPointer(host::PointerPhase::Down, SkillPointer, *s.at);
            s.phase = 1;
            s.phaseAt = now;
            return false;
        }
        double holdFor = step.args.size() > 1 ? Number(step.args[1]).value_or(0.2) : 0.2;
        if (now - s.phaseAt < holdFor)
            return false;
        host::Input::InjectPointer(host::PointerPhase::Up, SkillPointer, *s.at);
        return true;
    }
    if (v == "hunt") {
        if (!s.notice) {
            s.notice = NoticeID::CLEAR_ROOM;
            s.waiter.heard = false;
            NuroGame::NoticeUI::RegisterNotice(*s.notice, NuroGame::NoticeCall::Of<&NoticeWaiter::On>(&s.waiter));
        }
        if (s.waiter.heard) {
            if (s.at)
                Release(StickPointer, *s.at);
            return true;
        }
        why = "the room was not cleared";
        if (s.skillAt && now >= s.skillUntil) {
            Release(SkillPointer, *s.skillAt);
            s.skillAt.reset();
        }
        NuroGame::Creature *hero = NuroGame::Creature::ViewControlCreature();
        auto *field = world.FindObjectOfType<NuroGame::BattleField>();
        if (!hero || !field)
            return false;
        // The hero aims and fires by itself at the nearest enemy it sees; the stick brings it up to that enemy
        // and lets go there, so the hero stands and fights.
        const host::Vec2 h = hero->FieldWorldPosition();
        std::optional<host::Vec2> nearest;
        float best = 0;
        for (const auto &e : field->enimies) {
            if (!e.alive.Get())
                continue;
            const host::Vec2 p = e.creature->FieldWorldPosition();
            const float d = std::hypot(p.x - h.x, p.y - h.y);
            if (!nearest || d < best) {
                nearest = p;
                best = d;
            }
        }
        // With skills, a skill button is pressed as soon as it is ready and an enemy is near, and let go a moment
        // later; the hero aims it by itself as it aims its weapon.
        if (!s.skillAt && a0 == "skills" && nearest && best <= HuntSkillRange) {
            s.skillAt = ReadySkill(world);
            if (s.skillAt) {
                host::Input::InjectPointer(host::PointerPhase::Down, SkillPointer, *s.skillAt);
                s.skillUntil = now + HuntSkillPress;
            }
        }
        // Close in to striking distance whatever the weapon: a sword's range counts from where it swings, and
        // a hero standing at the edge of it swings at the air while its enemy waits.
        const float reach = HuntReach;
        if (!nearest || best < reach) {
            if (s.at)
                Release(StickPointer, *s.at);
            s.at.reset();
            s.phase = 0;
            return false;
        }
        if (!s.at) {
            s.at = StickFinger::Centre();
            if (!s.at)
                return false;
            host::Input::InjectPointer(host::PointerPhase::Down, StickPointer, *s.at);
            s.phase = 1;
            s.phaseAt = now;
            s.closest = best;
            return false;
        }
        Vec2 dir{(nearest->x - h.x) / best, (nearest->y - h.y) / best};
        // Pushing without getting closer: a rock or a wall is in the way, so go round it for a while, to the
        // side that changes every time.
        if (best < s.closest - HuntProgress) {
            s.closest = best;
            s.phaseAt = now;
        } else if (now - s.phaseAt > HuntStuck) {
            s.detourUntil = now + HuntDetour;
            s.detourSide = -s.detourSide;
            s.closest = best;
            s.phaseAt = now + HuntDetour;
        }
        if (now < s.detourUntil)
            dir = Vec2{dir.x * 0.3f - dir.y * s.detourSide, dir.y * 0.3f + dir.x * s.detourSide};
        const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        const float fingerReach = StickFinger::Reach();
        host::Input::InjectPointer(host::PointerPhase::Move, StickPointer,
                                   Vec2{s.at->x + dir.x / len * fingerReach, s.at->y + dir.y / len * fingerReach});
        return false;
    }
    if (v == "stick" || v == "walk") {
        if (s.phase == 0) {
            s.at = StickFinger::Centre();
            why = "no movement stick on the screen";
            if (!s.at)
                return false;
            host::Input::InjectPointer(host::PointerPhase::Down, StickPointer, *s.at);
            s.phase = 1;
            s.phaseAt = now;
            return false;
        }
        Vec2 dir{};
        if (v == "stick") {
            dir = *Direction(a0);
            if (now - s.phaseAt >= Number(step.args[1]).value_or(0)) {
                host::Input::InjectPointer(host::PointerPhase::Up, StickPointer, *s.at);
                return true;
            }
        } else {
            NuroGame::Creature *hero = NuroGame::Creature::ViewControlCreature();
            // Walking into a room's exit brings the next room with a hero and a stick of its own: the exit was
            // reached, and the finger on the old stick is gone with it.
            if (s.walker.WasDestroyed()) {
                Release(StickPointer, *s.at);
                return true;
            }
            if (hero && !s.walker)
                s.walker = hero->GetObject();
            host::Object *target = FindUI(world, a0);
            why = !hero ? "no hero" : !target ? "no active object " + a0 : "the hero did not get near " + a0;
            if (!hero || !target)
                return false;
            Vec3 h = hero->GetObject()->GetTransform().Position();
            Vec3 t = target->GetTransform().Position();
            // A map rectangle stands on its bottom-left corner: walk to its middle, and it is reached once the
            // hero stands inside it.
            bool inside = false;
            if (auto *rect = target->GetComponent<host::TmxRect>()) {
                float w = rect->width * rect->exportScale, hgt = rect->height * rect->exportScale;
                inside = h.x >= t.x && h.x <= t.x + w && h.y >= t.y && h.y <= t.y + hgt;
                t.x += w / 2;
                t.y += hgt / 2;
            }
            Vec2 d{t.x - h.x, t.y - h.y};
            float len = std::sqrt(d.x * d.x + d.y * d.y);
            float near = step.args.size() > 1 ? static_cast<float>(Number(step.args[1]).value_or(0.5)) : 0.5f;
            // The hero coasts when the stick is let go, so the walk steers for a velocity (a walking pace,
            // slowing down on the way in) and brakes against the one it has; it is done once the hero stands.
            host::Rigidbody2D *body = hero->Rigid();
            Vec2 vel = body ? body->Velocity() : Vec2{};
            float speed = std::sqrt(vel.x * vel.x + vel.y * vel.y);
            bool there = inside || len <= near;
            why = "the hero did not get near " + a0 + " (" + std::to_string(len) + " units away, moving at " +
                  std::to_string(speed) + " a second)";
            // A map rectangle is a trigger: stepping in is what counts.
            if (inside || (there && speed < WalkRest)) {
                host::Input::InjectPointer(host::PointerPhase::Up, StickPointer, *s.at);
                return true;
            }
            float pace = there ? 0.0f : std::min(WalkPace, WalkPace * len);
            Vec2 want = len > 0 ? Vec2{d.x / len * pace, d.y / len * pace} : Vec2{};
            dir = {(want.x - vel.x) / StickGain, (want.y - vel.y) / StickGain};
            float deflection = std::sqrt(dir.x * dir.x + dir.y * dir.y);
            if (deflection > 1)
                dir = {dir.x / deflection, dir.y / deflection};
            // The finger's first move must be long enough to start a drag on the stick.
            if (s.phase == 1 && len > 0 && !there) {
                float at = std::max(deflection, StartDeflection);
                dir = {d.x / len * at, d.y / len * at};
                s.phase = 2;
            }
        }
        float reach = StickFinger::Reach();
        host::Input::InjectPointer(host::PointerPhase::Move, StickPointer,
                                   Vec2{s.at->x + dir.x * reach, s.at->y + dir.y * reach});
        return false;
    }
    why = "unknown step";
    return false;
}

void Tick() {
    State &s = S();
    if (s.finished)
        return;
    double now = host::Time::UnscaledTime();
    // Several instant steps may run in one frame, but never two that touch the screen.
    for (int guard = 0; guard < 64 && s.index < s.steps.size(); ++guard) {
        const ScriptDriver::Step &step = s.steps[s.index];
        if (!s.started) {
            s.started = true;
            s.startedAt = now;
            host::Log::Info("script line " + std::to_string(step.line) + ": " + step.verb);
        }
        std::string why;
        bool done = false;
        try {
            done = Advance(step, now, why);
        } catch (const std::exception &e) {
            Fail(step, std::string("failed: ") + e.what());
            return;
        }
        if (!done) {
            if (step.verb != "wait" && now - s.startedAt > step.timeout)
                Fail(step, "did not finish in " + std::to_string(static_cast<int>(step.timeout)) + " s: " + why);
            return;
        }
        bool touched = step.verb == "tap" || step.verb == "double-tap" || step.verb == "hold" || step.verb == "skill" ||
                       step.verb == "stick" || step.verb == "walk" || step.verb == "hunt";
        EndStep();
        if (touched)
            return;
    }
    if (s.index >= s.steps.size()) {
        s.finished = true;
        host::Application::Quit();
    }
}

} // namespace

bool ScriptDriver::Parse(const std::string &text, std::vector<Step> &out, std::string &error) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        auto hash = raw.find('#');
        std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
        std::istringstream words(line);
        Step step;
        step.line = number;
        if (!(words >> step.verb))
            continue;
        auto verb = Verbs().find(step.verb);
        if (verb == Verbs().end()) {
            error = "line " + std::to_string(number) + ": unknown step \"" + step.verb + "\"";
            return false;
        }
        if (step.verb == "text") {
            // The rest of the line, as typed.
            std::string rest;
            std::getline(words, rest);
            size_t first = rest.find_first_not_of(' ');
            step.args.push_back(first == std::string::npos ? std::string() : rest.substr(first));
        } else {
            for (std::string w; words >> w;) {
                if (w.rfind("timeout=", 0) == 0) {
                    auto t = Number(w.substr(8));
                    if (!t || *t <= 0) {
                        error = "line " + std::to_string(number) + ": bad time-out \"" + w + "\"";
                        return false;
                    }
                    step.timeout = *t;
                } else {
                    step.args.push_back(w);
                }
            }
        }
        int n = static_cast<int>(step.args.size());
        if (n < verb->second.minArgs || n > verb->second.maxArgs) {
            error = "line " + std::to_string(number) + ": " + step.verb + " takes " +
                    std::to_string(verb->second.minArgs) +
                    (verb->second.maxArgs != verb->second.minArgs ? " to " + std::to_string(verb->second.maxArgs)
                                                                  : std::string()) +
                    " arguments";
            return false;
        }
        bool numeric = step.verb == "wait" || step.verb == "wait-window" || step.verb == "wait-no-window" ||
                       step.verb == "hold" || step.verb == "stick" || step.verb == "skill";
        size_t at = step.verb == "hold" || step.verb == "stick" ? 1 : 0;
        if (numeric && at < step.args.size() && !Number(step.args[at])) {
            error = "line " + std::to_string(number) + ": \"" + step.args[at] + "\" is not a number";
            return false;
        }
        if (step.verb == "stick" && !Direction(step.args[0])) {
            error = "line " + std::to_string(number) + ": unknown direction \"" + step.args[0] + "\"";
            return false;
        }
        if (step.verb == "walk" && step.args.size() > 1 && !Number(step.args[1])) {
            error = "line " + std::to_string(number) + ": \"" + step.args[1] + "\" is not a distance";
            return false;
        }
        if (step.verb == "hunt" && !step.args.empty() && step.args[0] != "skills") {
            error = "line " + std::to_string(number) + ": hunt takes only \"skills\"";
            return false;
        }
        if (step.verb == "wait-notice" && !NoticeByName(step.args[0])) {
            error = "line " + std::to_string(number) + ": unknown notice \"" + step.args[0] + "\"";
            return false;
        }
        if (step.verb == "check" && step.args[1] != "==" && step.args[1] != ">=" && step.args[1] != ">") {
            error = "line " + std::to_string(number) + ": check compares with ==, >= or >";
            return false;
        }
        if ((step.verb == "check-hero" || step.verb == "check-text") && step.args[1] != "==" && step.args[1] != ">=" &&
            step.args[1] != ">" && !(step.verb == "check-text" && step.args[1] == "has")) {
            error = "line " + std::to_string(number) + ": " + step.verb + " compares with ==, >= or >" +
                    (step.verb == "check-text" ? " (or has)" : "");
            return false;
        }
        if (step.verb == "check-hero" && step.args[0] != "ATK" && step.args[0] != "HP" && step.args[0] != "MSPEED") {
            error = "line " + std::to_string(number) + ": check-hero reads ATK, HP or MSPEED";
            return false;
        }
        if (step.verb == "key" && step.args[0] != "escape" && step.args[0] != "return" && step.args[0] != "backspace") {
            error = "line " + std::to_string(number) + ": key is escape, return or backspace";
            return false;
        }
        out.push_back(std::move(step));
    }
    return true;
}

bool ScriptDriver::Start(host::World &world, const std::string &path, const std::string &screenshotDir) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        host::Log::Error("script: cannot read " + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<Step> steps;
    std::string error;
    if (!Parse(text.str(), steps, error)) {
        host::Log::Error("script " + path + ": " + error);
        return false;
    }
    Stop();
    State &s = S();
    s.world = &world;
    s.steps = std::move(steps);
    s.screenshotDir = screenshotDir;
    // After the input replay (order -50) and before the frame's input is handed out.
    s.hook = world.AddHook(
        host::Phase::Input, [] { Tick(); }, -40);
    return true;
}

void ScriptDriver::Stop() {
    State &s = S();
    if (s.notice)
        NuroGame::NoticeUI::UnRegisterNotice(*s.notice, NuroGame::NoticeCall::Of<&NoticeWaiter::On>(&s.waiter));
    if (s.world && host::World::Current() == s.world && s.hook >= 0)
        s.world->RemoveHook(s.hook);
    s = State{};
}

bool ScriptDriver::Running() {
    return S().world && !S().finished;
}

bool ScriptDriver::Finished() {
    return S().finished;
}

bool ScriptDriver::Failed() {
    return S().failed;
}

const std::string &ScriptDriver::Failure() {
    return S().failure;
}
