/*
 * Checks the resource cache and the template pool against small files that the fixture writes
 * under its own data directory. The fixture makes that directory the only resource root, and
 * clears the template cache before and after each test. Cache tests tell a stored answer from a
 * fresh load by counting loader calls. Pool tests follow objects by pointer, parent and parked
 * count as they pass from Spawn or Preload to Recycle and on to the clearing calls.
 */
#include "base/registry/RootModule.h"
#include "core/resources/CacheModule.h"
#include "core/resources/templatePoolModule.h"
#include "core/tools/FrameTools.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "support/HostFixture.h"

#include <fstream>

using namespace NuroGame;
using host::Object;

namespace {

// A resource kind whose loader counts how often the package is asked.
struct Probe {
    std::string path;
};
// The loader is static and has nowhere else to count; the fixture's constructor zeroes this, so
// totals are per test.
int g_probeLoads = 0;

} // namespace

namespace NuroGame {
// Must stand before the first use of Load<Probe>, since a specialisation has to be declared before
// the template is instantiated for that type.
template <> struct ResourceLoader<Probe> {
    static std::shared_ptr<Probe> Load(const std::string &path) {
        // Counted before the path is checked, so a failed load counts as well.
        ++g_probeLoads;
        // rfind from position 0 is a prefix test: "there/b" loads, "gone/a" gives null.
        if (path.rfind("there/", 0) != 0)
            return nullptr;
        return std::make_shared<Probe>(Probe{path});
    }
};
} // namespace NuroGame

namespace {

class CachePoolTest : public nurotest::HostTest {
protected:
    CachePoolTest() {
        g_probeLoads = 0;
        std::filesystem::create_directories(dataDir.Path() / "res" / "Prefabs");
        Write("Prefabs/HeadNumber.json", R"({"name": "HeadNumber", "children": [{"name": "Label"}]})");
        Write("Prefabs/BirthHex.json", R"({"name": "BirthHex"})");
        Write("data/Notes.txt", "hello");
        host::Resources::SetRoots({dataDir.Path() / "res"});
        host::Templates::ClearCache();
    }
    ~CachePoolTest() override {
        host::Resources::ResetRoots();
        host::Templates::ClearCache();
    }
    // The stream is a temporary, so the file is flushed and closed before Write returns. The
    // folders come first because ofstream does not create them.
    void Write(const std::string &rel, const std::string &text) {
        auto p = dataDir.Path() / "res" / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    templatePoolModule *Pool() { return templatePoolModule::Instance(); }
};

TEST_F(CachePoolTest, MissingResourceIsCachedAsNothingAndAskedForOnce) {
    CacheModule *cache = CacheModule::Instance();
    EXPECT_EQ(cache->Load<Probe>("gone/a"), nullptr);
    EXPECT_EQ(cache->Load<Probe>("gone/a"), nullptr);
    // Two requests, one loader call: the miss itself was stored.
    EXPECT_EQ(g_probeLoads, 1);
    auto found = cache->Load<Probe>("there/b");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(cache->Load<Probe>("there/b"), found);
    EXPECT_EQ(g_probeLoads, 2);

    // Cached as one kind, asked for as another: nothing, and no second load.
    EXPECT_EQ(cache->Load<TextAsset>("there/b"), nullptr);
    auto text = cache->Load<TextAsset>("data/Notes");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hello");
    // The untyped load finds the entry made by the typed one; any_cast needs the exact shared_ptr
    // type and throws on another.
    std::any untyped = cache->Load("data/Notes");
    EXPECT_EQ(std::any_cast<std::shared_ptr<TextAsset>>(untyped), text);

    // A miss comes back as an empty any, yet the path counts as cached.
    EXPECT_FALSE(cache->Load("nowhere/x").has_value());
    EXPECT_TRUE(cache->IsCached("nowhere/x"));

    // The cache goes with the registry.
    RootModule::DestroyInstance();
    CacheModule::Instance()->Load<Probe>("gone/a");
    // The count was 2; the new cache has forgotten the miss on "gone/a" and asks the loader again.
    EXPECT_EQ(g_probeLoads, 3);
}

TEST_F(CachePoolTest, CreateTemplatePlacesTheInstanceAndReportsAMissingOne) {
    Object *parent = Object::Create("parent");
    parent->GetTransform().SetPosition({5, 5, 0});
    Object *o = FrameTools::CreateTemplate(parent, "Prefabs/HeadNumber");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Parent(), parent);
    // Local x is 0 although the parent stands at 5, so the instance is placed relative to its
    // parent.
    EXPECT_EQ(o->GetTransform().LocalPosition().x, 0);
    EXPECT_NE(o->Find("Label"), nullptr);

