/*
 * Runs a clip's clock on unscaled frame time and shows the picture that belongs to it: a decoded
 * video frame, a slide, or a panel with a title. Prepare opens the file or reads the note, and the
 * next Update completes it through FinishPrepare, which starts a play asked for earlier and tells
 * the listeners. After that Update moves time_, has the decoder catch up and handles the end or
 * the loop. frameDirty_ carries the news of changed pixels to Draw, which uploads them to a
 * texture. Sound is restarted from time_ whenever play begins, resumes or loops.
 */
#include "host/video/VideoPlayer.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/log/Log.h"
#include "host/loop/Time.h"
#include "host/render/DrawList.h"
#include "host/render/Render.h"
#include "host/render/Sprite.h"
#include "host/render/TextRenderer.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/World.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace host {

void VideoPlayer::SetClip(const std::string &path) {
    // Stop comes before audioClip_ is reset: StopSound knows its own sound by that pointer, and
    // without it the old track would play on.
    Stop();
    decoder_.Close();
    audioClip_.reset();
    clip_ = path;
    prepared_ = preparing_ = false;
    length_ = 0;
    title_.clear();
    slides_.clear();
}

namespace {
constexpr std::initializer_list<const char *> kClipFiles = {".mp4", ".webm", ".mkv", ".ogv", ".mov", ".avi"};
} // namespace

void VideoPlayer::PrefetchSlides(const std::string &path) {
    if (path.empty() || Resources::Find(path, kClipFiles))
        return;
    auto note = Resources::LoadBytes(path, {".json"});
    if (!note)
        return;
    // Parsing without exceptions: damaged text gives a discarded value, which the object test
    // below turns away.
    auto j = nlohmann::json::parse(*note, nullptr, false);
    if (!j.is_object())
        return;
    // These are the conditions Prepare applies too, so a picture is read ahead only if it will
    // become a slide.
    if (auto it = j.find("slides"); it != j.end() && it->is_array())
        for (const auto &slide : *it)
            if (slide.is_object() && slide.contains("picture") && slide["picture"].is_string() &&
                slide.value("seconds", 0.0) > 0)
                Sprite::Prefetch(slide["picture"].get<std::string>());
}

// Only begins the work: preparing_ stays set until the next Update, and calls made meanwhile or
// after that return at once.
void VideoPlayer::Prepare() {
    if (prepared_ || preparing_)
        return;
    preparing_ = true;
    // "Videos/intro" gives "intro". Without a slash find_last_of returns npos, and npos + 1 wraps
    // to 0, which keeps the whole name.
    std::string lastName = clip_.substr(clip_.find_last_of('/') + 1);
    title_ = lastName;
    // Holds until the file opens or the note gives a positive duration.
    length_ = DefaultPlaceholderSeconds;
    if (auto file = Resources::Find(clip_, kClipFiles)) {
        std::string error;
        if (decoder_.Open(file->string(), error)) {
            length_ = decoder_.Duration();
            // Fetches the opening picture now, so there is something to draw before the clock
            // moves.
            decoder_.DecodeUntil(0);
            frameDirty_ = true;
            LoadAudioTrack();
            return;
        }
        // A file that doesn't open falls through to the note, just as a missing one does.
        Log::Error("video " + clip_ + " cannot be played (" + error + "), showing a placeholder");
    }
    // No playable file: the placeholder's length and title come from the note beside the clip.
    if (auto note = Resources::LoadBytes(clip_, {".json"})) {
        auto j = nlohmann::json::parse(*note, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log::Error("video note " + clip_ + ".json is damaged; the placeholder lasts " +
                       std::to_string(int(DefaultPlaceholderSeconds)) + " s");
        } else {
            if (auto it = j.find("duration"); it != j.end() && it->is_number() && it->get<double>() > 0)
                length_ = it->get<double>();
            if (auto it = j.find("title"); it != j.end() && it->is_string())
                title_ = it->get<std::string>();
            if (auto it = j.find("slides"); it != j.end() && it->is_array())
                for (const auto &slide : *it) {
                    if (!slide.is_object() || !slide.contains("picture") || !slide["picture"].is_string())
                        continue;
                    double seconds = slide.value("seconds", 0.0);
                    if (seconds > 0)
                        slides_.push_back(Slide{Sprite::Get(slide["picture"].get<std::string>()), seconds});
                }
        }
    }
}

