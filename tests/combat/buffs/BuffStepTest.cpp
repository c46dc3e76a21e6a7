#include "combat/buffs/BuffStep.h"
#include "combat/creature/CreatureFixture.h"
#include "core/tools/FrameTools.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"

#include <map>
#include <ostream>

namespace host {
// Readable colours in failure messages.
inline void PrintTo(const Color &c, std::ostream *os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
} // namespace host

using namespace softfix;
using creaturefix::BuffSkill;
using creaturefix::Creature;
using creaturefix::ShieldSkill;

namespace {

// Buffs on real creatures of the creature fixture: each physics step runs the creature's buff step and then
// its cooldown step, and what a buff does shows on the creature itself (its HP, its steering, the skills
// it fires, its body's look).
class BuffStepTest : public creaturefix::CreatureTest {
protected:
    Creature &SpawnEnemy() {
        Creature *c = Spawn(creaturefix::EnemyID, Group::Enimy);
        EXPECT_TRUE(c && c->Loaded());
        return *c;
    }
    Creature &SpawnHeroCreature() {
        Creature *c = SpawnHero();
        EXPECT_TRUE(c && c->Loaded());
        return *c;
    }
    // Fixed steps only, 0.02 s each, so times are exact multiples of the step. Counts each time a buff
    // fired one of its skills (their long cooldown appears) and each step whose steering was off.
    void Steps(Creature &c, int n) {
        for (int i = 0; i < n; ++i) {
            Step(0.02);
            auto &cds = *c.softdata->GetSkillCD();
            for (int skill : {BuffSkill, ShieldSkill})
                if (cds.erase(skill))
                    ++fired[skill];
            if (c.nuropath && !c.nuropath->canMove)
                ++stoppedSteps;
        }
    }
    // Each damage an enemy takes, with the physics time it happened.
    struct Hurt {
        double at;
        float amount;
    };
    std::vector<Hurt> *ListenHurts() {
        creaturefix::NoticeLog *log = Listen(NoticeID::BATTLEEVENT_HURTENIMY);
        log->probe = [this](Args *args) { hurts.push_back({host::Time::FixedTime(), ArgsTool::Get<float>(args, 0)}); };
        return &hurts;
    }
    static host::ArmatureSlot &Slot(Creature &c, const char *name) { return *c.body->GetSlot(name); }

    std::map<int, int> fired;
    int stoppedSteps = 0;
    std::vector<Hurt> hurts;
};

TEST_F(BuffStepTest, TimedBuffActivatesOncePerIntervalAndLeaves) {
    Creature &c = SpawnEnemy();
    ListenHurts();
    double attached = host::Time::FixedTime();
    c.softdata->AddRunningBuff(Poison);
    Steps(c, 200); // 4 s
    ASSERT_EQ(hurts.size(), 3u);
    float taken = 0;
    for (size_t i = 0; i < 3; ++i) {
        // About a second apart: the wait restarts in full at the step it ran out, one step later each time.
        EXPECT_NEAR(hurts[i].at - attached, 1.0 * static_cast<double>(i + 1), 0.1) << i;
        // The creature's HP change spreads damage by a tenth either way.
        EXPECT_GE(hurts[i].amount, 9.0f - 1e-4f);
        EXPECT_LE(hurts[i].amount, 11.0f + 1e-4f);
        taken += hurts[i].amount;
    }
    EXPECT_NEAR(c.softdata->HP(), 100.0f - taken, 1e-3);
    EXPECT_EQ(fired[BuffSkill], 3); // its skill fires with every activation
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.softdata->GetRunningBuff(), Poison), 0);
    // Poison is not a hit: no hurt animation.
    EXPECT_EQ(Playing(&c), "stand1");
    // Steering stops exactly in the steps where a buff that forbids it activated.
    EXPECT_EQ(stoppedSteps, 3);
}

TEST_F(BuffStepTest, StackLimitDropsTheThirdAndCountsTwo) {
    Creature &c = SpawnEnemy();
    for (int i = 0; i < 3; ++i)
        c.softdata->AddRunningBuff(Haste);
    c.softdata->UpdateFightInfo();
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.softdata->GetRunningBuff(), Haste), 2);
    EXPECT_FLOAT_EQ(c.softdata->GetFightValue(FType::ATK_SPEED_UP_P), 1.0f);
}

