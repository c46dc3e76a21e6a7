/*
 * Prints the text to stderr, then, if asked, shows an SDL error box, which works even before
 * SDL_Init.
 */
#include "host/platform/StartError.h"

#include <SDL.h>

#include <cstdio>

namespace host {

void ShowStartError(const std::string &title, const std::string &text, bool window) {
    std::fprintf(stderr, "nuro: %s\n", text.c_str());
    if (window)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace host
