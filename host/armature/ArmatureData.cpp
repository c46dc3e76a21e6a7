/*
 * Reads the text of an armature JSON file, checks it, turns it into an ArmatureData and keeps the
 * result by path. Load looks in the cache first, then fetches the bytes and hands them to Parse,
 * which runs FromJson and turns a thrown error into null plus a reason. Inside FromJson the order
 * matters: bones come before slots and slots before animations, because later parts refer to
 * earlier ones by name and those names are stored as indices. The small readers at the top share
 * one policy: a missing key takes a default, a value of the wrong type throws.
 */
#include "host/armature/ArmatureData.h"

#include "host/log/Log.h"
#include "host/scene/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace host {
namespace {

using nlohmann::json;

// Carries the reason a file is rejected. It derives from std::runtime_error so that Parse can
// catch it together with the JSON library's own exceptions, and its text becomes the error string
// that Load logs.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The map is created on first use and handed out by reference, so Load and ClearCache work on the
// same one. A caller must bind it with auto&, since a copy would lose its changes. A null value is
// a valid entry and means the file was found but rejected.
std::map<std::string, std::shared_ptr<const ArmatureData>> &Cache() {
    static std::map<std::string, std::shared_ptr<const ArmatureData>> cache;
    return cache;
}

// A missing or null key gives the fallback, but a value of another type throws, so "width": "20"
// rejects the file instead of quietly becoming the default.
float Num(const json &j, const char *key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return fallback;
    if (!it->is_number())
        throw DataError(std::string("\"") + key + "\" is not a number");
    return it->get<float>();
}

// Keeps an absent key apart from an explicit 0. Keyframes need this: a frame without "x" leaves x
// to its neighbouring frames, while "x": 0 sets it.
std::optional<float> OptNum(const json &j, const char *key) {
    if (!j.contains(key))
        return std::nullopt;
    return Num(j, key, 0);
}

std::string Str(const json &j, const char *key, const std::string &fallback = "") {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return fallback;
    if (!it->is_string())
        throw DataError(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

// Returns a reference into j, so j must outlive the loop that walks the result.
const json &Arr(const json &j, const char *key) {
    // Static because a reference to it is returned; a plain local would be gone before the
    // caller's loop began.
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return empty;
    if (!it->is_array())
        throw DataError(std::string("\"") + key + "\" is not a list");
    return *it;
}

// Reads two hex digits starting at position at, high digit first: "80" gives 8 * 16 + 0 = 128. It
// does no bounds check of its own, so at + 1 must lie inside the text; ParseColor checks the
// length before calling.
int HexByte(const std::string &s, size_t at) {
    auto digit = [&](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        throw DataError("bad colour " + s);
    };
    return digit(s[at]) * 16 + digit(s[at + 1]);
}

// [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
Color ParseColor(const json &j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Seven characters is # plus three pairs, nine adds the alpha pair. This has to come
        // before the HexByte calls, which rely on the length.
        if (s.size() != 7 && s.size() != 9)
            throw DataError("bad colour " + s);
        if (s[0] != '#')
            throw DataError("bad colour " + s);
        // Dividing by 255 maps 0..255 onto 0..1: "#FF8000" becomes 1, about 0.502 and 0, with
        // alpha 1 because no fourth pair is given.
        Color c{HexByte(s, 1) / 255.0f, HexByte(s, 3) / 255.0f, HexByte(s, 5) / 255.0f, 1};
        if (s.size() == 9)
            c.a = HexByte(s, 7) / 255.0f;
        return c;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        Color c;
        // Lets the loop fill the channels by index in r, g, b, a order. With three numbers the
        // loop never reaches alpha, which keeps the default Color's value.
        float *parts[] = {&c.r, &c.g, &c.b, &c.a};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number())
                throw DataError("bad colour " + j.dump());
            *parts[i] = std::clamp(j[i].get<float>(), 0.0f, 1.0f);
        }
        return c;
    }
    throw DataError("bad colour " + j.dump());
}

