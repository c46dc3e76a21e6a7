#pragma once
#include "core/video/SubtitleUnit.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace host {
class VideoPlayer;
class Image;
class Text;
class Button;
} // namespace host

namespace NuroGame {

// The story-video window: plays the clip, shows its subtitles in time and offers a skip button. The parts
// are found by name under the window ("Player", "Image", "Subtitle", "Skip").
class VideoConfig : public host::Component {
public:
    using Function = std::function<void()>;

    host::Ref<host::VideoPlayer> videoPlayer;
    host::Ref<host::Image> image;
    host::Ref<host::Text> text;
    host::Ref<host::Button> skipBtn;
    std::vector<SubtitleUnit> subtitlelist;
    Function aftervideo;
    int index = 0;
    int videoindex = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Play(const std::string &path, int videoIndex, std::vector<SubtitleUnit> subtitles, Function afterVideo);
    void PrepareCompleted(host::VideoPlayer &player);
    void EndReached(host::VideoPlayer &player);
    // The skip button.
    void Skip();

private:
    void RunAfterVideo();
    void PushLog(int stage);
    int preparedListener_ = 0;
    int endListener_ = 0;
    bool ended_ = false;
};

} // namespace NuroGame
