#include "SoftdataFixture.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/Tools.h"
#include "host/codec/Random.h"
#include "tables/rows/creatures/EnimyStruct.h"

using namespace softfix;

namespace {

class CreatureSoftdataTest : public SoftdataTest {
protected:
    // Records every notice of one id while the test runs.
    struct Listener {
        NoticeID id;
        std::vector<Args> heard;
        void Handle(NoticeID, Args *args) { heard.push_back(args ? *args : Args{}); }
        explicit Listener(NoticeID noticeId) : id(noticeId) {
            NoticeUI::RegisterNotice(id, NoticeCall::Of<&Listener::Handle>(this));
        }
        ~Listener() { NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&Listener::Handle>(this)); }
    };
    void Make(CreatureSoftdata &soft, const SoftdataRecord &record) {
        soft.InitDefault(record, [this](const int &id, const int &) { shown.push_back(id); });
    }
};

TEST_F(CreatureSoftdataTest, EnemyRecordGivesIdentitySlotsAndFullHp) {
    CreatureSoftdata soft;
    Make(soft, Record(Enemy, 3, 2));
    const BaseInfo &info = *soft.GetBaseInfo();
    EXPECT_EQ(info.creatureID, Enemy);
    EXPECT_FALSE(info.ishero);
    EXPECT_EQ(info.level, 3);
    EXPECT_EQ(info.physicsIndex, 2);
    EXPECT_EQ(info.practicelv, 1);
    EXPECT_EQ(info.weaponID, 0);
    EXPECT_FALSE(info.equipslots.has_value());

    // Level 3: the first skill (from level 1) is open, the second (level 5) not; no weapon, no attacks.
    std::vector<int> expected{0, 0, 2101, 0, 0, 0, 0, 0, 0, 0, 2201, 2202, 2203, 2331, 2331};
    EXPECT_EQ(soft.SkillSlots(), expected);
    EXPECT_EQ(soft.GetSkillSlot(15), 0);
    EXPECT_EQ(soft.GetSkillSlot(-1), 0);
    EXPECT_FALSE(soft.AfterAttacked().has_value()); // hero lists stay absent for enemies

    EXPECT_FLOAT_EQ(soft.MaxHP(), 100.0f);
    EXPECT_FLOAT_EQ(soft.HP(), 100.0f);
    EXPECT_EQ(soft.GetKilledExp(), 40);
    EXPECT_EQ(soft.GetKilledTalentExp(), 4);
    EXPECT_EQ(shown, std::vector<int>{}); // no permanent buff, nothing to show yet
}

TEST_F(CreatureSoftdataTest, HeroSumsItsEquipmentAndItsPermanentBuffs) {
    Wear({HpPiece, 0, HpPPiece, 0});
    Listener hp(NoticeID::VALUE_HP);
    CreatureSoftdata soft;
    Make(soft, Record(Hero));
    const BaseInfo &info = *soft.GetBaseInfo();
    EXPECT_TRUE(info.ishero);
    EXPECT_EQ(info.level, 9); // the hero module's level, not the record's
    EXPECT_EQ(info.practicelv, 3);
    EXPECT_EQ(info.weaponID, Weapon);
    ASSERT_TRUE(info.equipslots.has_value());
    EXPECT_EQ(*info.equipslots, (std::vector<int>{11, 0, 12, 0}));
    EXPECT_EQ(soft.SkillID(0), 2001);
    EXPECT_EQ(soft.SkillID(1), 2002);
    EXPECT_TRUE(soft.IsNormalAttack(2002));
    EXPECT_FALSE(soft.IsNormalAttack(2101));

    // (100 physique + 50 equipment) x (1 + 0.5): the HP_P row is summed and then scales.
    EXPECT_FLOAT_EQ(soft.MaxHP(), 225.0f);
    EXPECT_FLOAT_EQ(soft.HP(), 225.0f);
    EXPECT_EQ(hp.heard.size(), 1u); // the first fill of a hero's HP is announced
    // The equipment's BUFF row became permanent buff 501, whose own row adds attack weakening.
    EXPECT_EQ(CreatureSoftdata::NumBuff(soft.GetStableBuff(), EquipGiven), 1);
    EXPECT_FLOAT_EQ(soft.GetStabledValue(FType::ATK_WEAK_P), 0.05f);
    EXPECT_EQ(shown, std::vector<int>{EquipGiven});
    // Level 9 does not reach skill 2103, so its permanent buff and triggered skill are not there.
    EXPECT_FALSE(soft.AfterAttacked().has_value());
}