// Takes the object that holds "transform", not the transform itself. Without one the result is the
// default Pose: no offset, no rotation, scale 1. Scales left out also default to 1, since 0 would
// collapse the picture.
ArmatureData::Pose ParsePose(const json &parent) {
    ArmatureData::Pose p;
    auto it = parent.find("transform");
    if (it == parent.end())
        return p;
    if (!it->is_object())
        throw DataError("\"transform\" is not an object");
    p.x = Num(*it, "x", 0);
    p.y = Num(*it, "y", 0);
    p.rotation = Num(*it, "rotation", 0);
    p.scaleX = Num(*it, "scaleX", 1);
    p.scaleY = Num(*it, "scaleY", 1);
    return p;
}

// Linear search by exact name. The first match wins when names repeat, and -1 means not found, the
// same value bones and slots use for having no parent.
template <class T> int IndexOf(const std::vector<T> &items, const std::string &name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name)
            return int(i);
    return -1;
}

} // namespace

int ArmatureData::Skeleton::FindSlot(const std::string &name) const {
    return IndexOf(slots, name);
}

// The pointer leads into this skeleton's vector, so it is valid only while the owning ArmatureData
// lives. Armature holds a shared_ptr to the data beside its raw pointers for that reason.
const ArmatureData::Animation *ArmatureData::Skeleton::FindAnimation(const std::string &name) const {
    int i = IndexOf(animations, name);
    return i < 0 ? nullptr : &animations[size_t(i)];
}

const ArmatureData::Skeleton *ArmatureData::FindSkeleton(const std::string &name) const {
    int i = IndexOf(skeletons_, name);
    return i < 0 ? nullptr : &skeletons_[size_t(i)];
}

const ArmatureData::Image *ArmatureData::FindImage(const std::string &name) const {
    int i = IndexOf(images_, name);
    return i < 0 ? nullptr : &images_[size_t(i)];
}

