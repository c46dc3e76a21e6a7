/*
 * Turns skeleton data into a tree of scene objects, plays animations on it and emits its quads.
 * Build creates an object per slot and composes the bone poses once; they stay fixed, because the
 * timelines move slots, not bones. Each Update advances the clock, raises the events passed on the
 * way and has ApplyPose sample the timelines into the slots' transforms. Play, GotoAndStop and
 * Stop raise a generation counter, by which a running Advance notices that a listener changed the
 * playback and must leave the state alone.
 */
#include "host/armature/Armature.h"

#include "host/armature/ArmatureHooks.h"
#include "host/log/Log.h"
#include "host/loop/Time.h"
#include "host/render/SortingLayers.h"
#include "host/render/Sprite.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <type_traits>

namespace host {
namespace {

using Pose = ArmatureData::Pose;

// A child pose inside its parent's, in the authoring space. Bones carry no skew, so this is exact for uniform
// scales and close enough for the rest.
Pose Compose(const Pose &parent, const Pose &child) {
    float r = parent.rotation * Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    // The child's offset is scaled first, then turned, then moved. A parent at (10, 0) with
    // rotation 90 and scale 2 puts a child at (5, 0) on (10, 10).
    float x = child.x * parent.scaleX, y = child.y * parent.scaleY;
    return {parent.x + c * x - s * y, parent.y + s * x + c * y, parent.rotation + child.rotation,
            parent.scaleX * child.scaleX, parent.scaleY * child.scaleY};
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// One value of a timeline at time t, from the frames that name it: the frame at or before t, tweened towards
// the next such frame when it says so. Before the first of them the setup value stands at time 0 (tweened
// towards that frame, or held for a display index).
template <class T, class Get>
std::optional<T> SampleValue(const std::vector<ArmatureData::Keyframe> &frames, float t, Get get, bool interpolate,
                             T setup) {
    const ArmatureData::Keyframe *a = nullptr;
    const ArmatureData::Keyframe *b = nullptr;
    // The frames must be sorted by time, as the search stops at the first later one. Frames that
    // do not name this value are skipped, so a tween can run across them.
    for (const auto &k : frames) {
        if (!get(k))
            continue;
        if (k.time <= t) {
            a = &k;
        } else {
            b = &k;
            break;
        }
    }
    // No frame names the value, so the caller keeps what it had.
    if (!a && !b)
        return std::nullopt;
    T va = a ? *get(*a) : setup;
    float aTime = a ? a->time : 0;
    // Past the last frame its value is held.
    if (!b || (a && !a->tween) || !interpolate)
        return va;
    float span = b->time - aTime;
    if (span <= 0)
        return va;
    // With x = 0 at 1 s and x = 10 at 3 s, time 1.5 lies a quarter of the way along, which gives
    // 2.5 under linear easing.
    float p = Easing::Evaluate(a ? a->ease : Ease::Linear, (t - aTime) / span);
    T vb = *get(*b);
    if constexpr (std::is_same_v<T, Color>)
        return Color{Lerp(va.r, vb.r, p), Lerp(va.g, vb.g, p), Lerp(va.b, vb.b, p), Lerp(va.a, vb.a, p)};
    else
        return Lerp(va, vb, p);
}

// The pose and colour go in as the setup values and come out sampled, so the caller must reset
// them before each call. The display index is different: its setup value is passed separately,
// since the index coming in may be left from an earlier animation.
void Sample(const ArmatureData::Timeline &tl, float t, Pose &pose, Color &color, int &display, int setupDisplay) {
    using K = ArmatureData::Keyframe;
    const auto &f = tl.frames;
    if (auto v = SampleValue<float>(
            f, t, [](const K &k) { return k.x; }, true, pose.x))
        pose.x = *v;
    if (auto v = SampleValue<float>(
            f, t, [](const K &k) { return k.y; }, true, pose.y))
        pose.y = *v;
    if (auto v = SampleValue<float>(
            f, t, [](const K &k) { return k.rotation; }, true, pose.rotation))
        pose.rotation = *v;
    if (auto v = SampleValue<float>(
            f, t, [](const K &k) { return k.scaleX; }, true, pose.scaleX))
        pose.scaleX = *v;
    if (auto v = SampleValue<float>(
            f, t, [](const K &k) { return k.scaleY; }, true, pose.scaleY))
        pose.scaleY = *v;
    if (auto v = SampleValue<Color>(
            f, t, [](const K &k) { return k.color; }, true, color))
        color = *v;
    auto index = [](const K &k) {
        return k.displayIndex ? std::optional<float>(float(*k.displayIndex)) : std::nullopt;
    };
    // Not interpolated, because a switch from display 0 to 2 must not show display 1 on the way.
    if (auto v = SampleValue<float>(f, t, index, false, float(setupDisplay)))
        display = int(*v);
}

constexpr int MaxChildDepth = 4;
const std::string Empty;

// The data file and the named armature in it; logs and answers no skeleton when either is missing.
std::pair<std::shared_ptr<const ArmatureData>, const ArmatureData::Skeleton *>
FindSkeleton(const std::string &dataPath, const std::string &armatureName) {
    auto data = ArmatureData::Load(dataPath);
    if (!data) {
        // A damaged file has said why already.
        if (!ArmatureData::Exists(dataPath))
            Log::Error("armature data not found: " + dataPath);
        return {nullptr, nullptr};
    }
    const auto *skeleton = data->FindSkeleton(armatureName);
    if (!skeleton)
        Log::Error("armature data " + dataPath + " has no armature " + armatureName);
    // The skeleton pointer comes from this data, so the two are handed over together and the
    // armature stores both.
    return {data, skeleton};
}

} // namespace

// The skeleton is looked up before the object is created, so a failed build leaves no empty object
// in the scene.
Armature *Armature::Build(const std::string &dataPath, const std::string &armatureName, Object *parent, bool ui) {
    auto [data, skeleton] = FindSkeleton(dataPath, armatureName);
    if (!skeleton)
        return nullptr;
    Object *object = Object::Create(armatureName, parent);
    auto *armature = object->AddComponent<Armature>();
    armature->dataPath_ = dataPath;
    armature->Build(data, skeleton, ui, 0);
    return armature;
}

bool Armature::Init(const std::string &dataPath, const std::string &armatureName, bool ui) {
    // One armature is built at most once, since Build appends to the slot lists without clearing
    // them. A failed lookup leaves skeleton_ null, so Init may be tried again with other names.
    if (skeleton_) {
        Log::Error("armature " + ArmatureName() + " is built already");
        return false;
    }
    auto [data, skeleton] = FindSkeleton(dataPath, armatureName);
    if (!skeleton)
        return false;
    dataPath_ = dataPath;
    return Build(data, skeleton, ui, 0);
}

bool Armature::Build(std::shared_ptr<const ArmatureData> data, const ArmatureData::Skeleton *skeleton, bool ui,
                     int depth) {
    data_ = std::move(data);
    skeleton_ = skeleton;
    ui_ = ui;
    boneWorld_.clear();
    // Reads the parent's result while the list is still being filled, so a parent bone must stand
    // before its children in the data.
    for (auto &b : skeleton_->bones)
        boneWorld_.push_back(b.parent < 0 ? b.transform : Compose(boneWorld_[size_t(b.parent)], b.transform));
    for (auto &def : skeleton_->slots) {
        Object *slotObject = Object::Create(def.name, GetObject());
        const ArmatureData::Display *first = def.displayIndex >= 0 && size_t(def.displayIndex) < def.displays.size()
                                                 ? &def.displays[size_t(def.displayIndex)]
                                                 : nullptr;
        Object *displayObject = Object::Create(first ? first->name : def.name + "_display", slotObject);
        auto slot = std::make_unique<ArmatureSlot>(this, &def, slotObject, displayObject);
        // One entry per display, so the indices match the slot's displays. Entries for images stay
        // null.
        std::vector<Ref<Armature>> children(def.displays.size());
        for (size_t i = 0; i < def.displays.size(); ++i) {
            const auto &d = def.displays[i];
            if (d.type != ArmatureData::DisplayType::Armature)
                continue;
            const auto *childSkeleton = data_->FindSkeleton(d.armature);
            // The root has depth 0, so armatures are built down to depth 4 and their own child
            // displays are skipped with a log line. The limit also ends the recursion of a
            // skeleton that contains itself.
            if (depth >= MaxChildDepth) {
                Log::Error("armature " + skeleton_->name + ": child armatures nest too deep at " + d.armature);
                continue;
            }
            Object *childObject = Object::Create(d.armature, displayObject);
            auto *child = childObject->AddComponent<Armature>();
            child->dataPath_ = dataPath_;
            child->Build(data_, childSkeleton, ui, depth + 1);
            // Marks the child as drawn by its parent: Draw returns at once for an armature with a
            // parent slot.
            child->SetParentSlot(slot.get());
            std::string anim = d.animation;
            if (anim.empty() && !childSkeleton->animations.empty())
                anim = childSkeleton->animations.front().name;
            if (!anim.empty())
                child->Play(anim);
            children[i] = child;
        }
        slot->SetOwnChildArmatures(std::move(children));
        slot->ApplyDisplay();
        slots_.push_back(std::move(slot));
    }
    for (auto &s : slots_)
        drawOrder_.push_back(s.get());
    // Stable, so slots of equal order keep the order of the data. The pointers stay valid because
    // slots_ holds each slot through its own unique_ptr.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](const ArmatureSlot *a, const ArmatureSlot *b) { return a->Order() < b->Order(); });
    // Puts the slots into the setup pose, so the armature stands correctly before anything is
    // played.
    ApplyPose();
    return true;
}

const std::string &Armature::ArmatureName() const {
    return skeleton_ ? skeleton_->name : Empty;
}
const std::string &Armature::DataName() const {
    return data_ ? data_->Name() : Empty;
}

Vec3 Armature::ToLocal(float x, float y) const {
    float ppu = data_ ? data_->PixelsPerUnit() : 100;
    // The data counts pixels with y downwards, the scene counts units with y upwards. At 100
    // pixels per unit (50, 20) becomes (0.5, -0.2).
    return {x / ppu, -y / ppu, 0};
}

bool Armature::HasAnimation(const std::string &name) const {
    return skeleton_ && skeleton_->FindAnimation(name) != nullptr;
}

std::vector<std::string> Armature::AnimationNames() const {
    std::vector<std::string> out;
    if (skeleton_)
        for (auto &a : skeleton_->animations)
            out.push_back(a.name);
    return out;
}

float Armature::AnimationDuration(const std::string &name) const {
    const auto *a = skeleton_ ? skeleton_->FindAnimation(name) : nullptr;
    return a ? a->duration : 0;
}

bool Armature::Play(const std::string &animationName, int playTimes) {
    const auto *anim = skeleton_ ? skeleton_->FindAnimation(animationName) : nullptr;
    // An unknown name leaves the running animation untouched.
    if (!anim) {
        Log::Error("armature " + ArmatureName() + " has no animation " + animationName);
        return false;
    }
    animation_ = anim;
    lastAnimation_ = animationName;
    time_ = 0;
    loopsDone_ = 0;
    // A negative count takes the animation's own. A count of 0 loops without end, since Advance
    // stops only on a count above 0.
    playTimes_ = playTimes < 0 ? anim->playTimes : playTimes;
    playing_ = true;
    completed_ = false;
    // The Start event waits for the next Advance, so listeners added right after Play still hear
    // it. The hook below is told at once.
    startPending_ = true;
    loopStartPending_ = true;
    ++generation_;
    ApplyPose();
    ArmatureHooks::NotifyAnimationStart(DataName(), animationName);
    return true;
}

bool Armature::GotoAndStop(const std::string &animationName, float time) {
    const auto *anim = skeleton_ ? skeleton_->FindAnimation(animationName) : nullptr;
    if (!anim) {
        Log::Error("armature " + ArmatureName() + " has no animation " + animationName);
        return false;
    }
    animation_ = anim;
    lastAnimation_ = animationName;
    // A time outside the animation is pulled to its nearest end. As playing_ is false, Advance
    // does nothing from here on: this pose raises no Start, frame or complete events.
    time_ = std::clamp(time, 0.0f, anim->duration);
    loopsDone_ = 0;
    playing_ = false;
    completed_ = false;
    startPending_ = false;
    ++generation_;
    ApplyPose();
    return true;
}

void Armature::Stop() {
    // The animation and its time are kept, so the last pose stays on screen.
    playing_ = false;
    startPending_ = false;
    ++generation_;
}

void Armature::SetFlipX(bool flip) {
    if (flip == flipX_)
        return;
    flipX_ = flip;
    ApplyPose();
}

void Armature::SetGrey(bool grey) {
    for (auto &s : slots_)
        s->SetGrey(grey);
}

int Armature::AddListener(const std::string &type, Listener listener) {
    if (!listener)
        return 0;
    listeners_.push_back({nextListener_, type, std::move(listener)});
    // The id is what RemoveListener takes. An empty listener is refused above with 0.
    return nextListener_++;
}

void Armature::RemoveListener(int id) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [id](const ListenerEntry &e) { return e.id == id; }),
        listeners_.end());
}

