#pragma once

namespace host {

// The drawable size of the screen in pixels (the window's, or the offscreen frame's). UI and cameras read it;
// the renderer keeps it current, and tests set it to lay out for other phones.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The design frame the game is laid out for.
    static constexpr int DesignWidth = 750;
    static constexpr int DesignHeight = 1334;
};

} // namespace host
