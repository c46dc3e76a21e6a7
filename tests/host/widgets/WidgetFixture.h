#pragma once
#include "host/input/Input.h"
#include "host/render/Render.h"
#include "host/render/Screen.h"
#include "host/render/Sprite.h"
#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "support/HostFixture.h"

namespace widgettest {

// A world with a screen canvas scaled to a 750-wide design, pointer routing on, and on request a headless
// renderer keeping its frames.
class WidgetTest : public nurotest::HostTest {
protected:
    WidgetTest() {
        host::Screen::SetSize(750, 1334);
        host::Input::Clear();
        host::EventSystem::Start(World());
        canvasObject = host::Object::Create("Canvas");
        canvasObject->AddComponent<host::RectTransform>();
        canvas = canvasObject->AddComponent<host::Canvas>();
        canvasObject->AddComponent<host::CanvasScaler>();
    }
    ~WidgetTest() override {
        host::Render::Stop();
        host::EventSystem::Stop();
        host::Input::Clear();
        host::Screen::SetSize(750, 1334);
    }
    bool StartRender() {
        host::RenderOptions o;
        o.headless = true;
        o.keepLastFrame = true;
        bool ok = host::Render::Start(World(), o);
        host::Render::SetClearColor(host::Color{0, 0, 0, 1});
        return ok;
    }
    // A child rect with fixed anchors at the parent's centre.
    host::Object *AddRect(const std::string &name, host::Object *parent, host::Vec2 pos, host::Vec2 size) {
        host::Object *o = host::Object::Create(name, parent ? parent : canvasObject);
        auto *rt = o->AddComponent<host::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return o;
    }
    static host::RectTransform *RT(host::Object *o) { return o->GetComponent<host::RectTransform>(); }
    // Pointer input in screen pixels, y up.
    void Press(int id, host::Vec2 at) { host::Input::InjectPointer(host::PointerPhase::Down, id, at); }
    void MoveTo(int id, host::Vec2 at) { host::Input::InjectPointer(host::PointerPhase::Move, id, at); }
    void Release(int id, host::Vec2 at) { host::Input::InjectPointer(host::PointerPhase::Up, id, at); }

    host::Object *canvasObject = nullptr;
    host::Canvas *canvas = nullptr;
};

} // namespace widgettest