// Builds into a fresh object and throws at the first problem, so a caller gets either a complete
// data set or none, never a half-filled one.
std::shared_ptr<ArmatureData> ArmatureData::FromJson(const json &root, const std::string &sourceName) {
    if (!root.is_object())
        throw DataError("the file is not a JSON object");
    auto data = std::make_shared<ArmatureData>();
    data->path_ = sourceName;
    // The data set's name defaults to the file's last name without the "_Data" the game's files carry.
    std::string stem = sourceName.substr(sourceName.find_last_of('/') + 1);
    // "Armatures/emoji_Data" has the stem "emoji_Data" and ends up as "emoji". The size must
    // exceed 5, so a file called just "_Data" keeps its name instead of getting an empty one.
    if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, "_Data") == 0)
        stem.resize(stem.size() - 5);
    data->name_ = Str(root, "name", stem);
    data->pixelsPerUnit_ = Num(root, "pixelsPerUnit", 100);
    // Zero is refused as well as negatives, because pixels are divided by this value to get world
    // units.
    if (data->pixelsPerUnit_ <= 0)
        throw DataError("\"pixelsPerUnit\" must be above 0");

    if (auto it = root.find("images"); it != root.end()) {
        if (!it->is_object())
            throw DataError("\"images\" is not an object");
        // The JSON library keeps object keys sorted, so images_ ends up in name order, not in the
        // order of the file.
        for (auto &[name, j] : it->items()) {
            if (!j.is_object())
                throw DataError("image " + name + " is not an object");
            Image img;
            img.name = name;
            img.path = Str(j, "path", name);
            img.width = Num(j, "width", 20);
            img.height = Num(j, "height", 20);
            if (auto p = j.find("pivot"); p != j.end()) {
                if (!p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number())
                    throw DataError("image " + name + ": \"pivot\" is not [x, y]");
                img.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
            }
            data->images_.push_back(std::move(img));
        }
    }

    const json &armatures = Arr(root, "armatures");
    // Arr answers an empty list for a missing key too, so both cases end here.
    if (armatures.empty())
        throw DataError("no armatures");
    for (auto &aj : armatures) {
        if (!aj.is_object())
            throw DataError("an armature is not an object");
        Skeleton sk;
        sk.name = Str(aj, "name");
        if (sk.name.empty())
            throw DataError("an armature has no name");
        for (auto &bj : Arr(aj, "bones")) {
            Bone b;
            b.name = Str(bj, "name");
            std::string parent = Str(bj, "parent");
            if (!parent.empty()) {
                // Searches only the bones read so far, so a parent's index is always lower than
                // its child's. That rules out cycles and lets world poses be computed in one
                // forward pass.
                b.parent = IndexOf(sk.bones, parent);
                if (b.parent < 0)
                    throw DataError(sk.name + ": bone " + b.name + " names parent " + parent +
                                    " that is not listed before it");
            }
            b.transform = ParsePose(bj);
            sk.bones.push_back(std::move(b));
        }
        int order = 0;
        for (auto &sj : Arr(aj, "slots")) {
            Slot s;
            s.name = Str(sj, "name");
            if (s.name.empty())
                throw DataError(sk.name + ": a slot has no name");
            // Names must be unique because timelines find their slot by name, and a second slot
            // with the same name could never be reached.
            if (IndexOf(sk.slots, s.name) >= 0)
                throw DataError(sk.name + ": slot " + s.name + " twice");
            std::string parent = Str(sj, "parent");
            if (!parent.empty()) {
                s.bone = IndexOf(sk.bones, parent);
                if (s.bone < 0)
                    throw DataError(sk.name + ": slot " + s.name + " names unknown bone " + parent);
            }
            s.transform = ParsePose(sj);
            if (sj.contains("color"))
                s.color = ParseColor(sj["color"]);
            s.displayIndex = int(Num(sj, "displayIndex", 0));
            // A slot without "order" takes its position in the list. The counter also advances
            // past slots that set their own, so three slots where only the second says 10 get 0,
            // 10 and 2.
            s.order = int(Num(sj, "order", float(order)));
            ++order;
            for (auto &dj : Arr(sj, "displays")) {
                Display d;
                std::string type = Str(dj, "type", "image");
                if (type == "image") {
                    d.type = DisplayType::Image;
                    // "image" falls back to "name", and the display's name below falls back to the
                    // image, so giving either one is enough.
                    d.image = Str(dj, "image", Str(dj, "name"));
                } else if (type == "armature") {
                    d.type = DisplayType::Armature;
                    d.armature = Str(dj, "armature", Str(dj, "name"));
                    d.animation = Str(dj, "animation");
                } else if (type == "empty") {
                    d.type = DisplayType::Empty;
                } else {
                    throw DataError(sk.name + ": slot " + s.name + " has a display of unknown type " + type);
                }
                d.name = Str(dj, "name", d.type == DisplayType::Image ? d.image : d.armature);
                d.transform = ParsePose(dj);
                s.displays.push_back(std::move(d));
            }
            sk.slots.push_back(std::move(s));
        }
        for (auto &anj : Arr(aj, "animations")) {
            Animation an;
            an.name = Str(anj, "name");
            if (an.name.empty())
                throw DataError(sk.name + ": an animation has no name");
            an.duration = Num(anj, "duration", 0);
            // Must stay ahead of the events: their times are clamped to 0..duration, and
            // std::clamp needs the upper bound to be no lower than the lower one.
            if (an.duration < 0)
                throw DataError(sk.name + "/" + an.name + ": negative duration");
            an.playTimes = int(Num(anj, "playTimes", 1));
            // 0 is allowed and means forever. Negative counts are refused; Armature::Play uses -1
            // for "the animation's own count", which is this value.
            if (an.playTimes < 0)
                throw DataError(sk.name + "/" + an.name + ": negative playTimes");
            if (auto it = anj.find("slots"); it != anj.end()) {
                if (!it->is_object())
                    throw DataError(sk.name + "/" + an.name + ": \"slots\" is not an object");
                for (auto &[slotName, tj] : it->items()) {
                    Timeline tl;
                    // Works because the slots of this armature are already complete. The timeline
                    // keeps the index, so the slots must not be reordered afterwards.
                    tl.slot = sk.FindSlot(slotName);
                    if (tl.slot < 0)
                        throw DataError(sk.name + "/" + an.name + ": unknown slot " + slotName);
                    if (!tj.is_array())
                        throw DataError(sk.name + "/" + an.name + ": frames of " + slotName);
                    for (auto &fj : tj) {
                        if (!fj.is_object())
                            throw DataError(sk.name + "/" + an.name + ": a frame of " + slotName);
                        Keyframe k;
                        k.time = Num(fj, "time", 0);
                        k.x = OptNum(fj, "x");
                        k.y = OptNum(fj, "y");
                        k.rotation = OptNum(fj, "rotation");
                        k.scaleX = OptNum(fj, "scaleX");
                        k.scaleY = OptNum(fj, "scaleY");
                        if (fj.contains("color"))
                            k.color = ParseColor(fj["color"]);
                        if (auto d = OptNum(fj, "displayIndex")) {
                            k.displayIndex = int(*d);
                            // One frame naming a display is enough to mark the whole timeline as
                            // driving the slot's display.
                            tl.showsDisplays = true;
                        }
                        if (fj.contains("tween")) {
                            if (!fj["tween"].is_boolean())
                                throw DataError("\"tween\" is not true or false");
                            k.tween = fj["tween"].get<bool>();
                        }
                        std::string ease = Str(fj, "ease", "linear");
                        k.ease = Easing::FromName(ease.c_str());
                        tl.frames.push_back(std::move(k));
                    }
                    // Frames may be listed in any order in the file. The stable sort keeps frames
                    // with equal times in file order.
                    std::stable_sort(tl.frames.begin(), tl.frames.end(),
                                     [](const Keyframe &a, const Keyframe &b) { return a.time < b.time; });
                    an.timelines.push_back(std::move(tl));
                }
            }
            for (auto &ej : Arr(anj, "events")) {
                Event e;
                // An event outside the animation is moved to its nearest end: with a duration of
                // 1.5, time 2 becomes 1.5 and -1 becomes 0.
                e.time = std::clamp(Num(ej, "time", 0), 0.0f, an.duration);
                e.name = Str(ej, "name");
                for (auto &v : Arr(ej, "ints")) {
                    if (!v.is_number())
                        throw DataError(sk.name + "/" + an.name + ": event " + e.name + " ints");
                    e.ints.push_back(v.get<int>());
                }
                for (auto &v : Arr(ej, "floats")) {
                    if (!v.is_number())
                        throw DataError(sk.name + "/" + an.name + ": event " + e.name + " floats");
                    e.floats.push_back(v.get<float>());
                }
                e.text = Str(ej, "text");
                an.events.push_back(std::move(e));
            }
            std::stable_sort(an.events.begin(), an.events.end(),
                             [](const Event &a, const Event &b) { return a.time < b.time; });
            sk.animations.push_back(std::move(an));
        }
        // The check on child armatures waits until all of them are stored, so a slot may hang an
        // armature listed later in the file.
        data->skeletons_.push_back(std::move(sk));
    }
    // Child-armature displays must name an armature of the same file.
    for (auto &sk : data->skeletons_)
        for (auto &s : sk.slots)
            for (auto &d : s.displays)
                if (d.type == DisplayType::Armature && !data->FindSkeleton(d.armature))
                    throw DataError(sk.name + ": slot " + s.name + " hangs unknown armature " + d.armature);
    return data;
}

