/*
 * Runs the settings window by passing taps on to the modules and redrawing from what they then
 * report. Load resolves the template's widgets first, because InitWithObjects wires only the
 * references that are already set. UpdateUI then picks which button of each pair shows, and
 * UpdateControlTag marks the layout in use. GiveUp closes the window and branches on the game mode
 * to decide who shows the lost result and whether the run data goes.
 */
#include "ui/settings/SetFrameLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/audio/AudioModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "core/settings/SetModule.h"
#include "core/time/TimerModule.h"
#include "core/tools/Tools.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/layout/TemplateRefs.h"
#include "modes/logic/LogicModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/OtherSDKsModule.h"
#include "online/server/ServerModule.h"

#include <any>
#include <nlohmann/json.hpp>

namespace NuroGame {

namespace {

void Wire(const host::Ref<host::Button> &b, std::function<void()> fn) {
    if (b)
        b->AddListener(std::move(fn));
}

void Show(const host::Ref<host::Button> &b, bool on) {
    if (b)
        b->GetObject()->SetActive(on);
}

// Without a LogicModule the mode counts as Normal, which hides the give-up button and leaves
// GiveUp with no result to show.
ProcessType CurrentMode() {
    LogicModule *logic = LogicModule::Instance();
    return logic ? logic->PType() : ProcessType::Normal;
}

bool ForumSupported() {
    OtherSDKsModule *sdks = OtherSDKsModule::Instance();
    return sdks && sdks->IsSupportFunction(OtherSDKFuntionEnum::CommunityForum);
}

} // namespace

void SetFrameLogic::InitWithObjects(int frameID, Args *) {
    frameID_ = frameID;
    Wire(close, [this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_}); });
    // These four local helpers set a value and redraw, so the tapped button gives way to its
    // opposite. The listeners below hold them by copy, since the locals are gone by the time a tap
    // arrives.
    auto music = [this](bool on) {
        if (AudioModule *a = AudioModule::Instance())
            a->SetMusic(on);
        UpdateUI();
    };
    auto sound = [this](bool on) {
        if (AudioModule *a = AudioModule::Instance())
            a->SetAudio(on);
        UpdateUI();
    };
    auto blood = [this](bool on) {
        if (SetModule *s = SetModule::Instance())
            s->SetBloodBar(on);
        UpdateUI();
    };
    auto names = [this](bool on) {
        if (SetModule *s = SetModule::Instance())
            s->SetShowName(on);
        UpdateUI();
    };
    Wire(musicon, [music] { music(true); });
    Wire(musicoff, [music] { music(false); });
    Wire(audioon, [sound] { sound(true); });
    Wire(audiooff, [sound] { sound(false); });
    Wire(bloodbar_on, [blood] { blood(true); });
    Wire(bloodbar_off, [blood] { blood(false); });
    Wire(name_on, [names] { names(true); });
    Wire(name_off, [names] { names(false); });
    Wire(giveup, [this] { GiveUp(); });
    Wire(goforum, [] {
        if (OtherSDKsModule *sdks = OtherSDKsModule::Instance())
            sdks->CallFunction(OtherSDKFuntionEnum::CommunityForum, std::any());
    });

    Show(logout, false);
    Show(goforum, ForumSupported());
    UpdateUI();

    DataModule *data = DataModule::Instance();
    const bool isGM = data && data->GM();
    Show(gm, isGM);
    // The listener is added only for GM accounts, so hiding the button is not the only thing that
    // keeps others from the panel.
    if (isGM)
        Wire(gm, [this] {
            NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_GM});
        });

    // The layout buttons only make sense as the full set of four.
    if (controlviewstyles.size() == 4)
        for (int i = 0; i < 4; ++i)
            Wire(controlviewstyles[static_cast<size_t>(i)], [this, i] {
                // The position in the list is cast straight to ViewStyle, so the template must
                // list the buttons in the order of that enum.
                if (SetModule *s = SetModule::Instance())
                    s->SetViewStyle(static_cast<ViewStyle>(i));
                UpdateControlTag();
            });
    UpdateControlTag();

    if (usergid)
        if (ServerModule *server = ServerModule::Instance())
            usergid->SetText(server->Gid);
    if (versiontext)
        versiontext->SetText(host::Format("{0}", {host::FormatArg(ConfigModule::AppVersion())}));
}

// The "on" button shows while the value is off, and the reverse. With music playing, musicon is
// hidden and musicoff shown; tapping musicoff stores false and this method swaps the two. If a
// module is absent, its buttons keep the state they had.
void SetFrameLogic::UpdateUI() {
    if (AudioModule *a = AudioModule::Instance()) {
        Show(musicon, !a->Music());
        Show(musicoff, a->Music());
        Show(audioon, !a->Audio());
        Show(audiooff, a->Audio());
    }
    if (SetModule *s = SetModule::Instance()) {
        Show(bloodbar_on, !s->BloodBar());
        Show(bloodbar_off, s->BloodBar());
        Show(name_on, !s->ShowName());
        Show(name_off, s->ShowName());
    }
    Show(giveup, CurrentMode() != ProcessType::Normal);
}

