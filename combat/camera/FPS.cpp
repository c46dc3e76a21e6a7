/*
 * Measures logic and camera frame rates separately and writes them to the overlay's texts.
 * LogicUpdate and CameraUpdate add up time and frames; Update shows the averages and starts a new
 * window.
 */
#include "combat/camera/FPS.h"

#include "core/time/DeviceClock.h"
#include "host/codec/Format.h"
#include "host/loop/Application.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/layout/TemplateRefs.h"

#include <string>

namespace NuroGame {

// Has to run before the first count, or the first span would reach back to an unset start time.
void FPS::Init() {
    logictime = cameratime = DeviceClock::Now();
    logicspan = cameraspan = host::TimeSpan();
}

void FPS::LogicUpdate() {
    host::DateTime now = DeviceClock::Now();
    logicspan = logicspan + (now - logictime);
    logictime = now;
    ++logiccount;
}

void FPS::CameraUpdate() {
    host::DateTime now = DeviceClock::Now();
    cameraspan = cameraspan + (now - cameratime);
    cameratime = now;
    ++cameracount;
}

std::string FPS::RateText(host::TimeSpan span, int frames) {
    // 7 frames in 0.14 seconds give 1 / 0.02, shown as "50.00". The guard also avoids dividing by
    // zero.
    const double seconds = span.TotalSeconds();
    if (frames <= 0 || seconds <= 0)
        return "0.00";
    return host::FormatNumber(1.0 / (seconds / frames), "0.00");
}

void FPS::Update() {
    if (++count < 7)
        return;
    count = 0;
    if (camerafpstext)
        camerafpstext->SetText(RateText(cameraspan, cameracount));
    if (fpstext)
        fpstext->SetText(RateText(logicspan, logiccount));
    if (designtext)
        designtext->SetText(std::to_string(host::Application::TargetFrameRate()));
    // Only counts and spans restart; logictime and cameratime stay, so no time is lost between
    // windows.
    logiccount = cameracount = 0;
    logicspan = cameraspan = host::TimeSpan();
}

void FPS::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "fpstext", fpstext);
    TemplateRefs::Read(GetObject(), props, "camerafpstext", camerafpstext);
    TemplateRefs::Read(GetObject(), props, "designtext", designtext);
}

NURO_COMPONENT(FPS);

} // namespace NuroGame
