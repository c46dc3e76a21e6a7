/*
 * Runs HitHandling against a Target that records what it's asked to show and fire, from the bare
 * damage formula up to whole bullet contacts with lifesteal, buffs, knock-back and notices. A
 * contact test makes a target, sets the carry, makes a bullet and passes both colliders to
 * BulletHit. The order matters: MakeBullet hands the current carry to the bullet, and the
 * fixture's circle and bullet fields refer to the latest ones made.
 */
#include "combat/skills/SkillFixture.h"

#include "base/bus/NoticeUI.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/bullets/Bullet.h"
#include "combat/hits/HitHandling.h"
#include "combat/hits/HitTarget.h"
#include "host/loop/Time.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"

#include <cmath>

using namespace NuroGame;
using namespace skillfix;

namespace {

// A creature as hit handling sees it, recording what it was asked to show and fire.
class Target : public host::Component, public HitTarget {
public:
    CreatureSoftdata sd;
    // Decides both the hero check and the side of the target, so the two can't disagree.
    bool hero = false;
    bool boss = false;
    // Body and steering stay null except in the knock-back test, so the other tests run with a
    // target that can't be pushed or paused.
    host::Rigidbody2D *body = nullptr;
    host::Component *steering = nullptr;
    bool treeActive = true;
    // Grows in step with fromLeft: the same index in both belongs to the same floating number.
    std::vector<std::pair<float, FlyNumType>> numbers;
    std::vector<bool> fromLeft;
    int hurtActions = 0;
    std::vector<int> fired;

    CreatureSoftdata &Softdata() override { return sd; }
    bool IsHeroType() const override { return hero; }
    Group HitGroup() override { return hero ? Group::Hero : Group::Enimy; }
    bool IsBoss() override { return boss; }
    void ActiveSkillByID(int skillId) override { fired.push_back(skillId); }
    host::Component &HitComponent() override { return *this; }
    host::Rigidbody2D *HitBody() override { return body; }
    host::Component *Steering() override { return steering; }
    bool HasBehaviourTree() override { return true; }
    bool BehaviourTreeActive() override { return treeActive; }
    void ShowBlood(float amount, FlyNumType kind, bool left) override {
        numbers.emplace_back(amount, kind);
        fromLeft.push_back(left);
    }
    void PlayHurtAction() override { ++hurtActions; }
};

// Has no behaviour, since the knock-back test looks just at whether it's enabled.
class Steer : public host::Component {};

class HitTest : public SkillTest {
protected:
    void SetUp() override {
        room = host::Object::Create("room");
        shooter = host::Object::Create("shooter", room)->AddComponent<nurotest::TestCreature>();
    }
    Target *MakeTarget(bool hero, host::Vec2 at = {0, 0}) {
        host::Object *o = host::Object::Create("target", room);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto *t = o->AddComponent<Target>();
        t->hero = hero;
        SoftdataRecord record;
        record.creatureID = hero ? HeroId : 0;
        t->sd.InitDefault(record, [](int, int) {});
        // The collider sits on a child, so a contact reports the hit box and not the creature's
        // own object.
        host::Object *box = host::Object::Create("hitbox", o);
        box->AddComponent<host::Rigidbody2D>()->SetKinematic(true);
        circle = box->AddComponent<host::CircleCollider2D>();
        circle->SetTrigger(true);
        circle->SetRadius(0.3f);
        return t;
    }
    // A live bullet of the fire, its collider on a child, at the given point.
    host::Collider2D *MakeBullet(int fireID, host::Vec2 at, int generation = 0) {
        host::Object *o = host::Object::Create("bullet", room);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0});
        o->AddComponent<host::Rigidbody2D>()->SetKinematic(true);
        host::Object *c = host::Object::Create("collider", o);
        auto *col = c->AddComponent<host::CircleCollider2D>();
        col->SetTrigger(true);
        col->SetRadius(0.1f);
        bullet = o->AddComponent<Bullet>();
        // The carry is shared, not copied. It must be set before this runs, and later bullets of a
        // test share it too.
        bullet->StaticCarry = carry;
        auto node = std::make_shared<FireNode>();
        node->fireID = fireID;
        // Generation 0 marks a root bullet; the lifesteal test passes 1 for a chained one.
        bullet->DynamicCarry = {0, node, host::Ref<host::Object>(o), 0, generation};
        return col;
    }
    std::shared_ptr<BulletStaticCarry> Carry(float atk) {
        auto sc = std::make_shared<BulletStaticCarry>();
        sc->Owner = host::Ref<FireCreature>(shooter);
        sc->Atk = atk;
        sc->Atk_ps = {0, 0};
        return sc;
    }
    host::Object *room = nullptr;
    nurotest::TestCreature *shooter = nullptr;
    host::CircleCollider2D *circle = nullptr;
    Bullet *bullet = nullptr;
    std::shared_ptr<BulletStaticCarry> carry;
};

