#include "online/live/RedeemGiftLogic.h"

#include "core/bus/NoticeUI.h"
#include "core/tools/Tools.h"
#include "gear/items/Item.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/InputField.h"
#include "online/live/LiveEnvironment.h"
#include "online/server/ServerModule.h"
#include "ui/frame/FrameParts.h"

namespace NuroGame {

void RedeemGiftLogic::Load(const nlohmann::json &props) {
    input = host::Ref<host::InputField>(FrameParts::Find<host::InputField>(GetObject(), props, "input"));
    okbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "okbtn"));
    closebtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "closebtn"));
}

void RedeemGiftLogic::InitWithObjects(int frameID, Args *) {
    if (host::Button *button = closebtn.Get())
        button->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    if (host::Button *button = okbtn.Get()) {
        host::Ref<host::InputField> field = input;
        button->AddListener([field] {
            if (host::InputField *f = field.Get())
                Submit(f->GetText());
        });
    }
}

std::string RedeemGiftLogic::CleanCode(const std::string &typed) {
    std::string code;
    for (char c : typed) {
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ')
            code.push_back(c);
    }
    return code;
}

bool RedeemGiftLogic::Submit(const std::string &typed) {
    std::string code = CleanCode(typed);
    if (code.empty())
        return false;
    if (auto &redeem = LiveEnvironment::Current().redeemGift) {
        redeem(code);
        return true;
    }
    // Without the account module wired, the window redeems through the server link the same way.
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return false;
    server->RedeemGift(code, [](bool ok, const nlohmann::json &reply) {
        if (!ok)
            return;
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_REDEEMGIFT});
        ItemObjList list;
        auto value = reply.find("value");
        if (value != reply.end() && value->is_object() && value->contains("diamond") &&
            (*value)["diamond"].is_number_integer())
            list.push_back(MakeItem(Item::Diamond, 0, (*value)["diamond"].get<int>()));
        if (list.empty())
            return;
        LiveEnvironment::Current().Grant(list, CostReason::Dr);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 6, list});
    });
    return true;
}

NURO_COMPONENT(RedeemGiftLogic);

} // namespace NuroGame