void Armature::RemoveAllListeners() {
    listeners_.clear();
}

ArmatureSlot *Armature::GetSlot(const std::string &name) {
    for (auto &s : slots_)
        if (s->Name() == name)
            return s.get();
    return nullptr;
}

Object *Armature::GetSlotDisplay(const std::string &slotName) {
    ArmatureSlot *s = GetSlot(slotName);
    return s ? s->DisplayObject() : nullptr;
}

ArmatureEvent Armature::MakeEvent(const char *type) const {
    ArmatureEvent e;
    e.type = type;
    e.animationName = lastAnimation_;
    // The default for start, loop and complete events; FireEvents puts the frame event's own name
    // here.
    e.name = lastAnimation_;
    e.armatureName = ArmatureName();
    e.dataName = DataName();
    e.time = time_;
    e.armature = const_cast<Armature *>(this);
    return e;
}

void Armature::Raise(const ArmatureEvent &event) {
    // A copy, so listeners may add or remove listeners (or replay) while they run.
    auto listeners = listeners_;
    // Becomes null when a listener destroys the armature; after that no member may be touched.
    // Because the loop runs over the copy, a listener removed by an earlier one still receives
    // this event.
    Ref<Armature> self(this);
    for (auto &l : listeners) {
        if (l.type != event.type)
            continue;
        World::Guard("armature listener", [&] { l.fn(event); });
        if (!self)
            return;
    }
    // The hook gets a sound event after the listeners, and not at all when one of them destroyed
    // the armature.
    if (event.type == ArmatureEvent::FrameEvent && event.name == ArmatureEvent::SoundEvent)
        ArmatureHooks::DispatchSoundEvent(event);
}