void SetFrameLogic::UpdateControlTag() {
    SetModule *s = SetModule::Instance();
    // Without a SetModule the value is -1, which matches no index, so all the tags are hidden.
    // With style 2, only the tag at index 2 is active.
    const int current = s ? static_cast<int>(s->ViewStyle()) : -1;
    for (size_t i = 0; i < controlactivetags.size() && i < 4; ++i)
        if (controlactivetags[i])
            controlactivetags[i]->SetActive(static_cast<int>(i) == current);
}

// The room behind the lost result stays loaded until its close leads home: its creatures stop fighting before
// the run's weapons and skills go, or the hero would go on striking with a weapon that no longer exists.
void SetFrameLogic::EndFightAndClearRun() {
    NoticeUI::Broadcast(NoticeID::BATTLE_OVER);
    LogicModule::RemoveRoguelikeData();
}

void SetFrameLogic::GiveUp() {
    // No member is read after this broadcast: the mode comes from a free function and the helper
    // below captures nothing. Keep it so, and the rest does not depend on the window still being
    // there.
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
    auto lostResult = [](int window) { NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{window, false, 0}); };
    switch (CurrentMode()) {
    case ProcessType::Roguelike:
    case ProcessType::Tower:
        // The mode's controller ends the run with its lost result.
        NoticeUI::Broadcast(NoticeID::SETTING_GIVEUP);
        // Leaves before the timer step at the end, and without opening a result window here, since
        // the controller answers the notice.
        return;
    case ProcessType::Money:
        // The gold stage keeps the saved run data.
        lostResult(Tools::FRAME_ID_MONEY_RESULT);
        break;
    case ProcessType::Level:
        // A level is the one mode here that reports the abandoned stage, as a failed end, a
        // profile event and a named analytics step, all before the result window is requested.
        if (AnalyticsModule *analytics = AnalyticsModule::Instance())
            analytics->EndStage(false);
        if (DataModule *data = DataModule::Instance())
            data->PushEvent(REvent::giveupleavelevel);
        if (AnalyticsModule *analytics = AnalyticsModule::Instance())
            analytics->Step(true, AnalyticsModule::FirstLoginProcess, "giveup");
        lostResult(Tools::FRAME_ID_RESULT);
        // Comes after the request for the result window, so the run's data still exists when that
        // notice goes out.
        EndFightAndClearRun();
        break;
    case ProcessType::Old:
    case ProcessType::Tutorial:
    case ProcessType::Exp:
        lostResult(Tools::FRAME_ID_RESULT);
        EndFightAndClearRun();
        break;
    // Normal mode ends up here: the settings window closes and only the timer step below follows.
    default:
        break;
    }
    // Reached by every mode that breaks out of the switch, not just the gold stage, so the key is
    // looked up before it is removed.
    if (TimerModule *timers = TimerModule::Instance(); timers && timers->HasKey("stagemoney"))
        timers->RemoveTime("stagemoney");
}

void SetFrameLogic::Load(const nlohmann::json &props) {
    host::Object *self = GetObject();
    // Pairs each template key with the address of its field, so one loop can read them all. A new
    // button needs a row here, or its reference stays null and is silently skipped when wired.
    struct Named {
        const char *key;
        host::Ref<host::Button> *field;
    };
    const Named buttons[] = {
        {"giveup", &giveup},   {"close", &close},       {"musicon", &musicon},         {"musicoff", &musicoff},
        {"audioon", &audioon}, {"audiooff", &audiooff}, {"bloodbar_on", &bloodbar_on}, {"bloodbar_off", &bloodbar_off},
        {"name_on", &name_on}, {"name_off", &name_off}, {"logout", &logout},           {"goforum", &goforum},
        {"gm", &gm},
    };
    for (const Named &n : buttons)
        TemplateRefs::Read(self, props, n.key, *n.field);
    TemplateRefs::Read(self, props, "usergid", usergid);
    TemplateRefs::Read(self, props, "versiontext", versiontext);
    if (auto it = props.find("controlviewstyles"); it != props.end() && it->is_array()) {
        controlviewstyles.clear();
        for (const auto &path : *it) {
            // A bad path still adds an empty entry, because positions carry meaning. If the second
            // of four paths is broken, the list keeps its size of 4 and the third button still
            // selects style 2.
            host::Ref<host::Button> b;
            if (path.is_string())
                if (host::Object *o = self->Find(path.get<std::string>()))
                    b = o->GetComponent<host::Button>();
            controlviewstyles.push_back(b);
        }
    }
    // Positions matter here too: entry i is the tag for style i, so a non-string entry becomes
    // null instead of being left out.
    if (auto it = props.find("controlactivetags"); it != props.end() && it->is_array()) {
        controlactivetags.clear();
        for (const auto &path : *it)
            controlactivetags.push_back(path.is_string() ? self->Find(path.get<std::string>()) : nullptr);
    }
}

NURO_COMPONENT(SetFrameLogic);

} // namespace NuroGame
