#pragma once
// The gear windows on the real window manager, a screen canvas and the real modules; the shipped tables unless a
// test suite installs fixture tables of its own.
#include "kit/frame/WindowFixture.h"

#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "host/render/Render.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/NuroFrame.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace geartest {

class GearWindowTest : public uitest::WindowTest {
protected:
    GearWindowTest() { host::KeyValueStore::Default().OpenInMemory(); }
    ~GearWindowTest() override {
        host::Render::Stop();
        NuroGame::RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }

    template <class T> T *Logic(int id) {
        auto frames = manager->FramesOf(id);
        return frames.empty() ? nullptr : frames.back()->Window()->GetComponent<T>();
    }
    template <class T> T *OpenWindow(NuroGame::Args args) {
        int id = NuroGame::ArgsTool::Get<int>(&args, 0);
        Open(std::move(args));
        return Logic<T>(id);
    }
    NuroGame::DataModule &Data() { return *NuroGame::DataModule::Instance(); }

    static bool Shown(host::Component *c) { return c && c->GetObject()->ActiveInHierarchy(); }
    static bool Shown(host::Object *o) { return o && o->ActiveInHierarchy(); }
    template <class T> static bool Shown(const host::Ref<T> &r) { return Shown(r.Get()); }
    template <class T> static std::string TextOf(const host::Ref<T> &t) {
        return t.Get() ? t.Get()->GetText() : "(none)";
    }
    static std::string TextOf(host::Text *t) { return t ? t->GetText() : "(none)"; }
    // A tap as a player makes it: on the button's rect, through the pointer routing.
    template <class T> void Tap(const host::Ref<T> &r) {
        ASSERT_TRUE(r.Get());
        TapOn(r.Get()->GetObject());
    }

    bool StartRender() {
        host::RenderOptions o;
        o.headless = true;
        o.keepLastFrame = true;
        bool ok = host::Render::Start(World(), o);
        host::Render::SetClearColor(host::Color{0.1f, 0.12f, 0.16f, 1});
        return ok;
    }
    // The errors logged so far but the placeholder notes of pictures still to be drawn and the profile's note
    // that nobody is logged in (no server here to store the profile on).
    std::vector<std::string> RealErrors() const {
        std::vector<std::string> out;
        for (const std::string &e : log.errors)
            if (e.find("drawn as a placeholder") == std::string::npos && e.find("Have Not Login") == std::string::npos)
                out.push_back(e);
        return out;
    }
    std::string FirstError() const {
        auto e = RealErrors();
        return e.empty() ? "" : e.front();
    }
    // Keeps the last drawn frame as a picture when NURO_SCREENSHOT_DIR names a folder.
    void Shot(const std::string &name) {
        Step();
        if (const char *dir = std::getenv("NURO_SCREENSHOT_DIR"))
            host::Render::SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }
};

} // namespace geartest

#include "GearTables.h"

namespace geartest {

// The same on the fixture tables of GearTables.h; the templates and armatures are the shipped ones.
class GearFixtureTest : public GearWindowTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        WriteGearTables(root->Path());
        host::Resources::SetRoots({root->Path(), std::filesystem::path(NURO_SOURCE_DIR) / "assets" / "resources"});
    }
    static void TearDownTestSuite() {
        host::Resources::ResetRoots();
        delete root;
        root = nullptr;
    }
    static inline nurotest::TempDir *root = nullptr;
};

} // namespace geartest
