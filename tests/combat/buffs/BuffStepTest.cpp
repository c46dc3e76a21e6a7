#include "combat/buffs/BuffStep.h"
#include "combat/attributes/SoftdataFixture.h"
#include "core/tools/FrameTools.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"

#include <cmath>

using namespace softfix;

namespace {

// The smallest creature: it owns a store and, each physics step, runs the buff step and then the
// cooldown step, the order the real creature keeps.
class BuffCreature : public host::Component, public BuffOwner {
public:
    CreatureSoftdata soft;
    struct Hit {
        double at;
        float change;
        int kind;
    };
    std::vector<Hit> hits;
    std::vector<std::pair<double, int>> skills;
    std::vector<std::string> looks; // "tint:<r>", "recover", "state:<name>", "hit:<name>"
    std::vector<bool> steering;

    void Begin(const SoftdataRecord &record) {
        soft.InitDefault(record, [this](const int &id, const int &) { BuffStep::ShowBuff(*this, id); });
    }
    void FixedUpdate() override {
        BuffStep::UpdateBuffs(*this, host::Time::DeltaTime());
        steering.push_back(soft.AIPath());
        soft.UpdateSoftdata();
    }
    CreatureSoftdata &Softdata() override { return soft; }
    void ChangeHp(float change, int kind) override {
        hits.push_back({host::Time::FixedTime(), change, kind});
        soft.ChangeHP(change);
    }
    void ActiveSkillByID(int id) override { skills.emplace_back(host::Time::FixedTime(), id); }
    void SetNodeBlendColor(const host::Color &color, float scale, float type) override {
        looks.push_back("tint:" + std::to_string(static_cast<int>(std::lround(color.r * 255))) + "/" +
                        std::to_string(scale) + "/" + std::to_string(static_cast<int>(type)));
    }
    void RecoverNodeBlendColor() override { looks.push_back("recover"); }
    void PlayStateAction(const std::string &name) override { looks.push_back("state:" + name); }
    void PlayHitAction(const std::string &name) override { looks.push_back("hit:" + name); }
};

class BuffStepTest : public SoftdataTest {
protected:
    BuffCreature &Spawn(int id = Enemy) {
        host::Object *object = host::Object::Create("creature");
        BuffCreature *creature = object->AddComponent<BuffCreature>();
        creature->Begin(Record(id));
        return *creature;
    }
    // Fixed steps only, 0.02 s each, so times are exact multiples of the step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Step(0.02);
    }
};

TEST_F(BuffStepTest, TimedBuffActivatesOncePerIntervalAndLeaves) {
    BuffCreature &c = Spawn();
    double attached = host::Time::FixedTime();
    c.soft.AddRunningBuff(Poison);
    Steps(200); // 4 s
    ASSERT_EQ(c.hits.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // About a second apart: the wait restarts in full at the step it ran out, one step later each time.
        EXPECT_NEAR(c.hits[i].at - attached, 1.0 * static_cast<double>(i + 1), 0.1) << i;
        EXPECT_FLOAT_EQ(c.hits[i].change, -10.0f);
        EXPECT_EQ(c.hits[i].kind, 9);
    }
    EXPECT_EQ(c.skills.size(), 3u); // its skill fires with every activation
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.soft.GetRunningBuff(), Poison), 0);
    EXPECT_FLOAT_EQ(c.soft.HP(), 70.0f);
    // Steering stops exactly in the steps where a buff that forbids it activated.
    int stopped = 0;
    for (bool steer : c.steering)
        stopped += steer ? 0 : 1;
    EXPECT_EQ(stopped, 3);
}

TEST_F(BuffStepTest, StackLimitDropsTheThirdAndCountsTwo) {
    BuffCreature &c = Spawn();
    for (int i = 0; i < 3; ++i)
        c.soft.AddRunningBuff(Haste);
    c.soft.UpdateFightInfo();
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.soft.GetRunningBuff(), Haste), 2);
    EXPECT_FLOAT_EQ(c.soft.GetFightValue(FType::ATK_SPEED_UP_P), 1.0f);
}