bool Armature::FireEvents(float from, float to, bool includeFrom) {
    Ref<Armature> self(this);
    uint64_t generation = generation_;
    const auto *anim = animation_;
    for (const auto &ev : anim->events) {
        // The window leaves out its start and includes its end, so an event exactly on a frame
        // boundary fires once: with steps 0.4 to 0.5 and 0.5 to 0.6, an event at 0.5 belongs to
        // the first. includeFrom admits events at time 0 when a loop begins.
        bool after = includeFrom ? ev.time >= from : ev.time > from;
        if (!after || ev.time > to)
            continue;
        ArmatureEvent e = MakeEvent(ArmatureEvent::FrameEvent);
        e.name = ev.name;
        e.ints = ev.ints;
        e.floats = ev.floats;
        e.text = ev.text;
        e.time = ev.time;
        Raise(e);
        // False tells Advance that the armature is gone or plays something else. It must then
        // return without writing the clock, or it would overwrite the new playback.
        if (!self || generation != generation_)
            return false;
    }
    return true;
}

void Armature::Advance(float seconds) {
    if (!playing_ || !animation_)
        return;
    Ref<Armature> self(this);
    uint64_t generation = generation_;
    auto stillOurs = [&] { return self && generation == generation_; };
    if (startPending_) {
        // Cleared before the listeners run, so a Play made by one of them keeps its own pending
        // Start.
        startPending_ = false;
        Raise(MakeEvent(ArmatureEvent::Start));
        if (!stillOurs())
            return;
    }
    float duration = animation_->duration;
    float from = time_;
    // A negative step counts as 0, so a negative time scale holds the animation instead of running
    // it backwards.
    float to = time_ + std::max(seconds, 0.0f);
    // One pass per loop touched by this step. With a duration of 1, a time of 0.9 and a step of
    // 0.3, the first pass fires the events up to 1 and raises LoopComplete; the second starts at
    // 0, fires those up to 0.2 and leaves the clock there. Reaching the duration exactly already
    // completes the loop.
    for (int guard = 0;; ++guard) {
        bool includeFrom = loopStartPending_;
        loopStartPending_ = false;
        if (!FireEvents(from, std::min(to, duration), includeFrom))
            return;
        if (to < duration) {
            time_ = to;
            break;
        }
        ++loopsDone_;
        if (playTimes_ > 0 && loopsDone_ >= playTimes_) {
            // The clock stays at the end to hold the last pose. All state is written before
            // Complete is raised and nothing is touched afterwards, so a listener may start the
            // next animation or destroy the armature.
            time_ = duration;
            playing_ = false;
            completed_ = true;
            ApplyPose();
            Raise(MakeEvent(ArmatureEvent::Complete));
            return;
        }
        Raise(MakeEvent(ArmatureEvent::LoopComplete));
        if (!stillOurs())
            return;
        loopStartPending_ = true;
        // An empty animation loops once per frame; a long stall on a short one skips whole loops silently.
        if (duration <= 0 || guard > 100) {
            time_ = duration > 0 ? std::fmod(to - duration, duration) : 0;
            break;
        }
        to -= duration;
        from = 0;
    }
    ApplyPose();
}

