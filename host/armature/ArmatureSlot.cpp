/*
 * Holds the running state of one slot: which display is shown, its animated pose and colour,
 * swapped images and hung armatures. The animation enters through SetAnimated, which stores pose
 * and colour and passes the index on to SetDisplayIndex; only a changed index reaches
 * ApplyDisplay, which moves the display object. Image lookups start from CurrentDisplay, so an
 * index outside the displays reads as "nothing shown".
 */
#include "host/armature/ArmatureSlot.h"

#include "host/armature/Armature.h"
#include "host/log/Log.h"
#include "host/scene/Object.h"

namespace host {

ArmatureSlot::ArmatureSlot(Armature *owner, const ArmatureData::Slot *def, Object *slotObject, Object *displayObject)
    : owner_(owner), def_(def), slotObject_(slotObject), displayObject_(displayObject),
      displayIndex_(def->displayIndex), pose_(def->transform), color_(def->color),
      imageOverride_(def->displays.size()) {}

const ArmatureData::Display *ArmatureSlot::CurrentDisplay() const {
    if (displayIndex_ < 0 || size_t(displayIndex_) >= def_->displays.size())
        return nullptr;
    return &def_->displays[size_t(displayIndex_)];
}

std::string ArmatureSlot::DisplayName() const {
    const auto *d = CurrentDisplay();
    return d ? d->name : std::string();
}

ArmatureData::Pose ArmatureSlot::DisplayTransform() const {
    const auto *d = CurrentDisplay();
    return d ? d->transform : ArmatureData::Pose{};
}

std::string ArmatureSlot::ImageName() const {
    const auto *d = CurrentDisplay();
    if (!d)
        return {};
    // A display was found, so the index is in range here too: the constructor gives imageOverride_
    // one entry per display. The override comes before the type check, so a swapped image also
    // counts on a display that is not an image.
    const std::string &over = imageOverride_[size_t(displayIndex_)];
    if (!over.empty())
        return over;
    return d->type == ArmatureData::DisplayType::Image ? d->image : std::string();
}

const ArmatureData::Image *ArmatureSlot::CurrentImage() const {
    std::string name = ImageName();
    if (name.empty() || !owner_->Data())
        return nullptr;
    return owner_->Data()->FindImage(name);
}

bool ArmatureSlot::SetDisplayImage(const std::string &imageName) {
    if (!owner_->Data() || !owner_->Data()->FindImage(imageName)) {
        Log::Error("armature " + owner_->ArmatureName() + ": no image " + imageName + " for slot " + Name());
        return false;
    }
    if (!CurrentDisplay()) {
        Log::Error("armature " + owner_->ArmatureName() + ": slot " + Name() + " shows no display to swap");
        return false;
    }
    // Kept under this display's index, so the swap comes back when the slot changes to another
    // display and returns.
    imageOverride_[size_t(displayIndex_)] = imageName;
    return true;
}

void ArmatureSlot::SetDisplayIndex(int index) {
    if (index < -1 || index >= int(def_->displays.size()))
        index = -1;
    if (index == displayIndex_)
        return;
    displayIndex_ = index;
    ApplyDisplay();
}

Armature *ArmatureSlot::SetChildArmature(Armature *child) {
    Armature *current = child_.Get();
    if (current && current != child) {
        // The old child lets go of this slot before its object is destroyed. Passing the child
        // that already hangs here skips this and only attaches it again.
        current->SetParentSlot(nullptr);
        Object::Destroy(current->GetObject());
    }
    child_ = child;
    if (child && displayObject_) {
        child->GetObject()->SetParent(displayObject_.Get(), false);
        child->GetTransform().SetLocalPosition({});
        child->SetParentSlot(this);
    }
    return child;
}

Color ArmatureSlot::DrawColor() const {
    Color o = owner_->Tint();
    // Channel by channel: red 0.5 animated, 0.5 tint and 1 on the armature gives 0.25.
    return {color_.r * tint_.r * o.r, color_.g * tint_.g * o.g, color_.b * tint_.b * o.b, color_.a * tint_.a * o.a};
}

void ArmatureSlot::SetAnimated(const ArmatureData::Pose &pose, Color color, int displayIndex) {
    pose_ = pose;
    color_ = color;
    SetDisplayIndex(displayIndex);
}

void ArmatureSlot::ApplyDisplay() {
    Object *display = displayObject_.Get();
    if (!display)
        return;
    const auto *d = CurrentDisplay();
    // With no display the object goes back to the default pose but keeps its last name.
    ArmatureData::Pose p = d ? d->transform : ArmatureData::Pose{};
    auto &t = display->GetTransform();
    t.SetLocalPosition(owner_->ToLocal(p.x, p.y));
    // Authored poses have y pointing down, so the angle changes sign.
    t.SetLocalRotation(-p.rotation);
    t.SetLocalScale({p.scaleX, p.scaleY, 1});
    if (d)
        display->SetName(d->name);
    // Only the child armature of the shown display runs; the others wait switched off.
    for (size_t i = 0; i < ownChildren_.size(); ++i)
        if (Armature *a = ownChildren_[i].Get())
            a->GetObject()->SetActive(int(i) == displayIndex_);
}

} // namespace host

namespace host {
Armature *ArmatureSlot::ShownOwnChild() const {
    // Checked against ownChildren_ and not the displays, because that list stays empty until
    // SetOwnChildArmatures fills it.
    if (displayIndex_ < 0 || size_t(displayIndex_) >= ownChildren_.size())
        return nullptr;
    return ownChildren_[size_t(displayIndex_)].Get();
}
} // namespace host