TEST_F(BuffStepTest, AttachingAgainRestartsTheWaitOrTheCount) {
    BuffCreature &c = Spawn();
    // Restart mode: 0.6 s in, a second attachment pushes the first activation to 1.6 s.
    double start = host::Time::FixedTime();
    c.soft.AddRunningBuff(Poison);
    Steps(30);
    c.soft.AddRunningBuff(Poison);
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.soft.GetRunningBuff(), Poison), 1);
    Steps(60);
    ASSERT_FALSE(c.hits.empty());
    EXPECT_NEAR(c.hits[0].at - start, 1.6, 0.05);

    // Refresh mode: after one of its two activations, attaching again gives it two more.
    BuffCreature &d = Spawn();
    d.soft.AddRunningBuff(Refresh);
    Steps(26); // one activation at 0.5 s
    ASSERT_EQ(CreatureSoftdata::NumBuff(d.soft.GetRunningBuff(), Refresh), 1);
    EXPECT_EQ(d.soft.GetRunningBuff().at(Refresh).front()->time, 1);
    d.soft.AddRunningBuff(Refresh);
    EXPECT_EQ(d.soft.GetRunningBuff().at(Refresh).front()->time, 2);
    Steps(50);
    EXPECT_EQ(CreatureSoftdata::NumBuff(d.soft.GetRunningBuff(), Refresh), 0);
}

TEST_F(BuffStepTest, InvincibleCreatureTakesNoBuffDamageButStillFires) {
    BuffCreature &c = Spawn();
    c.soft.AddRunningBuff(Shield);
    c.soft.UpdateFightInfo();
    ASSERT_TRUE(c.soft.Invincible());
    c.soft.AddRunningBuff(Poison);
    Steps(160);
    EXPECT_TRUE(c.hits.empty());
    EXPECT_FLOAT_EQ(c.soft.HP(), 100.0f);
    int poisonSkills = 0, shieldSkills = 0;
    for (auto &[at, id] : c.skills) {
        poisonSkills += id == 4001;
        shieldSkills += id == 4002;
    }
    EXPECT_EQ(poisonSkills, 3);
    EXPECT_EQ(shieldSkills, 160 / 11); // forever: every 0.2 s (11 steps of 0.02) until removed
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.soft.GetRunningBuff(), Shield), 1);
}

TEST_F(BuffStepTest, HealingAndSpeciesScaleTheHpChange) {
    BuffCreature &c = Spawn();
    c.soft.SetHP(50);
    c.soft.AddRunningBuff(Heal); // interval 0: activates at the next step, once
    Steps(1);
    ASSERT_EQ(c.hits.size(), 1u);
    EXPECT_FLOAT_EQ(c.hits[0].change, 20.0f); // no healing bonus on this creature
    EXPECT_EQ(c.hits[0].kind, 10);
    Steps(10);
    EXPECT_EQ(c.hits.size(), 1u);

    // Healing bonuses: 5 + (1 + 1) x 20.
    HeroSource().values[{static_cast<int>(FType::RECOVER_HP), 0}] = 5;
    HeroSource().values[{static_cast<int>(FType::RECOVER_HP_P), 0}] = 1;
    c.soft.UpdateBaseInfo();
    EXPECT_FLOAT_EQ(c.soft.BuffRecover(20), 45.0f);

    // Species 1 poison: the attacker's share 0.2 raises it, the creature's own defence of species 1
    // (0.5 off, 1.0 on) cancels out; species 0 in the list is not a species factor.
    std::vector<float> attacker{0.9f, 0.2f, 0.0f};
    c.soft.AddRunningBuff(Poison, &attacker);
    const Buff &poison = *c.soft.GetRunningBuff().at(Poison).front();
    ASSERT_TRUE(poison.species_ps.has_value());
    EXPECT_NEAR(c.soft.BuffHpChange(poison), -12.0f, 1e-4);
    HeroSource().values[{static_cast<int>(FType::DEF_STRONG_SP), 1}] = 0.5f;
    c.soft.UpdateBaseInfo();
    EXPECT_NEAR(c.soft.BuffHpChange(poison), -6.0f, 1e-4);
    // Without an attacker's factors the creature's own strengthening stands in (0 here).
    Buff own{Poison, 3, 1.0f, std::nullopt};
    EXPECT_NEAR(c.soft.BuffHpChange(own), -5.0f, 1e-4);
    // In a safe area the safe change applies (0 for this poison).
    c.soft.SetSafe(true);
    EXPECT_FLOAT_EQ(c.soft.BuffHpChange(own), 0.0f);
}

TEST_F(BuffStepTest, ShownBuffFollowsPriorityAndItsLookLeavesWithTheLastRunningInstance) {
    BuffCreature &c = Spawn();
    c.soft.BuffRank().Add(0, 1, 0); // the creature's load adds the look without buffs
    c.looks.clear();
    c.soft.AddRunningBuff(Haste);
    EXPECT_EQ(c.looks, (std::vector<std::string>{"tint:255/0.500000/2", "state:fast1", "hit:spark1"}));
    c.looks.clear();
    c.soft.AddRunningBuff(Haste); // a second instance: already shown, nothing new
    EXPECT_TRUE(c.looks.empty());

    // Haste is also made permanent; when its running instances end, its look goes all the same.
    c.soft.AddStabledBuff(Haste);
    auto instances = c.soft.GetRunningBuff().at(Haste);
    c.soft.DelRunningBuff(instances[0]);
    EXPECT_TRUE(c.looks.empty());
    c.soft.DelRunningBuff(instances[1]);
    EXPECT_EQ(c.looks, (std::vector<std::string>{"recover"}));
    EXPECT_EQ(CreatureSoftdata::NumBuff(c.soft.GetStableBuff(), Haste), 1);
    c.soft.DelRunningBuff(instances[1]); // no longer there: nothing
    EXPECT_EQ(c.looks.size(), 1u);
}

