/*
 * Plays one clip in its own window and ends it exactly once. Awake finds the parts, Play hands
 * over the clip and subtitles, and the player's prepared event starts playback. Update moves the
 * subtitles along by the player's clock. The clip's end and the skip button both lead to
 * RunAfterVideo, where ended_ blocks a second pass, the window is destroyed and the requester's
 * callback runs.
 */
#include "modes/video/VideoConfig.h"

#include "host/audio/AudioSource.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/video/VideoPlayer.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "online/startup/ServerLogModule.h"

namespace NuroGame {

NURO_COMPONENT(VideoConfig);

namespace {

// Gives null both when the child is missing and when it lacks the component, so a window may leave
// parts out.
template <class T> T *Part(host::Object *window, const char *name) {
    host::Object *o = window->Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

void VideoConfig::Awake() {
    host::Object *window = GetObject();
    videoPlayer = Part<host::VideoPlayer>(window, "Player");
    image = Part<host::Image>(window, "Image");
    text = Part<host::Text>(window, "Subtitle");
    skipBtn = Part<host::Button>(window, "Skip");
    if (host::Button *skip = skipBtn.Get())
        skip->AddListener([this] { Skip(); });
    if (host::Text *line = text.Get())
        line->SetText("");
}

void VideoConfig::Play(const std::string &path, int videoIndex, std::vector<SubtitleUnit> subtitles,
                       Function afterVideo) {
    subtitlelist = std::move(subtitles);
    videoindex = videoIndex;
    host::VideoPlayer *player = videoPlayer.Get();
    // The callback is stored before the player is tested, so Skip can still report the end in a
    // window without a player.
    if (afterVideo) {
        aftervideo = std::move(afterVideo);
        if (player)
            endListener_ = player->AddEndListener([this](host::VideoPlayer &p) { EndReached(p); });
    }
    if (!player) {
        // A window without its player can only be skipped.
        return;
    }
    // The clip's sound goes to the window's own source, not through the game's channels that the video silences.
    player->SetTargetAudioSource(GetObject()->GetComponent<host::AudioSource>());
    player->SetClip(path);
    // The listener is added before Prepare, so the event cannot be missed if preparation finishes
    // quickly.
    preparedListener_ = player->AddPreparedListener([this](host::VideoPlayer &p) { PrepareCompleted(p); });
    player->Prepare();
}

void VideoConfig::PrepareCompleted(host::VideoPlayer &player) {
    player.Play();
}

void VideoConfig::EndReached(host::VideoPlayer &) {
    RunAfterVideo();
}

void VideoConfig::Update() {
    // Repeated each frame so that siblings added later do not end up after this window.
    GetObject()->SetAsLastSibling();
    host::VideoPlayer *player = videoPlayer.Get();
    if (!player)
        return;
    // Advances at most one subtitle per frame and expects the list sorted by start. With starts
    // 1.0 and 4.0, the first line appears once the clock passes 1.0 and stays until it passes 4.0.
    if (index < static_cast<int>(subtitlelist.size()) && subtitlelist[index].start < player->Time()) {
        if (host::Text *line = text.Get())
            line->SetText(subtitlelist[index].text);
        ++index;
    }
}

void VideoConfig::Skip() {
    if (ended_)
        return;
    // A skip logs stage 0 and then stage 1 from RunAfterVideo; a clip that runs out logs stage 1
    // alone.
    PushLog(0);
    RunAfterVideo();
}

void VideoConfig::RunAfterVideo() {
    // The clip's end and a skip in the same frame end the video once.
    if (ended_)
        return;
    ended_ = true;
    PushLog(1);
    // Moved to a local because the window, and this component with it, is destroyed before the
    // call. No member may be used after that.
    Function after = std::move(aftervideo);
    aftervideo = nullptr;
    host::Object *window = GetObject();
    window->SetParent(nullptr, true);
    host::Object::Destroy(window);
    if (after)
        after();
}

void VideoConfig::PushLog(int stage) {
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord(std::vector<int>{2, 1, stage, videoindex});
}

void VideoConfig::OnDestroy() {
    if (host::VideoPlayer *player = videoPlayer.Get()) {
        // Zero means the listener was never added. The listeners hold a plain this, so they must
        // be removed before the component goes.
        if (preparedListener_)
            player->RemoveListener(preparedListener_);
        if (endListener_)
            player->RemoveListener(endListener_);
    }
}

} // namespace NuroGame
