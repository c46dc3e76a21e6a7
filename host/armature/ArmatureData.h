#pragma once
#include "host/scene/Math.h"
#include "host/tween/Easing.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One armature data file (our own JSON format, docs/armature.md): named images and the armatures built from
// them, each with bones, slots and animations. Coordinates are the authoring tool's: pixels, y down, rotation
// in degrees clockwise; the player turns them into world units (pixels / pixelsPerUnit, y up).
class ArmatureData {
public:
    struct Pose {
        float x = 0, y = 0;
        float rotation = 0;
        float scaleX = 1, scaleY = 1;
        bool operator==(const Pose &) const = default;
    };
    struct Image {
        std::string name;
        std::string path; // resource path of the picture; a missing file draws a coloured box
        float width = 0, height = 0;
        Vec2 pivot{0.5f, 0.5f}; // 0..1 from the top-left, as the pixels go
    };
    enum class DisplayType { Image, Armature, Empty };
    struct Display {
        std::string name;
        DisplayType type = DisplayType::Image;
        std::string image;     // Image: the name of an image of this file
        std::string armature;  // Armature: the name of an armature of this file, built into the slot
        std::string animation; // Armature: what the child plays from the start (its first animation when empty)
        Pose transform;        // the display's place inside its slot
    };
    struct Bone {
        std::string name;
        int parent = -1;
        Pose transform; // relative to the parent bone
    };
    struct Slot {
        std::string name;
        int bone = -1;
        Pose transform; // setup pose relative to the bone
        Color color = Color::White();
        int displayIndex = 0; // -1 shows nothing
        int order = 0;        // draw order: higher draws later (on top)
        std::vector<Display> displays;
    };
    // A keyframe sets the values it names; each value tweens between the frames that name it (the setup pose
    // before the first and after the last of them).
    struct Keyframe {
        float time = 0;
        std::optional<float> x, y, rotation, scaleX, scaleY;
        std::optional<Color> color;
        std::optional<int> displayIndex;
        bool tween = true; // false: hold these values until the next frame
        Ease ease = Ease::Linear;
    };
    struct Timeline {
        int slot = -1;
        std::vector<Keyframe> frames; // by time
        bool showsDisplays = false;   // some frame names a display index: the timeline drives the slot's display
    };
    struct Event {
        float time = 0;
        std::string name;
        std::vector<int> ints;
        std::vector<float> floats;
        std::string text;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        int playTimes = 1; // 0 forever
        std::vector<Timeline> timelines;
        std::vector<Event> events; // by time
    };
    struct Skeleton {
        std::string name;
        std::vector<Bone> bones; // parents before children
        std::vector<Slot> slots;
        std::vector<Animation> animations;
        int FindSlot(const std::string &name) const;
        const Animation *FindAnimation(const std::string &name) const;
    };

    // Parsed once per path and kept; null when the file is missing (quietly) or malformed (logged).
    static std::shared_ptr<const ArmatureData> Load(const std::string &path);
    static bool Exists(const std::string &path);
    static void ClearCache();
    // Reads a data file's text; null and the reason in error when it does not hold a valid file.
    static std::shared_ptr<ArmatureData> Parse(const std::string &text, const std::string &sourceName,
                                               std::string &error);

    const std::string &Name() const { return name_; }
    const std::string &Path() const { return path_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const Skeleton *FindSkeleton(const std::string &name) const;
    const Image *FindImage(const std::string &name) const;
    const std::vector<Skeleton> &Skeletons() const { return skeletons_; }
    const std::vector<Image> &Images() const { return images_; }

private:
    static std::shared_ptr<ArmatureData> FromJson(const nlohmann::json &root, const std::string &sourceName);
    std::string name_;
    std::string path_;
    float pixelsPerUnit_ = 100;
    std::vector<Image> images_;
    std::vector<Skeleton> skeletons_;
};

} // namespace host
