/*
 * Fills a small read-only window from PlayerModule and formats the attack bonus text that
 * PracticeFrame shows as well. Load binds the widgets and InitWithObjects draws them a single
 * time; no notice is listened to, so later changes in practice appear when the window is opened
 * again.
 */
#include "gear/heroes/PracticeNewFrame.h"

#include "base/bus/NoticeUI.h"
#include "core/config/ConfigInGame.h"
#include "core/locale/LocalModule.h"
#include "gear/heroes/PlayerModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

#include <cstdio>

namespace NuroGame {

void PracticeNewFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    level = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "level"));
    expBar = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "expBar"));
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    info = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "info"));
}

// Returns the number without a percent sign, since the callers' format strings add it. Both
// windows use this function, so their figures agree to the same decimal.
std::string PracticeNewFrame::AtkPercentText(int practice) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f",
                  static_cast<double>(practice) * static_cast<double>(ConfigInGame::k_practice2atk) * 100.0);
    return text;
}

void PracticeNewFrame::InitWithObjects(int frameID, Args *) {
    if (host::Button *button = close.Get())
        button->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    PlayerModule *player = PlayerModule::Instance();
    // Without a PlayerModule the window shows level 1 and a need of 0.
    int practice = player ? player->Practice() : 1;
    int need = player ? player->PracticeExpMax() : 0;
    int have = player ? player->PracticeExp() : 0;
    FrameParts::SetPlain(level.Get(), "Lv." + std::to_string(practice));
    if (host::Image *bar = expBar.Get()) {
        // The bar is a filled image whatever the template says: its length is the experience.
        bar->type = host::Image::Type::Filled;
        // A need of 0, as at the last level, draws the bar at BarFull and avoids dividing by zero.
        // With 30 of 120 points the amount is 0.25 * 0.84 = 0.21.
        bar->SetFillAmount(need == 0 ? BarFull : static_cast<float>(have) / static_cast<float>(need) * BarFull);
    }
    FrameParts::SetPlain(title.Get(), host::Format(LocalModule::Local("elf_level:{0}"), practice));
    FrameParts::SetPlain(info.Get(),
                         host::Format(LocalModule::Local("add_weapon_akt<color=#00ff00ff>{0}%</color>.kill_to_upgrade"),
                                      AtkPercentText(practice)));
}

NURO_COMPONENT(PracticeNewFrame);

} // namespace NuroGame