TEST_F(CreatureSoftdataTest, LevelUpOpensTheNewSkillOnlyAfterCreation) {
    Listener frames(NoticeID::ADD_FRAME);
    Listener changed(NoticeID::LV_UP_SKILL_CHANGED);
    CreatureSoftdata soft;
    Make(soft, Record(Hero));
    EXPECT_EQ(soft.SkillID(2), 2101);
    EXPECT_EQ(soft.SkillID(3), 2102);
    EXPECT_EQ(soft.SkillID(4), 0);
    EXPECT_TRUE(frames.heard.empty()); // slots filled by the very first build open nothing
    EXPECT_TRUE(changed.heard.empty());

    soft.SetHP(10);
    HerosModule::Instance()->SetHeroLv(Hero, 10);
    soft.UpLv();
    EXPECT_EQ(soft.SkillID(4), 2103);
    ASSERT_EQ(changed.heard.size(), 1u);
    ASSERT_EQ(frames.heard.size(), 1u);
    ASSERT_EQ(frames.heard[0].size(), 2u);
    EXPECT_EQ(std::any_cast<int>(frames.heard[0][0]), Tools::FRAME_ID_GETSKILLTITLE);
    EXPECT_EQ(std::any_cast<int>(frames.heard[0][1]), 2103);
    EXPECT_FLOAT_EQ(soft.HP(), soft.MaxHP());
    // The new button skill's permanent buff carries a skill fired after each hit (value rounded).
    ASSERT_TRUE(soft.AfterAttacked().has_value());
    EXPECT_EQ(*soft.AfterAttacked(), std::vector<int>{3001});
    EXPECT_FALSE(soft.AfterEnimyDead().has_value());

    // A rebuild without changed slots opens nothing again.
    soft.Relive();
    EXPECT_EQ(frames.heard.size(), 1u);
}

TEST_F(CreatureSoftdataTest, HpStaysWithinItsBounds) {
    struct Case {
        bool safe;
        float set;
        float expected;
    };
    const Case cases[] = {
        {true, 0, 1},    {true, -50, 1},    {false, 0, 0},    {false, -5, 0},
        {false, 40, 40}, {false, 500, 100}, {true, 500, 100},
    };
    CreatureSoftdata soft;
    Make(soft, Record(Enemy));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.set);
        soft.SetSafe(c.safe);
        soft.SetHP(c.set);
        EXPECT_FLOAT_EQ(soft.HP(), c.expected);
        EXPECT_EQ(soft.IsDie(), c.expected <= 0);
    }
    soft.SetSafe(false);
    soft.SetHP(80);
    soft.ChangeHP(-30);
    EXPECT_FLOAT_EQ(soft.HP(), 50.0f);

    // A lower maximum lowers the stored value for good: the hero takes off its HP piece and puts it on again.
    Wear({HpPiece, 0, 0, 0});
    CreatureSoftdata hero;
    Make(hero, Record(Hero));
    EXPECT_FLOAT_EQ(hero.HP(), 150.0f);
    Wear({0, 0, 0, 0});
    hero.UpdateBaseInfo();
    EXPECT_FLOAT_EQ(hero.HP(), 100.0f);
    Wear({HpPiece, 0, 0, 0});
    hero.UpdateBaseInfo();
    EXPECT_FLOAT_EQ(hero.MaxHP(), 150.0f);
    EXPECT_FLOAT_EQ(hero.HP(), 100.0f);
}

