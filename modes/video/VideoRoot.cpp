/*
 * Turns a PLAY_VIDEO notice into a video window and reports back when it ends. The handler is
 * registered only while the component is enabled. It unpacks the arguments, marks the audio module
 * as playing a video and starts VideoConfig. A failed window and a finished video both clear that
 * mark and then broadcast PLAY_VIDEO_OVER with the same path.
 */
#include "modes/video/VideoRoot.h"

#include "base/bus/NoticeUI.h"
#include "core/audio/AudioModule.h"
#include "core/tools/FrameTools.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "modes/video/VideoConfig.h"

#include <memory>

namespace NuroGame {

NURO_COMPONENT(VideoRoot);

void VideoRoot::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::PLAY_VIDEO, NoticeCall::Of<&VideoRoot::HandleVideoNotice>(this));
}

// Must name the same handler and object as OnEnable for the registration to be matched.
void VideoRoot::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::PLAY_VIDEO, NoticeCall::Of<&VideoRoot::HandleVideoNotice>(this));
}

namespace {

// Accepts the list by value or through a shared pointer. A missing argument, another type or a
// null pointer gives an empty list, and the video then plays without subtitles.
std::vector<SubtitleUnit> SubtitlesOf(const Args *args, size_t index) {
    if (args && index < args->size()) {
        const std::any &a = (*args)[index];
        if (auto *list = std::any_cast<std::vector<SubtitleUnit>>(&a))
            return *list;
        if (auto *shared = std::any_cast<std::shared_ptr<std::vector<SubtitleUnit>>>(&a))
            return *shared ? **shared : std::vector<SubtitleUnit>{};
    }
    return {};
}

} // namespace

void VideoRoot::HandleVideoNotice(NoticeID id, Args *args) {
    if (id != NoticeID::PLAY_VIDEO)
        return;
    if (AudioModule *audio = AudioModule::Instance())
        audio->SetPlayingVideo(true);
    std::string path = ArgsTool::Get<std::string>(args, 0);
    std::vector<SubtitleUnit> subtitles = SubtitlesOf(args, 1);
    int videoIndex = ArgsTool::Get<int>(args, 2);

    host::Object *window = FrameTools::CreateTemplate(GetObject(), "VideoText");
    VideoConfig *config = window ? window->GetComponent<VideoConfig>() : nullptr;
    if (!config) {
        // Without its window the video cannot be shown: end it at once so the requester goes on.
        if (window)
            host::Object::DestroyImmediate(window);
        // The mark is cleared before the notice goes out, so a requester that starts sound in
        // reply no longer finds it set.
        if (AudioModule *audio = AudioModule::Instance())
            audio->SetPlayingVideo(false);
        Args over{path};
        NoticeUI::Broadcast(NoticeID::PLAY_VIDEO_OVER, &over);
        return;
    }
    window->GetTransform().SetLocalScale({1, 1, 1});
    // Captures a copy of the path and not this, so the end can be reported without touching the
    // root or the notice's arguments.
    config->Play(path, videoIndex, std::move(subtitles), [path] {
        if (AudioModule *audio = AudioModule::Instance())
            audio->SetPlayingVideo(false);
        Args over{path};
        NoticeUI::Broadcast(NoticeID::PLAY_VIDEO_OVER, &over);
    });
}

} // namespace NuroGame