    EXPECT_EQ(FrameTools::CreateTemplate(parent, "Prefabs/Nope"), nullptr);
    EXPECT_TRUE(log.HasError("Prefabs/Nope"));
}

TEST_F(CachePoolTest, SpawnRecycleSpawnHandsBackTheSameObject) {
    templatePoolModule *pool = Pool();
    Object *canvus = pool->GetObject()->Find("canvus");
    Object *mesh = pool->GetObject()->Find("mesh");
    ASSERT_TRUE(canvus && mesh);

    // The first argument picks the parent: true for canvus, false for mesh.
    Object *gui = pool->Spawn(true, "Prefabs/HeadNumber");
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->Parent(), canvus);
    Object *world = pool->Spawn(false, "Prefabs/BirthHex");
    EXPECT_EQ(world->Parent(), mesh);

    pool->Recycle("Prefabs/HeadNumber", gui);
    pool->Recycle("Prefabs/HeadNumber", gui); // twice without a spawn between: parked once
    EXPECT_EQ(pool->ParkedCount("Prefabs/HeadNumber"), 1u);
    EXPECT_EQ(gui->GetTransform().Position().x, -10000);
    // A parked object is moved far off but stays active while few are parked.
    EXPECT_TRUE(gui->ActiveSelf());

    EXPECT_EQ(pool->Spawn(true, "Prefabs/HeadNumber"), gui);
    EXPECT_EQ(gui->GetTransform().Position().x, -10000); // the caller places it
    // The only parked object has just been handed out, so this spawn has to make a new one.
    EXPECT_NE(pool->Spawn(true, "Prefabs/HeadNumber"), gui);

    EXPECT_EQ(pool->Spawn(true, "Prefabs/Missing"), nullptr);
}

TEST_F(CachePoolTest, BeyondTwoHundredParkedTheRecycledAreDeactivatedAndSpawnReactivates) {
    templatePoolModule *pool = Pool();
    std::vector<Object *> made;
    for (int i = 0; i < 201; ++i)
        made.push_back(FrameTools::CreateTemplate(pool->MeshTransform(), "Prefabs/BirthHex"));
    for (Object *o : made)
        pool->Recycle("Prefabs/BirthHex", o);
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(made[i]->ActiveSelf()) << i;
    // Indexes 0 to 199 fill the two hundred active places; index 200 is the 201st and is switched
    // off.
    EXPECT_FALSE(made[200]->ActiveSelf());
    Object *back = pool->Spawn(false, "Prefabs/BirthHex");
    EXPECT_EQ(back, made[200]); // last in, first out
    EXPECT_TRUE(back->ActiveSelf());
}

TEST_F(CachePoolTest, PreloadFillsUpToTheCount) {
    templatePoolModule *pool = Pool();
    struct Case {
        int parked;
        int count;
        size_t after;
    };
    // Preload tops up and never trims: 4 parked with a count of 10 makes 6 more, while 12 parked
    // stay 12.
    for (Case c : {Case{4, 10, 10}, Case{12, 10, 12}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.parked);
        pool->Clear();
        for (int i = 0; i < c.parked; ++i)
            pool->Recycle("Prefabs/HeadNumber",
                          FrameTools::CreateTemplate(pool->CanvusTransform(), "Prefabs/HeadNumber"));
        // Taken after the manual parking, so the difference below counts only what Preload made.
        size_t childrenBefore = pool->CanvusTransform()->GetObject()->ChildCount();
        pool->Preload("Prefabs/HeadNumber", true, c.count);
        EXPECT_EQ(pool->ParkedCount("Prefabs/HeadNumber"), c.after);
        EXPECT_EQ(pool->CanvusTransform()->GetObject()->ChildCount() - childrenBefore, c.after - c.parked);
    }
    pool->Preload("Prefabs/Missing", false, 3);
    EXPECT_EQ(pool->ParkedCount("Prefabs/Missing"), 0u);
}

TEST_F(CachePoolTest, ClearTooMuchKeepsTheFirst35AndClearDestroysAll) {
    templatePoolModule *pool = Pool();
    pool->Preload("Prefabs/BirthHex", false, 50);
    // The references are copied because clearing changes the pool's own list; a Ref reads false
    // once its object is destroyed.
    std::vector<host::Ref<Object>> parked;
    for (auto &r : pool->Objects["Prefabs/BirthHex"])
        parked.push_back(r);
    pool->ClearTooMuch();
    EXPECT_EQ(pool->ParkedCount("Prefabs/BirthHex"), 35u);
    // Indexes 0 to 34 survive and 35 to 49 are destroyed, so the trim takes from the end of the
    // list.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(bool(parked[i]), i < 35) << i;

    pool->Clear();
    EXPECT_TRUE(pool->Objects.empty());
    for (auto &r : parked)
        EXPECT_FALSE(r);
    EXPECT_EQ(pool->MeshTransform()->GetObject()->ChildCount(), 0u);
}

} // namespace