TEST_F(CreatureSoftdataTest, HitPointThresholdsOfTheDerivedValues) {
    // The HP-dependent bonuses of a 100 HP hero, all given by the one piece it wears.
    CreatureSoftdata soft;
    Make(soft, Record(Hero));
    Wear({0, ThresholdPiece, 0, 0});
    soft.UpdateBaseInfo();
    ASSERT_EQ(soft.GetSpeciesPS().size(), 3u);
    EXPECT_FLOAT_EQ(soft.GetSpeciesPS()[1], 0.2f);

    struct Case {
        float hp;
        float weak;    // GetBulletWeakP
        float strong0; // GetBulletSpeciesPS()[0]
        float big;     // GetBigP
    };
    const Case cases[] = {
        {100, 0.15f, 0.32f, 0.05f},               // full: the full-HP bonuses
        {80, 0.05f, 0.02f + 0.2f, 0.05f},         // below full: only the missing-HP share (20 % x 0.01 x 100)
        {50, 0.05f, 0.02f + 0.5f, 0.05f},         // exactly half: no half-HP bonus
        {49, 0.25f, 0.02f + 0.4f + 0.51f, 0.05f}, // just below half: both
        {29, 0.25f, 0.02f + 0.4f + 0.71f, 0.55f}, // below 30 %: the critical bonus too
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hp);
        soft.SetHP(c.hp);
        EXPECT_NEAR(soft.GetBulletWeakP(), c.weak, 1e-5);
        std::vector<float> ps = soft.GetBulletSpeciesPS();
        ASSERT_EQ(ps.size(), 3u);
        EXPECT_NEAR(ps[0], c.strong0, 1e-5);
        EXPECT_FLOAT_EQ(ps[1], 0.2f); // other species untouched
        EXPECT_NEAR(soft.GetBigP(), c.big, 1e-5);
    }
    EXPECT_FLOAT_EQ(soft.GetSpeciesPS()[0], 0.02f); // the bullet copy never changes the store's own
}

TEST_F(CreatureSoftdataTest, MovementFromSpeedBuffsAndForbiddance) {
    CreatureSoftdata soft;
    Make(soft, Record(Enemy));
    EXPECT_FLOAT_EQ(soft.MSpeed(), 300.0f);
    soft.AddRunningBuff(Slow);
    soft.UpdateFightInfo();
    EXPECT_FLOAT_EQ(soft.MSpeed(), 300.0f * 0.5f * 1.2f);
    EXPECT_TRUE(soft.CanMove());
    soft.AddRunningBuff(Root);
    soft.UpdateFightInfo();
    EXPECT_FALSE(soft.CanMove());
    EXPECT_FLOAT_EQ(soft.MSpeed(), 0.0f);
    EXPECT_TRUE(soft.CanAtk());
    EXPECT_FALSE(soft.Invincible());
}

TEST_F(CreatureSoftdataTest, CacheLayersEmptyOnlyAtTheirMoments) {
    CreatureSoftdata soft;
    Make(soft, Record(Hero));
    EXPECT_FLOAT_EQ(soft.GetFightValue(FType::ATK), 10.0f);

    // A new source answer is not seen until the permanent layer is rebuilt: the piece put on now adds 15.
    Wear({AtkPiece, 0, 0, 0});
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(soft.GetFightValue(FType::ATK), 10.0f); // answered from the cache
    soft.UpdateFightInfo();
    EXPECT_FLOAT_EQ(soft.GetFightValue(FType::ATK), 10.0f);
    soft.UpdateBaseInfo();
    EXPECT_FLOAT_EQ(soft.GetFightValue(FType::ATK), 25.0f);

    // A running buff is seen once the fighting layer is emptied, and only there.
    EXPECT_FLOAT_EQ(soft.GetFightValue(FType::ATK_SPEED_UP_P), 0.0f);
    soft.AddRunningBuff(Haste);
    EXPECT_FLOAT_EQ(soft.GetFightValue(FType::ATK_SPEED_UP_P), 0.0f); // the cached answer stands
    soft.UpdateFightInfo();
    EXPECT_FLOAT_EQ(soft.GetFightValue(FType::ATK_SPEED_UP_P), 0.5f);
    EXPECT_FLOAT_EQ(soft.GetStabledValue(FType::ATK_SPEED_UP_P), 0.0f);
    // Species are cached apart (key = kind + species x 1000): the physique counts for every species, the
    // species-1 piece only there.
    Wear({AtkPiece, AtkSp1Piece, 0, 0});
    soft.UpdateBaseInfo();
    EXPECT_FLOAT_EQ(soft.GetFightValue(FType::ATK, 1), 17.0f);
    EXPECT_FLOAT_EQ(soft.GetFightValue(FType::ATK, 0), 25.0f);
}

