/*
 * Checks by rendered pixels that the drawing order follows the position on the map and not the
 * order of creation. The suite setup writes a statue row, its armature and a plain blue image to
 * disk; the constructor starts a headless renderer that keeps its last frame and a camera whose
 * scale lets At turn a world point into a pixel. The test then moves one creature above and below
 * the statue, steps a frame and reads the colour at the creature's position.
 */
#include "CreatureFixture.h"
#include "core/tools/ToolsInGame.h"
#include "host/render/Camera.h"
#include "host/render/Render.h"
#include "host/render/Sprite.h"
#include "host/tmx/TmxDepthSorter.h"
#include "host/tmx/TmxMap.h"
#include "tables/rows/npc/NPCData.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace creaturefix;

namespace {

// A creature and a statue of the map, drawn by the host renderer: whichever stands lower on the map covers
// the other.
class CreatureDepthTest : public CreatureTest {
protected:
    static void SetUpTestSuite() {
        // Must run first: the lines below write into root on top of the shared content.
        CreatureTest::SetUpTestSuite();
        const auto &p = root->Path();
        NPCData statue;
        statue.Name = "depth_statue";
        statue.Restype = "npc";
        statue.ResPath = "Prefabs/npc/npc";
        statue.PathName = "Armatures/depth/statue";
        statue.InitShow = Xbool(true);
        softfix::WriteTable(p, "NPCData", NPCData::Encode({statue}));
        std::filesystem::create_directories(p / "Armatures/depth");
        std::ofstream(p / "Armatures/depth/statue_Data.json") << R"({ "name": "statue",
          "images": { "stone": { "path": "Images/depth/stone", "width": 100, "height": 100 } },
          "armatures": [ { "name": "statue", "bones": [ { "name": "root" } ],
            "slots": [ { "name": "stone", "parent": "root", "displays": [ { "image": "stone" } ] } ],
            "animations": [ { "name": "normal", "duration": 1, "playTimes": 0 } ] } ] })";
        std::filesystem::create_directories(p / "Images/depth");
        SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        IMG_SavePNG(s, (p / "Images/depth/stone.png").string().c_str());
        SDL_FreeSurface(s);
    }
    CreatureDepthTest() {
        host::Sprite::ClearCache();
        host::RenderOptions o;
        o.headless = true;
        o.keepLastFrame = true;
        // Kept in a field because a constructor cannot use ASSERT; the test asserts it before
        // reading pixels.
        started = host::Render::Start(World(), o);
        // One world unit is 100 pixels, the world's origin at the frame's centre.
        auto *cam = host::Object::Create("Main Camera")->AddComponent<host::Camera>();
        // Half the view's height: 6.67 units at 100 pixels each give the 667 rows that At counts
        // from.
        cam->orthographicSize = 6.67f;
        cam->backgroundColor = host::Color{0, 0, 0, 1};
        map = host::Object::Create("map", room);
        map->AddComponent<host::TmxMap>();
    }
    ~CreatureDepthTest() override {
        host::Render::Stop();
        host::Sprite::ClearCache();
    }
    // The frame's pixel at a world point.
    static host::Color At(host::Vec2 world) {
        // Rows grow downwards, so world y is subtracted: (0, 0.1) reads pixel (375, 657).
        return host::Render::LastFramePixel(375 + static_cast<int>(world.x * 100),
                                            667 - static_cast<int>(world.y * 100));
    }
    // The black background fails on the blue part, so an empty frame is not taken for stone.
    static bool IsStone(host::Color c) { return c.r < 0.02f && c.g < 0.02f && c.b > 0.98f; }

    bool started = false;
    host::Object *map = nullptr;
};

TEST_F(CreatureDepthTest, ACreatureBehindAStatueIsHiddenAndInFrontCoversIt) {
    ASSERT_TRUE(started);
    host::Object *statue = ToolsInGame::CreateNPCNEW("depth_statue", room, map->GetComponent<host::TmxMap>());
    ASSERT_NE(statue, nullptr);
    statue->GetTransform().SetLocalPosition({0, 0, 0});
    // Made after the statue, so in hierarchy order the creature would always be drawn over it.
    host::Object *o = host::Templates::Instantiate("Prefabs/creature", room);
    ASSERT_NE(o, nullptr);
    auto *creature = o->GetComponent<Creature>();
    EnimyStruct record(EnemyID, 0, 1, "", nullptr);
    creature->LoadWithStructData(static_cast<int>(Group::Enimy), record, map, nullptr);
    // Without a body nothing would cover the stone, and the hidden cases would pass for the wrong
    // reason.
    ASSERT_NE(creature->body, nullptr);

    // The sides alternate, so an order settled once and not updated after a move would fail.
    struct Case {
        float y;
        bool hidden;
    } cases[] = {{0.1f, true}, {-0.1f, false}, {0.3f, true}, {-0.3f, false}};
    for (const Case &c : cases) {
        o->GetTransform().SetLocalPosition({0, c.y, 0});
        Step();
        host::Color got = At({0, c.y});
        if (c.hidden) {
            EXPECT_TRUE(IsStone(got)) << "standing at " << c.y << " behind the statue: " << got.r << "," << got.g;
        } else {
            // Stone and background both have red and green near 0, so a sum above 0.3 can come
            // from neither.
            EXPECT_GT(got.r + got.g, 0.3f) << "standing at " << c.y << " in front of the statue";
        }
    }
    EXPECT_TRUE(IsStone(At({0.4f, 0}))) << "the statue itself is drawn";
}

} // namespace