void Armature::ApplyPose() {
    if (!skeleton_)
        return;
    // One entry per slot; a slot without a timeline keeps null and takes its setup pose. If
    // several timelines name a slot, the last one counts.
    std::vector<const ArmatureData::Timeline *> timelines(slots_.size(), nullptr);
    if (animation_)
        for (auto &tl : animation_->timelines)
            if (tl.slot >= 0 && size_t(tl.slot) < timelines.size())
                timelines[size_t(tl.slot)] = &tl;
    for (size_t i = 0; i < slots_.size(); ++i) {
        ArmatureSlot &slot = *slots_[i];
        const auto &def = slot.Def();
        // Each call starts from the setup values, so no pose or colour carries over from the
        // previous animation. The display index does carry over, unless the timeline switches
        // displays.
        Pose pose = def.transform;
        Color color = def.color;
        int display = slot.DisplayIndex();
        if (const auto *tl = timelines[i]) {
            int sampled = display;
            Sample(*tl, time_, pose, color, sampled, def.displayIndex);
            if (tl->showsDisplays)
                display = sampled;
        }
        slot.SetAnimated(pose, color, display);
        // A slot without a bone is already placed in the armature's space.
        Pose world = def.bone >= 0 ? Compose(boneWorld_[size_t(def.bone)], pose) : pose;
        Object *object = slot.SlotObject();
        if (!object)
            continue;
        Vec3 p = ToLocal(world.x, world.y);
        // Negated because ToLocal turns the y axis over, which reverses the sense of rotation.
        float rotation = -world.rotation;
        Vec3 scale{world.scaleX, world.scaleY, 1};
        if (flipX_) {
            // Mirrored about the armature's own vertical axis.
            p.x = -p.x;
            // Mirroring a turned slot equals turning it the other way and mirroring its own x
            // axis, so position, rotation and scale must change sign together.
            rotation = -rotation;
            scale.x = -scale.x;
        }
        auto &t = object->GetTransform();
        t.SetLocalPosition(p);
        t.SetLocalRotation(rotation);
        t.SetLocalScale(scale);
    }
}

