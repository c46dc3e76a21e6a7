#pragma once
#include "host/scene/Math.h"

#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace host {

// An image by resource path ("Images/ui/btn_ok", .png or .jpg). A path without a file gives a placeholder: a
// tinted square with the path's last name written on it, logged once. Sprites live for the process; their
// textures belong to the running renderer and are made again after a restart.
// A picture made to be stretched carries its border beside it, "Images/ui/btn_ok.sprite.json":
//     {"border": [left, bottom, right, top]}   (image pixels that keep their size when sliced)
class Sprite {
public:
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    };

    // How soon a picture read ahead is wanted: the queue reads the nearest first, and in the order asked among
    // those wanted alike. A room's first wave is wanted next, its bars soon, its later windows later.
    enum class Wanted { Later, Soon, Next };

    // Never null.
    static Sprite *Get(const std::string &path);
    // A picture decoded from bytes held in memory (a download), kept under its name; null when the bytes are
    // no picture. It never stands in a resource path's place.
    static Sprite *FromBytes(const std::string &name, const std::string &bytes);
    // Reads a picture ahead, a little each frame (PrefetchStep), so the frame that first shows it does not pay
    // for decoding it or making its texture; Get takes over whatever is left. Paths already read, queued or
    // without a file are skipped.
    // Asked for again nearer, a queued picture moves up.
    static void Prefetch(const std::string &path, Wanted when = Wanted::Later);
    // Every picture directly in a resource folder ("Image/Theme/meadow"), in name order.
    static void PrefetchFolder(const std::string &folder);
    // The pictures a template's images, sprites and armatures name, the templates it nests included; the
    // template itself is read in a later step.
    static void PrefetchTemplate(const std::string &templatePath, Wanted when = Wanted::Later);
    // An armature's data ("Armatures/creature/6001_Data") and its pictures, read in later steps.
    static void PrefetchArmature(const std::string &dataPath, Wanted when = Wanted::Later);
    // Decodes up to about `pixels` pixels of the queued pictures and fills UploadPixelsPerPixel times as many
    // of their textures (the renderer calls it once a frame). With maxSeconds, decoding pictures wanted later
    // stops once the step has taken that long (a noisy ground costs twice as much a pixel as a flat panel); those
    // wanted soon get the whole slice.
    static void PrefetchStep(size_t pixels, double maxSeconds = 0);
    // Rows are decoded in slices of about this many pixels, so the time bound is kept.
    static constexpr size_t DecodeSlicePixels = 4096;
    // Filling a texture's pixels costs a copy; decoding them costs far more.
    static constexpr size_t UploadPixelsPerPixel = 8;
    // Pictures and templates waiting to be read.
    static size_t PrefetchQueued();
    // Whether the picture is read already, ahead or by Get (asking does not read it).
    static bool IsRead(const std::string &path);
    // Drops every texture (the renderer is going away); images are kept.
    static void ReleaseTextures();
    // Forgets every sprite (tests that change the resource roots).
    static void ClearCache();
    // Paths asked for that have no picture (drawn as placeholders), sorted.
    static std::vector<std::string> MissingPaths();

    static constexpr float PixelsPerUnit = 100;
    static constexpr int PlaceholderSize = 100;

    const std::string &Path() const { return path_; }
    bool Found() const { return found_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // World size: pixels / 100.
    Vec2 Size() const { return {width_ / PixelsPerUnit, height_ / PixelsPerUnit}; }
    // In image pixels; none for a picture without a note or for a placeholder.
    const Border &GetBorder() const { return border_; }
    // The texture for the running renderer, the grey look on request; null when nothing draws.
    SDL_Texture *Texture(bool grey = false);
    // Whether the texture for the running renderer is made already (read ahead or drawn).
    bool HasTexture() const { return texture_ != nullptr; }

    ~Sprite();
    Sprite(const Sprite &) = delete;
    Sprite &operator=(const Sprite &) = delete;

private:
    explicit Sprite(std::string path);
    Sprite(std::string name, SDL_Surface *decoded);
    // A picture read ahead: as the path constructor with its decoded pixels.
    static Sprite *Adopt(const std::string &path, SDL_Surface *decoded);
    static void UploadStep(size_t pixels);
    SDL_Surface *MakePlaceholder() const;
    void ReadBorder();
    std::string path_;
    bool found_ = false;
    int width_ = PlaceholderSize;
    int height_ = PlaceholderSize;
    Border border_;
    SDL_Surface *surface_ = nullptr;
    SDL_Texture *texture_ = nullptr;
    SDL_Texture *grey_ = nullptr;
};

} // namespace host
