/*
 * Runs the title screen from the start-up checks to entry into the game. After a short wait a
 * coroutine polls VersionModule until a final state, which leads to a notice, the start button, a
 * login or a retry box. The start button asks for consent and permissions, then login; a
 * successful login plays the transition, whose end leads to the intro video or the city. The steps
 * are joined by NoticeUI notices, so the scene must be enabled to move on. Most steps also leave a
 * log record or an analytics step.
 */
#include "compose/startup/HomeScene.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "compose/startup/Startup.h"
#include "core/config/ConfigModule.h"
#include "core/locale/LocalModule.h"
#include "core/locale/StringConfig.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/ButtonData.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "core/video/SubtitleUnit.h"
#include "gear/heroes/HerosModule.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "host/widgets/Toggle.h"
#include "kit/frame/FrameParts.h"
#include "modes/logic/LogicModule.h"
#include "modes/logic/ProcessBase.h"
#include "modes/title/HomeNoticeBoardLogic.h"
#include "online/account/AccountModule.h"
#include "online/account/TolvekAccountModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/NuroExtern.h"
#include "online/sdk/PermissionModule.h"
#include "online/sdk/SDK_Configs.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"
#include "tables/framework/TableRegistry.h"
#include "tables/rows/maps/ZZZ_PortalData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/texts/SubtitleData.h"

#include <memory>
#include <stdexcept>

namespace NuroGame {

namespace {

// Without an account module the channel is 0, which then also serves the update lookups.
int ChannelID() {
    AccountModule *account = AccountModule::Instance();
    return account ? account->ChannelID() : 0;
}

// Takes null, so a scene lacking one of its optional widgets still runs. It switches the whole
// object, not just the widget.
void Show(host::Component *widget, bool shown) {
    if (widget)
        widget->GetObject()->SetActive(shown);
}

void PushLoginError(const std::string &text) {
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushError(text);
}

} // namespace

void HomeScene::Record(const std::vector<int> &values) {
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord(values);
}

// Each step goes to the first-login funnel; firstOnly keeps it out of the general one, as for the
// intro video's steps 12 and 13, which a returning player does not pass.
void HomeScene::Funnel(int step, bool firstOnly) {
    AnalyticsModule *analytics = AnalyticsModule::Instance();
    if (!analytics)
        return;
    analytics->Step(true, AnalyticsModule::FirstLoginProcess, step);
    if (!firstOnly)
        analytics->Step(false, AnalyticsModule::LoginProcess, step);
}

void HomeScene::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    bg = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "bg"));
    changescene = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "changescene"));
    startbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "startbtn"));
    linkbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "linkbtn"));
    tips = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "tips"));
    versiontext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "versiontext"));
    errorcode = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "errorcode"));
    readtog = host::Ref<host::Toggle>(FrameParts::Find<host::Toggle>(root, props, "readtog"));
    // A missing or non-string property leaves videopathname as it was. The same value later
    // identifies the end of the video.
    if (auto it = props.find("videopathname"); it != props.end() && it->is_string())
        videopathname = it->get<std::string>();
}

void HomeScene::Awake() {
    Funnel(1);
    Record({1, 3});
    // The start button stays hidden until SHOW_START arrives, and the error text until a login
    // error brings words to show.
    Show(startbtn.Get(), false);
    Show(errorcode.Get(), false);
    LocalModule::Instance();
    // The listeners hold a Ref and check it on each call, so they do nothing once it no longer
    // resolves.
    host::Ref<HomeScene> self(this);
    if (host::Armature *transition = changescene.Get()) {
        // The transition rests on its first frame until a successful login plays it.
        transition->GotoAndStop(TransitionAnimation, 0);
        transition->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &event) {
            if (HomeScene *scene = self.Get())
                scene->OnTransitionComplete(event);
        });
    }
    if (host::Button *start = startbtn.Get())
        start->AddListener([self] {
            if (HomeScene *scene = self.Get())
                scene->OnStartButton();
        });
    if (host::Button *link = linkbtn.Get())
        link->AddListener([] { NuroExtern::OpenURL(SDK_Configs::PrivacyURL()); });
    if (AnalyticsModule *analytics = AnalyticsModule::Instance())
        analytics->Event(AnalyticsModule::Home);
    FrameParts::SetPlain(versiontext.Get(), std::to_string(ChannelID()) + "@" + ConfigModule::AppVersion());
    Funnel(2);
}