void VideoPlayer::SetTargetAudioSource(AudioSource *source) {
    audioTarget_ = Ref<AudioSource>(source);
}

// Runs only from Prepare, so a target set after that gets no sound until a clip is prepared anew.
void VideoPlayer::LoadAudioTrack() {
    audioClip_.reset();
    if (!audioTarget_)
        return;
    std::vector<int16_t> samples;
    std::string error;
    if (!decoder_.ReadAudioTrack(AudioClip::OutputRate(), AudioClip::OutputChannels(), samples, error))
        return; // a clip without sound plays silent
    audioClip_ = AudioClip::FromSamples(clip_ + " (sound)", samples);
}

void VideoPlayer::StartSound() {
    AudioSource *source = audioTarget_.Get();
    if (!source || !audioClip_)
        return;
    source->SetClip(audioClip_);
    source->SetLoop(false);
    // The track may be shorter than the picture: with 8 s of sound in a 10 s clip, resuming at 9 s
    // starts nothing.
    if (time_ < audioClip_->Length())
        source->PlayFrom(float(time_));
}

void VideoPlayer::StopSound() {
    // Only the sound this player put there: the source may have been given another clip since.
    if (AudioSource *source = audioTarget_.Get(); source && audioClip_ && source->Clip() == audioClip_)
        source->Stop();
}

void VideoPlayer::Play() {
    if (!prepared_) {
        playWhenPrepared_ = true;
        Prepare();
        return;
    }
    if (!playing_) {
        // Played again after its end, the clip starts over.
        if (length_ > 0 && time_ >= length_)
            Stop();
        // Set after the possible Stop above, which clears it.
        playing_ = true;
        StartSound();
    }
}

// Also withdraws a Play that is still waiting for the clip to be prepared. The position is kept,
// so the next Play goes on from time_.
void VideoPlayer::Pause() {
    playing_ = false;
    playWhenPrepared_ = false;
    StopSound();
}

// The clip stays prepared, and an open decoder goes back to its opening picture, so a stopped
// player shows the start and not the last frame played.
void VideoPlayer::Stop() {
    playing_ = false;
    playWhenPrepared_ = false;
    StopSound();
    time_ = 0;
    if (decoder_.IsOpen()) {
        decoder_.Rewind();
        decoder_.DecodeUntil(0);
        frameDirty_ = true;
    }
}

// Both kinds of listener share one list and one counter, so an id is unique across them and
// RemoveListener needn't know the kind.
int VideoPlayer::AddPreparedListener(Listener fn) {
    listeners_.push_back({nextListener_, false, std::move(fn)});
    return nextListener_++;
}

int VideoPlayer::AddEndListener(Listener fn) {
    listeners_.push_back({nextListener_, true, std::move(fn)});
    return nextListener_++;
}

void VideoPlayer::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Entry &e) { return e.id == id; }),
                     listeners_.end());
}

void VideoPlayer::Raise(bool end) {
    // Listeners may add or remove entries while they run, so the loop goes over a copy. One
    // removed during the round is still called in that round.
    auto copy = listeners_;
    Ref<VideoPlayer> self(this);
    for (auto &e : copy) {
        if (e.end != end || !e.fn)
            continue;
        World::Guard(end ? "video end" : "video prepared", [&] { e.fn(*this); });
        // A listener may have destroyed this player; the next call would then pass a dead object.
        if (!self)
            return;
    }
}

void VideoPlayer::FinishPrepare() {
    preparing_ = false;
    prepared_ = true;
    if (playWhenPrepared_) {
        playWhenPrepared_ = false;
        // Play state is settled before the listeners run, so one of them can still pause or stop
        // the clip.
        playing_ = true;
        StartSound();
    }
    Raise(false);
}

