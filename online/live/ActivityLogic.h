#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <string>

namespace host {
class Button;
class Image;
class Text;
class Toggle;
} // namespace host

namespace NuroGame {

// An activity's pop-up (FRAME_ID_ACTIVITY_FRAME, [id, note, picture, index]): the picture at its own size,
// the note under it and the switch that keeps the activity away for the rest of the day. The parts are found
// by their fixed paths in the template.
class ActivityLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Image> pic;
    host::Ref<host::Text> note;
    host::Ref<host::Toggle> nottoday;
    host::Ref<host::Button> back;

    // The parts by their paths below the root.
    void Bind();
    void InitWithObjects(int frameID, Args *args) override;

    // The note as shown: every backslash-n pair becomes a line break.
    static std::string NoteText(const std::string &raw);
};

} // namespace NuroGame
