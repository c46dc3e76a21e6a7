#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace host {
class Armature;
class Button;
class Text;
class Toggle;
struct ArmatureEvent;
} // namespace host

namespace NuroGame {

// The controller of the title scene "home": shows how far the start-up chain has come, the notices, the
// version check, then the privacy consent, the permissions and the channel login; after the login it plays
// the transition and leads into the game (the intro video and stage 1 on the very first start, else the home
// city or the world map of a saved run).
class HomeScene : public host::Component {
public:
    host::Ref<host::Armature> bg;
    host::Ref<host::Armature> changescene;
    host::Ref<host::Button> startbtn;
    host::Ref<host::Button> linkbtn;
    host::Ref<host::Text> tips;
    host::Ref<host::Text> versiontext;
    host::Ref<host::Text> errorcode;
    host::Ref<host::Toggle> readtog;
    std::string videopathname = "Videos/video1";
    bool optfinish = false;
    bool nesfinish = false;
    bool tryed = false;
    int lastindex = -1;
    // The running state poll, 0 when none.
    uint64_t updateState = 0;

    static constexpr const char *TransitionAnimation = "start";

    // Template properties: "bg", "changescene", "startbtn", "linkbtn", "tips", "versiontext", "errorcode",
    // "readtog" (paths below this object) and "videopathname".
    void Load(const nlohmann::json &props) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartCheck();
    host::Routine UpdateState();
    // The start button.
    void OnStartButton();
    void PressLogin();
    void ToMainCity();
    void Video1();
    void UpdatedApp();

    void HandleVideoPlayOver(NoticeID id, Args *args);
    void OnHandleShowLogin(NoticeID id, Args *args);
    void OnHandleloginSuccess(NoticeID id, Args *args);
    void OnHandleShowStart(NoticeID id, Args *args);
    void OnHandleLoginError(NoticeID id, Args *args);
    void OnNoticeClosed(NoticeID id, Args *args);

    // True when the dotted version (two to four numbers) is below the other; false when either is not such a
    // version, which counts as no demand (logged unless empty).
    static bool VersionBelow(const std::string &mine, const std::string &other);

private:
    void OnNormalNoticeClosed();
    void OnTransitionComplete(const host::ArmatureEvent &event);
    static void Record(const std::vector<int> &values);
    // A funnel step of both start funnels, or of the first-start funnel only.
    static void Funnel(int step, bool firstOnly = false);
};

} // namespace NuroGame