void VideoPlayer::Update() {
    if (preparing_) {
        // Time starts on the next frame, so a freshly started clip reads 0 for the frame it began in.
        FinishPrepare();
        return;
    }
    if (!playing_)
        return;
    time_ += Time::UnscaledDeltaTime();
    // The clock may overshoot the end, so the decoder is asked for no more than the clip's length.
    if (decoder_.IsOpen() && decoder_.DecodeUntil(std::min(time_, length_)))
        frameDirty_ = true;
    if (time_ < length_)
        return;
    if (loop_ && length_ > 0) {
        // The overshoot carries into the next round: with a length of 3 s, 3.02 becomes about
        // 0.02. A long frame that spans several rounds, such as 7 becoming 1, still raises the end
        // once.
        time_ = std::fmod(time_, length_);
        if (decoder_.IsOpen()) {
            decoder_.Rewind();
            decoder_.DecodeUntil(time_);
            frameDirty_ = true;
        }
        StartSound();
    } else {
        // Play recognises a finished clip by time_ having reached length_, so the value is pinned
        // there.
        time_ = length_;
        playing_ = false;
        StopSound();
    }
    // Comes last, with the new state in place, because a listener may start another clip or
    // destroy the player.
    Raise(true);
}

void VideoPlayer::UploadFrame() {
    SDL_Renderer *renderer = Render::Renderer();
    if (!renderer)
        return;
    if (texture_ && textureOwner_ != renderer)
        texture_ = nullptr; // that renderer has gone with its textures
    if (!texture_) {
        // The format names a packed 32-bit value; on a little-endian machine its bytes lie as R,
        // G, B, A, the order the decoder writes.
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, FrameWidth(),
                                     FrameHeight());
        textureOwner_ = renderer;
        // A new texture has no defined contents, so the current picture is uploaded even if it
        // hasn't changed.
        frameDirty_ = true;
        if (!texture_)
            return;
    }
    if (frameDirty_)
        SDL_UpdateTexture(texture_, nullptr, FramePixels().data(), FrameWidth() * 4);
    frameDirty_ = false;
}

// Walks the slides, taking each one's length off the clock. With slides of 2.5 s and 4 s, time 3
// gives the second slide, 0.5 s into it; from 6.5 s on the result is null and the outputs stay
// untouched.
Sprite *VideoPlayer::ShownSlide(double *into, double *seconds) const {
    double at = time_;
    for (const Slide &slide : slides_) {
        if (at < slide.seconds) {
            if (into)
                *into = at;
            if (seconds)
                *seconds = slide.seconds;
            return slide.picture;
        }
        at -= slide.seconds;
    }
    return nullptr;
}