// Each notice registered here has its counterpart in OnDisable; add or remove them in pairs, or a
// disabled scene would go on receiving notices.
void HomeScene::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::PLAY_VIDEO_OVER, NoticeCall::Of<&HomeScene::HandleVideoPlayOver>(this));
    NoticeUI::RegisterNotice(NoticeID::HOME_SHOWLOGIN, NoticeCall::Of<&HomeScene::OnHandleShowLogin>(this));
    NoticeUI::RegisterNotice(NoticeID::HOME_LOGINSUCCESS, NoticeCall::Of<&HomeScene::OnHandleloginSuccess>(this));
    NoticeUI::RegisterNotice(NoticeID::SHOW_START, NoticeCall::Of<&HomeScene::OnHandleShowStart>(this));
    NoticeUI::RegisterNotice(NoticeID::LOGIN_ERROR, NoticeCall::Of<&HomeScene::OnHandleLoginError>(this));
    NoticeUI::RegisterNotice(NoticeID::HOMENOTICE_CLOSED, NoticeCall::Of<&HomeScene::OnNoticeClosed>(this));
    // The version record may bring a notice; it is read before the checks when it came within this wait.
    StartRoutine(FrameTools::DelayCallback(0.5f, [this] {
        VersionModule *version = VersionModule::Instance();
        // With no version notice the checks start at once. Otherwise the board opens first and
        // OnNoticeClosed starts them when it is closed.
        if (!version || version->Notice.empty())
            StartCheck();
        else
            NoticeUI::Broadcast(NoticeID::ADD_FRAME,
                                Args{Tools::FRAME_ID_HOME_NOTICE, HomeNoticeBoardLogic::SourcesType::VersionModule});
    }));
}

void HomeScene::OnDisable() {
    if (updateState) {
        StopRoutine(updateState);
        updateState = 0;
    }
    NoticeUI::UnRegisterNotice(NoticeID::PLAY_VIDEO_OVER, NoticeCall::Of<&HomeScene::HandleVideoPlayOver>(this));
    NoticeUI::UnRegisterNotice(NoticeID::HOME_SHOWLOGIN, NoticeCall::Of<&HomeScene::OnHandleShowLogin>(this));
    NoticeUI::UnRegisterNotice(NoticeID::HOME_LOGINSUCCESS, NoticeCall::Of<&HomeScene::OnHandleloginSuccess>(this));
    NoticeUI::UnRegisterNotice(NoticeID::SHOW_START, NoticeCall::Of<&HomeScene::OnHandleShowStart>(this));
    NoticeUI::UnRegisterNotice(NoticeID::LOGIN_ERROR, NoticeCall::Of<&HomeScene::OnHandleLoginError>(this));
    NoticeUI::UnRegisterNotice(NoticeID::HOMENOTICE_CLOSED, NoticeCall::Of<&HomeScene::OnNoticeClosed>(this));
}

void HomeScene::StartCheck() {
    // One poll at a time: a second start replaces the first.
    if (updateState)
        StopRoutine(updateState);
    // Zero means that no poll is running. UpdateState sets it back itself on each path that ends
    // the poll, so a finished routine is not stopped again.
    updateState = 0;
    updateState = StartRoutine(UpdateState());
}

