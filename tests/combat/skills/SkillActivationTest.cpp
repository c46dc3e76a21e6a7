#include "SkillFixture.h"

#include "combat/attributes/CreatureSoftdata.h"
#include "combat/bullets/Bullet.h"
#include "combat/skills/SkillActivation.h"
#include "combat/skills/SkillOwner.h"
#include "combat/skills/SkillSoftdata.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"

#include <array>

using namespace NuroGame;
using namespace skillfix;

namespace {

// A fighting creature as skills see it: its store, its aim point, the animations its fires asked for and
// the state of the control panel's skill buttons.
class Caster : public FireCreature, public SkillOwner {
public:
    CreatureSoftdata sd;
    bool alive = true;
    host::Object *aim = nullptr;
    float angle = 0;
    std::vector<std::string> bodyActions;
    std::vector<std::string> weaponActions;
    std::array<bool, 3> buttons{false, false, false};

    CreatureSoftdata &Softdata() override { return sd; }
    bool IsALive() override { return alive; }
    FireCreature &SkillShooter() override { return *this; }
    host::Object *AimObject() override { return aim; }
    float AimAngle() override { return angle; }
    Group SkillGroup() override { return Group::Hero; }
    void PlayBodyAction(const std::string &action, int) override { bodyActions.push_back(action); }
    void PlayWeaponAction(const std::string &action) override { weaponActions.push_back(action); }
    bool HasController() override { return true; }
    bool SkillButtonPressed(int button) override { return buttons[static_cast<size_t>(button)]; }
    bool IsHeroType() const override { return true; }
    void RecoverHP(float) override {}
    // The cooldown part of the creature's fixed step.
    void FixedUpdate() override { sd.UpdateSoftdata(); }
};

class SkillActivationTest : public SkillTest {
protected:
    void SetUp() override {
        room = host::Object::Create("room");
        host::Object *o = host::Object::Create("hero", room);
        caster = o->AddComponent<Caster>();
        caster->aim = host::Object::Create("aim", o);
        caster->aim->GetTransform().SetLocalPosition({0, 0.5f, 0});
        SoftdataRecord record;
        record.creatureID = HeroId;
        caster->sd.InitDefault(record, [](int, int) {});
    }
    std::vector<Bullet *> Live() const {
        std::vector<Bullet *> out;
        for (auto *b : room->GetComponentsInChildren<Bullet>())
            if (!b->IsDead())
                out.push_back(b);
        return out;
    }
    // The fire ids of the live bullets' nodes, with their children.
    std::vector<std::pair<int, size_t>> LiveNodes() const {
        std::vector<std::pair<int, size_t>> out;
        for (Bullet *b : Live())
            out.emplace_back(b->FireID(), b->DynamicCarry.Firenode ? b->DynamicCarry.Firenode->next.size() : 0);
        return out;
    }
    host::Object *room = nullptr;
    Caster *caster = nullptr;
};

std::vector<int> Ids(const FireNode &node) {
    std::vector<int> ids{node.fireID};
    for (const FireNode &child : node.next)
        for (int id : Ids(child))
            ids.push_back(id);
    return ids;
}

TEST(SkillFireTree, ParentsNameEarlierFires) {
    struct Case {
        std::vector<int> parents;
        std::vector<std::vector<int>> roots; // each root's fires, depth first
        size_t firstRootChildren;
    };
    const Case cases[] = {
        {{0, 1, 1}, {{101, 102, 103}}, 2},
        {{0, 0, 0}, {{101}, {102}, {103}}, 0},
        {{0, 1, 2}, {{101, 102, 103}}, 1},
        {{0, 3, 0}, {{101}, {102}, {103}}, 0}, // a later parent: a root of its own (logged)
    };
    for (const Case &c : cases) {
        auto roots = SkillSoftdata::BuildFireTree({101, 102, 103}, c.parents);
        ASSERT_EQ(roots.size(), c.roots.size());
        for (size_t i = 0; i < roots.size(); ++i)
            EXPECT_EQ(Ids(*roots[i]), c.roots[i]);
        EXPECT_EQ(roots[0]->next.size(), c.firstRootChildren);
    }
}

TEST_F(SkillActivationTest, CooldownsShortenedButNotBelowASecond) {
    Wear(CdPiece, 1);
    caster->sd.UpdateBaseInfo();
    EXPECT_TRUE(SkillActivation::ActiveSkillByID(*caster, Long));
    EXPECT_FLOAT_EQ(caster->sd.GetSkillCD(Long), 1.0f); // 4 x 0.1 = 0.4, raised to 1
    EXPECT_TRUE(SkillActivation::ActiveSkillByID(*caster, Quick));
    EXPECT_NEAR(caster->sd.GetSkillCD(Quick), 0.05f, 1e-6f); // a table cooldown under 1 s is not raised
    // Normal attacks keep their table cooldown.
    EXPECT_TRUE(SkillActivation::ActiveSkillByIndex(*caster, 1));
    EXPECT_FLOAT_EQ(caster->sd.GetSkillCD(Normal2), 2.0f);
    EXPECT_FLOAT_EQ(caster->sd.GetBusyCD(), 0.0f);
}

TEST_F(SkillActivationTest, ChecksBlockByBusyCooldownAndAttackBan) {
    // A zero cooldown blocks until the next cooldown step removes it.
    EXPECT_TRUE(SkillActivation::ActiveSkillByID(*caster, ZeroCd));
    EXPECT_FALSE(SkillSoftdata::CanActiveSkillByID(caster->sd, ZeroCd));
    caster->sd.UpdateSoftdata(0.02f);
    EXPECT_TRUE(SkillSoftdata::CanActiveSkillByID(caster->sd, ZeroCd));

    // Busy time from one skill blocks the skills that check it.
    EXPECT_TRUE(SkillActivation::ActiveSkillByID(*caster, Long)); // busy 0.3 s
    EXPECT_FALSE(SkillSoftdata::CanActiveSkillByID(caster->sd, BusyCheck));
    caster->sd.UpdateSoftdata(0.31f);
    EXPECT_TRUE(SkillSoftdata::CanActiveSkillByID(caster->sd, BusyCheck));

    EXPECT_FALSE(SkillSoftdata::CanActiveSkillByID(caster->sd, 0));
    EXPECT_FALSE(SkillSoftdata::CanActiveSkillByIndex(caster->sd, 15));
    EXPECT_FALSE(SkillSoftdata::CanActiveSkillByIndex(caster->sd, -1));

    // The attack ban blocks slots 0..4 only.
    caster->sd.AddRunningBuff(BanBuff);
    caster->sd.UpdateFightInfo();
    for (int slot : {0, 1, 2, 3})
        EXPECT_FALSE(SkillSoftdata::CanActiveSkillByIndex(caster->sd, slot)) << slot;
    EXPECT_TRUE(SkillSoftdata::CanActiveSkillByIndex(caster->sd, 10));
    EXPECT_TRUE(SkillActivation::ActiveSkillByID(*caster, BusyCheck)); // a triggered skill outside the slots

    EXPECT_TRUE(SkillSoftdata::IsSkill(caster->sd, Long));
    EXPECT_FALSE(SkillSoftdata::IsSkill(caster->sd, MainSkill));
}

TEST_F(SkillActivationTest, SnapshotCountsTheBuffsTheSkillPutOnItsShooter) {
    caster->angle = 90;
    ASSERT_TRUE(SkillActivation::ActiveSkillByID(*caster, Long));
    StepFrames(3); // the delay of 0 s ends next frame, the pattern spawns the frame after
    auto bullets = Live();
    ASSERT_EQ(bullets.size(), 1u);
    const BulletStaticCarry &sc = *bullets[0]->StaticCarry;
    EXPECT_EQ(sc.Owner.Get(), caster);
    EXPECT_EQ(sc.Group, Group::Hero);
    EXPECT_FLOAT_EQ(sc.Atk, 10.0f);
    // The self buff's flat damage, attached by this activation twice: through the creature's attach-self
    // attribute and through the skill's own AttachSelf.
    EXPECT_FLOAT_EQ(sc.Truehurt, 10.0f);
    EXPECT_EQ(CreatureSoftdata::NumBuff(caster->sd.GetRunningBuff(), SelfBuff), 2);
    EXPECT_FLOAT_EQ(sc.Vampire_p, 0.25f);
    // Towards enemies: the creature's skill attach buffs, then the skill's own.
    EXPECT_EQ(sc.Attachbuff, (std::vector<int>{AttachSkill, AttachEnemyOwn}));
    EXPECT_FLOAT_EQ(bullets[0]->DynamicCarry.Angle, 90.0f);
    EXPECT_EQ(bullets[0]->DynamicCarry.Generation, 0);

    // A normal attack carries the normal-attack attach buff instead.
    ASSERT_TRUE(SkillActivation::ActiveSkillByIndex(*caster, 1));
    EXPECT_EQ(SkillActivation::MakeSnapshot(*caster, Normal2)->Attachbuff, (std::vector<int>{AttachNormal}));
}

TEST_F(SkillActivationTest, MainWeaponSkillFiresItsExtraFiresOnlyWhenTheyAreReady) {
    ASSERT_EQ(caster->sd.GetSkillSlot(0), MainSkill);
    auto roots = SkillSoftdata::ActiveAndGetFireNode(caster->sd, MainSkill);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(Ids(*roots[0]), (std::vector<int>{101, 102, 103}));
    EXPECT_FLOAT_EQ(caster->sd.GetFireCD(0), 1.0f);
    EXPECT_FLOAT_EQ(caster->sd.GetFireCD(1), 2.0f);
    EXPECT_FALSE(SkillSoftdata::IsFireReady(caster->sd));

    caster->sd.UpdateSoftdata(1.2f); // the first extra fire is ready, the second is not
    roots = SkillSoftdata::ActiveAndGetFireNode(caster->sd, MainSkill);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(Ids(*roots[0]), (std::vector<int>{101}));
    EXPECT_NEAR(caster->sd.GetFireCD(1), 0.8f, 1e-5f); // not restarted

    caster->sd.UpdateSoftdata(1.0f);
    EXPECT_TRUE(SkillSoftdata::IsFireReady(caster->sd));
    ASSERT_TRUE(SkillActivation::ActiveSkillByIndex(*caster, 0));
    StepFrames(3); // the delay of 0 s ends next frame, the pattern spawns the frame after
    auto bullets = Live();
    ASSERT_EQ(bullets.size(), 1u);
    ASSERT_TRUE(bullets[0]->DynamicCarry.Firenode);
    EXPECT_EQ(Ids(*bullets[0]->DynamicCarry.Firenode), (std::vector<int>{101, 102, 103}));

    // Any other skill fires its whole tree and leaves the extra-fire cooldowns alone.
    caster->sd.GetOtherCD()->clear();
    EXPECT_EQ(SkillSoftdata::ActiveAndGetFireNode(caster->sd, ThreeRoots).size(), 3u);
    EXPECT_TRUE(SkillSoftdata::IsFireReady(caster->sd));
}

TEST_F(SkillActivationTest, EveryRootGetsItsOwnRoutine) {
    ASSERT_TRUE(SkillActivation::ActiveSkillByID(*caster, ThreeRoots));
    EXPECT_EQ(caster->skill_routine_list.size(), 3u);
    StepFrames(3); // the delay of 0 s ends next frame, the pattern spawns the frame after
    EXPECT_EQ(Live().size(), 3u);
}

TEST_F(SkillActivationTest, AFireWithoutBulletsOnlyAnimates) {
    ASSERT_TRUE(SkillActivation::ActiveSkillByID(*caster, NoBullet));
    StepFrames(3);
    EXPECT_EQ(caster->bodyActions, (std::vector<std::string>{"swing"}));
    ASSERT_EQ(caster->weaponActions.size(), 1u);
    EXPECT_TRUE(caster->weaponActions[0] == "slash1" || caster->weaponActions[0] == "slash2");
    EXPECT_TRUE(Live().empty());
}

TEST_F(SkillActivationTest, DeadCreaturesFireNothingButDelayedFiresStillLand) {
    ASSERT_TRUE(SkillActivation::ActiveSkillByID(*caster, Delayed)); // 0.5 s of real time
    caster->alive = false;
    EXPECT_FALSE(SkillActivation::ActiveSkillByID(*caster, Long));
    EXPECT_FALSE(SkillActivation::ActiveSkillByIndex(*caster, 0));
    host::Time::SetTimeScale(0); // real time runs on through a pause
    StepSeconds(0.3);
    EXPECT_TRUE(Live().empty());
    StepSeconds(0.3);
    EXPECT_EQ(Live().size(), 1u);
    host::Time::SetTimeScale(1);
}

TEST_F(SkillActivationTest, HeldButtonsRepeatUntilTheLastIsReleased) {
    caster->buttons[0] = true; // slot 2: the 0.5 s skill
    SkillActivation::UIControlSkillNotice(*caster, 0);
    SkillActivation::UIControlSkillNotice(*caster, 0); // a second button
    uint64_t routine = caster->skillcontrolupdate;
    EXPECT_NE(routine, 0u);
    StepSeconds(1.2);
    // Fired at once, then each time the cooldown let it: 0, 0.5 and 1.0 s.
    EXPECT_EQ(Live().size(), 3u);
    SkillActivation::UIControlSkillNotice(*caster, 1); // a drag changes nothing
    SkillActivation::UIControlSkillNotice(*caster, 2);
    EXPECT_EQ(caster->skillcontrolupdate, routine);
    SkillActivation::UIControlSkillNotice(*caster, 2);
    EXPECT_EQ(caster->skillcontrolupdate, 0u);
    size_t before = Live().size();
    StepSeconds(1.0);
    EXPECT_LE(Live().size(), before); // nothing new: bullets only leave
}

TEST_F(SkillActivationTest, EventsFireTheirSlots) {
    Args skill{Long};
    SkillActivation::OnSkillEvent(*caster, NoticeID::HERO_SKILL, &skill);
    EXPECT_GT(caster->sd.GetSkillCD(Long), 0.0f);
    SkillActivation::OnSkillEvent(*caster, NoticeID::RELIVE_HERO, nullptr);
    EXPECT_TRUE(caster->sd.GetSkillCD()->count(Relive));
    SkillActivation::OnSkillEvent(*caster, NoticeID::VALUE_LV, nullptr);
    EXPECT_TRUE(caster->sd.GetSkillCD()->count(LevelUp));
}

} // namespace
