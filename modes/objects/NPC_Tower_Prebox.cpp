#include "modes/objects/NPC_Tower_Prebox.h"

#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void NPC_Tower_Prebox::Load(const nlohmann::json &props) {
    NPC_RoomChest::Load(props);
    TemplateRefs::Read(GetObject(), props, "text", text);
}

void NPC_Tower_Prebox::SetText(const std::string &value) {
    // The tower room fills in the floor number itself, so the text arrives ready to show.
    FrameParts::SetPlain(text.Get(), value);
}

NURO_COMPONENT(NPC_Tower_Prebox);

} // namespace NuroGame