TEST_F(HitTest, DamageFormula) {
    struct Case {
        const char *what;
        float atk, wp, ps0, ps1, truehurt, truehurtK, defStrong0, defWeak1;
        bool critical;
        float expected;
    };
    // Results are changes of HP, so damage is negative. Strengthening multiplies: 10 x 1.5 x 1.5 =
    // 22.5. Flat damage is added after defence: 10 x 0.5 + 4 = 9. Weakening of 1.5 would turn the
    // attack into -5; it counts as 0 instead, so the flat 3 remains.
    const Case cases[] = {
        {"plain", 10, 0, 0, 0, 0, 0, 0, 0, false, -10},
        {"critical ratio", 10, 0, 0, 0, 0, 0, 0, 0, true, -20},
        {"fully weakened: at least 1", 10, 1, 0, 0, 0, 0, 0, 0, false, -1},
        {"weakened past 1 keeps the flat damage", 10, 1.5f, 0, 0, 3, 0, 0, 0, false, -3},
        {"strengthened for all and for species 1", 10, 0, 0.5f, 0.5f, 0, 0, 0, 0, false, -22.5f},
        {"defence halves", 10, 0, 0, 0, 0, 0, 0.5f, 0, false, -5},
        {"defence ignored in full", 10, 0, 0, 0, 0, 1, 0.5f, 0, false, -10},
        {"species weakness doubles", 10, 0, 0, 0, 0, 0, 0, 1, false, -20},
        {"flat damage on top", 10, 0, 0, 0, 4, 0, 0.5f, 0, false, -9},
        {"no attack, no minimum", 0, 0, 0, 0, 0, 0, 0, 0, false, 0},
        {"negative flat damage heals", 0, 0, 0, 0, -4, 0, 0, 0, false, 4},
    };
    for (const Case &c : cases) {
        // The target's defence and weakness come from its buffs (0.5 and 1.0 when held).
        Target *target = MakeTarget(false);
        // A positive number in the table merely says that the buff is held. The strength comes
        // from the buff itself, so changing the number here wouldn't change the damage.
        if (c.defStrong0 > 0)
            target->sd.AddRunningBuff(DefBuff);
        if (c.defWeak1 > 0)
            target->sd.AddRunningBuff(WeakBuff);
        // The fight figures are refreshed after the buffs change and before Hurt reads them.
        target->sd.UpdateFightInfo();
        BulletStaticCarry sc;
        sc.Atk = c.atk;
        sc.Atk_wp = c.wp;
        sc.Atk_ps = {c.ps0, c.ps1};
        sc.Truehurt = c.truehurt;
        sc.Truehurt_k = c.truehurtK;
        EXPECT_NEAR(HitHandling::Hurt(target->sd, 201, c.critical, sc), c.expected, 1e-4f) << c.what;
    }
    // An invincible target takes a negative zero, which is no heal.
    Target *target = MakeTarget(false);
    target->sd.AddRunningBuff(ShieldBuff);
    target->sd.UpdateFightInfo();
    BulletStaticCarry sc;
    sc.Atk = 10;
    float zero = HitHandling::Hurt(target->sd, 201, false, sc);
    EXPECT_EQ(zero, 0.0f);
    // The equality above also accepts a positive zero, because both zeros compare equal; the sign
    // bit alone tells them apart.
    EXPECT_TRUE(std::signbit(zero));
}

TEST_F(HitTest, KindsOfFloatingNumbers) {
    // The sign of the amount is decisive: a critical heal is still a plain heal. For damage, the
    // second argument picks the hero's kinds and the third the big ones.
    EXPECT_EQ(HitHandling::HitKind(5, false, true), FlyNumType::Heal);
    EXPECT_EQ(HitHandling::HitKind(-5, false, false), FlyNumType::Hurt);
    EXPECT_EQ(HitHandling::HitKind(-5, false, true), FlyNumType::Big);
    EXPECT_EQ(HitHandling::HitKind(-5, true, false), FlyNumType::HeroHurt);
    // The negative zero of an invincible target counts as damage, not as healing.
    EXPECT_EQ(HitHandling::HitKind(-0.0f, true, true), FlyNumType::HeroBig);
}

