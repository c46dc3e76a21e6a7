#pragma once
// A screen canvas with pointer routing and a window manager on it, for the window tests. The canvas is built as
// the game's scenes have it (scene_new.json): the scaled canvas root with its NuroScaleRoot and the design rect
// with its NuroLayoutRoot that the windows open in, so the windows' layout adapters find the canvas they expect.
#include "base/bus/NoticeUI.h"
#include "base/registry/PauseCountModule.h"
#include "base/registry/RootModule.h"
#include "host/input/Input.h"
#include "host/loop/Time.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "kit/frame/NuroFrame.h"
#include "kit/frame/NuroFrameManager.h"
#include "kit/layout/NuroLayoutRoot.h"
#include "kit/layout/NuroScaleRoot.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace uitest {

// Every array broadcast on one notice id, copied as it arrived.
class NoticeLog {
public:
    explicit NoticeLog(NuroGame::NoticeID id) : id_(id) {
        NuroGame::NoticeUI::RegisterNotice(id_, NuroGame::NoticeCall::Of<&NoticeLog::On>(this));
    }
    ~NoticeLog() { NuroGame::NoticeUI::UnRegisterNotice(id_, NuroGame::NoticeCall::Of<&NoticeLog::On>(this)); }
    void On(NuroGame::NoticeID, NuroGame::Args *args) { calls.push_back(args ? *args : NuroGame::Args{}); }
    std::vector<NuroGame::Args> calls;

private:
    NuroGame::NoticeID id_;
};

class WindowTest : public nurotest::HostTest {
protected:
    WindowTest() {
        host::Screen::SetSize(750, 1334);
        host::Input::Clear();
        host::EventSystem::Start(World());
        NuroGame::NuroScaleRoot::ResetStatics();
        NuroGame::NuroLayoutRoot::ResetStatics();
        BuildCanvas();
    }
    ~WindowTest() override {
        NuroGame::RootModule::DestroyInstance();
        NuroGame::NuroScaleRoot::ResetStatics();
        NuroGame::NuroLayoutRoot::ResetStatics();
        host::EventSystem::Stop();
        host::Input::Clear();
        host::Time::SetTimeScale(1);
    }

    // The canvas of the present screen size; a test on another screen sets the size and builds it again
    // (NuroScaleRoot reads the screen once, when it is made).
    void BuildCanvas() {
        if (canvas)
            host::Object::DestroyImmediate(canvas);
        canvas = host::Object::Create("Canvas");
        canvas->SetActive(false);
        canvas->AddComponent<host::RectTransform>()->SetSizeDelta({750, 1334});
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::CanvasScaler>();
        canvas->AddComponent<NuroGame::NuroScaleRoot>();
        ui = host::Object::Create("UI", canvas);
        ui->AddComponent<host::RectTransform>()->SetSizeDelta({750, 1334});
        ui->AddComponent<NuroGame::NuroLayoutRoot>();
        manager = ui->AddComponent<NuroGame::NuroFrameManager>();
        canvas->SetActive(true);
    }

    static void Open(NuroGame::Args args) {
        NuroGame::NoticeUI::Broadcast(NuroGame::NoticeID::ADD_FRAME, std::move(args));
    }
    static void Close(int id) { NuroGame::NoticeUI::Broadcast(NuroGame::NoticeID::FRAME_CLOSE, NuroGame::Args{id}); }
    uint32_t PauseCount() { return NuroGame::PauseCountModule::Instance()->PauseCount(); }

    // The shells under the manager in drawing order (last on top), as their window ids.
    std::vector<int> Stack() const {
        std::vector<int> ids;
        for (size_t i = 0; i < ui->ChildCount(); ++i)
            if (auto *f = ui->Child(i)->GetComponent<NuroGame::NuroFrame>())
                ids.push_back(f->FrameID());
        return ids;
    }
    size_t Open(int id) const { return manager->FramesOf(id).size(); }

    // A tap at a design point (from the top-left, as on a screenshot) with the mouse pointer.
    void Tap(host::Vec2 design) {
        host::Vec2 at{design.x, 1334 - design.y};
        host::Input::InjectPointer(host::PointerPhase::Down, 0, at);
        host::Input::InjectPointer(host::PointerPhase::Up, 0, at);
        Step();
    }
    // A tap on the centre of an object's rect.
    void TapOn(host::Object *o) {
        auto *rt = o->GetComponent<host::RectTransform>();
        host::Vec3 corners[4];
        rt->GetWorldCorners(corners);
        host::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        host::Input::InjectPointer(host::PointerPhase::Down, 0, centre);
        host::Input::InjectPointer(host::PointerPhase::Up, 0, centre);
        Step();
    }

    host::Object *canvas = nullptr;
    host::Object *ui = nullptr;
    NuroGame::NuroFrameManager *manager = nullptr;
};

} // namespace uitest
