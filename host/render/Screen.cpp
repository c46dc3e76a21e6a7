/*
 * Keeps one screen size for the whole process, the design size until SetSize changes it.
 */
#include "host/render/Screen.h"

namespace host {
namespace {
int g_width = Screen::DesignWidth;
int g_height = Screen::DesignHeight;
} // namespace

int Screen::Width() {
    return g_width;
}
int Screen::Height() {
    return g_height;
}
void Screen::SetSize(int width, int height) {
    // Each side is checked alone: (0, 900) keeps the width and sets the height.
    if (width > 0)
        g_width = width;
    if (height > 0)
        g_height = height;
}

} // namespace host