TEST_F(HitTest, AHitTakesHpWithinTheSpreadAndShowsItFromTheBulletsSide) {
    Target *target = MakeTarget(false);
    carry = Carry(10);
    std::vector<float> hurtNotices;
    auto call = NoticeCall::Bind(this, &hurtNotices,
                                 [&](NoticeID, Args *args) { hurtNotices.push_back(ArgsTool::Get<float>(args, 0)); });
    NoticeUI::RegisterNotice(NoticeID::BATTLEEVENT_HURTENIMY, call);
    host::Collider2D *col = MakeBullet(201, {0, 0}); // level with the creature: from the left
    HitHandling::BulletHit(*target, *col, *circle);
    // The callback refers to a local vector, so it's taken off the bus before that vector goes
    // away.
    NoticeUI::UnRegisterNotice(NoticeID::BATTLEEVENT_HURTENIMY, call);

    float hp = target->sd.HP();
    // An attack of 10 varies by a tenth either way, so the loss is 9 to 11 and HP ends between 89
    // and 91. The small extra allows for float rounding.
    EXPECT_GE(hp, 100 - 11.0f - 1e-4f);
    EXPECT_LE(hp, 100 - 9.0f + 1e-4f);
    EXPECT_EQ(bullet->DynamicCarry.Collisions, 1);
    ASSERT_EQ(target->numbers.size(), 1u);
    // The number goes out as a positive amount and matches the HP really lost, spread included;
    // the notice below carries the same value.
    EXPECT_NEAR(target->numbers[0].first, 100 - hp, 1e-4f);
    EXPECT_TRUE(target->fromLeft[0]);
    EXPECT_EQ(target->hurtActions, 1);
    ASSERT_EQ(hurtNotices.size(), 1u);
    EXPECT_NEAR(hurtNotices[0], 100 - hp, 1e-4f);

    host::Collider2D *right = MakeBullet(201, {1, 0});
    HitHandling::BulletHit(*target, *right, *circle);
    EXPECT_FALSE(target->fromLeft.back());
}

TEST_F(HitTest, LifestealOnlyOnTheFirstContactOfARootBullet) {
    Target *target = MakeTarget(false);
    carry = Carry(10);
    // Lifesteal is reckoned from the attack, not from the HP lost. A spread loss of 11 would give
    // ceil(5.5) = 6 and break the exact 5 expected below.
    carry->Vampire_p = 0.5f;
    host::Collider2D *col = MakeBullet(202, {0, 0});
    HitHandling::BulletHit(*target, *col, *circle);
    EXPECT_FLOAT_EQ(shooter->recovered, 5.0f);      // ceil(0.5 x 10)
    // Same bullet, same collider: the first contact has already raised its collision count, and
    // that's what rules out a second recovery.
    HitHandling::BulletHit(*target, *col, *circle); // a piercing bullet's second contact
    EXPECT_FLOAT_EQ(shooter->recovered, 5.0f);
    HitHandling::BulletHit(*target, *MakeBullet(202, {0, 0}, 1), *circle); // a chained bullet
    HitHandling::BulletHit(*target, *MakeBullet(201, {0, 0}), *circle);    // not a lifesteal fire
    EXPECT_FLOAT_EQ(shooter->recovered, 5.0f);

    // Absorbed by invincibility: no number, no lifesteal.
    target->sd.AddRunningBuff(ShieldBuff);
    target->sd.UpdateFightInfo();
    // Earlier contacts have already shown numbers, so the check is that the count doesn't grow.
    size_t shown = target->numbers.size();
    HitHandling::BulletHit(*target, *MakeBullet(202, {0, 0}), *circle);
    EXPECT_FLOAT_EQ(shooter->recovered, 5.0f);
    EXPECT_EQ(target->numbers.size(), shown);
}

TEST_F(HitTest, ConversionTurnsDamageIntoHealing) {
    Target *target = MakeTarget(false);
    target->sd.AddRunningBuff(ConvertBuff);
    target->sd.UpdateFightInfo();
    // Leaves room below the maximum of 100; at full HP the healing couldn't be seen.
    target->sd.SetHP(50);
    carry = Carry(10);
    HitHandling::BulletHit(*target, *MakeBullet(201, {0, 0}), *circle);
    // The attack of 10 comes back as 5 healed under this buff, so 50 becomes exactly 55.
    EXPECT_FLOAT_EQ(target->sd.HP(), 55.0f); // healing has no spread
    ASSERT_EQ(target->numbers.size(), 1u);
    EXPECT_EQ(target->numbers[0].second, FlyNumType::Heal);
    // A contact that heals must not play the hurt action.
    EXPECT_EQ(target->hurtActions, 0);
}