TEST_F(BuffStepTest, AttachingAgainRestartsTheWaitOrTheCount) {
    Creature &c = SpawnEnemy();
    ListenHurts();
    // Restart mode: 0.6 s in, a second attachment pushes the first activation to 1.6 s.
    double start = host::Time::FixedTime();
    c.softdata->AddRunningBuff(Poison);
    Steps(c, 30);
    c.softdata->AddRunningBuff(Poison);
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.softdata->GetRunningBuff(), Poison), 1);
    Steps(c, 60);
    ASSERT_FALSE(hurts.empty());
    EXPECT_NEAR(hurts[0].at - start, 1.6, 0.05);

    // Refresh mode: after one of its two activations, attaching again gives it two more.
    Creature &d = SpawnEnemy();
    d.softdata->AddRunningBuff(Refresh);
    Steps(d, 26); // one activation at 0.5 s
    ASSERT_EQ(CreatureSoftdata::NumBuff(d.softdata->GetRunningBuff(), Refresh), 1);
    EXPECT_EQ(d.softdata->GetRunningBuff().at(Refresh).front()->time, 1);
    d.softdata->AddRunningBuff(Refresh);
    EXPECT_EQ(d.softdata->GetRunningBuff().at(Refresh).front()->time, 2);
    Steps(d, 50);
    EXPECT_EQ(CreatureSoftdata::NumBuff(d.softdata->GetRunningBuff(), Refresh), 0);
}

TEST_F(BuffStepTest, InvincibleCreatureTakesNoBuffDamageButStillFires) {
    Creature &c = SpawnEnemy();
    ListenHurts();
    c.softdata->AddRunningBuff(Shield);
    c.softdata->UpdateFightInfo();
    ASSERT_TRUE(c.softdata->Invincible());
    c.softdata->AddRunningBuff(Poison);
    Steps(c, 160);
    EXPECT_TRUE(hurts.empty());
    EXPECT_FLOAT_EQ(c.softdata->HP(), 100.0f);
    EXPECT_EQ(fired[BuffSkill], 3);
    EXPECT_EQ(fired[ShieldSkill], 160 / 11); // forever: every 0.2 s (11 steps of 0.02) until removed
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.softdata->GetRunningBuff(), Shield), 1);
}

TEST_F(BuffStepTest, ADyingCreatureStepsItsBuffsButTheirSkillsNoLongerFire) {
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead);
        fired.clear();
        Creature &c = SpawnEnemy();
        c.softdata->AddRunningBuff(Shield);
        if (dead)
            c.softdata->SetHP(0);
        Steps(c, 25); // 0.5 s: two activations, before the dead body goes
        EXPECT_EQ(c.dying, dead);
        EXPECT_EQ(fired[ShieldSkill], dead ? 0 : 2);
        EXPECT_EQ(CreatureSoftdata::NumBuff(c.softdata->GetRunningBuff(), Shield), 1);
    }
}

TEST_F(BuffStepTest, HealingAndSpeciesScaleTheHpChange) {
    Creature &c = SpawnHeroCreature();
    c.softdata->SetHP(50);
    c.softdata->AddRunningBuff(Heal); // interval 0: activates at the next step, once
    Steps(c, 1);
    EXPECT_FLOAT_EQ(c.softdata->HP(), 70.0f); // no spread and no healing bonus on this creature
    Steps(c, 10);
    EXPECT_FLOAT_EQ(c.softdata->HP(), 70.0f);
    EXPECT_EQ(Playing(&c), "stand1");

    // Healing bonuses of the piece put on: 5 + (1 + 1) x 20.
    Wear({HealPiece, 0, 0, 0});
    c.softdata->UpdateBaseInfo();
    EXPECT_FLOAT_EQ(c.softdata->BuffRecover(20), 45.0f);

    // Species 1 poison: the attacker's share 0.2 raises it, the creature's own defence of species 1
    // (0.5 off, 1.0 on) cancels out; species 0 in the list is not a species factor.
    std::vector<float> attacker{0.9f, 0.2f, 0.0f};
    c.softdata->AddRunningBuff(Poison, &attacker);
    const Buff &poison = *c.softdata->GetRunningBuff().at(Poison).front();
    ASSERT_TRUE(poison.species_ps.has_value());
    EXPECT_NEAR(c.softdata->BuffHpChange(poison), -12.0f, 1e-4);
    Wear({HealPiece, GuardPiece, 0, 0});
    c.softdata->UpdateBaseInfo();
    EXPECT_NEAR(c.softdata->BuffHpChange(poison), -6.0f, 1e-4);
    // Without an attacker's factors the creature's own strengthening stands in (0 here).
    Buff own{Poison, 3, 1.0f, std::nullopt};
    EXPECT_NEAR(c.softdata->BuffHpChange(own), -5.0f, 1e-4);
    // In a safe area the safe change applies (0 for this poison).
    c.softdata->SetSafe(true);
    EXPECT_FLOAT_EQ(c.softdata->BuffHpChange(own), 0.0f);
}

