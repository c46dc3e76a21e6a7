#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Object;
class Text;
} // namespace host

namespace NuroGame {

// The guide overlay of the screen: takes each finger into its own layer (keeping it where it is on screen),
// mirrors fingers near the right edge and shows the step's note in a tip above or below the finger. Its
// parent's rect gives the lines: 200 above the bottom edge and 150 inside the right edge.
class GuideRoot : public host::Component {
public:
    // The overlay last created; reads as null once it is gone.
    static host::Ref<GuideRoot> Instance;

    host::Ref<host::Object> tip;
    host::Ref<host::Object> curFinger;
    host::Ref<host::Text> tipText;
    float buttomLine = 0;
    float rightLine = 0;

    // The tip shows only while the current finger exists and is itself active.
    void HideTip();

    void Awake() override;
    void OnDestroy() override;

private:
    // GUIDE_TIP_UPDATE [finger or null, note].
    void OnTipUpdate(NoticeID id, Args *args);
};

} // namespace NuroGame