void Armature::Update() {
    float dt = ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Advance(dt * timeScale_);
}

void Armature::Load(const nlohmann::json &props) {
    // Properties that are not an object change nothing. Within an object, a missing key or a value
    // of the wrong type falls back to the default.
    if (!props.is_object())
        return;
    auto str = [&](const char *k) {
        return props.contains(k) && props[k].is_string() ? props[k].get<std::string>() : "";
    };
    auto boolean = [&](const char *k, bool d) {
        return props.contains(k) && props[k].is_boolean() ? props[k].get<bool>() : d;
    };
    auto num = [&](const char *k, float d) {
        return props.contains(k) && props[k].is_number() ? props[k].get<float>() : d;
    };
    ignoreTimeScale_ = boolean("ignoreTimeScale", false);
    timeScale_ = num("timeScale", 1);
    SetSorting(str("sortingLayer").empty() ? "Default" : str("sortingLayer"), int(num("sortingOrder", 0)));
    // Only noted here and played in Start. The default count of -1 makes Play use the animation's
    // own.
    autoAnimation_ = str("animation");
    autoPlayTimes_ = int(num("playTimes", -1));
    std::string data = str("data"), name = str("armature");
    if (!data.empty() && !name.empty())
        Init(data, name, boolean("ui", false));
    // Works without a skeleton too: the flag is kept and applied when Init builds one later.
    SetFlipX(boolean("flipX", false));
}

