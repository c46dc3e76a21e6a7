/*
 * Fills the activity pop-up from the arguments that ActivityModule::ShowActivityLogic broadcasts.
 * InitWithObjects first looks up the parts with Bind, then sets the note and the picture and wires
 * the two controls. The switch hands its state and the activity's index back to ActivityModule,
 * while the back button asks for the frame to be closed.
 */
#include "online/live/ActivityLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/Tools.h"
#include "host/render/Sprite.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "host/widgets/Toggle.h"
#include "kit/frame/FrameParts.h"
#include "online/live/ActivityModule.h"

#include <functional>

namespace NuroGame {
namespace {

// Gives an empty Ref when the root, the path or the component is missing; the picture, switch and
// button code below tests for that.
template <class T> host::Ref<T> At(host::Object *root, const char *path) {
    host::Object *o = root ? root->Find(path) : nullptr;
    return host::Ref<T>(o ? o->GetComponent<T>() : nullptr);
}

} // namespace

void ActivityLogic::Bind() {
    host::Object *root = GetObject();
    pic = At<host::Image>(root, "BodyImage/ActivityPicBg/ActivityPic");
    note = At<host::Text>(root, "BodyImage/ActivityPicBg/Text");
    nottoday = At<host::Toggle>(root, "BodyImage/ActivityPicBg/Toggle");
    back = At<host::Button>(root, "BodyImage/back");
}

std::string ActivityLogic::NoteText(const std::string &raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // Both characters are consumed together, so an a, a backslash, an n and a b go from four
        // characters to three. A backslash at the very end has no partner and is copied as it is.
        if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(raw[i]);
        }
    }
    return out;
}

void ActivityLogic::InitWithObjects(int, Args *args) {
    Bind();
    const std::string raw = ArgsTool::Get<std::string>(args, 1);
    const auto picture = ArgsTool::Get<ActivityModule::Picture>(args, 2);
    const int index = ArgsTool::Get<int>(args, 3, -1);
    FrameParts::SetPlain(note.Get(), NoteText(raw));
    if (host::Image *image = pic.Get()) {
        // A picture that has not arrived, or bytes that are no picture, leave the frame empty.
        host::Sprite *sprite =
            picture && !picture->empty()
                ? host::Sprite::FromBytes("activity/" + std::to_string(std::hash<std::string>{}(*picture)), *picture)
                : nullptr;
        image->SetSprite(sprite);
        image->GetObject()->SetActive(sprite != nullptr);
        if (sprite)
            image->SetNativeSize();
    }
    if (host::Toggle *toggle = nottoday.Get()) {
        toggle->RemoveAllListeners();
        // Reset before the new listener goes in, so that opening the window writes no mark.
        toggle->SetIsOnWithoutNotify(false);
        toggle->AddListener([index](bool on) { ActivityModule::SetNotToday(index, on); });
    }
    if (host::Button *b = back.Get()) {
        b->RemoveAllListeners();
        b->AddListener([] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_ACTIVITY_FRAME}); });
    }
}

NURO_COMPONENT(ActivityLogic);

} // namespace NuroGame
