/*
 * Reads one fixture map at two levels: first as parsed data, then as a tree of scene objects with
 * colliders and points in room units. A table of small broken maps checks that each is refused
 * with one error that names the file. Layer names, resource roots and the importer's cache are
 * shared state, which the fixture sets or clears around the tests.
 */
#include "support/HostFixture.h"

#include "host/physics/BoxCollider2D.h"
#include "host/physics/Physics.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/tmx/TmxData.h"
#include "host/tmx/TmxImporter.h"
#include "host/tmx/TmxLayer.h"
#include "host/tmx/TmxMap.h"
#include "host/tmx/TmxRect.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace host;

namespace {

// Built from the source folder, so the tests do not depend on the directory they are started from.
const std::filesystem::path Fixture = std::filesystem::path(NURO_SOURCE_DIR) / "tests/host/tmx/every_feature.tmx";

std::string ReadFixture() {
    std::ifstream in(Fixture);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TmxTest : public nurotest::HostTest {
protected:
    TmxTest() {
        // Set before an import, because the walls test looks up the layer "wall" by name.
        Physics::SetLayers({"Default", "hero_hitbox", "wall", "event"});
        // Cleared before and after, so that a map imported by one test is not handed to another.
        TmxImporter::ClearCache();
    }
    ~TmxTest() override {
        TmxImporter::ClearCache();
        Resources::ResetRoots();
    }
};

TEST_F(TmxTest, ReadsEveryFeature) {
    auto map = TmxData::Parse(ReadFixture(), "every_feature.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width, 4);
    EXPECT_EQ(map->height, 3);
    EXPECT_EQ(map->tileWidth, 64);
    EXPECT_EQ(map->tileHeight, 32);
    EXPECT_EQ(map->properties.at("theme"), "forest");
    ASSERT_EQ(map->tilesets.size(), 1u);
    EXPECT_EQ(map->tilesets[0].image, "tiles/ground.png");
    EXPECT_EQ(map->tilesets[0].tileCount, 8);

    ASSERT_EQ(map->tileLayers.size(), 2u);
    // Twelve cells for a 4 x 3 map, row by row; 0 is an empty cell.
    EXPECT_EQ(map->tileLayers[0].gids, (std::vector<uint32_t>{1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 0, 7}));
    // Base64 gives the same cells, flip bits kept.
    EXPECT_EQ(map->tileLayers[1].gids[5], 0x80000005u);
    EXPECT_FALSE(map->tileLayers[1].visible);
    EXPECT_FLOAT_EQ(map->tileLayers[1].opacity, 0.5f);
    ASSERT_EQ(map->imageLayers.size(), 1u);
    EXPECT_EQ(map->imageLayers[0].image, "items/rock.png");
    EXPECT_FLOAT_EQ(map->imageLayers[0].offsetY, 20);

    // One list across tile, image and object layers, since the separate vectors lose the order
    // between kinds.
    EXPECT_EQ(map->layerOrder,
              (std::vector<std::string>{"m_floor", "m_shadow", "m_item", "event", "NPC_NEW", "boxes", "walls"}));
    const TmxObjectGroup *event = map->FindGroup("event");
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->objects.size(), 3u);
    const TmxObject &portal = event->objects[2];
    EXPECT_EQ(portal.name, "enterMap");
    EXPECT_EQ(portal.type, "portal");
    EXPECT_EQ(portal.properties.at("map"), "12");
    EXPECT_EQ(portal.properties.at("note"), "two\nlines");
    EXPECT_EQ(map->FindGroup("NPC_NEW")->objects[1].type, "chest"); // "class" from newer editors
    EXPECT_FLOAT_EQ(map->FindGroup("NPC_NEW")->objects[0].x, 128);
}

TEST_F(TmxTest, ImportsAsATemplateWithRoomPoints) {
    // Two levels up from the fixture is tests/host, so the name "tmx/every_feature" leads to the
    // file.
    Resources::SetRoots({Fixture.parent_path().parent_path()});
    Object *mapObject = TmxImporter::Instantiate("tmx/every_feature", nullptr);
    ASSERT_NE(mapObject, nullptr);
    auto *map = mapObject->GetComponent<TmxMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->exportScale, 0.01f);
    EXPECT_EQ(map->source, "tmx/every_feature");

    // A birth rectangle at (100, 200) of 64 x 32 with scale 0.01 stands at (1.0, -2.32).
    TmxRect *birth = map->FindRect("event/birth0");
    ASSERT_NE(birth, nullptr);
    EXPECT_NEAR(birth->RoomPoint().x, 1.0f, 1e-6f);
    // Map y grows downwards and room y upwards, so the point is the rectangle's lower left corner:
    // x is 100 * 0.01, y is -(200 + 32) * 0.01.
    EXPECT_NEAR(birth->RoomPoint().y, -2.32f, 1e-6f);
    Vec3 at = birth->GetObject()->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 1.0f, 1e-6f);
    EXPECT_NEAR(at.y, -2.32f, 1e-6f);
    // Points are random, so many are drawn. The area reaches from 1.0 to 1.0 + 0.64 across and
    // from -2.32 to -2.32 + 0.32 up; the small allowance covers float rounding.
    for (int i = 0; i < 50; ++i) {
        Vec2 p = birth->RandomPoint();
        EXPECT_GE(p.x, 1.0f);
        EXPECT_LE(p.x, 1.64f + 1e-6f);
        EXPECT_GE(p.y, -2.32f);
        EXPECT_LE(p.y, -2.0f + 1e-6f);
    }

