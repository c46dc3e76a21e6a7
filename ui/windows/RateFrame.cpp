#include "ui/windows/RateFrame.h"

#include "core/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "ui/frame/FrameParts.h"

namespace NuroGame {

std::function<std::string()> RateFrame::StoreLink;
std::function<void(const std::string &)> RateFrame::OpenURL;

void RateFrame::Load(const nlohmann::json &props) {
    rate = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "rate"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "close"));
}

void RateFrame::InitWithObjects(int frameID, Args *) {
    if (host::Button *button = close.Get())
        button->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    host::Button *button = rate.Get();
    if (!button)
        return;
    std::string link = StoreLink ? StoreLink() : std::string();
    button->GetObject()->SetActive(!link.empty());
    if (link.empty())
        return;
    // Rating leaves the window open: the player comes back to it.
    button->AddListener([link] {
        if (OpenURL)
            OpenURL(link);
    });
}

NURO_COMPONENT(RateFrame);

} // namespace NuroGame
