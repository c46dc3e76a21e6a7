/*
 * Follows enemy data from table rows to running behaviour trees. The suite writes a small table
 * and a test tree into a temporary root, EnimyModule groups the rows into waves and collects the
 * tree names, and BehaviorTreeModule makes a parked template for those names and pools instances
 * of them. An instance runs only between CreatureConnect and CreatureDisconnect, and its verbs
 * land in the call list of an EnemyTestCreature, which the tests compare. The last test covers
 * birth marks returning to the template pool.
 */
#include "EnemyTestCreature.h"
#include "base/registry/RootModule.h"
#include "combat/enemies/BehaviorTreeLinker.h"
#include "combat/enemies/BehaviorTreeModule.h"
#include "combat/enemies/BirthHex.h"
#include "combat/enemies/EnimyModule.h"
#include "core/resources/templatePoolModule.h"
#include "host/armature/Armature.h"
#include "host/behaviour/BehaviourTree.h"
#include "host/behaviour/BehaviourTreeRunner.h"
#include "host/codec/Random.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/creatures/ZZZ_EnimyData.h"

#include <filesystem>
#include <fstream>

using namespace NuroGame;
using nurotest::EnemyTestCreature;
using nurotest::MakeTestCreature;

namespace {

// The fixed columns hold different numbers (2, 3, 4 and 6), so a value copied into the wrong field
// of EnimyStruct shows up in the roster test.
ZZZ_EnimyData Row(std::string key, int tag, int index, int creature, std::string bt, std::vector<int> buffs = {}) {
    ZZZ_EnimyData r;
    r.enimyID = std::move(key);
    r.roomTag = Xint(tag);
    r.indexTag = Xint(index);
    r.CreatureID = Xint(creature);
    r.Num = Xint(2);
    r.PhysicsID = Xint(3);
    r.Level = Xint(4);
    r.BtName = std::move(bt);
    r.birthIndex = Xint(6);
    r.HeadName = "head_" + r.enimyID;
    for (int b : buffs)
        r.BuffArray.emplace_back(b);
    return r;
}

// Tables load once per process, so the whole program shares one fixture root; the shipped resources sit
// behind it for the real tree assets and the linker template.
class EnemyRosterTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        assets.Write(std::vector<ZZZ_EnimyData>{
            Row("a", 7, 5, 101, "Bt/bt_melee", {11, 12}),
            Row("b", 7, 2, 102, ""),
            Row("c", 7, 5, 10001, "Bt/bt_ranged"),
            Row("d", 7, 1, 104, "Bt/bt_melee"),
            Row("e", 3, 9, 105, "Bt/test_watch"),
        });
        assets.Write(std::vector<ModifyExcelData>{}); // no talent overrides
        // An ofstream creates the file but not its directory, so Bt has to exist first.
        std::filesystem::create_directories(root->Path() / "Bt");
        // Watches for a target, walks at it while there is one, shows a mood when there is none.
        std::ofstream(root->Path() / "Bt" / "test_watch.xml") << R"(<tree name="test_watch">
  <selector>
    <sequence>
      <condition verb="CircleExist"/>
      <action verb="walk" args="120"/>
    </sequence>
    <action verb="Emoji"><arg>question</arg></action>
  </selector>
</tree>)";
    }
    static void TearDownTestSuite() {
        // The search roots are reset before the directory object they were taken from is deleted.
        host::Resources::ResetRoots();
        delete root;
    }
    EnemyRosterTest() {
        host::Resources::SetRoots({root->Path(), std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources"});
        // Templates and trees cached by an earlier test are dropped, so this test loads them
        // through the roots set above.
        host::Templates::ClearCache();
        host::BehaviourTree::ClearCache();
    }
    // Modules are torn down after each test, since the tests count pooled instances and parked
    // marks from zero.
    ~EnemyRosterTest() override { RootModule::DestroyInstance(); }

    static inline nurotest::TempDir *root = nullptr;
};

TEST_F(EnemyRosterTest, RostersGroupByIndexTagInOrderOfFirstAppearance) {
    EnimyModule *m = EnimyModule::Instance();
    auto waves = m->GetEnimies(7);
    ASSERT_TRUE(waves.has_value());
    ASSERT_EQ(waves->size(), 3u); // index tags 5, 2, 5, 1 give the groups 5, 2, 1
    ASSERT_EQ((*waves)[0].size(), 2u);
    EXPECT_EQ((*waves)[0][0].creatureID, 101);
    EXPECT_EQ((*waves)[0][1].creatureID, 10001); // group ids stay unresolved in the roster
    ASSERT_EQ((*waves)[1].size(), 1u);
    EXPECT_EQ((*waves)[1][0].creatureID, 102);
    EXPECT_EQ((*waves)[2][0].creatureID, 104);

    const EnimyStruct &e = (*waves)[0][0];
    EXPECT_EQ(e.physiqueIndex, 3);
    EXPECT_EQ(e.lv, 4);
    EXPECT_EQ(e.num, 2);
    EXPECT_EQ(e.birthIndex, 6);
    EXPECT_EQ(e.btname, "Bt/bt_melee");
    EXPECT_EQ(e.headname, "head_a");
    // The list is held by pointer, and a row without buffs leaves it null instead of empty, so it
    // has to be checked before it is read.
    ASSERT_TRUE(e.buffIDArray);
    EXPECT_EQ(*e.buffIDArray, (std::vector<int>{11, 12}));
    EXPECT_EQ((*waves)[1][0].buffIDArray, nullptr);

    // Distinct names in first-appearance order; the empty name adds nothing.
    std::vector<std::string> names(m->GetBtNames().begin(), m->GetBtNames().end());
    // Rows a and d name the same tree, so four non-empty names come down to three.
    EXPECT_EQ(names, (std::vector<std::string>{"Bt/bt_melee", "Bt/bt_ranged", "Bt/test_watch"}));
}

TEST_F(EnemyRosterTest, CallersGetCopiesAndMissingTagsAreLogged) {
    EnimyModule *m = EnimyModule::Instance();
    auto first = m->GetEnimies(7);
    (*first)[0][0] = EnimyStruct(999, 0, 0, "Bt/x", nullptr);
    (*first)[1].clear();
    // The copy has now been changed at three depths: an entry replaced, a group emptied and a
    // group removed. None of it may show in the next answer.
    first->pop_back();
    auto again = m->GetEnimies(7);
    ASSERT_EQ(again->size(), 3u);
    EXPECT_EQ((*again)[0][0].creatureID, 101);
    EXPECT_EQ((*again)[1].size(), 1u);
    // The buff list is shared between copies, never rebuilt.
    EXPECT_EQ((*again)[0][0].buffIDArray.get(), m->game_enimies[7][0][0].buffIDArray.get());

    // An unknown room tag gives an empty optional, not an empty list of waves, so callers must
    // test the result before using it.
    EXPECT_FALSE(m->GetEnimies(42).has_value());
    EXPECT_TRUE(log.HasError("Error GetEnimies roomTag:42"));
}

TEST_F(EnemyRosterTest, ValueConstructorMakesOneCreatureAtBirthPointZero) {
    std::vector<int> buffs{5};
    EnimyStruct hero(1, 2, 3, "Bt/bt1", &buffs);
    buffs.push_back(6);
    EXPECT_EQ(hero.num, 1);
    EXPECT_EQ(hero.birthIndex, 0);
    EXPECT_TRUE(hero.headname.empty());
    EXPECT_EQ(*hero.buffIDArray, (std::vector<int>{5})); // its own copy
    EXPECT_EQ(EnimyStruct(1, 2, 3, "Bt/bt1", nullptr).buffIDArray, nullptr);
}

TEST_F(EnemyRosterTest, StartUpMakesAParkedTemplatePerTreeOfTheTable) {
    BehaviorTreeModule *bt = BehaviorTreeModule::Instance();
    // The count matches the distinct tree names of the table, not its five rows.
    ASSERT_EQ(bt->treetemple.size(), 3u);
    BehaviorTreeLinker *melee = bt->treetemple["Bt/bt_melee"].Get();
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(melee->GetObject()->Name(), "bt_melee");
    EXPECT_FALSE(melee->GetObject()->ActiveSelf());
    ASSERT_NE(melee->Runner(), nullptr);
    EXPECT_NE(melee->Runner()->Tree(), nullptr);
    // The template itself is not counted as an instance; the pool stays empty until a linker is
    // requested.
    EXPECT_EQ(bt->InstanceCount("Bt/bt_melee"), 0u);
    // A name outside the table (the hero's) gets its template on first request.
    EXPECT_EQ(bt->treetemple.count("Bt/bt1"), 0u);
    BehaviorTreeLinker *hero = bt->GetBehaviorTreeLinker("Bt/bt1");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(bt->treetemple.count("Bt/bt1"), 1u);
    EXPECT_NE(hero->Runner()->Tree(), nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(EnemyRosterTest, InstancesArePooledPerTreeAndFreedOnlyWhenUnbound) {
    BehaviorTreeModule *bt = BehaviorTreeModule::Instance();
    EnemyTestCreature *a = MakeTestCreature("a");
    EnemyTestCreature *b = MakeTestCreature("b");
    BehaviorTreeLinker *la = bt->GetBehaviorTreeLinker("Bt/bt_melee");
    EXPECT_FALSE(la->GetObject()->ActiveSelf()); // handed out switched off
    // Connecting is what marks an instance as taken. Without it the second request could be
    // answered with this same instance, and la and lb would not differ.
    la->CreatureConnect(a);
    BehaviorTreeLinker *lb = bt->GetBehaviorTreeLinker("Bt/bt_melee");
    lb->CreatureConnect(b);
    EXPECT_NE(la, lb);
    EXPECT_EQ(bt->InstanceCount("Bt/bt_melee"), 2u);
    EXPECT_EQ(la->Runner()->Tree(), lb->Runner()->Tree()); // one parsed asset for all

    // a's creature goes away without a word: its instance counts as free and is the next one handed out.
    host::Object::DestroyImmediate(a->GetObject());
    EnemyTestCreature *c = MakeTestCreature("c");
    BehaviorTreeLinker *lc = bt->GetBehaviorTreeLinker("Bt/bt_melee");
    EXPECT_EQ(lc, la);
    lc->CreatureConnect(c);
    // The count stays at 2 because c took over the instance of the destroyed creature and no third
    // one was made.
    EXPECT_EQ(bt->InstanceCount("Bt/bt_melee"), 2u);

    // Clear keeps bound instances and templates, destroys the free ones at once.
    lb->CreatureDisconnect();
    // The reference turns false once its object is destroyed, so the check after Clear does not
    // have to touch the dangling lb.
    host::Ref<BehaviorTreeLinker> freed(lb);
    bt->Clear();
    EXPECT_FALSE(freed);
    EXPECT_EQ(bt->InstanceCount("Bt/bt_melee"), 1u);
    EXPECT_EQ(bt->treedict["Bt/bt_melee"][0].Get(), lc);
    EXPECT_TRUE(lc->GetObject()->ActiveSelf());
    EXPECT_TRUE(bt->treetemple["Bt/bt_melee"]);
}

TEST_F(EnemyRosterTest, BoundTreeCallsTheCreatureVerbsOnlyWhileActive) {
    EnemyTestCreature *c = MakeTestCreature("watcher");
    BehaviorTreeLinker *l = BehaviorTreeModule::Instance()->GetBehaviorTreeLinker("Bt/test_watch");
    StepFrames(3);
    EXPECT_TRUE(c->calls.empty()); // a free instance runs nothing

    l->CreatureConnect(c);
    EXPECT_TRUE(l->IsCreatureActive());
    Step();
    // With circleExist false the condition fails, the sequence fails with it, and the selector
    // falls through to the Emoji action.
    EXPECT_EQ(c->calls, (std::vector<std::string>{"Emoji question"}));
    c->circleExist = true;
    Step();
    EXPECT_EQ(c->calls.back(), "walk 120");

    // Out of play: the object is off and the tree waits.
    l->CreatureActive(false);
    EXPECT_FALSE(l->IsCreatureActive());
    // The count is stored so that the later checks see only new calls: none while switched off,
    // and exactly one for the single step after switching on.
    size_t before = c->calls.size();
    StepFrames(5);
    EXPECT_EQ(c->calls.size(), before);
    l->CreatureActive(true);
    Step();
    EXPECT_EQ(c->calls.size(), before + 1);

    l->CreatureDisconnect();
    EXPECT_TRUE(l->IsFree());
    StepFrames(3);
    EXPECT_EQ(c->calls.size(), before + 1);
}

TEST_F(EnemyRosterTest, ShippedMeleeTreeClosesInThenStrikes) {
    EnemyTestCreature *c = MakeTestCreature("melee");
    BehaviorTreeLinker *l = BehaviorTreeModule::Instance()->GetBehaviorTreeLinker("Bt/bt_melee");
    l->CreatureConnect(c);
    c->circleExist = true;
    // At distance 4 the tree is expected to approach; at 0.5 it must stop first and then use skill
    // slot 2. The order in the list matters.
    c->circleDistance = 4;
    Step();
    EXPECT_EQ(c->calls, (std::vector<std::string>{"walk 100"}));
    c->calls.clear();
    c->circleDistance = 0.5f;
    Step();
    EXPECT_EQ(c->calls, (std::vector<std::string>{"stop", "ActiveSkillByIndex 2"}));
    // Without a target it wanders.
    c->calls.clear();
    c->circleExist = false;
    // A full second gives the tree time to start wandering, and only the first call is checked
    // because more may follow.
    StepSeconds(1);
    ASSERT_FALSE(c->calls.empty());
    EXPECT_EQ(c->calls.front(), "walk_random 30");
}

TEST_F(EnemyRosterTest, EveryShippedTreeLoadsAgainstTheRegisteredVerbs) {
    auto dir = std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources/Bt";
    int count = 0;
    for (auto &entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml")
            continue;
        // Trees are loaded by a path relative to the resource root and without the extension, so a
        // file bt_melee.xml becomes Bt/bt_melee.
        std::string path = "Bt/" + entry.path().stem().string();
        EXPECT_NE(host::BehaviourTree::Load(path), nullptr) << path;
        ++count;
    }
    // The lower bound keeps the test from passing when the directory holds no trees and the loop
    // checks nothing.
    EXPECT_GE(count, 4);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(EnemyRosterTest, MissingTreeGivesAPooledInstanceThatDoesNothing) {
    BehaviorTreeLinker *l = BehaviorTreeModule::Instance()->GetBehaviorTreeLinker("Bt/nowhere");
    ASSERT_NE(l, nullptr);
    // The runner exists even though its tree is null, so code that uses Tree() has to allow for
    // null.
    EXPECT_EQ(l->Runner()->Tree(), nullptr);
    EXPECT_TRUE(log.HasError("Bt/nowhere"));
    EnemyTestCreature *c = MakeTestCreature("lost");
    l->CreatureConnect(c);
    StepFrames(3);
    EXPECT_TRUE(c->calls.empty());
    // Bound, so the next creature of that name gets another instance.
    EXPECT_NE(BehaviorTreeModule::Instance()->GetBehaviorTreeLinker("Bt/nowhere"), l);
}

TEST_F(EnemyRosterTest, BirthMarkGoesBackToThePoolWhenItsAnimationEnds) {
    std::filesystem::create_directories(root->Path() / "Armatures" / "birth");
    // The animation lasts 0.5 seconds, so the mark is still out after 0.3 and parked after 0.3 +
    // 0.4 = 0.7.
    std::ofstream(root->Path() / "Armatures" / "birth" / "birth_Data.json") << R"({
  "name": "birth", "pixelsPerUnit": 100, "images": {},
  "armatures": [{ "name": "birth", "bones": [{ "name": "root" }],
                  "slots": [{ "name": "ring", "parent": "root", "displays": [{ "type": "empty" }] }],
                  "animations": [{ "name": "start", "duration": 0.5 }] }]
})";
    templatePoolModule *pool = templatePoolModule::Instance();
    host::Object *mark = host::Object::Create("BirthHex");
    // The armature is built on the object before BirthHex is added and played. The bare mark
    // further down has none and goes back after StillSeconds instead.
    ASSERT_NE(host::Armature::Build("Armatures/birth/birth_Data", "birth", mark), nullptr);
    auto *hex = mark->AddComponent<BirthHex>();
    hex->Play();
    StepSeconds(0.3);
    EXPECT_EQ(pool->ParkedCount(BirthHex::TemplatePath), 0u);
    StepSeconds(0.4);
    EXPECT_EQ(pool->ParkedCount(BirthHex::TemplatePath), 1u);

    // A still mark shows until its enemy enters, then goes back too.
    host::Object *bare = host::Object::Create("BirthHex");
    bare->AddComponent<BirthHex>()->Play();
    StepSeconds(BirthHex::StillSeconds - 0.1);
    // The one parked mark is still the animated one; the bare mark joins it 0.1 seconds after its
    // time is up.
    EXPECT_EQ(pool->ParkedCount(BirthHex::TemplatePath), 1u);
    StepSeconds(0.2);
    EXPECT_EQ(pool->ParkedCount(BirthHex::TemplatePath), 2u);
}

} // namespace
