#include "combat/camera/FollowTarget.h"

#include "base/bus/NoticeUI.h"
#include "combat/camera/FPS.h"
#include "core/tools/Tools.h"
#include "host/loop/Application.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

host::Ref<host::Object> FollowTarget::playerTransform;
host::Ref<FollowTarget> FollowTarget::self;
host::Vec3 FollowTarget::offset;
bool FollowTarget::showfps = false;

void FollowTarget::GlobalSetTarget(host::Transform *target) {
    playerTransform = host::Ref<host::Object>(target ? target->GetObject() : nullptr);
    FollowTarget *cam = self.Get();
    if (!cam || !target)
        return;
    offset = cam->GetTransform().Position() - target->Position();
    offset.x = 0;
    offset.y = 0;
}

void FollowTarget::GlobalSetDir(int dir) {
    FollowTarget *cam = self.Get();
    host::Object *target = playerTransform.Get();
    if (!cam || !target || dir < 0 || dir >= int(dirs.size()))
        return;
    host::Vec3 p = target->GetTransform().Position() + offset + dirs[size_t(dir)];
    p.z = Depth;
    cam->GetTransform().SetPosition(p);
}

FPS *FollowTarget::Display() const {
    host::Object *o = fps.Get();
    return o ? o->GetComponent<FPS>() : nullptr;
}

void FollowTarget::Load(const nlohmann::json &props) {
    if (auto it = props.find("fps"); it != props.end() && it->is_string())
        fps = host::Ref<host::Object>(GetObject()->Find(it->get<std::string>()));
    if (auto it = props.find("config"); it != props.end() && it->is_string())
        if (host::Object *o = GetObject()->Find(it->get<std::string>()))
            config = host::Ref<host::Button>(o->GetComponent<host::Button>());
}

void FollowTarget::Awake() {
    self = host::Ref<FollowTarget>(this);
    if (FPS *d = Display())
        d->Init();
    // The fights are tuned for 60 frames a second: the camera blend and the bullets' homing count frames.
    host::Application::SetTargetFrameRate(60);
    host::Application::SetVSyncCount(0);
    if (host::Button *b = config.Get())
        configListener_ =
            b->AddListener([] { NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_CONFIG_VALUE}); });
    if (host::Object *o = fps.Get())
        o->SetActive(showfps);
}

void FollowTarget::OnDestroy() {
    if (host::Button *b = config.Get(); b && configListener_)
        b->RemoveListener(configListener_);
    configListener_ = 0;
}

void FollowTarget::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::SHOWFPS, NoticeCall::Of<&FollowTarget::OnShowFps>(this));
    NoticeUI::RegisterNotice(NoticeID::SHOWCFG, NoticeCall::Of<&FollowTarget::OnShowCfg>(this));
}

void FollowTarget::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::SHOWFPS, NoticeCall::Of<&FollowTarget::OnShowFps>(this));
    NoticeUI::UnRegisterNotice(NoticeID::SHOWCFG, NoticeCall::Of<&FollowTarget::OnShowCfg>(this));
}

void FollowTarget::OnShowFps(NoticeID, Args *) {
    host::Object *o = fps.Get();
    showfps = !(o && o->ActiveSelf());
    if (o)
        o->SetActive(showfps);
}

void FollowTarget::OnShowCfg(NoticeID, Args *) {
    if (host::Button *b = config.Get())
        b->GetObject()->SetActive(!b->GetObject()->ActiveSelf());
}

void FollowTarget::Update() {
    if (FPS *d = Display())
        d->LogicUpdate();
}

void FollowTarget::LateUpdate() {
    // Per rendered frame, not per second, and on through a pause: the time scale never enters.
    if (host::Object *target = playerTransform.Get()) {
        host::Vec3 p = target->GetTransform().Position() + offset;
        p.z = Depth;
        host::Vec3 cur = GetTransform().Position();
        GetTransform().SetPosition(p * Blend + cur * (1 - Blend));
    }
    if (FPS *d = Display())
        d->CameraUpdate();
}

NURO_COMPONENT(FollowTarget);

} // namespace NuroGame