TEST_F(CreatureSoftdataTest, RunningAttachBuffIdsCountOnlyWhileItRuns) {
    CreatureSoftdata soft;
    Make(soft, Record(Enemy));
    EXPECT_TRUE(soft.GetFightAttrs(FType::ATTACH_NORMAL).empty());
    soft.AddRunningBuff(Attacher);
    soft.AddRunningBuff(Attacher); // stacks: its ids come once per instance
    soft.UpdateFightInfo();
    EXPECT_EQ(soft.GetFightAttrs(FType::ATTACH_NORMAL), (std::vector<int>{AttachNormal, AttachNormal}));
    EXPECT_TRUE(soft.GetStabledAttrs(FType::ATTACH_NORMAL).empty()); // the permanent list is untouched
    auto instances = soft.GetRunningBuff().at(Attacher);
    for (const auto &buff : instances)
        soft.DelRunningBuff(buff);
    EXPECT_TRUE(soft.GetFightAttrs(FType::ATTACH_NORMAL).empty());
    EXPECT_EQ(CreatureSoftdata::NumBuff(soft.GetRunningBuff(), Attacher), 0);
    EXPECT_TRUE(soft.GetRunningBuff().count(Attacher)); // the id keeps its empty list
}

TEST_F(CreatureSoftdataTest, StrengtheningDrawsFromItsGroupsAndKeepsHp) {
    host::Random::InitState(7);
    CreatureSoftdata soft;
    SoftdataRecord record = Record(Enemy, 3, 2);
    record.buffIDArray = std::vector<int>{20001, 0, Poison, 20002};
    Make(soft, record);
    // The spawn list: a drawn group buff, the plain id; the 0 and the empty group give nothing.
    ASSERT_EQ(soft.StrenghtenBuffs().size(), 2u);
    EXPECT_TRUE(soft.StrenghtenBuffs()[0] == Haste || soft.StrenghtenBuffs()[0] == Refresh);
    EXPECT_EQ(soft.StrenghtenBuffs()[1], Poison);

    soft.SetHP(30);
    soft.StrenghtenEnimy(3); // row 302: groups 0 (skipped), 20001, 20002 (empty), 20001
    ASSERT_EQ(soft.StrenghtenBuffs().size(), 4u);
    for (size_t i : {2u, 3u})
        EXPECT_TRUE(soft.StrenghtenBuffs()[i] == Haste || soft.StrenghtenBuffs()[i] == Refresh);
    EXPECT_FLOAT_EQ(soft.HP(), 30.0f);
    // Every strengthening buff is permanent now (Haste at most twice by its limit).
    EXPECT_GE(CreatureSoftdata::NumBuff(soft.GetStableBuff(), Poison), 1);

    // Both kinds of draw only ever give a buff from the group's leading pool.
    for (int i = 0; i < 50; ++i) {
        int id = CreatureSoftdata::TryGetBuffID(20001);
        EXPECT_TRUE(id == Haste || id == Refresh) << id;
    }
    EXPECT_EQ(CreatureSoftdata::TryGetBuffID(40000), 40000);
    EXPECT_EQ(CreatureSoftdata::TryGetBuffID(19999), 19999);
}

TEST_F(CreatureSoftdataTest, SpawnEntryGivesTheSameStoreAsItsRecord) {
    std::vector<int> buffs{Poison, 0};
    EnimyStruct spawn(Enemy, 2, 3, "Bt/enemy", &buffs);
    CreatureSoftdata soft;
    soft.InitDefault(spawn, nullptr);
    EXPECT_EQ(soft.GetBaseInfo()->level, 3);
    EXPECT_EQ(soft.GetBaseInfo()->physicsIndex, 2);
    EXPECT_EQ(soft.StrenghtenBuffs(), std::vector<int>{Poison});
    EXPECT_EQ(CreatureSoftdata::NumBuff(soft.GetStableBuff(), Poison), 1);
    EXPECT_EQ(soft.GetKilledExp(), 40);
}

TEST_F(CreatureSoftdataTest, WeaponChangeClearsOnlyTheExtraFireCooldowns) {
    CreatureSoftdata soft;
    Make(soft, Record(Hero));
    (*soft.GetOtherCD())[CreatureSoftdata::BUSY] = 0.5f;
    (*soft.GetOtherCD())[CreatureSoftdata::FIRE_Start] = 2.0f;
    (*soft.GetOtherCD())[CreatureSoftdata::FIRE_End] = 2.0f;
    (*soft.GetSkillCD())[2101] = 3.0f;
    soft.UpdateWeapon();
    EXPECT_FLOAT_EQ(soft.GetFireCD(0), 0.0f);
    EXPECT_FLOAT_EQ(soft.GetFireCD(1), 0.0f);
    EXPECT_FLOAT_EQ(soft.GetBusyCD(), 0.5f);
    EXPECT_FLOAT_EQ(soft.GetSkillCD(2101), 3.0f);
}

} // namespace
