#include "ui/windows/RateFrame.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "kit/frame/FrameParts.h"
#include "online/account/AccountModule.h"
#include "online/sdk/NuroExtern.h"
#include "online/sdk/SDK_Configs.h"

#include <string>

namespace NuroGame {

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
    // The store page of the channel this build logs in through; channels without one get no rating.
    AccountModule *account = AccountModule::Instance();
    std::string link = SDK_Configs::GetURL(account ? account->ChannelID() : 0);
    button->GetObject()->SetActive(!link.empty());
    if (link.empty())
        return;
    // Rating leaves the window open: the player comes back to it.
    button->AddListener([link] { NuroExtern::OpenURL(link); });
}

NURO_COMPONENT(RateFrame);

} // namespace NuroGame