    // Event rectangles are triggers over their area; walls are solid on their layer; places have no collider.
    auto *trigger = birth->GetObject()->GetComponent<BoxCollider2D>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    Rect bounds = trigger->Bounds();
    EXPECT_NEAR(bounds.x, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.y, -2.32f, 1e-5f);
    EXPECT_NEAR(bounds.width, 0.64f, 1e-5f);
    Object *north = mapObject->Find("walls/north");
    ASSERT_NE(north, nullptr);
    EXPECT_FALSE(north->GetComponent<BoxCollider2D>()->IsTrigger());
    EXPECT_EQ(north->Layer(), Physics::NameToLayer("wall"));
    EXPECT_EQ(mapObject->Find("boxes/box1")->GetComponent<BoxCollider2D>(), nullptr);

    std::vector<std::string> npcs;
    for (TmxRect *r : map->Rects("NPC_NEW"))
        npcs.push_back(r->name);
    // The rectangles keep the order of the map file.
    EXPECT_EQ(npcs, (std::vector<std::string>{"door_1", "chest_main"}));
    EXPECT_EQ(map->FindRect("event/enterMap")->Property("map"), "12");
    EXPECT_EQ(map->FindRect("event/enterMap")->type, "portal");
    // An unknown group gives an empty list, not an error; the log is checked at the end.
    EXPECT_TRUE(map->Rects("no_group").empty());

    auto *floor = mapObject->Find("m_floor")->GetComponent<TmxLayer>();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->kind, "tiles");
    EXPECT_EQ(floor->gids.size(), 12u);
    // A layer hidden in the map becomes an inactive object, which Find still reaches.
    EXPECT_FALSE(mapObject->Find("m_shadow")->ActiveSelf());
    EXPECT_EQ(mapObject->Find("m_item")->GetComponent<TmxLayer>()->image, "items/rock.png");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(TmxTest, MalformedMapsAreErrorsNamingTheFile) {
    // Some values are well formed but out of range: 99999999 is a whole number and 1e30 a valid
    // float, and both are refused. The last text is split in two because the d after \xff would
    // otherwise be read as part of the hex escape.
    struct Case {
        const char *text;
        const char *error;
    } cases[] = {
        {"<map", "malformed XML"},
        {"<tiles/>", "no <map> element"},
        {R"(<map width="x"/>)", "width \"x\" is not a whole number"},
        {R"(<map width="-3"/>)", "is not a whole number from 0"},
        {R"(<map width="99999999"/>)", "is not a whole number from 0"},
        {R"(<map width="2" height="1"><layer name="a"><data encoding="csv">1</data></layer></map>)",
         "holds 1 tiles, not 2"},
        {R"(<map width="1" height="1"><layer name="a"><data encoding="csv">1,2,3</data></layer></map>)", "not 1"},
        {R"(<map width="1" height="1"><layer name="a"><data encoding="csv">z</data></layer></map>)",
         "not a tile number"},
        {R"(<map width="1" height="1"><layer name="a"><data encoding="base64" compression="zlib">eJw=</data></layer></map>)",
         "compression \"zlib\" is not supported"},
        {R"(<map width="1" height="1"><layer name="a"><data encoding="base64">!!!</data></layer></map>)",
         "not valid base64"},
        {R"(<map width="1" height="1"><layer name="a"/></map>)", "has no <data>"},
        {R"(<map><objectgroup name="g"><object name="o" x="nan"/></objectgroup></map>)", "x \"nan\" is not a number"},
        {R"(<map><objectgroup name="g"><object name="o" width="-1"/></objectgroup></map>)", "negative size"},
        {R"(<map><objectgroup name="g"><object x="1e30"/></objectgroup></map>)", "is not a number"},
        {"<map><objectgroup name=\"b\xff"
         "d\"/></map>",
         "not UTF-8 text"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text);
        // Each case must log exactly one error, so the previous one is cleared first.
        log.Clear();
        EXPECT_FALSE(TmxData::Parse(k.text, "Maps/bad.tmx"));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("map Maps/bad.tmx: "), std::string::npos) << log.errors[0];
        EXPECT_TRUE(log.HasError(k.error)) << log.errors[0];
    }
    log.Clear();
    // A map that does not exist gives null, and the error shows the name with .tmx added.
    EXPECT_EQ(TmxImporter::Instantiate("Maps/none", nullptr), nullptr);
    EXPECT_TRUE(log.HasError("Maps/none.tmx: not found"));
}

} // namespace
