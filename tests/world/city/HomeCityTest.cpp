// The shipped home city as a player reaches it: the mode switch builds the city from its map, every object
// the map names stands there, and the stage gate's action button opens the stage selection window, whose
// start button enters the first stage. Drawn headless; the pictures go to NURO_SHOT_DIR when it is set.
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/render/Camera.h"
#include "host/render/Render.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "kit/frame/NuroFrameManager.h"
#include "modes/logic/LogicModule.h"
#include "modes/objects/NPC_Hero.h"
#include "modes/objects/NPC_MainBox.h"
#include "modes/objects/NPC_Topn.h"
#include "modes/rooms/RoomPhysics.h"
#include "modes/stages/SelectlevelLogic.h"
#include "support/HostFixture.h"
#include "tables/rows/economy/A_CheckinData.h"

#include <cstdlib>

using namespace NuroGame;

namespace {

class HomeCityTest : public nurotest::HostTest {
protected:
    HomeCityTest() {
        host::KeyValueStore::Default().Open(dataDir.Str());
        host::RenderOptions options;
        options.headless = true;
        options.keepLastFrame = true;
        EXPECT_TRUE(host::Render::Start(World(), options));
        host::EventSystem::Start(World());
        // The rooms' scene holds the window root; a checkout that does not ship it yet gets the same here.
        if (!host::Templates::Exists("scenes/scene_new"))
            World().Scenes().Register("scene_new", [] {
                host::Object *canvas = host::Object::Create("Canvas");
                canvas->AddComponent<host::RectTransform>()->SetSizeDelta({750, 1334});
                canvas->AddComponent<host::Canvas>();
                canvas->AddComponent<host::CanvasScaler>();
                host::Object *ui = host::Object::Create("UI", canvas);
                ui->AddComponent<host::RectTransform>()->SetSizeDelta({750, 1334});
                ui->AddComponent<NuroFrameManager>();
            });
    }
    ~HomeCityTest() override {
        host::Render::Stop();
        host::EventSystem::Stop();
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }
    // Looks at a point of the city from above, whether or not the scene brought its own camera.
    void LookAt(host::Vec2 p) {
        host::Camera *camera = host::Camera::Main();
        if (!camera)
            camera = host::Object::Create("Main Camera")->AddComponent<host::Camera>();
        for (auto &c : camera->GetObject()->Components())
            if (c.get() != camera)
                c->SetEnabled(false); // a follower would pull it back to the hero
        camera->GetObject()->GetTransform().SetPosition({p.x, p.y, -10});
    }
    void Shot(const std::string &name) {
        StepFrames(2);
        EXPECT_TRUE(host::Render::SaveScreenshot((dataDir.Path() / (name + ".png")).string()));
        if (const char *dir = std::getenv("NURO_SHOT_DIR"))
            host::Render::SaveScreenshot((std::filesystem::path(dir) / (name + ".png")).string());
    }
    // What the player's hit box is to the objects' action ranges.
    host::Object *Walker(host::Vec2 at) {
        host::Object *o = host::Object::Create("walker");
        o->SetLayer(host::Physics::NameToLayer("hero_hitbox"));
        o->AddComponent<host::Rigidbody2D>()->SetBodyType(host::BodyType::Kinematic);
        auto *c = o->AddComponent<host::CircleCollider2D>();
        c->SetRadius(0.2f);
        c->SetTrigger(true);
        o->GetTransform().SetPosition(at);
        return o;
    }
    host::Button *ActiveButton(const std::string &name) {
        for (host::Button *b : World().FindObjectsOfType<host::Button>())
            if (b->GetObject()->Name() == name && b->GetObject()->ActiveInHierarchy())
                return b;
        return nullptr;
    }
};

TEST_F(HomeCityTest, TheStageGateOpensTheSelectionWindowWhoseStartEntersTheFirstStage) {
    // Today's check-in is taken, so its pop-up stays away and the city is what the shots show.
    for (int day = 0; day < A_CheckinData::GetNum(); ++day)
        DataModule::Instance()->SetCheckin(day, true);
    LogicModule::Instance()->EnterNext(ProcessType::Normal, 0);
    StepSeconds(3);
    ASSERT_EQ(World().Scenes().ActiveSceneName(), "scene_new");

    const char *names[] = {"stage_gate", "knight1", "ranger1", "mage1", "topn1", "topn2", "topn3", "mainbox"};
    for (const char *name : names) {
        host::Object *o = World().FindObject(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_TRUE(o->GetComponent<NPC_New>()->Loaded()) << name;
    }
    EXPECT_NE(World().FindObject("ranger1")->GetComponent<NPC_Hero>(), nullptr);
    EXPECT_NE(World().FindObject("topn2")->GetComponent<NPC_Topn>(), nullptr);
    EXPECT_NE(World().FindObject("mainbox")->GetComponent<NPC_MainBox>(), nullptr);
    EXPECT_TRUE(World().FindObject("mainbox")->GetComponent<NPC_MainBox>()->headui);
    auto *gate = World().FindObject("stage_gate")->GetComponent<NPC_New>();
    EXPECT_EQ(gate->active_frameID, Tools::FRAME_ID_SELECTLEVEL);

    const host::Vec3 at = gate->GetObject()->GetTransform().Position();
    LookAt({at.x, at.y - 4});
    Shot("home_city");
    Walker({at.x, at.y - 0.5f});
    StepFrames(3);
    host::Button *action = ActiveButton("ActionCircleButton");
    if (!action)
        action = ActiveButton("ActionRectButton");
    ASSERT_NE(action, nullptr) << "the control panel offers the gate's action";
    action->Click();
    StepSeconds(1);
    auto *window = World().FindObjectOfType<SelectlevelLogic>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FocusedLevel(), 1);
    Shot("stage_select");
    // The window's panel (the window frame's fill) covers the city.
    host::Color panel = host::Render::LastFramePixel(100, 700);
    EXPECT_NEAR(panel.r, 0x2E / 255.0f, 0.02f);
    EXPECT_NEAR(panel.b, 0x46 / 255.0f, 0.02f);

    // A script taps the window's buttons by these names.
    for (const char *name : {"SelectLevelLeft", "SelectLevelRight", "SelectLevelAdd", "SelectLevelDel",
                             "SelectLevelClose", "SelectLevelStage1", "SelectLevelStage3"})
        EXPECT_NE(World().FindObject(name), nullptr) << name;
    // The shipped ladder asks a little gold for each start.
    DataModule::Instance()->ChangeGold(100, CostReason::GM);
    host::Object *start = World().FindObject("SelectLevelStart");
    ASSERT_NE(start, nullptr);
    start->GetComponent<host::Button>()->Click();
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Level);
    EXPECT_EQ(LogicModule::Instance()->Value(), 1);
}

} // namespace
