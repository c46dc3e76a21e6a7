/*
 * Builds a placed map object from its table row and tells the bus when the hero comes and goes.
 * LoadWithKey creates the armature, reads the frame id and extra value and puts the colliders on
 * their layers, so Load must have filled the collider references first. The armature's frame
 * events return through event_listener_delegate, where the first "collision_size" sizes and
 * enables the circles. Contacts on the range go through OnTriggerEnter and OnTriggerExit, which
 * call the overridable contact handlers and keep one list, shared by all instances, of the ranges
 * the hero stands in.
 */
#include "modes/objects/NPC_New.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Collider2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/tmx/TmxDepthSorter.h"
#include "host/tmx/TmxMap.h"
#include "kit/layout/TemplateRefs.h"
#include "modes/objects/NPCRangeRelay.h"
#include "tables/rows/npc/NPCData.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace NuroGame {

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

// Blanks around the number and one leading plus are skipped by hand, because from_chars accepts
// neither: " +12 " gives 12. A number too big for int sets ec and so gives 0.
int NPC_New::ParseExtra(const std::string &text) {
    int value = 0;
    const char *begin = text.data(), *end = text.data() + text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    if (begin < end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    while (ptr < end && std::isspace(static_cast<unsigned char>(*ptr)))
        ++ptr;
    // Half a number is no number: "7a" reads as 0 like any other text that does not parse whole.
    if (ec != std::errc() || ptr != end)
        return 0;
    return value;
}

// Both kinds of slash end a folder and only the last dot is cut, so "npc/door.v2.x" gives
// "door.v2". An empty result makes LoadWithKey go on without an armature.
std::string NPC_New::ArmatureNameOf(const std::string &path) {
    size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

void NPC_New::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "collision", collision);
    TemplateRefs::Read(GetObject(), props, "active", active);
}

host::Armature *NPC_New::Armature() const {
    return armature_component.Get();
}

// An unknown key, a type other than "npc" or an armature that can't be created ends the load
// early: the layers, the relay and the name are then left alone and Loaded() stays false. A row
// with no armature name still loads fully.
void NPC_New::LoadWithKey(const std::string &key, host::TmxMap *roomMap) {
    auto row = NPCData::GetData(key);
    if (!row)
        return;
    if (Lower(row->Restype) != "npc") {
        DebugTool::LogError("npc ERROR key:" + key);
        return;
    }
    const std::string dataFile = row->PathName + "_Data";
    const std::string armatureName = ArmatureNameOf(row->PathName);
    if (!armatureName.empty()) {
        host::Armature *a = ToolsInGame::CreateArmatureComponent(dataFile, armatureName, GetObject(), false);
        if (!a) {
            DebugTool::LogError("无法载入" + dataFile);
            return;
        }
        armature_component = a;
        // The listener holds a Ref and tests it on every event instead of capturing this, so an
        // event that arrives after the component is gone does nothing.
        host::Ref<NPC_New> self(this);
        a->AddListener(host::ArmatureEvent::FrameEvent, [self](const host::ArmatureEvent &e) {
            if (NPC_New *o = self.Get())
                o->event_listener_delegate(host::ArmatureEvent::FrameEvent, e);
        });
        // Played only after the listener is on, so that a "collision_size" at the very start of
        // the animation is not missed.
        a->Play(normal, -1);
    }
    active_frameID = row->ActiveFrameID;
    if (!row->ExtraData.empty())
        extra_data = ParseExtra(row->ExtraData);
    map = roomMap;
    host::TmxDepthSorter::BindOn(GetObject(), roomMap ? roomMap->GetObject() : nullptr);
    // A collider takes its layer from its own object, so the layer is set there and not on the
    // root. A negative layer means none was found, and the object keeps the one it has.
    if (host::Collider2D *c = collision.Get()) {
        int layer = Tools::GetGroupLayer(Group::Hero, LayerType::Wall);
        if (layer >= 0)
            c->GetObject()->SetLayer(layer);
    }
    if (host::Collider2D *c = active.Get()) {
        int layer = Tools::GetGroupLayer(Group::Hero, LayerType::Event);
        if (layer >= 0)
            c->GetObject()->SetLayer(layer);
        NPCRangeRelay::Attach(c, this);
    }
    GetObject()->SetName(key);
    loaded_ = true;
}