TEST_F(BuffStepTest, CooldownsRunAtTheirSpeedFactors) {
    BuffCreature &c = Spawn(softfix::Hero);
    auto &skill = *c.soft.GetSkillCD();
    auto &other = *c.soft.GetOtherCD();
    auto reset = [&] {
        skill[2001] = 10; // a normal attack (slot 0)
        skill[2101] = 10; // a button skill
        other[CreatureSoftdata::BUSY] = 10;
        other[CreatureSoftdata::FIRE_Start] = 10;
        other[CreatureSoftdata::AttackedInvincible] = 10;
    };
    reset();
    Steps(50); // 1 s at normal speed
    EXPECT_NEAR(c.soft.GetSkillCD(2001), 9.0f, 1e-3);
    EXPECT_NEAR(c.soft.GetFireCD(0), 9.0f, 1e-3);

    // Haste x 2 instances: attacks 2x; fire haste: extra fires 100x, attacks slowed to the 1 % floor.
    c.soft.AddRunningBuff(Haste);
    c.soft.AddRunningBuff(Haste);
    c.soft.UpdateFightInfo();
    EXPECT_FLOAT_EQ(c.soft.AttackSpeedFactor(), 2.0f);
    reset();
    Steps(50);
    EXPECT_NEAR(c.soft.GetSkillCD(2001), 8.0f, 1e-3);
    EXPECT_NEAR(c.soft.GetSkillCD(2101), 9.0f, 1e-3);
    c.soft.AddRunningBuff(FireHaste);
    c.soft.UpdateFightInfo();
    EXPECT_FLOAT_EQ(c.soft.AttackSpeedFactor(), 2.0f * 0.01f);
    EXPECT_FLOAT_EQ(c.soft.FireSpeedFactor(), 100.0f);
    reset();
    Steps(6);                                                          // 0.12 s
    EXPECT_NEAR(c.soft.GetSkillCD(2001), 10.0f - 0.12f * 0.02f, 1e-4); // slowed, never stopped
    EXPECT_FLOAT_EQ(c.soft.GetFireCD(0), 0.0f);                        // 10 s gone in 0.1 s: entry removed
    EXPECT_EQ(other.count(CreatureSoftdata::FIRE_Start), 0u);
    EXPECT_NEAR(c.soft.GetBusyCD(), 9.88f, 1e-4); // busy and hit invincibility at real speed
    EXPECT_NEAR(other[CreatureSoftdata::AttackedInvincible], 9.88f, 1e-4);
    EXPECT_NEAR(c.soft.GetSkillCD(2101), 9.88f, 1e-4);

    // Finished entries go: an absent entry means ready.
    skill.clear();
    skill[2101] = 0.03f;
    Steps(2);
    EXPECT_EQ(skill.count(2101), 0u);
    EXPECT_FLOAT_EQ(c.soft.GetSkillCD(2101), 0.0f);
}

TEST_F(BuffStepTest, CooldownTablesCarryOverToTheNextRoomsHero) {
    BuffCreature &first = Spawn(softfix::Hero);
    (*first.soft.GetSkillCD())[2101] = 5;
    (*first.soft.GetOtherCD())[CreatureSoftdata::BUSY] = 1;
    BuffCreature &next = Spawn(softfix::Hero);
    next.soft.SetSkillCDList(first.soft.GetSkillCD());
    next.soft.SetOtherCDList(first.soft.GetOtherCD());
    EXPECT_EQ(next.soft.GetSkillCD(), first.soft.GetSkillCD()); // the very same tables
    next.soft.SetHp(first.soft.HP() - 30);
    EXPECT_FLOAT_EQ(next.soft.HP(), next.soft.MaxHP() - 30);
    host::Object::DestroyImmediate(first.GetObject());
    Steps(51);
    EXPECT_NEAR(next.soft.GetSkillCD(2101), 3.98f, 1e-3);
    EXPECT_FLOAT_EQ(next.soft.GetBusyCD(), 0.0f);
}

} // namespace