// Looks at the version state once per frame until a final one appears. States without a case of
// their own only update the tip and keep the loop going.
host::Routine HomeScene::UpdateState() {
    co_await host::WaitSeconds{0.5f};
    while (true) {
        co_await host::EndOfFrame{};
        VersionModule *version = VersionModule::Instance();
        // The module may still be absent; the wait at the top of the loop keeps this retry to once
        // a frame.
        if (!version)
            continue;
        LoadState state = version->State;
        int index = static_cast<int>(state);
        // The tip is written only when the state changes, not every frame. lastindex is a member,
        // so a restarted poll does not write the same state's tip again.
        if (index != lastindex) {
            lastindex = index;
            if (index >= 0 && index < static_cast<int>(StringConfig::StateDesc.size())) {
                FrameParts::SetKey(tips.Get(), StringConfig::StateDesc[static_cast<size_t>(index)]);
                Show(tips.Get(), true);
            }
        }
        // Login data already held means the notice board and the start button are skipped, and
        // login is asked for directly.
        bool loggedInBefore = !RootModule::LoginData.empty();
        switch (state) {
        // For a new login the poll ends here and the flow resumes in OnNoticeClosed once the
        // player closes the board.
        case LoadState::Notice_Have:
            Record({1, 4, index});
            if (!loggedInBefore) {
                Funnel(3);
                NoticeUI::Broadcast(NoticeID::ADD_FRAME,
                                    Args{Tools::FRAME_ID_HOME_NOTICE, HomeNoticeBoardLogic::SourcesType::NoticeModule});
            } else {
                NoticeUI::Broadcast(NoticeID::HOME_SHOWLOGIN);
            }
            Show(tips.Get(), false);
            updateState = 0;
            co_return;
        case LoadState::Notice_None:
            Record({1, 4, index});
            // With nothing to read, a new player gets the start button at once, without passing
            // through OnNormalNoticeClosed.
            NoticeUI::Broadcast(loggedInBefore ? NoticeID::HOME_SHOWLOGIN : NoticeID::SHOW_START);
            Show(tips.Get(), false);
            updateState = 0;
            co_return;
        // The six failures share one path. Polling stops, and unlike the notice cases the tip
        // stays visible behind the retry box.
        case LoadState::VersionURL_NetFail:
        case LoadState::VersionURL_PraseFail:
        case LoadState::GameConfig_NetFail:
        case LoadState::GameConfig_PraseFail:
        case LoadState::Notice_NetFail:
        case LoadState::Notice_PraseFail:
            // Loading "logo" again runs the whole start-up once more. A damaged file says itself what is wrong.
            Tools::ShowSyncWindow(StringConfig::StateTipsTitle,
                                  version->ProblemText.empty() ? StringConfig::StateDesc[static_cast<size_t>(index)]
                                                               : version->ProblemText,
                                  std::make_shared<ButtonData>(StringConfig::StateTipsRetry, [] {
                                      if (host::World *world = host::World::Current())
                                          world->Scenes().LoadScene(Startup::LogoScene);
                                  }));
            Record({1, 4, index});
            updateState = 0;
            co_return;
        default:
            break;
        }
    }
}

// The two boards come at different points. The version notice is shown before the poll, so closing
// it starts the poll; the other is shown at the end of the poll, so closing it goes on to the
// update check.
void HomeScene::OnNoticeClosed(NoticeID, Args *args) {
    if (HomeNoticeBoardLogic::SourceOf(args, 0) == HomeNoticeBoardLogic::SourcesType::VersionModule)
        StartCheck();
    else
        OnNormalNoticeClosed();
}

// A version that cannot be parsed counts as not below, so it never brings up an update box. The
// error is logged only when both strings hold something, which keeps an absent version quiet.
bool HomeScene::VersionBelow(const std::string &mine, const std::string &other) {
    try {
        return VersionModule::IsExpired(mine, other);
    } catch (const std::invalid_argument &e) {
        // The server is expected to send valid versions; one it did not send at all demands nothing.
        if (!mine.empty() && !other.empty())
            DebugTool::LogError(std::string("版本号无法比较: ") + e.what());
        return false;
    }
}

// Chooses between three outcomes. Below the minimum version the player can only quit or update;
// below the current one the player may also continue; otherwise the start button appears straight
// away. The minimum is tested first because a version below it is usually below the current one
// too.
void HomeScene::OnNormalNoticeClosed() {
    Funnel(4);
    ConfigModule *config = ConfigModule::Instance();
    const std::string mine = ConfigModule::AppVersion();
    // Without an update address the update button is null: the forced box is left with quitting,
    // and the optional box is not shown at all.
    const bool canUpdate = !SDK_Configs::GetUpdateURI(ChannelID()).empty();
    host::Ref<HomeScene> self(this);
    // "update" leaves the box open: the player may come back from the store.
    std::shared_ptr<ButtonData> update = canUpdate ? std::make_shared<ButtonData>(StringConfig::Update_Update,
                                                                                  [self] {
                                                                                      if (HomeScene *scene = self.Get())
                                                                                          scene->UpdatedApp();
                                                                                  })
                                                   : nullptr;
    if (config && VersionBelow(mine, config->MinVersion())) {
        Tools::ShowTipsFrame(StringConfig::Update_Title, StringConfig::Update_Text,
                             std::make_shared<ButtonData>(StringConfig::Update_Quit,
                                                          [] {
                                                              if (AccountModule *account = AccountModule::Instance())
                                                                  account->Exit(true);
                                                          }),
                             update);
    } else if (config && canUpdate && VersionBelow(mine, config->NowVersion())) {
        Tools::ShowTipsFrame(StringConfig::Update_Title, StringConfig::Update_Text,
                             std::make_shared<ButtonData>(StringConfig::Update_Continue,
                                                          [] {
                                                              // Continuing does what the last branch does and then
                                                              // closes the box, which the update button leaves
                                                              // open.
                                                              NoticeUI::Broadcast(NoticeID::SHOW_START);
                                                              NoticeUI::Broadcast(NoticeID::FRAME_CLOSE,
                                                                                  Args{Tools::FRAME_ID_TIPS});
                                                          }),
                             update);
    } else {
        // Also reached when there is no ConfigModule, so a missing configuration does not hold the
        // player at the title.
        NoticeUI::Broadcast(NoticeID::SHOW_START);
    }
}