// The flag is set before the payload is looked at, so the first "collision_size" is the only one
// that counts, even if it carries no numbers.
void NPC_New::event_listener_delegate(const std::string &, const host::ArmatureEvent &event) {
    if (inited || event.name != "collision_size")
        return;
    inited = true;
    // The blocking radius comes from the first float and the range's from the first int, both in
    // art pixels. A collider that is unset or not a circle is neither resized nor enabled here.
    if (auto *c = dynamic_cast<host::CircleCollider2D *>(collision.Get()); c && !event.floats.empty()) {
        c->SetRadius(event.floats[0] / ToolsInGame::LengthPixel);
        c->SetEnabled(true);
    }
    if (auto *c = dynamic_cast<host::CircleCollider2D *>(active.Get()); c && !event.ints.empty()) {
        c->SetRadius(static_cast<float>(event.ints[0]) / ToolsInGame::LengthPixel);
        c->SetEnabled(true);
    }
}

// A negative layer matches nothing, even a collider that reports the same value.
bool NPC_New::IsHeroHitbox(const host::Collider2D &other) {
    int layer = Tools::GetGroupLayer(Group::Hero, LayerType::Hitbox);
    return layer >= 0 && other.Layer() == layer;
}

void NPC_New::PlayAnimation(const std::string &name) {
    if (host::Armature *a = armature_component.Get())
        a->Play(name, -1);
}

void NPC_New::OnContactEnter(host::Collider2D &other) {
    if (!IsHeroHitbox(other))
        return;
    ActiveUI();
    PlayAnimation(start);
}

void NPC_New::OnContactExit(host::Collider2D &other) {
    if (!IsHeroHitbox(other))
        return;
    PlayAnimation(normal);
    InActiveUI();
}

// Entries are Refs that can run empty while they are listed, so both trigger handlers drop the
// empty ones before they use the list.
std::vector<host::Ref<NPC_New>> &NPC_New::HeroRanges() {
    static std::vector<host::Ref<NPC_New>> ranges;
    return ranges;
}

// Looks at the parents too, since destroying a room marks an object further up while this one may
// not be marked yet. An object switched off anywhere up the hierarchy also counts as gone.
bool NPC_New::Gone() const {
    if (IsDestroying())
        return true;
    for (const host::Object *o = GetObject(); o; o = o->Parent())
        if (o->IsDestroying())
            return true;
    return !GetObject()->ActiveInHierarchy();
}

// The contact handler runs before the hit box test, so an override such as the main chest's sees
// other colliders as well; only the hero's hit box enters the list.
void NPC_New::OnTriggerEnter(host::Collider2D &other) {
    OnContactEnter(other);
    if (!IsHeroHitbox(other))
        return;
    auto &ranges = HeroRanges();
    // Removing this range before adding it keeps it listed once and makes it the latest: with A
    // and B listed, entering A again gives B, A.
    std::erase_if(ranges, [this](const host::Ref<NPC_New> &r) { return !r.Get() || r.Get() == this; });
    ranges.emplace_back(this);
}

// The range being left sends its NPC_OUT first and the remaining one its NPC_IN afterwards; the
// other way round, the late NPC_OUT would follow the action just offered again.
void NPC_New::OnTriggerExit(host::Collider2D &other) {
    OnContactExit(other);
    if (!IsHeroHitbox(other))
        return;
    auto &ranges = HeroRanges();
    // The empty test must come first, because Gone() is called through the Ref.
    std::erase_if(ranges, [this](const host::Ref<NPC_New> &r) { return !r.Get() || r.Get() == this || r->Gone(); });
    // Leaving a room takes all its objects with it: nothing of it speaks up again.
    if (!ranges.empty() && !Gone())
        ranges.back()->ActiveUI();
}

void NPC_New::ActiveUI() {
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{active_frameID, extra_data});
}

void NPC_New::InActiveUI() {
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{active_frameID, extra_data});
}

NURO_COMPONENT(NPC_New);

} // namespace NuroGame