// The boundary where exceptions stop: syntax errors from json::parse and DataError from FromJson
// both become null with the message in error. On success error is left untouched.
std::shared_ptr<ArmatureData> ArmatureData::Parse(const std::string &text, const std::string &sourceName,
                                                  std::string &error) {
    try {
        json root = json::parse(text);
        return FromJson(root, sourceName);
    } catch (const std::exception &e) {
        error = e.what();
        return nullptr;
    }
}

// Uses the same suffix list as Load so that both look for the same file. It does not read the
// contents, so true does not promise that Load succeeds.
bool ArmatureData::Exists(const std::string &path) {
    return Resources::Find(path, {".json", ""}).has_value();
}

std::shared_ptr<const ArmatureData> ArmatureData::Load(const std::string &path) {
    auto &cache = Cache();
    // A hit may hold null for a damaged file, so finding an entry is the test here, not the
    // pointer.
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    auto bytes = Resources::LoadBytes(path, {".json", ""});
    // A missing file leaves no cache entry, so a later call looks for it again and can find it
    // once it exists.
    if (!bytes)
        return nullptr;
    std::string error;
    std::shared_ptr<const ArmatureData> data = Parse(*bytes, path, error);
    if (!data)
        Log::Error("armature data " + path + " is damaged: " + error);
    // A damaged file is remembered too, so it is reported once and not read every time.
    cache[path] = data;
    return data;
}

// Drops only the cache's own references. Armatures already built keep their data alive through
// their shared_ptr, while the next Load of a path reads the file anew, damaged ones included.
void ArmatureData::ClearCache() {
    Cache().clear();
}

} // namespace host
