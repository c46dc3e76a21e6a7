// A busy frame drawn headless at 750 x 1334 on the software renderer: 300 sprites, 60 texts (a few of them
// changing every frame, like damage numbers), 20 armatures, a camera and a screen canvas.
#include "host/armature/Armature.h"
#include "host/loop/Clock.h"
#include "host/render/Camera.h"
#include "host/render/Render.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the whole scene once, then times only text changes plus a world step. The scene's make-up
// stays fixed, so one frame's cost is comparable with the next.
void BusyFrame(benchmark::State &state) {
    host::World world(std::make_unique<host::ManualClock>());
    host::RenderOptions options;
    options.headless = true;
    // SkipWithError only marks the run as failed and doesn't leave the function, so the return is
    // needed to keep the rest from running without a renderer.
    if (!host::Render::Start(world, options)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    // 6.67 is 1334 / 2 / 100, half the frame's height at 100 pixels to a unit.
    host::Object::Create("Main Camera")->AddComponent<host::Camera>()->orthographicSize = 6.67f;
    const char *images[] = {"Images/bench/grass", "Images/bench/rock", "Images/bench/coin", "Images/bench/bullet"};
    for (int i = 0; i < 300; ++i) {
        host::Object *o = host::Object::Create("sprite");
        // A grid of 20 columns and 15 rows; the integer division picks the row. Sprite 45 is
        // column 5 of row 2, at x = -1.65 and y = -4.4.
        o->GetTransform().SetPosition({-3.5f + (i % 20) * 0.37f, -6.0f + (i / 20) * 0.8f, 0});
        o->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
        auto *s = o->AddComponent<host::SpriteRenderer>();
        // Four images against seven sorting orders give 28 combinations before the pattern
        // repeats, so sprites next to each other differ in both image and order.
        s->SetSprite(images[i % 4]);
        s->sortingOrder = i % 7;
        s->color = host::Color{1, 1, 1, 0.9f};
    }
    int armatures = 0;
    for (int i = 0; i < 20; ++i) {
        host::Object *holder = host::Object::Create("unit");
        holder->GetTransform().SetPosition({-3.0f + (i % 5) * 1.5f, -4.0f + (i / 5) * 2.0f, 0});
        // Build can give back null, and then the holder stays empty and the run goes on. The
        // armatures counter shows how many were really built, so check it before comparing two
        // results.
        if (auto *a = host::Armature::Build("Armatures/example/example_Data", "example", holder)) {
            a->Play("stand1", 0);
            ++armatures;
        }
    }
    host::Object *canvas = host::Object::Create("Canvas");
    canvas->AddComponent<host::RectTransform>();
    canvas->AddComponent<host::Canvas>();
    canvas->AddComponent<host::CanvasScaler>();
    std::vector<host::Text *> changing;
    for (int i = 0; i < 60; ++i) {
        host::Object *o = host::Object::Create("label", canvas);
        auto *rt = o->AddComponent<host::RectTransform>();
        rt->SetSizeDelta({220, 40});
        // Three columns and twenty rows, from y = -600 up to y = 540.
        rt->SetAnchoredPosition({-250.0f + (i % 3) * 250, -600.0f + (i / 3) * 60});
        auto *t = o->AddComponent<host::Text>();
        t->fontSize = 24;
        t->SetText(i % 2 ? "金币 <color=#FFD700FF>12345</color>" : "Lv.42 勇者");
        if (i % 4 == 0)
            o->AddComponent<host::Outline>()->effectColor = host::Color{0, 0, 0, 1};
        // Labels 0, 10, 20, 30, 40 and 50, six in all. Those at 0, 20 and 40 are also multiples of
        // 4, so half of the changing texts carry an outline.
        if (i % 10 == 0)
            changing.push_back(t);
        if (i % 6 == 0) {
            auto *img = host::Object::Create("bar", canvas)->AddComponent<host::Image>();
            img->GetRectTransform()->SetSizeDelta({200, 12});
            img->GetRectTransform()->SetAnchoredPosition(rt->AnchoredPosition() + host::Vec2{0, -24});
        }
    }
    world.StepFrames(3); // first frames make the textures
    int frame = 0;
    for (auto _ : state) {
        // The number grows by 7 each frame, so a label never repeats its last text: label 2 shows
        // 47 in frame 3 and 54 in frame 4.
        for (size_t k = 0; k < changing.size(); ++k)
            changing[k]->SetText(std::to_string(frame * 7 + k * 13));
        world.StepFrame(1.0 / 60.0);
        ++frame;
    }
    state.counters["items"] = static_cast<double>(host::Render::LastFrameItems());
    state.counters["armatures"] = armatures;
    // The counters are read before this, and the world is a local that is destroyed only on
    // return, so the renderer stops while the world still exists.
    host::Render::Stop();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
