#include "host/render/Render.h"

#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/loop/Application.h"
#include "host/loop/PhaseTimes.h"
#include "host/render/Camera.h"
#include "host/render/CopyCache.h"
#include "host/render/DrawList.h"
#include "host/render/Drawable.h"
#include "host/render/Font.h"
#include "host/render/Screen.h"
#include "host/render/SortingLayers.h"
#include "host/render/Sprite.h"
#include "host/render/TextRenderer.h"
#include "host/render/WarmMemory.h"
#include "host/scene/Ahead.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/tmx/TmxDepthSorter.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>

namespace host {
namespace {
// About half a millisecond of decoding a frame.
constexpr size_t PrefetchPixelsPerFrame = 32 * 1024;
// ... and no more decoding than this a frame.
constexpr double PrefetchDecodeSeconds = 0.0004;
// Jobs asked for ahead go on while the frame's work stays under this share of the quiet bound.
constexpr double AheadShare = 2.0 / 3.0;

struct State {
    World *world = nullptr;
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Surface *surface = nullptr; // headless: the frame the software renderer draws into
    Uint32 subsystems = 0;
    int drawHook = 0;
    int pumpHook = 0;
    bool keepLastFrame = false;
    double prefetchQuiet = 0.003;    // RenderOptions::prefetchQuietSeconds
    bool paused = false;             // the window is minimised or hidden: the application is in the background
    int appliedVSync = -1;           // the renderer's present sync as last set, so a change reaches it once
    std::vector<uint32_t> lastFrame; // ARGB8888
    bool surfaceKept = false;        // headless: the kept frame is the surface itself
    int frameW = 0, frameH = 0;
    Color clear{0, 0, 0, 1};
    DrawList list;       // the world's
    DrawList canvasList; // the screen canvases', drawn over it
    size_t lastItems = 0;
    // Headless, under a window's shade: the frame as it stood once the shade was drawn, while what lies up to
    // it draws the same as the frame before (a pausing window holds the world still). Frames that match it
    // start from a copy of it instead of drawing the world and blending the shade anew.
    struct Beneath {
        std::vector<unsigned char> signature, last; // what was drawn up to the shade; the last frame's whole
        std::vector<unsigned char> building;
        std::vector<DrawList::Veil> veils;
        std::vector<uint32_t> pixels; // ARGB8888, the frame's size
        int w = 0, h = 0;
        bool valid = false;
        bool on = true;
        bool reused = false; // the last frame
    } beneath;
};
State g;

void UpdateScreenSize() {
    int w = 0, h = 0;
    if (g.renderer && SDL_GetRendererOutputSize(g.renderer, &w, &h) == 0 && w > 0 && h > 0)
        Screen::SetSize(w, h);
}

// Collects world drawables in hierarchy order and the canvases found on the way.
void CollectWorld(Object *o, DrawList &list, std::vector<Object *> &canvases) {
    // What goes at the end of this frame is gone for the player already: a closing window, taken off its
    // canvas on the way out, must not flash up in world space.
    if (!o->ActiveInHierarchy() || o->IsDestroying())
        return;
    if (auto *canvas = o->GetComponent<Canvas>()) {
        if (canvas->Enabled() && canvas->renderMode == Canvas::RenderMode::WorldSpace) {
            // A world canvas is one block among the sprites, its insides in hierarchy order.
            canvas->UpdateLayout();
            list.SetForcedKey(SortKey{SortingLayers::Rank(canvas->sortingLayer), canvas->sortingOrder, 3000,
                                      o->GetTransform().Position().z, std::nullopt});
            Canvas::DrawTree(o, list);
            list.SetForcedKey(std::nullopt);
        } else {
            canvases.push_back(o);
        }
        return;
    }
    // A depth-sorted object puts its pictures, and those of everything under it, in its band of the map.
    std::optional<DepthBand> outer = list.Band();
    bool banded = false;
    if (auto *sorter = o->GetComponent<TmxDepthSorter>(); sorter && !sorter->IsDestroying()) {
        if (auto band = sorter->Band()) {
            list.SetBand(band);
            banded = true;
        }
    }
    for (auto &c : o->Components()) {
        if (!c->Enabled() || c->IsDestroying())
            continue;
        if (auto *d = dynamic_cast<Drawable *>(c.get()))
            World::Guard("draw", [&] { d->Draw(list); });
    }
    for (size_t i = 0; i < o->ChildCount(); ++i)
        CollectWorld(o->Child(i), list, canvases);
    if (banded)
        list.SetBand(outer);
}

// Arrows and WASD hold the keyboard stick's directions.
std::optional<Key> DirectionKey(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_UP:
    case SDLK_w:
        return Key::Up;
    case SDLK_DOWN:
    case SDLK_s:
        return Key::Down;
    case SDLK_LEFT:
    case SDLK_a:
        return Key::Left;
    case SDLK_RIGHT:
    case SDLK_d:
        return Key::Right;
    default:
        return std::nullopt;
    }
}

// A desktop window that is minimised or hidden is what a phone calls the application paused, and shown or
// restored again, resumed; each change is told once, since a minimise may come with a hide.
void SendPause(Uint8 windowEvent) {
    bool paused = g.paused;
    if (windowEvent == SDL_WINDOWEVENT_MINIMIZED || windowEvent == SDL_WINDOWEVENT_HIDDEN)
        paused = true;
    if (windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_SHOWN)
        paused = false;
    if (paused == g.paused)
        return;
    g.paused = paused;
    if (g.world)
        g.world->SendApplicationPause(paused);
}

void PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                UpdateScreenSize();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && g.world)
                g.world->SendApplicationFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && g.world)
                g.world->SendApplicationFocus(false);
            SendPause(e.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                Input::InjectPointer(
                    e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                    {static_cast<float>(e.button.x), static_cast<float>(Screen::Height() - e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::InjectPointer(
                    PointerPhase::Move, 0,
                    {static_cast<float>(e.motion.x), static_cast<float>(Screen::Height() - e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
            Vec2 p{e.tfinger.x * Screen::Width(), (1.0f - e.tfinger.y) * Screen::Height()};
            Input::InjectPointer(phase, Input::TouchPointerId(static_cast<int64_t>(e.tfinger.fingerId)), p);
            break;
        }
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE)
                Input::InjectKey(Key::Backspace);
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                Input::InjectKey(Key::Return);
            if (e.key.keysym.sym == SDLK_ESCAPE)
                Input::InjectKey(Key::Escape);
            if (e.key.keysym.sym == SDLK_DELETE)
                Input::InjectKey(Key::Delete);
            if (e.key.keysym.sym == SDLK_HOME)
                Input::InjectKey(Key::Home);
            if (e.key.keysym.sym == SDLK_END)
                Input::InjectKey(Key::End);
            if (e.key.keysym.sym == SDLK_a && (e.key.keysym.mod & KMOD_CTRL))
                Input::InjectKey(Key::SelectAll);
            if (e.key.keysym.sym == SDLK_LEFT || e.key.keysym.sym == SDLK_RIGHT) {
                bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0, left = e.key.keysym.sym == SDLK_LEFT;
                Input::InjectKey(shift ? (left ? Key::SelectLeft : Key::SelectRight) : (left ? Key::Left : Key::Right));
            }
            [[fallthrough]];
        case SDL_KEYUP:
            if (auto dir = DirectionKey(e.key.keysym.sym))
                Input::SetKeyHeld(*dir, e.type == SDL_KEYDOWN);
            break;
        default:
            break;
        }
    }
}
} // namespace

bool Render::Start(World &world, const RenderOptions &options) {
    if (g.world)
        Stop();
    g.paused = false;
    // Touches arrive as touches; the mouse is pointer 0 on its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    int w = std::max(1, options.width), h = std::max(1, options.height);
    WarmMemory::Install();
    if (options.headless) {
        // The offscreen video driver, so nothing looks for a display; the frame is a plain surface drawn by
        // the software renderer, which is what a window would show.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        g.subsystems = SDL_INIT_EVENTS;
        if (SDL_InitSubSystem(g.subsystems) != 0) {
            Log::Error(std::string("render: SDL events do not start: ") + SDL_GetError());
            return false;
        }
        g.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        g.renderer = g.surface ? SDL_CreateSoftwareRenderer(g.surface) : nullptr;
        if (!g.renderer) {
            Log::Error(std::string("render: no software renderer: ") + SDL_GetError());
            if (g.surface)
                SDL_FreeSurface(g.surface);
            g.surface = nullptr;
            SDL_QuitSubSystem(g.subsystems);
            return false;
        }
    } else {
        g.subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
        if (SDL_InitSubSystem(g.subsystems) != 0) {
            Log::Error(std::string("render: SDL video does not start: ") + SDL_GetError());
            return false;
        }
        int winW = w, winH = h;
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            // Leave room for the title bar; never blow the frame up beyond the design size.
            float s = std::min({1.0f, usable.w / static_cast<float>(w), (usable.h - 40) / static_cast<float>(h)});
            winW = std::max(1, static_cast<int>(w * s));
            winH = std::max(1, static_cast<int>(h * s));
        }
        g.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                    SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        if (!g.window) {
            Log::Error(std::string("render: no window: ") + SDL_GetError());
            SDL_QuitSubSystem(g.subsystems);
            return false;
        }
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        g.renderer = SDL_CreateRenderer(g.window, -1, rflags);
        if (!g.renderer)
            g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE);
        if (!g.renderer) {
            Log::Error(std::string("render: no renderer: ") + SDL_GetError());
            SDL_DestroyWindow(g.window);
            g.window = nullptr;
            SDL_QuitSubSystem(g.subsystems);
            return false;
        }
        SDL_StartTextInput();
    }
    SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    CopyCache::SetEnabled(SDL_GetRendererInfo(g.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    g.world = &world;
    g.keepLastFrame = options.keepLastFrame;
    g.beneath = State::Beneath{};
    g.beneath.on = options.reuseBeneathShade;
    g.prefetchQuiet = options.prefetchQuietSeconds;
    g.appliedVSync = options.vsync ? 1 : 0;
    g.lastFrame.clear();
    g.surfaceKept = false;
    UpdateScreenSize();
    g.pumpHook = world.AddHook(
        Phase::Input, [] { PumpEvents(); }, -100);
    g.drawHook = world.AddHook(Phase::Draw, [] { DrawFrame(); });
    EventSystem::Start(world);
    return true;
}

void Render::Stop() {
    if (!g.world)
        return;
    if (World::Current() == g.world) {
        g.world->RemoveHook(g.drawHook);
        g.world->RemoveHook(g.pumpHook);
    }
    EventSystem::Stop();
    CopyCache::Clear();
    CopyCache::SetEnabled(false);
    TextRenderer::ReleaseTextures();
    Sprite::ReleaseTextures();
    Font::CloseAll();
    if (g.renderer)
        SDL_DestroyRenderer(g.renderer);
    if (g.window)
        SDL_DestroyWindow(g.window);
    if (g.surface && g.surfaceKept) {
        // The kept frame outlives the renderer, as a copied one does.
        g.lastFrame.resize(static_cast<size_t>(g.frameW) * g.frameH);
        for (int y = 0; y < g.frameH; ++y)
            std::copy_n(static_cast<const uint32_t *>(g.surface->pixels) +
                            static_cast<size_t>(y) * (g.surface->pitch / 4),
                        g.frameW, g.lastFrame.data() + static_cast<size_t>(y) * g.frameW);
    }
    if (g.surface)
        SDL_FreeSurface(g.surface);
    g.renderer = nullptr;
    g.window = nullptr;
    g.surface = nullptr;
    g.surfaceKept = false;
    g.world = nullptr;
    g.list.Clear();
    g.canvasList.Clear();
    g.beneath = State::Beneath{};
    SDL_QuitSubSystem(g.subsystems);
}

bool Render::Started() {
    return g.renderer != nullptr;
}
SDL_Renderer *Render::Renderer() {
    return g.renderer;
}
SDL_Window *Render::Window() {
    return g.window;
}
void Render::SetKeepLastFrame(bool keep) {
    g.keepLastFrame = keep;
}
void Render::SetClearColor(Color color) {
    g.clear = color;
}
size_t Render::LastFrameItems() {
    return g.lastItems;
}
bool Render::LastFrameReusedBeneathShade() {
    return g.beneath.reused;
}

double Render::RefreshRate() {
    SDL_DisplayMode mode{};
    if (g.window && SDL_GetWindowDisplayMode(g.window, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

namespace {
// The present waits for the display's refresh while a sync count is set; the frame loop paces further counts.
void ApplyVSync() {
    const int want = Application::VSyncCount() > 0 ? 1 : 0;
    if (!g.window || want == g.appliedVSync)
        return;
    g.appliedVSync = want;
    if (SDL_RenderSetVSync(g.renderer, want) != 0)
        Log::Info(std::string("render: the renderer keeps its present sync: ") + SDL_GetError());
}
} // namespace

void Render::DrawFrame() {
    if (!g.renderer || !g.world)
        return;
    ApplyVSync();
    UpdateScreenSize();
    const float W = static_cast<float>(Screen::Width()), H = static_cast<float>(Screen::Height());
    Camera *cam = Camera::Main();
    Color bg = cam ? cam->BackgroundColor() : g.clear;
    const SDL_Color clearColour{static_cast<Uint8>(bg.r * 255), static_cast<Uint8>(bg.g * 255),
                                static_cast<Uint8>(bg.b * 255), 255};

    DrawList &list = g.list;
    list.Clear();
    // Headless, upright sprites and texts are blended straight into the frame.
    SDL_Surface *target = CopyCache::Enabled() ? g.surface : nullptr;
    list.SetTarget(target);
    std::vector<Object *> canvases;
    if (cam) {
        list.SetSpace(cam->WorldToPixels(), false);
    } else {
        list.SetSpace(Transform::Affine{}, false);
    }
    {
        std::vector<Object *> roots = g.world->AllRoots();
        for (Object *root : roots)
            CollectWorld(root, list, canvases);
        // Without a camera nothing of the world shows, as on a game host.
        if (!cam)
            list.Clear();
    }
    list.SortByKey();

    // Canvases over the world, by sort order, then in hierarchy order; collected before the world is drawn, so
    // what of the world lies under their opaque panels is not.
    Transform::Affine ui;
    ui.d = -1;
    ui.ty = H;
    (void)W;
    DrawList &over = g.canvasList;
    over.Clear();
    over.SetTarget(target);
    over.SetSpace(ui, true);
    Canvas::DrawCanvases(canvases, over);

    // What lies up to the last shade over the whole frame may draw as the frame before did: then the frame as
    // it stood after the shade is taken again (headless only, where we know the frame's pixels).
    size_t shade = SIZE_MAX;
    bool reuse = false;
    State::Beneath &b = g.beneath;
    if (target && b.on) {
        PhaseTimes::Scope t(PhaseTimes::Raster);
        std::vector<SDL_Rect> covers = over.OpaqueRects(g.renderer);
        b.building.clear();
        b.veils.clear();
        bool known = false;
        for (size_t k = over.Size(); k-- > 0 && !known;)
            known = over.IsVeil(k);
        if (known) {
            auto put = [&](const void *data, size_t bytes) {
                const auto *p = static_cast<const unsigned char *>(data);
                b.building.insert(b.building.end(), p, p + bytes);
            };
            const int size[2] = {target->w, target->h};
            const size_t worldItems = list.Size(), coverCount = covers.size();
            put(size, sizeof size);
            put(&clearColour, sizeof clearColour);
            put(&worldItems, sizeof worldItems);
            put(&coverCount, sizeof coverCount);
            put(covers.data(), covers.size() * sizeof(SDL_Rect));
            known = list.AppendSignature(b.building, nullptr) && over.AppendSignature(b.building, &b.veils);
        }
        auto same = [](const std::vector<unsigned char> &a, const std::vector<unsigned char> &whole, size_t n) {
            return whole.size() >= n && a.size() >= n && std::equal(a.begin(), a.begin() + n, whole.begin());
        };
        if (known) {
            for (auto v = b.veils.rbegin(); v != b.veils.rend() && shade == SIZE_MAX; ++v) {
                if (b.valid && v->length == b.signature.size() && same(b.building, b.signature, v->length)) {
                    shade = v->index;
                    reuse = true;
                }
            }
            // Otherwise the last shade up to which this frame draws as the last one did, to keep once drawn.
            for (auto v = b.veils.rbegin(); v != b.veils.rend() && shade == SIZE_MAX; ++v)
                if (same(b.building, b.last, v->length))
                    shade = v->index;
        }
        if (!reuse)
            b.valid = false;
        b.last.swap(b.building);
    }
    b.reused = reuse;
    if (reuse) {
        PhaseTimes::Scope t(PhaseTimes::Raster);
        for (int y = 0; y < b.h; ++y)
            std::copy_n(b.pixels.data() + static_cast<size_t>(y) * b.w, b.w,
                        reinterpret_cast<uint32_t *>(static_cast<Uint8 *>(target->pixels) +
                                                     static_cast<size_t>(y) * target->pitch));
        CopyCache::TouchRecorded();
    } else {
        PhaseTimes::Scope t(PhaseTimes::Raster);
        if (shade != SIZE_MAX)
            CopyCache::BeginRecording();
        // The clear goes where no opaque picture paints over the frame (none where one covers it whole).
        if (list.Size() > 0) {
            list.SetCoveredAfter(over.OpaqueRects(g.renderer));
            list.ClearUncovered(g.renderer, clearColour);
            list.Flush(g.renderer);
        } else {
            over.ClearUncovered(g.renderer, clearColour);
        }
        if (shade != SIZE_MAX) {
            over.Flush(g.renderer, 0, shade + 1);
            SDL_RenderFlush(g.renderer);
            // Kept only when drawing it again would take the same ready copies.
            if (CopyCache::EndRecording()) {
                b.w = target->w;
                b.h = target->h;
                b.pixels.resize(static_cast<size_t>(b.w) * b.h);
                for (int y = 0; y < b.h; ++y)
                    std::copy_n(reinterpret_cast<const uint32_t *>(static_cast<const Uint8 *>(target->pixels) +
                                                                   static_cast<size_t>(y) * target->pitch),
                                b.w, b.pixels.data() + static_cast<size_t>(y) * b.w);
                const size_t length = std::find_if(b.veils.begin(), b.veils.end(), [&](const DrawList::Veil &v) {
                                          return v.index == shade;
                                      })->length;
                b.signature.assign(b.last.begin(), b.last.begin() + static_cast<std::ptrdiff_t>(length));
                b.valid = true;
            }
        }
    }
    size_t items = list.Size();
    double work = 0;
    {
        PhaseTimes::Scope raster(PhaseTimes::Raster);
        over.Flush(g.renderer, shade == SIZE_MAX ? 0 : shade + 1);
        items += over.Size();
        g.lastItems = items;

        if (g.keepLastFrame && g.surface) {
            // Headless, the frame stays in its surface until the next frame clears it: nothing to copy.
            g.lastFrame.clear();
            g.frameW = g.surface->w;
            g.frameH = g.surface->h;
            g.surfaceKept = true;
        } else if (g.keepLastFrame) {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(g.renderer, &w, &h);
            g.lastFrame.resize(static_cast<size_t>(w) * h);
            if (SDL_RenderReadPixels(g.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, g.lastFrame.data(), w * 4) == 0) {
                g.frameW = w;
                g.frameH = h;
            } else {
                g.lastFrame.clear();
            }
        }
        work = g.world->SecondsIntoFrame();
        SDL_RenderPresent(g.renderer);
        TextRenderer::Trim();
        CopyCache::EndFrame();
    }
    // Pictures asked for ahead are read a slice a frame, after the frame is out, in frames that had room for it:
    // not in one that cost much already, nor in one that ends loading a scene.
    const bool quiet = !g.world->Scenes().LoadPending();
    if (quiet && (g.prefetchQuiet <= 0 || work < g.prefetchQuiet)) {
        Sprite::PrefetchStep(PrefetchPixelsPerFrame, g.prefetchQuiet > 0 ? PrefetchDecodeSeconds : 0);
        // Then other work asked for ahead, a job or a few, while the frame stays light.
        Ahead::Run([] { return g.prefetchQuiet > 0 && g.world->SecondsIntoFrame() < g.prefetchQuiet * AheadShare; });
    }
    // Another font for texts of many sizes opens only after a frame with room for its milliseconds.
    if (quiet && (g.prefetchQuiet <= 0 || work < g.prefetchQuiet / 3))
        Font::Grow();
}

namespace {
// The kept frame's pixels (ARGB8888) and its row length in pixels; null when no frame was kept.
const uint32_t *KeptPixels(int &rowPixels) {
    if (g.surfaceKept && g.surface) {
        rowPixels = g.surface->pitch / 4;
        return static_cast<const uint32_t *>(g.surface->pixels);
    }
    rowPixels = g.frameW;
    return g.lastFrame.empty() ? nullptr : g.lastFrame.data();
}
} // namespace

Color Render::LastFramePixel(int x, int y) {
    int row = 0;
    const uint32_t *pixels = KeptPixels(row);
    if (x < 0 || y < 0 || x >= g.frameW || y >= g.frameH || !pixels)
        return Color::Clear();
    uint32_t p = pixels[static_cast<size_t>(y) * row + x];
    return Color{((p >> 16) & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, (p & 0xff) / 255.0f,
                 ((p >> 24) & 0xff) / 255.0f};
}

bool Render::SaveScreenshot(const std::string &path) {
    PhaseTimes::Scope t(PhaseTimes::Screenshot);
    int row = 0;
    const uint32_t *pixels = KeptPixels(row);
    if (!pixels) {
        Log::Error("screenshot: no frame was kept to write to " + path);
        return false;
    }
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t *>(pixels), g.frameW, g.frameH, 32, row * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::Error(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    // The frame is opaque; written as such so viewers do not show a see-through picture.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_Surface *opaque = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    int rc = opaque ? IMG_SavePNG(opaque, path.c_str()) : -1;
    if (opaque)
        SDL_FreeSurface(opaque);
    if (rc != 0) {
        Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    Log::Info("screenshot written to " + path);
    return true;
}

} // namespace host