TEST_F(BuffStepTest, TheShownBuffTintsTheBodyAndPlaysItsEffects) {
    Creature &c = SpawnEnemy();
    host::ArmatureSlot &torso = Slot(c, "torso");
    const host::Color own = torso.DrawColor();
    ASSERT_EQ(own, host::Color::White());
    ASSERT_FALSE(torso.Grey());

    c.softdata->AddRunningBuff(Haste);
    const host::Color green = FrameTools::ToColor("FF00FF80");
    // The body's own parts are drawn in the buff's colour and, at a grey-scale amount of a half, grey.
    EXPECT_EQ(torso.DrawColor(), green);
    EXPECT_TRUE(torso.Grey());
    EXPECT_EQ(Slot(c, "move_box").Tint(), green);
    // Slots that hold the weapon, the effects and the anchors keep theirs, so the weapon is not tinted.
    for (const char *slot : {"slot_weapon", "slot_state", "slot_hit", "slot_aim", "slot_ui"}) {
        EXPECT_EQ(Slot(c, slot).Tint(), host::Color::White()) << slot;
        EXPECT_FALSE(Slot(c, slot).Grey()) << slot;
    }
    EXPECT_EQ(c.state->LastAnimationName(), "fast1");
    EXPECT_EQ(c.hit->LastAnimationName(), "spark1");

    // A second instance is already shown; a buff of a lower priority does not take over.
    c.softdata->AddRunningBuff(Haste);
    c.softdata->AddRunningBuff(EquipGiven);
    EXPECT_EQ(torso.DrawColor(), green);

    // Haste is also made permanent; when its running instances end, its look goes all the same and the
    // next shown buff's look comes.
    c.softdata->AddStabledBuff(Haste);
    auto instances = c.softdata->GetRunningBuff().at(Haste);
    c.softdata->DelRunningBuff(instances[0]);
    EXPECT_EQ(torso.DrawColor(), green);
    c.softdata->DelRunningBuff(instances[1]);
    EXPECT_EQ(torso.DrawColor(), FrameTools::ToColor("FF0000FF")); // the lower buff's blue, not grey
    EXPECT_FALSE(torso.Grey());
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.softdata->GetStableBuff(), Haste), 1);

    // With no buff left to show, the body gets its own look back.
    c.softdata->DelRunningBuff(c.softdata->GetRunningBuff().at(EquipGiven).front());
    EXPECT_EQ(torso.DrawColor(), own);
    EXPECT_FALSE(torso.Grey());
    EXPECT_EQ(Slot(c, "move_box").Tint(), host::Color::White());
}

TEST_F(BuffStepTest, APermanentBuffFromTheLoadShowsAtOnceAndARebuildKeepsIt) {
    // The hero's equipment gives buff 501: the load's first build already tints the body.
    Wear({HpPiece, 0, 0, 0});
    Creature &hero = SpawnHeroCreature();
    const host::Color blue = FrameTools::ToColor("FF0000FF");
    EXPECT_EQ(Slot(hero, "torso").DrawColor(), blue);
    EXPECT_FALSE(Slot(hero, "torso").Grey());
    hero.softdata->UpdateBaseInfo(); // permanent buffs are made again; the shown look stays
    EXPECT_EQ(Slot(hero, "torso").DrawColor(), blue);
}