TEST_F(HitTest, TheHeroIsUntouchableForATenthOfASecondButStillTakesEverythingElse) {
    // Put on before the target is made; the assertion below confirms that the hero has the effect,
    // without which the rest would prove nothing.
    Wear(AttackedPiece, 1);
    Target *target = MakeTarget(true);
    ASSERT_TRUE(target->sd.AfterAttacked());
    carry = Carry(10);
    carry->Attachbuff = {AttachNormal};
    HitHandling::BulletHit(*target, *MakeBullet(201, {0, 0}), *circle);
    float afterFirst = target->sd.HP();
    EXPECT_LT(afterFirst, 100.0f);
    EXPECT_FLOAT_EQ(HitHandling::GetAttackedInvincible(target->sd), 0.1f);

    HitHandling::BulletHit(*target, *MakeBullet(201, {0, 0}), *circle);
    // HP and the list of numbers stand still during the window, so the second contact is dropped
    // as damage without showing a zero.
    EXPECT_FLOAT_EQ(target->sd.HP(), afterFirst);
    EXPECT_EQ(target->numbers.size(), 1u);
    // One buff from each of the two contacts, including the one that did no damage.
    EXPECT_EQ(CreatureSoftdata::NumBuff(target->sd.GetRunningBuff(), PlainBuff), 2); // buffs still attach
    EXPECT_EQ(target->fired, (std::vector<int>{Quick, Quick}));                      // and skills still fire

    // The window runs down through the soft data's own update, so no frames are stepped; 0.11 s is
    // just past the 0.1 s.
    target->sd.UpdateSoftdata(0.11f);
    HitHandling::BulletHit(*target, *MakeBullet(201, {0, 0}), *circle);
    EXPECT_LT(target->sd.HP(), afterFirst);
}

TEST_F(HitTest, KnockBackPausesSteeringAndPushesAwayFromTheBullet) {
    Target *target = MakeTarget(false);
    // The body belongs to the creature's own object and isn't kinematic, unlike the hit box's, so
    // a push can move it.
    target->body = target->GetObject()->AddComponent<host::Rigidbody2D>();
    target->body->SetMass(1);
    target->steering = target->GetObject()->AddComponent<Steer>();
    carry = Carry(10);
    // The bullet is to the left at x = -1, so the push goes towards positive x with no vertical
    // part.
    HitHandling::BulletHit(*target, *MakeBullet(203, {-1, 0}), *circle);
    EXPECT_FALSE(target->steering->Enabled());
    // The push becomes a velocity during a physics step, so it can't be read straight after the
    // hit.
    StepFrames(2);
    EXPECT_GT(target->body->Velocity().x, 0.0f);
    EXPECT_NEAR(target->body->Velocity().y, 0.0f, 1e-4f);

    // A second knock-back restarts the 0.2 s; real time runs on through a pause.
    host::Time::SetTimeScale(0);
    StepSeconds(0.1);
    // Even without a push this contact restarts the pause.
    HitHandling::BulletHit(*target, *MakeBullet(203, {0, 0}), *circle); // centred: no direction, no push
    StepSeconds(0.15);
    // More than 0.25 s since the first knock-back but 0.15 s since the second: steering would be
    // back on by now if the first timer were still running.
    EXPECT_FALSE(target->steering->Enabled());
    StepSeconds(0.1);
    EXPECT_TRUE(target->steering->Enabled());
    // The finished routine clears its handle, so a later knock-back doesn't find a stale one.
    EXPECT_EQ(target->resumePathRoutine, 0u);
    // The time scale is global and would stay at 0 for whatever runs next.
    host::Time::SetTimeScale(1);
}

TEST_F(HitTest, ABulletWithoutItsFireIsReported) {
    Target *target = MakeTarget(false);
    carry = Carry(10);
    host::Collider2D *col = MakeBullet(999, {0, 0});
    HitHandling::BulletHit(*target, *col, *circle);
    EXPECT_TRUE(log.HasError("fire != null"));
    // The contact is counted even though the fire's row is missing, while HP stays untouched.
    EXPECT_EQ(bullet->DynamicCarry.Collisions, 1);
    EXPECT_FLOAT_EQ(target->sd.HP(), 100.0f);
}

TEST_F(HitTest, BossesReportTheirHp) {
    Target *target = MakeTarget(false);
    target->boss = true;
    std::vector<float> reported;
    auto call = NoticeCall::Bind(this, &reported, [&](NoticeID, Args *args) {
        // The pair is current HP, then maximum. Each notice replaces the previous pair, so the
        // last one is compared.
        reported = {ArgsTool::Get<float>(args, 0), ArgsTool::Get<float>(args, 1)};
    });
    NoticeUI::RegisterNotice(NoticeID::VALUE_BOSSHP, call);
    target->sd.SetHP(40);
    // The amount is signed, with a positive one healing: 40 + 10 = 50 of 100.
    HitHandling::ChangeHp(*target, 10, FlyNumType::Heal, false);
    NoticeUI::UnRegisterNotice(NoticeID::VALUE_BOSSHP, call);
    EXPECT_EQ(reported, (std::vector<float>{50, 100}));
}

} // namespace
