#pragma once
#include "host/render/Drawable.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"
#include "host/video/VideoDecoder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Renderer;

namespace host {

class AudioClip;
class AudioSource;
class Sprite;

// Plays a clip by resource path ("Videos/intro", .mp4 .webm .mkv .ogv .mov .avi) on real time. A clip with a file is
// decoded with libav and drawn; without one it is a placeholder: a dark panel with the clip's title that lasts
// the duration given beside the clip ("Videos/intro.json": {"duration": 3.5, "title": "..."}), 3 s without it.
// The note may also name slides, pictures shown in turn over the panel with a slow push in, each for its seconds:
//     "slides": [{"picture": "Images/intro/1", "seconds": 2.5}, ...]   (they stand in for the title)
// Preparing finishes on the next frame, as a streamed clip would; Play before that plays once it is prepared.
// A clip's first audio track plays through the target sound source, in step with the picture: it starts,
// pauses, resumes and stops with it. The placeholder is silent.
class VideoPlayer : public Component, public Drawable {
public:
    using Listener = std::function<void(VideoPlayer &)>;
    static constexpr float DefaultPlaceholderSeconds = 3;

    // Reads a placeholder's slide pictures ahead (Sprite::Prefetch), so the frame that prepares it does not
    // decode them; a clip with a playable file, or without a note, needs nothing.
    static void PrefetchSlides(const std::string &path);

    void SetClip(const std::string &path);
    const std::string &Clip() const { return clip_; }
    void Prepare();
    void Play();
    void Pause();
    // Back to the start, not playing.
    void Stop();
    void SetLoop(bool loop) { loop_ = loop; }
    // Where the clip's sound goes (set before preparing); none: the clip plays silent.
    void SetTargetAudioSource(AudioSource *source);
    AudioSource *TargetAudioSource() const { return audioTarget_.Get(); }
    // Whether the prepared clip brought a sound track.
    bool HasAudioTrack() const { return audioClip_ != nullptr; }

    bool IsPrepared() const { return prepared_; }
    bool IsPlaying() const { return playing_; }
    bool IsPlaceholder() const { return !decoder_.IsOpen(); }
    // Seconds played, and the clip's length (known once prepared).
    double Time() const { return time_; }
    double Length() const { return length_; }
    const std::string &Title() const { return title_; }
    // The placeholder's slide showing now (none without slides, or past the last), and how far into it.
    Sprite *ShownSlide(double *into = nullptr, double *seconds = nullptr) const;

    int AddPreparedListener(Listener fn);
    // Raised once each time the clip reaches its end (every loop when looping).
    int AddEndListener(Listener fn);
    void RemoveListener(int id);

    // The last decoded frame (RGBA), empty for a placeholder.
    int FrameWidth() const { return decoder_.Width(); }
    int FrameHeight() const { return decoder_.Height(); }
    const std::vector<uint8_t> &FramePixels() const { return decoder_.Pixels(); }

    // Size of the drawn picture in the space it draws in (world units, or canvas pixels under a canvas).
    Vec2 size{7.5f, 13.34f};
    Color tint = Color::White();

    void Update() override;
    void Draw(DrawList &list) override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnEnable() override;
    // Template properties: "clip", "loop", "playOnAwake", "size" [w, h].
    void Load(const nlohmann::json &props) override;
    void Start() override;

private:
    struct Entry {
        int id;
        bool end;
        Listener fn;
    };
    void Raise(bool end);
    void FinishPrepare();
    void UploadFrame();
    void LoadAudioTrack();
    void StartSound();
    void StopSound();

    struct Slide {
        Sprite *picture = nullptr;
        double seconds = 0;
    };
    std::string clip_;
    std::string title_;
    std::vector<Slide> slides_;
    double time_ = 0;
    double length_ = 0;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool frameDirty_ = false;
    VideoDecoder decoder_;
    SDL_Texture *texture_ = nullptr;
    SDL_Renderer *textureOwner_ = nullptr;
    Ref<AudioSource> audioTarget_;
    std::shared_ptr<AudioClip> audioClip_;
    std::vector<Entry> listeners_;
    int nextListener_ = 1;
};

} // namespace host
