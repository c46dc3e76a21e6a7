/*
 * Shows a countdown that is run elsewhere: it only reads the timer by name, and that name must
 * equal the key ProcessMoney starts it under.
 */
#include "modes/daily/TimerLogic_StageMoney.h"

#include "core/time/TimerModule.h"
#include "core/tools/FrameTools.h"
#include "host/codec/TimeSpan.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

#include <any>

namespace NuroGame {

void TimerLogic_StageMoney::Load(const nlohmann::json &props) {
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(GetObject(), props, "text"));
}

void TimerLogic_StageMoney::InitWithObjects(int, Args *args) {
    host::TimeSpan full(0);
    if (ArgsTool::Has(args, 1)) {
        // The pointer form of any_cast gives null on another type instead of throwing, so a plain
        // number falls through to the seconds branch. With no argument the line starts at zero.
        if (auto *span = std::any_cast<host::TimeSpan>(&(*args)[1]))
            full = *span;
        else
            full = host::TimeSpan::FromSeconds(ArgsTool::Get<double>(args, 1, 0.0));
    }
    Show(FrameTools::ShortTime(full));
}

void TimerLogic_StageMoney::Update() {
    TimerModule *timers = TimerModule::Instance();
    if (!timers || !timers->HasKey(TimerName))
        return;
    host::TimeSpan left = timers->LeftTime(TimerName);
    // Between its end and its removal the countdown reads negative; the player sees zero.
    if (left.Ticks() < 0)
        left = host::TimeSpan(0);
    Show(FrameTools::ShortTime(left));
}

void TimerLogic_StageMoney::Show(const std::string &value) {
    // Update calls this every frame; the text widget is touched only when the formatted time
    // differs from the last one.
    if (value == shown)
        return;
    shown = value;
    FrameParts::SetPlain(text.Get(), value);
}

NURO_COMPONENT(TimerLogic_StageMoney);

} // namespace NuroGame