// Opens the store app directly when it is installed, and falls back to the web address when it is
// not.
void HomeScene::UpdatedApp() {
    int channel = ChannelID();
    std::string package = SDK_Configs::GetAppStorePackageInfo(channel);
    if (NuroExtern::InstalledApp(package))
        NuroExtern::CallApp(SDK_Configs::GetUpdateURI(channel));
    else
        NuroExtern::OpenURL(SDK_Configs::GetUpdateURL(channel));
}

namespace {
// What the title leads to, the home city or (on a first start) stage 1, is read while the transition plays.
void PrefetchWhatFollows() {
    if (HerosModule *heros = HerosModule::Instance())
        heros->PrefetchHero(host::Sprite::Wanted::Soon);
    // Every mode opens through the transition.
    ToolsInGame::PrefetchFrame(Tools::FRAME_ID_Transform, host::Sprite::Wanted::Soon);
    DataModule *data = DataModule::Instance();
    // The same test as in OnTransitionComplete, so the room read ahead fits the route taken. A
    // missing DataModule counts as a first start in both places.
    if (data && data->V0()) {
        if (auto home = ZZZ_PortalData::GetData(0))
            ProcessBase::PrefetchRoomTheme(home->RoomID);
    } else if (auto stage = ZZZ_StageNewData::GetData(1); stage && !stage->RoomIDArray.empty()) {
        ProcessBase::PrefetchRoomTheme(stage->RoomIDArray.front());
    }
    // Then the tables, of which every mode reads a few on its first frames.
    TableRegistry::ReadAllAhead();
}
} // namespace

// The paths without login data meet here: no notice to show, no update needed, or an update put
// off.
void HomeScene::OnHandleShowStart(NoticeID, Args *) {
    Show(startbtn.Get(), true);
    Funnel(5);
}

void HomeScene::OnStartButton() {
    Funnel(6);
    Record({1, 5});
    host::Toggle *consent = readtog.Get();
    // A missing toggle counts as no consent, so login cannot go ahead without the player having
    // ticked it.
    if (!consent || !consent->IsOn()) {
        Record({1, 6, 1});
        Tools::ShowTipsFrame(StringConfig::Tips_Title, StringConfig::PrivateNeeded);
        return;
    }
    PermissionModule *permissions = PermissionModule::Instance();
    if (!permissions)
        return;
    // Every press asks again and logs in once, after both answers.
    optfinish = false;
    // Both flags are cleared before either request goes out. An answer recorded on an earlier
    // press then cannot count, and a callback that ran at once would not have its flag wiped.
    nesfinish = false;
    host::Ref<HomeScene> self(this);
    // The answer's content is ignored: these permissions are optional, and only the fact that the
    // player has answered matters.
    permissions->RequestOpt([self](const std::optional<PermissionModule::Results> &) {
        if (HomeScene *scene = self.Get()) {
            scene->optfinish = true;
            scene->PressLogin();
        }
    });
    permissions->RequestNes([self](const std::optional<PermissionModule::Results> &results) {
        HomeScene *scene = self.Get();
        if (!scene)
            return;
        // One result other than Granted is enough to refuse: Granted followed by a refusal stops
        // at the second. No results at all, or an empty list, passes.
        if (results) {
            for (auto result : *results) {
                if (result != host::Permissions::Result::Granted) {
                    Record({1, 6, 2});
                    scene->nesfinish = false;
                    Tools::ShowTipsFrame(StringConfig::Tips_Title, StringConfig::Tips_Need_Permissions);
                    // Leaving before PressLogin keeps nesfinish false, so the other callback
                    // cannot start the login either. The player has to press start again.
                    return;
                }
            }
        }
        scene->nesfinish = true;
        scene->PressLogin();
    });
}

// Both permission callbacks call this, and whichever comes second gets through. If the optional
// answer arrives first, nesfinish is still false and the call returns; the required answer then
// sets it and login starts.
void HomeScene::PressLogin() {
    if (!optfinish || !nesfinish)
        return;
    Record({1, 6, 3});
    Funnel(7);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_IAP_LOADING_FRAME, 5.0f, std::string(), false});
    NoticeUI::Broadcast(NoticeID::HOME_SHOWLOGIN);
}