TEST_F(BuffStepTest, CooldownsRunAtTheirSpeedFactors) {
    Creature &c = SpawnHeroCreature();
    auto &skill = *c.softdata->GetSkillCD();
    auto &other = *c.softdata->GetOtherCD();
    auto reset = [&] {
        skill[2001] = 10; // a normal attack (slot 0)
        skill[2101] = 10; // a button skill
        other[CreatureSoftdata::BUSY] = 10;
        other[CreatureSoftdata::FIRE_Start] = 10;
        other[CreatureSoftdata::AttackedInvincible] = 10;
    };
    reset();
    Steps(c, 50); // 1 s at normal speed
    EXPECT_NEAR(c.softdata->GetSkillCD(2001), 9.0f, 1e-3);
    EXPECT_NEAR(c.softdata->GetFireCD(0), 9.0f, 1e-3);

    // Haste x 2 instances: attacks 2x; fire haste: extra fires 100x, attacks slowed to the 1 % floor.
    c.softdata->AddRunningBuff(Haste);
    c.softdata->AddRunningBuff(Haste);
    c.softdata->UpdateFightInfo();
    EXPECT_FLOAT_EQ(c.softdata->AttackSpeedFactor(), 2.0f);
    reset();
    Steps(c, 50);
    EXPECT_NEAR(c.softdata->GetSkillCD(2001), 8.0f, 1e-3);
    EXPECT_NEAR(c.softdata->GetSkillCD(2101), 9.0f, 1e-3);
    c.softdata->AddRunningBuff(FireHaste);
    c.softdata->UpdateFightInfo();
    EXPECT_FLOAT_EQ(c.softdata->AttackSpeedFactor(), 2.0f * 0.01f);
    EXPECT_FLOAT_EQ(c.softdata->FireSpeedFactor(), 100.0f);
    reset();
    Steps(c, 6);                                                            // 0.12 s
    EXPECT_NEAR(c.softdata->GetSkillCD(2001), 10.0f - 0.12f * 0.02f, 1e-4); // slowed, never stopped
    EXPECT_FLOAT_EQ(c.softdata->GetFireCD(0), 0.0f);                        // 10 s gone in 0.1 s: entry removed
    EXPECT_EQ(other.count(CreatureSoftdata::FIRE_Start), 0u);
    EXPECT_NEAR(c.softdata->GetBusyCD(), 9.88f, 1e-4); // busy and hit invincibility at real speed
    EXPECT_NEAR(other[CreatureSoftdata::AttackedInvincible], 9.88f, 1e-4);
    EXPECT_NEAR(c.softdata->GetSkillCD(2101), 9.88f, 1e-4);

    // Finished entries go: an absent entry means ready.
    skill.clear();
    skill[2101] = 0.03f;
    Steps(c, 2);
    EXPECT_EQ(skill.count(2101), 0u);
    EXPECT_FLOAT_EQ(c.softdata->GetSkillCD(2101), 0.0f);
}

TEST_F(BuffStepTest, CooldownTablesCarryOverToTheNextRoomsHero) {
    Creature &first = SpawnHeroCreature();
    (*first.softdata->GetSkillCD())[2101] = 5;
    (*first.softdata->GetOtherCD())[CreatureSoftdata::BUSY] = 1;
    Creature &next = SpawnHeroCreature();
    next.softdata->SetSkillCDList(first.softdata->GetSkillCD());
    next.softdata->SetOtherCDList(first.softdata->GetOtherCD());
    EXPECT_EQ(next.softdata->GetSkillCD(), first.softdata->GetSkillCD()); // the very same tables
    next.softdata->SetHp(first.softdata->HP() - 30);
    EXPECT_FLOAT_EQ(next.softdata->HP(), next.softdata->MaxHP() - 30);
    host::Object::DestroyImmediate(first.GetObject());
    Steps(next, 51);
    EXPECT_NEAR(next.softdata->GetSkillCD(2101), 3.98f, 1e-3);
    EXPECT_FLOAT_EQ(next.softdata->GetBusyCD(), 0.0f);
}

} // namespace
