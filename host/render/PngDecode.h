#pragma once
#include <filesystem>

struct SDL_Surface;

namespace host {

// The game's own pictures (8-bit RGB or RGBA PNGs, not interlaced, no palette or transparent colour) decoded
// straight into an ARGB8888 surface, with the pixels SDL_image and a conversion give, in far less work: no
// intermediate surface or conversion pass, no checksums, and row filters undone without libpng's per-byte
// machinery. Null for any other file (the caller falls back to SDL_image) or a damaged one.
SDL_Surface *DecodePng(const std::filesystem::path &file);

} // namespace host
