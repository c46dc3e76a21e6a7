/*
 * Load binds the widgets, InitWithObjects stores the window's id and attaches the handlers, and
 * each handler answers by broadcasting notices instead of touching the fight itself. Accepting
 * pays, closes the window and then revives the hero; refusing closes it and lets the running mode
 * decide what follows. The id kept in frameID is what every path closes the window with.
 */
#include "modes/roguelike/ReliveLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"
#include "core/time/TimerModule.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "modes/daily/TimerLogic_StageMoney.h"
#include "modes/logic/LogicModule.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"

namespace NuroGame {
namespace {

int Diamonds() {
    // Without a data module the balance counts as 0.
    DataModule *data = DataModule::Instance();
    return data ? data->Diamond() : 0;
}

ProcessType Mode() {
    LogicModule *logic = LogicModule::Instance();
    return logic ? logic->PType() : ProcessType::Normal;
}

void Record(const std::vector<int> &record) {
    ServerLogModule::Instance()->PushRecord(record);
}

// The hero stands up again and one relive is used.
void Revive() {
    // Relies on the window being offered only while relives are left: 2 becomes 1, and the count
    // is not clamped here.
    NoticeUI::Broadcast(NoticeID::RELIVE_HERO);
    if (LogicModule *logic = LogicModule::Instance())
        logic->SetReliveTime(logic->ReliveTime() - 1);
}

} // namespace

std::string ReliveLogic::PriceText() {
    return "d" + std::to_string(ConfigInGame::ReliveDiamond);
}

void ReliveLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    free = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "free"));
    money = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "money"));
    paymoney = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "paymoney"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
}

void ReliveLogic::InitWithObjects(int id, Args *) {
    frameID = id;
    Record({9, 3, static_cast<int>(Mode())});
    FrameParts::SetPlain(paymoney.Get(), PriceText());
    // The hidden button still gets its handler, so switching its object on is enough to bring the
    // video offer back.
    if (host::Button *b = free.Get()) {
        b->GetObject()->SetActive(false);
        b->AddListener([this] { OnFree(); });
    }
    if (host::Button *b = money.Get())
        b->AddListener([this] { OnMoney(); });
    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
}

void ReliveLogic::OnMoney() {
    // Read once, so the record holds the balance before payment. At a price of 10, a balance of 10
    // goes through, while 9 shows the tip and leaves the window open for another choice.
    const int diamonds = Diamonds();
    Record({9, 4, 1, diamonds});
    if (diamonds < ConfigInGame::ReliveDiamond) {
        Tools::ShowTipsFrame("tips", "no_diamond");
        return;
    }
    DataModule::Instance()->ChangeDiamond(-ConfigInGame::ReliveDiamond, CostReason::Rl);
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    Revive();
    AnalyticsModule::Instance()->Event("relive_gold");
}

void ReliveLogic::OnFree() {
    const int id = frameID;
    // The video may report after this window is gone: nothing here may be needed then.
    AdModule::Instance()->ShowRewardBasedVideo(AdModule::AdReason::Relive, [id](AdModule::AdReason, bool success) {
        // A failed video leaves the offer open, and no relive is used.
        if (!success)
            return;
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id});
        Revive();
    });
}

void ReliveLogic::OnClose() {
    Record({9, 4, 2, Diamonds()});
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    const ProcessType mode = Mode();
    // The roguelike leaves before the result window below is added, because the end of its run
    // queues its own.
    if (mode == ProcessType::Roguelike) {
        NoticeUI::Broadcast(NoticeID::SETTING_GIVEUP);
        return;
    }
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_RESULT, false, 0});
    if (mode == ProcessType::Level)
        AnalyticsModule::Instance()->EndStage(false);
    // A gold stage given up here must not be completed by its countdown afterwards.
    if (mode == ProcessType::Money)
        if (TimerModule *timers = TimerModule::Instance(); timers && timers->HasKey(TimerLogic_StageMoney::TimerName))
            timers->RemoveTime(TimerLogic_StageMoney::TimerName);
}

NURO_COMPONENT(ReliveLogic);

} // namespace NuroGame
