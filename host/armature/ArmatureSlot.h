#pragma once
#include "host/armature/ArmatureData.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

#include <string>
#include <vector>

namespace host {

class Armature;
class Object;

// One slot of a built armature. It has two objects: the slot's own, which follows the slot's animated pose,
// and inside it the display object, which takes the current display's transform. Objects parented to the
// display object follow the slot; child armatures hang there.
class ArmatureSlot {
public:
    const std::string &Name() const { return def_->name; }
    Armature *Owner() const { return owner_; }
    Object *SlotObject() const { return slotObject_.Get(); }
    Object *DisplayObject() const { return displayObject_.Get(); }

    int DisplayIndex() const { return displayIndex_; }
    // -1 shows nothing; an index past the displays is clamped to "nothing" as well.
    void SetDisplayIndex(int index);
    size_t DisplayCount() const { return def_->displays.size(); }
    // The current display's name, its type, and its transform as authored (pixels, y down).
    std::string DisplayName() const;
    const ArmatureData::Display *CurrentDisplay() const;
    ArmatureData::Pose DisplayTransform() const;
    // The image the current display shows (after a swap), empty when it shows none.
    std::string ImageName() const;
    // Swaps the current display's picture for another image of the armature's data; false (and logged) when
    // the data has no image of that name.
    bool SetDisplayImage(const std::string &imageName);

    // Hangs an armature in the slot (its object moves under the display object); null takes the current one
    // out (it is destroyed). Answers the armature hung.
    Armature *SetChildArmature(Armature *child);
    Armature *ChildArmature() const { return child_.Get(); }

    // The tint multiplies the animated colour; grey draws the slot with the grey look.
    void SetTint(Color tint) { tint_ = tint; }
    Color Tint() const { return tint_; }
    void SetGrey(bool grey) { grey_ = grey; }
    bool Grey() const { return grey_; }
    // Animated colour times tint (times the armature's own tint).
    Color DrawColor() const;
    int Order() const { return def_->order; }
    // The animated pose, as authored (pixels, y down, relative to the slot's bone).
    const ArmatureData::Pose &Pose() const { return pose_; }
    Color AnimatedColor() const { return color_; }

    // ---- used by Armature
    ArmatureSlot(Armature *owner, const ArmatureData::Slot *def, Object *slotObject, Object *displayObject);
    void SetAnimated(const ArmatureData::Pose &pose, Color color, int displayIndex);
    void ApplyDisplay();
    const ArmatureData::Slot &Def() const { return *def_; }
    void SetOwnChildArmatures(std::vector<Ref<Armature>> children) { ownChildren_ = std::move(children); }
    const ArmatureData::Image *CurrentImage() const;
    // The child armature the data hangs in the shown display, if it is one.
    Armature *ShownOwnChild() const;

private:
    Armature *owner_;
    const ArmatureData::Slot *def_;
    Ref<Object> slotObject_;
    Ref<Object> displayObject_;
    int displayIndex_ = 0;
    ArmatureData::Pose pose_;
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool grey_ = false;
    std::vector<std::string> imageOverride_; // per display, empty: as authored
    Ref<Armature> child_;                    // the armature hung in the slot by code
    std::vector<Ref<Armature>> ownChildren_; // per display: the child armatures the data hangs here
};

} // namespace host
