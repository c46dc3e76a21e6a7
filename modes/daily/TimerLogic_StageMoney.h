#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <string>

namespace host {
class Text;
}

namespace NuroGame {

// The gold stage's countdown line: the stage's full time at opening, then the time left of the countdown
// "stagemoney" every frame while it runs; once it is gone the last text stays.
class TimerLogic_StageMoney : public host::Component, public iFrameLogic {
public:
    static constexpr const char *TimerName = "stagemoney";

    host::Ref<host::Text> text;

    // args[1]: the full time, a host::TimeSpan (seconds as a number are taken too).
    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void Update() override;

    // What the line shows now.
    const std::string &Shown() const { return shown; }

private:
    void Show(const std::string &value);
    std::string shown;
};

} // namespace NuroGame
