#pragma once
#include "host/armature/ArmatureData.h"
#include "host/armature/ArmatureEvent.h"
#include "host/armature/ArmatureSlot.h"
#include "host/render/DrawList.h"
#include "host/render/Drawable.h"
#include "host/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

// The skeletal-animation player: a component that builds one armature of a data file as objects (one per slot)
// and plays its animations by name, raising "start", "loopComplete", "complete" and frame events.
//     auto* a = Armature::Build("Armatures/emoji_Data", "emoji", parent, true);
//     a->AddListener(ArmatureEvent::Complete, [](const ArmatureEvent& e) { ... });
//     a->Play("smile", 1);
class Armature : public Component, public Drawable {
public:
    using Listener = std::function<void(const ArmatureEvent &)>;

    // Builds under the parent at local position zero, on an object named after the armature. Null (and logged)
    // when the data or the armature in it is missing or damaged. ui: drawn on the canvas rather than in the world.
    static Armature *Build(const std::string &dataPath, const std::string &armatureName, Object *parent,
                           bool ui = false);
    // Builds on an existing object (templates do this through Load).
    bool Init(const std::string &dataPath, const std::string &armatureName, bool ui = false);

    // playTimes: -1 the animation's own count, 0 forever, n that many times. False (logged) for an unknown name.
    bool Play(const std::string &animationName, int playTimes = -1);
    // Shows the animation at that time and holds there, without events.
    bool GotoAndStop(const std::string &animationName, float time = 0);
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsCompleted() const { return completed_; }
    const std::string &LastAnimationName() const { return lastAnimation_; }
    float CurrentTime() const { return time_; }
    int CurrentLoop() const { return loopsDone_; }
    bool HasAnimation(const std::string &name) const;
    std::vector<std::string> AnimationNames() const;
    // Seconds of one loop; 0 for an unknown name.
    float AnimationDuration(const std::string &name) const;

    // type: ArmatureEvent::Start, LoopComplete, Complete, or FrameEvent (every frame event); answers an id.
    int AddListener(const std::string &type, Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners();

    ArmatureSlot *GetSlot(const std::string &name);
    const std::vector<std::unique_ptr<ArmatureSlot>> &Slots() const { return slots_; }
    // The display object of a slot, null when there is no such slot.
    Object *GetSlotDisplay(const std::string &slotName);

    void SetFlipX(bool flip);
    bool FlipX() const { return flipX_; }
    // Multiplies every slot's colour; grey greys every slot.
    void SetTint(Color tint) { tint_ = tint; }
    Color Tint() const { return tint_; }
    void SetGrey(bool grey);
    // Speed of this armature's animations (1 normal).
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float TimeScale() const { return timeScale_; }
    // Runs on real time, so it animates also while the game is paused.
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }

    bool IsUI() const { return ui_; }
    const std::string &ArmatureName() const;
    // The data set's name, as the start hook and sound keys use it.
    const std::string &DataName() const;
    const std::string &DataPath() const { return dataPath_; }
    const ArmatureData *Data() const { return data_.get(); }
    // The slot this armature hangs in when it is a child, else null.
    ArmatureSlot *ParentSlot() const { return parentSlot_; }
    // Where the armature sits among the world's sprites (its slots draw in their own order inside that place).
    void SetSorting(const std::string &layer, int order);
    const std::string &SortingLayer() const { return sortingLayer_; }
    int SortingOrder() const { return sortingOrder_; }

    // Advances the current animation by seconds (Update does this with the frame's time).
    void Advance(float seconds);
    void Update() override;
    // Template properties: "data", "armature", "ui", "animation", "playTimes", "ignoreTimeScale", "flipX",
    // "timeScale", "sortingLayer", "sortingOrder".
    void Load(const nlohmann::json &props) override;
    void Start() override;
    // Slots in draw order: pictures from their files, or a coloured box per slot when the file is absent.
    void Draw(DrawList &list) override;
    void DrawInto(DrawList &list, const SortKey &key);

    // ---- used by ArmatureSlot
    void SetParentSlot(ArmatureSlot *slot) { parentSlot_ = slot; }
    Vec3 ToLocal(float x, float y) const;

private:
    bool Build(std::shared_ptr<const ArmatureData> data, const ArmatureData::Skeleton *skeleton, bool ui, int depth);
    void ApplyPose();
    void Raise(const ArmatureEvent &event);
    ArmatureEvent MakeEvent(const char *type) const;
    bool FireEvents(float from, float to, bool includeFrom);

    std::shared_ptr<const ArmatureData> data_;
    const ArmatureData::Skeleton *skeleton_ = nullptr;
    std::string dataPath_;
    std::vector<ArmatureData::Pose> boneWorld_;
    std::vector<std::unique_ptr<ArmatureSlot>> slots_;
    ArmatureSlot *parentSlot_ = nullptr;
    bool ui_ = false;

    const ArmatureData::Animation *animation_ = nullptr;
    std::string lastAnimation_;
    float time_ = 0;
    int playTimes_ = 1;
    int loopsDone_ = 0;
    bool playing_ = false;
    bool completed_ = false;
    bool startPending_ = false;
    bool loopStartPending_ = false; // events at the loop's time 0 are still due
    uint64_t generation_ = 0;       // bumped by Play/Stop, so a listener's replay ends the running advance

    struct ListenerEntry {
        int id;
        std::string type;
        Listener fn;
    };
    std::vector<ListenerEntry> listeners_;
    int nextListener_ = 1;

    bool flipX_ = false;
    Color tint_ = Color::White();
    float timeScale_ = 1;
    bool ignoreTimeScale_ = false;
    std::string sortingLayer_ = "Default";
    int sortingLayerRank_ = 0;
    int sortingOrder_ = 0;
    std::vector<ArmatureSlot *> drawOrder_;
    std::string autoAnimation_;
    int autoPlayTimes_ = -1;
};

} // namespace host
