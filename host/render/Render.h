#pragma once
#include "host/scene/Math.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace host {

class World;

struct RenderOptions {
    // Offscreen video driver and the software renderer: the same frames, no window.
    bool headless = false;
    // The frame size; a window is shrunk (keeping the aspect) to fit the display.
    int width = 750;
    int height = 1334;
    // Keep a copy of every finished frame for LastFramePixel and SaveScreenshot (headless tests, --screenshot).
    bool keepLastFrame = false;
    bool vsync = false;
    // Headless: a frame whose draws up to a window's full-screen shade are those of the frame before starts
    // from the frame as it stood after that shade (the same pixels, without drawing what lies beneath anew).
    // Off draws everything every frame; the tests compare the two.
    bool reuseBeneathShade = true;
    // Pictures asked for ahead are read after frames whose own work took less than this (0: after every frame,
    // as a profile under a slowing tool wants).
    double prefetchQuietSeconds = 0.003;
    std::string title = "nuro";
};

// The drawing service: a window (or an offscreen frame), the world pass under the main camera and the canvas
// passes on top, hooked into the world's Draw phase; it also pumps the window's events into Input.
class Render {
public:
    // One call from the app (or a test) starts everything: window, renderer, event pump, pointer routing.
    static bool Start(World &world, const RenderOptions &options = {});
    static void Stop();
    static bool Started();
    static SDL_Renderer *Renderer();
    static SDL_Window *Window();

    // Draws one frame now (the Draw hook calls this).
    static void DrawFrame();
    // The frame kept by keepLastFrame, as a PNG; false (and logged) when there is none or writing fails.
    static bool SaveScreenshot(const std::string &path);
    // A pixel of the kept frame, x right and y down from the top-left; transparent black outside.
    static Color LastFramePixel(int x, int y);
    static void SetKeepLastFrame(bool keep);
    // Drawn where nothing else is (also without a camera).
    static void SetClearColor(Color color);
    // Draw calls of the last frame's items, for the benchmark's report.
    static size_t LastFrameItems();
    // Whether the last frame started from the kept frame beneath a shade.
    static bool LastFrameReusedBeneathShade();
    // The window's display refresh rate in Hz; 60 headless or when the display does not say.
    static double RefreshRate();
};

} // namespace host