void Armature::Start() {
    // Skipped when Play or GotoAndStop has already chosen an animation, so code that runs before
    // Start has precedence.
    if (!autoAnimation_.empty() && !animation_)
        Play(autoAnimation_, autoPlayTimes_);
}

void Armature::SetSorting(const std::string &layer, int order) {
    sortingLayer_ = layer;
    sortingLayerRank_ = SortingLayers::Rank(layer);
    sortingOrder_ = order;
}

namespace {
// The picture of an image, or null when its file is absent: armatures are mostly drawn without art, so the box
// stands in quietly instead of a logged placeholder per image.
Sprite *PictureFor(const std::string &path) {
    // Kept for the whole run, misses included, so an absent picture is searched for once and a
    // file added later is not noticed.
    static std::map<std::string, Sprite *> found;
    auto it = found.find(path);
    if (it != found.end())
        return it->second;
    Sprite *sprite = Resources::Find(path, {".png", ".jpg"}) ? Sprite::Get(path) : nullptr;
    found.emplace(path, sprite);
    return sprite;
}

// A steady colour per slot name, so the boxes of one armature tell its slots apart.
Color BoxColor(const std::string &name) {
    // An FNV-1a hash of the name, so equal names get equal colours on every run. Each channel
    // takes one byte of it and maps 0 to 255 onto 0.35 to 1, which keeps the boxes from going
    // dark.
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    auto channel = [&](int shift) { return 0.35f + 0.65f * float((h >> shift) & 0xff) / 255.0f; };
    return {channel(0), channel(8), channel(16), 0.85f};
}
} // namespace

void Armature::Draw(DrawList &list) {
    // A child hung in a slot is drawn by its parent, in that slot's place.
    if (parentSlot_ || !skeleton_)
        return;
    // Child armatures are given this same key, so the order among the slots rests on the order in
    // which the quads are added.
    DrawInto(list, SortKey{sortingLayerRank_, sortingOrder_, 3000, GetTransform().Position().z, std::nullopt});
}

void Armature::DrawInto(DrawList &list, const SortKey &key) {
    float ppu = data_ ? data_->PixelsPerUnit() : 100;
    for (ArmatureSlot *slot : drawOrder_) {
        Object *display = slot->DisplayObject();
        if (!display || !display->ActiveInHierarchy())
            continue;
        if (const auto *image = slot->CurrentImage()) {
            float w = image->width / ppu, h = image->height / ppu;
            SpriteQuad q;
            q.sprite = PictureFor(image->path);
            q.matrix = display->GetTransform().WorldMatrix();
            // The pivot is measured from the top left, the rectangle from the bottom left. An
            // image of 200 by 100 pixels at 100 per unit with pivot (0.5, 0.25) starts at (-1,
            // -0.75), which leaves a quarter unit above the pivot.
            q.rect = Rect{-image->pivot.x * w, -(1 - image->pivot.y) * h, w, h};
            Color c = slot->DrawColor();
            if (!q.sprite) {
                Color box = BoxColor(slot->Name());
                // The box colour is multiplied into the slot's, so tints and fades from the
                // animation show on boxes too.
                c = {c.r * box.r, c.g * box.g, c.b * box.b, c.a * box.a};
            }
            q.tint = c;
            q.grey = slot->Grey();
            q.key = key;
            list.Add(q);
        }
        // Calls DrawInto directly, since Draw would return for a child with a parent slot.
        if (Armature *own = slot->ShownOwnChild(); own && own->GetObject()->ActiveInHierarchy())
            own->DrawInto(list, key);
        // Added after the slot's own display. Unlike an own child, a hung armature is also left
        // out when its component is disabled.
        if (Armature *hung = slot->ChildArmature(); hung && hung->GetObject()->ActiveInHierarchy() && hung->Enabled())
            hung->DrawInto(list, key);
    }
}

NURO_COMPONENT(Armature);

} // namespace host