// Reached from a start press and from the poll when login data is already held. The delayed
// callback captures nothing, so it does not depend on this scene's members.
void HomeScene::OnHandleShowLogin(NoticeID, Args *) {
    StartRoutine(FrameTools::DelayCallback(0.2f, [] {
        Funnel(8);
        if (TolvekAccountModule *account = TolvekAccountModule::Instance())
            account->ShowLogin();
    }));
}

void HomeScene::OnHandleloginSuccess(NoticeID, Args *) {
    Funnel(9);
    host::Armature *transition = changescene.Get();
    // A second success during the transition stops here, so the prefetch and the entry into the
    // game are not started twice.
    if (transition && transition->IsPlaying())
        return;
    Funnel(10);
    Record({1, 16});
    PrefetchWhatFollows();
    if (transition) {
        // The Complete listener added in Awake carries on from here when the animation ends.
        transition->Play(TransitionAnimation, 1);
    } else {
        // A scene without its transition still leads into the game.
        host::ArmatureEvent done;
        done.type = host::ArmatureEvent::Complete;
        // The name must be set, because OnTransitionComplete ignores an event for any other
        // animation.
        done.name = TransitionAnimation;
        OnTransitionComplete(done);
    }
}

void HomeScene::OnTransitionComplete(const host::ArmatureEvent &event) {
    if (event.name != TransitionAnimation)
        return;
    Funnel(11);
    DataModule *data = DataModule::Instance();
    // V0 set means the intro is behind the player, who goes to the city. Otherwise the video plays
    // and leads to stage 1.
    if (data && data->V0()) {
        ToMainCity();
        return;
    }
    Record({1, 17});
    Video1();
    // The flag is set when the video is requested, not when it ends, so a video broken off midway
    // is not offered again while the flag holds.
    if (data)
        data->SetV0(true);
}

void HomeScene::Video1() {
    Funnel(12, true);
    Record({2, 1});
    NoticeUI::Broadcast(NoticeID::PLAY_VIDEO, Args{videopathname, SubtitleUnit::FromTable<SubtitleData>(), 0});
}

void HomeScene::HandleVideoPlayOver(NoticeID, Args *args) {
    // The notice carries the path of the finished video, and the end of any other video must not
    // start stage 1.
    if (ArgsTool::Get<std::string>(args, 0) != videopathname)
        return;
    Funnel(13, true);
    Record({1, 18});
    if (LogicModule *logic = LogicModule::Instance())
        logic->EnterNext(ProcessType::Level, 1);
}

void HomeScene::ToMainCity() {
    // Runs saved by older builds are not resumed: they are dropped once per device.
    if (!FrameTools::HasStruct(SDK_Configs::TaskTag)) {
        LogicModule::RemoveRoguelikeData();
        // The tag is saved after the removal, so an interruption between the two repeats the
        // removal instead of skipping it.
        FrameTools::SaveStruct(SDK_Configs::TaskTag, true);
    }
    LogicModule *logic = LogicModule::Instance();
    if (!logic)
        return;
    int taskID = StorageModule::LoadInt(StorageKey::RoguelikeCurrentTaskID, 0);
    // A task ID of 0 or less means no run is in progress, and the normal mode opens. A stored task
    // 3 on floor 2 opens the world map with those two numbers instead.
    if (taskID <= 0) {
        logic->EnterNext(ProcessType::Normal, 0);
        return;
    }
    int floorIndex = StorageModule::LoadInt(StorageKey::RoguelikeCurrentFloorIndex, 0);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_WORLDMAP, taskID, floorIndex, false});
}

void HomeScene::OnHandleLoginError(NoticeID, Args *args) {
    std::string text = ArgsTool::Get<std::string>(args, 0);
    // The first error shows the player nothing, even if it came with text: it initialises the
    // account SDK again and logs a fixed line. Later errors are displayed.
    if (!tryed) {
        tryed = true;
        NuroExtern::InitAccountSDK();
        PushLoginError("LoginError Unknown zzz");
        return;
    }
    // An error without text is only logged, so an earlier message on screen is not replaced by a
    // blank one.
    if (text.empty()) {
        PushLoginError("LoginError Unknown zzz");
        return;
    }
    FrameParts::SetPlain(errorcode.Get(), text);
    Show(errorcode.Get(), true);
    PushLoginError("LoginError " + text);
}

NURO_COMPONENT(HomeScene);

} // namespace NuroGame