void VideoPlayer::Draw(DrawList &list) {
    if (!prepared_ && !preparing_)
        return;
    auto m = GetTransform().WorldMatrix();
    SortKey key{0, 0, 3000, GetTransform().Position().z, std::nullopt};
    // Carries a local rectangle through the world matrix and gives its corners in order around the
    // edge, so a rotated player is drawn rotated.
    auto corners = [&](float x0, float y0, float x1, float y1, Vec2 out[4]) {
        Vec3 p[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        for (int i = 0; i < 4; ++i)
            out[i] = m.Apply(p[i]).XY();
    };
    float hw = size.x / 2, hh = size.y / 2;
    Vec2 c[4];
    if (decoder_.IsOpen() && !FramePixels().empty()) {
        UploadFrame();
        if (!texture_)
            return;
        corners(-hw, -hh, hw, hh, c);
        list.AddTexture(texture_, c, Rect{0, 0, 1, 1}, tint, key);
        return;
    }
    // The placeholder: a dark panel, a bar for the time played and the title in the middle.
    SpriteQuad panel;
    panel.matrix = m;
    panel.rect = Rect{-hw, -hh, size.x, size.y};
    panel.tint = Color{0.06f * tint.r, 0.06f * tint.g, 0.08f * tint.b, tint.a};
    panel.key = key;
    list.Add(panel);
    // A clip of unknown length has an empty bar instead of a division by zero.
    float done = length_ > 0 ? float(std::clamp(time_ / length_, 0.0, 1.0)) : 0;
    SpriteQuad bar = panel;
    bar.rect = Rect{-hw, -hh, size.x * done, size.y * 0.01f};
    bar.tint = Color{0.8f, 0.8f, 0.85f, tint.a};
    // Slides: the one whose time it is, covering the panel and pushing in slowly, faded at its ends.
    double at = 0, seconds = 0;
    if (Sprite *slide = ShownSlide(&at, &seconds); slide && slide->Width() > 0 && slide->Height() > 0) {
        const float t = float(at / seconds);
        // The larger ratio makes the slide cover the whole area: for a size of 7.5 x 13.34, a 750
        // x 1000 picture has ratios 0.01 and 0.01334, and the second makes it about 10 wide, past
        // both sides. The zoom adds up to 6% over the slide's time.
        const float fill = std::max(size.x / slide->Width(), size.y / slide->Height());
        const float zoom = fill * (1.0f + 0.06f * t);
        const float w = slide->Width() * zoom, h = slide->Height() * zoom;
        SpriteQuad picture;
        picture.sprite = slide;
        picture.matrix = m;
        picture.rect = Rect{-w / 2, -h / 2, w, h};
        // Slides fade into one another; the clip opens on its first slide at once (the only one whose time
        // into it is the clip's time).
        const bool first = at == time_;
        // A ramp of 0.4 s at each end: in a 2.5 s slide, both 0.1 s and 2.4 s give a quarter of
        // full strength. The opening slide puts its whole length in place of the time so far, so
        // it only fades out. A later slide shorter than 0.8 s never reaches full strength.
        const float fade = float(std::clamp(std::min(first ? seconds : at, seconds - at) / 0.4, 0.0, 1.0));
        picture.tint = Color{tint.r, tint.g, tint.b, tint.a * fade};
        picture.key = key;
        list.Add(picture);
        list.Add(bar);
        return;
    }
    list.Add(bar);
    TextStyle style;
    style.pixelSize = 36;
    style.alignment = TextAnchor::MiddleCenter;
    style.richText = false;
    if (const TextImage *text = title_.empty() ? nullptr : TextRenderer::Get(title_, style)) {
        // The text comes in window pixels: size it by how many of them one unit of this space covers.
        const auto &s = list.Space();
        // The length of the transformed x axis, which rotation doesn't change: a = 3 and b = 4
        // give 5 pixels per unit, so a text 200 pixels wide gets a half-width of 20.
        float perUnit = std::sqrt(s.a * s.a + s.b * s.b);
        if (perUnit <= 0)
            return;
        float tw = text->width / perUnit / 2, th = text->height / perUnit / 2;
        corners(-tw, -th, tw, th, c);
        list.AddTexture(text->color, c, Rect{0, 0, 1, 1}, Color::White(), key);
    }
}

// A switched-off player holds its picture, so its sound holds too, and both go on when it is back.
void VideoPlayer::OnDisable() {
    StopSound();
}

void VideoPlayer::OnEnable() {
    // OnDisable stops the sound but leaves playing_ set, which is how a player that was running is
    // told from a paused one.
    if (playing_)
        StartSound();
}

void VideoPlayer::OnDestroy() {
    StopSound();
    // The texture may be destroyed only through the renderer that made it; if another has taken
    // over, the texture went with the old one and the pointer is just dropped.
    if (texture_ && textureOwner_ == Render::Renderer())
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    decoder_.Close();
}

// A property that is absent or of the wrong type is passed over and the present value stays.
void VideoPlayer::Load(const nlohmann::json &props) {
    if (!props.is_object())
        return;
    if (auto it = props.find("clip"); it != props.end() && it->is_string())
        SetClip(it->get<std::string>());
    if (auto it = props.find("loop"); it != props.end() && it->is_boolean())
        loop_ = it->get<bool>();
    if (auto it = props.find("playOnAwake"); it != props.end() && it->is_boolean())
        playOnAwake_ = it->get<bool>();
    if (auto it = props.find("size");
        it != props.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

void VideoPlayer::Start() {
    if (playOnAwake_ && !clip_.empty())
        Play();
}

NURO_COMPONENT(VideoPlayer);

} // namespace host
