#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <memory>
#include <vector>

namespace host {
class Armature;
class Button;
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

// The practice window (FRAME_ID_PRACTICE): five slots the player fills with run-bag weapons, turned into
// practice experience (one point per weapon level) by the upgrade button. The slots live only while the
// window is shown.
class PracticeFrame : public host::Component, public iFrameLogic {
public:
    static constexpr int max_num = 5;

    host::Ref<host::Object> heronode;
    host::Ref<host::Button> close;
    host::Ref<host::Button> upgrade;
    host::Ref<host::Button> autoFill;
    host::Ref<host::Text> level;
    host::Ref<host::Text> bottomLevel;
    host::Ref<host::Text> bottomAtk;
    host::Ref<host::Image> bar;
    host::Ref<host::Armature> levelUpAnim;
    host::Ref<host::Armature> activeAnim;
    std::vector<host::Ref<host::Button>> addButtons;
    std::vector<host::Ref<host::Button>> removeButtons;
    std::vector<host::Ref<host::Image>> icons;

    // The weapon id of each slot, 0 for an empty one; shared with the picker's request while shown.
    std::shared_ptr<std::vector<int>> slots;
    int pick_index = 0;

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitWithObjects(int frameID, Args *args) override;

    void Refresh();
    // Opens the weapon picker for slot i, offering no weapon another slot holds.
    void PickSlot(int i);
    void RemoveSlot(int i);
    // From the bag's last weapon towards its first, the unlocked ones fill the slots in order.
    void AutoFill();
    // Turns the slotted weapons into practice experience; the weapons leave the bag. True when practice rose.
    bool Upgrade();
    void OnSelectWeapon(NoticeID id, Args *args);

private:
    // The slot widgets are usable only as a full set of five of each.
    bool SlotsWired() const;
    host::Routine LevelUpEffect();
    static void PlayOnce(host::Armature *anim);
};

} // namespace NuroGame
