#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;

namespace host {

// The game's own pictures (8-bit RGB or RGBA PNGs, not interlaced, no palette or transparent colour) decoded
// straight into an ARGB8888 surface, with the pixels SDL_image and a conversion give, in far less work: no
// intermediate surface or conversion pass, no checksums, and row filters undone without libpng's per-byte
// machinery. Null for any other file (the caller falls back to SDL_image) or a damaged one.
SDL_Surface *DecodePng(const std::filesystem::path &file);

// The same decoding a few rows at a time, so a big picture can be read ahead over several frames.
class PngDecoder {
public:
    PngDecoder() = default;
    ~PngDecoder();
    PngDecoder(const PngDecoder &) = delete;
    PngDecoder &operator=(const PngDecoder &) = delete;

    // False for a file DecodePng would not take.
    bool Open(const std::filesystem::path &file);
    // Decodes up to `rows` more rows; false once the data turns out damaged.
    bool Step(int rows);
    bool Done() const { return surface_ && next_ == height_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The finished picture, now the caller's; null before it is done.
    SDL_Surface *Take();

private:
    std::string idat_;
    void *stream_ = nullptr; // z_stream
    SDL_Surface *surface_ = nullptr;
    std::vector<unsigned char> rows_; // the row above and this row, each with its filter byte first
    int width_ = 0, height_ = 0, next_ = 0, bpp_ = 0;
    bool failed_ = false;
};

} // namespace host
