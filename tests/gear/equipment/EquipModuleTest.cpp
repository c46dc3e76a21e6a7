/*
 * Drives the equipment rules end to end against small tables written to a temporary directory:
 * attribute lists, obtaining, wearing, upgrades, suit bonuses, rerolls and drop groups. The tables
 * are written once for the whole suite, while the modules and the stored values start again for
 * each test, so expected numbers can be worked out from the rows in SetUpTestSuite. Tests set
 * state through DataModule, act through EquipModule, and then check stored values, the notices
 * caught by OnNotice and the client-log records. Singletons come up on first use, so stored state
 * that a module should see at start must be set before its first Instance() call.
 */
#include "gear/equipment/EquipModule.h"
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipTools.h"
#include "gear/equipment/SuitModule.h"
#include "gear/guide/GuideModule.h"
#include "host/store/KeyValueStore.h"
#include "online/startup/ServerLogModule.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/drops/A_EquipDropGroupData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/economy/A_CostData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/equipment/A_ModifyData.h"
#include "tables/rows/equipment/A_SuitData.h"
#include "tables/rows/texts/Configuration.h"

#include <gtest/gtest.h>

#include <set>

using namespace NuroGame;

namespace {

using nurotest::Ints;

constexpr int SuitGenus = 27;
constexpr int Atk = 1;
constexpr int Hp = 17;

// Score and species default to 0. A score of 0 keeps an attribute out of the reroll pools, and a
// query for species 0 does not pick up a row of another species.
A_AttributeData Attr(int id, int genus, float value, int score = 0, int species = 0) {
    A_AttributeData a;
    a.AttributeID = id;
    a.Genus = Xint(genus);
    a.Species = Xint(species);
    a.Value = Xfloat(value);
    a.Score = Xint(score);
    return a;
}

// The two lists run in parallel: the attribute at place i goes to the position at place i of the
// index list.
A_ModifyData Mod(int id, std::initializer_list<int> index, std::initializer_list<int> attrs) {
    A_ModifyData m;
    m.ModifyID = id;
    m.IndexArray = Ints(index);
    m.AttributeIDArray = Ints(attrs);
    return m;
}

// Attributes: 1-4 attack 10/20/30/40, 5 hit points 100, 9 suit 1 (value 1.0), 50-54 rollable: score 1 pool
// {50, 51, 52}, score 2 pool {53, 54}; 60 attack with score 0. Pieces 101-104 (slots 0-3) belong to suit 1.
A_EquipData Piece(int id, int slot, std::initializer_list<int> attrs) {
    A_EquipData e;
    e.EquipID = id;
    e.Localation = Xint(slot);
    e.AttrArray = Ints(attrs);
    // Level L reads entry L-1, so level 2 applies row 201 and levels 1 and 3 add nothing of their
    // own. The three entries also set the highest level at 3. The star list works the same way,
    // with row 202 at star 3.
    e.UpLvArray = Ints({0, 201, 0});
    e.UpStarArray = Ints({0, 0, 202});
    // One entry fewer than the levels, because an entry pays for the step out of a level. Level 3
    // would read a third entry, finds none, and the cost id comes back as 0.
    e.UpLvCostArray = Ints({7, 7});
    e.UpStarCostArray = Ints({8, 8});
    // Piece 101 gets group 1001, the one repeat group that has rows below.
    e.RepeatDropGroupID = Xint(900 + id);
    return e;
}

// Shared setup for the suite, plus recorders for notices, opened frames and log records, which let
// a test compare exact sequences.
class EquipTest : public nurotest::HostTest {
protected:
    // Runs once before the first test. Rows changed here affect the expected sums in several
    // tests, so trace the ids through them before editing.
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        // Attribute 55 is alone in score 3 and so forms a pool of one. Attribute 70 is the only
        // one with species 3. The suit bonuses 71 to 73 are 200, 300 and 400, so tiers that
        // wrongly added up would show as 500 or 900.
        assets.Write(std::vector<A_AttributeData>{
            Attr(1, Atk, 10), Attr(2, Atk, 20), Attr(3, Atk, 30), Attr(4, Atk, 40), Attr(5, Hp, 100),
            Attr(9, SuitGenus, 1.0f), Attr(50, Atk, 1, 1), Attr(51, Atk, 2, 1), Attr(52, Atk, 3, 1), Attr(53, Hp, 5, 2),
            Attr(54, Hp, 6, 2), Attr(55, Hp, 9, 3), Attr(60, Atk, 7), Attr(70, Atk, 1000, 0, 3), Attr(71, Atk, 200),
            Attr(72, Atk, 300), Attr(73, Atk, 400)});
        std::vector<A_GenusData> genus(3);
        genus[0].GenusID = Atk;
        genus[0].Style = A_GenusData::StyleEnum::Value;
        genus[1].GenusID = Hp;
        genus[1].Style = A_GenusData::StyleEnum::Value;
        genus[2].GenusID = SuitGenus;
        // The value of an attribute with this style names a suit instead of an amount, so
        // attribute 9 with value 1.0 counts one point towards suit 1.
        genus[2].Style = A_GenusData::StyleEnum::SuitID;
        assets.Write(genus);
        // 201: position 0 becomes 2 and an index past the end appends; 202: position 8 takes 53 (score 2).
        assets.Write(std::vector<A_ModifyData>{Mod(201, {0, 12, 15}, {2, 3, 4}), Mod(202, {8}, {53})});
        // Positions 8 and 9 hold the rollable attributes. Piece 102 has one without a score at
        // position 9, 103 has none, and 107 mixes scores 3 and 1. Piece 104 lists attribute 9
        // twice, and 105 to 107 belong to no suit.
        assets.Write(std::vector<A_EquipData>{
            Piece(101, 0, {1, 0, 0, 0, 0, 0, 0, 0, 50, 51, 9}), Piece(102, 1, {5, 0, 0, 0, 0, 0, 0, 0, 50, 60, 9}),
            Piece(103, 2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}), Piece(104, 3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9}),
            Piece(105, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Piece(106, 0, {70, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
            Piece(107, 1, {5, 0, 0, 0, 0, 0, 0, 0, 55, 50})});
        std::vector<A_SuitData> suits(1);
        suits[0].SuitID = 1;
        suits[0].EquipIDArray = Ints({101, 102, 103, 104});
        suits[0].E2AttrArray = Ints({71});
        // The 0 is an empty place: three suit points give 300 attack and nothing else.
        suits[0].E3AttrArray = Ints({72, 0});
        suits[0].E4AttrArray = Ints({73, 5});
        assets.Write(suits);
        // Group 500 leads to piece 102 only through group 501, and entry 999 of group 502 is
        // neither a piece nor a group.
        std::vector<A_EquipDropGroupData> groups(3);
        groups[0].EquipDropGroupData = 500;
        groups[0].EquipArray = Ints({101, 501});
        groups[0].ProbobilityArray = {Xfloat(1), Xfloat(1)};
        groups[1].EquipDropGroupData = 501;
        groups[1].EquipArray = Ints({102});
        groups[1].ProbobilityArray = {Xfloat(1)};
        groups[2].EquipDropGroupData = 502;
        groups[2].EquipArray = Ints({103, 999});
        groups[2].ProbobilityArray = {Xfloat(1), Xfloat(1)};
        assets.Write(groups);
        std::vector<A_CostData> costs(2);
        // The place in the cost list picks the currency: place 0 is diamonds and place 1 is gold,
        // so {0, 100} costs 100 gold and {5} costs 5 diamonds.
        costs[0].CostID = 7;
        costs[0].CostArray = Ints({0, 100}); // gold
        costs[1].CostID = 8;
        costs[1].CostArray = Ints({5}); // diamonds
        assets.Write(costs);
        // The repeat rewards of piece 101: three diamonds.
        DropGroupNormalData repeat;
        repeat.dropGroupID = 1001;
        repeat.NormalArray = Ints({3});
        assets.Write(std::vector<DropGroupNormalData>{repeat});
        DropGroupSpecialData repeatSpecial;
        repeatSpecial.dropGroupID = 1001;
        assets.Write(std::vector<DropGroupSpecialData>{repeatSpecial});
        assets.Write(std::vector<Configuration>{}); // the stage progress behind the repeat roll's weapon level
        assets.Write(std::vector<ModifyExcelData>{});
        assets.Use();
    }
    static void TearDownTestSuite() {
        // Reset before the directory object is deleted, so that resource lookups do not outlive
        // the tables they were pointed at.
        host::Resources::ResetRoots();
        delete root;
    }

    // The in-memory store is opened before any module is asked for, so the modules do not start
    // from values on disk. The handlers hold a pointer to this fixture, and the destructor has to
    // remove the same set.
    EquipTest() {
        host::KeyValueStore::Default().OpenInMemory();
        serverLog = ServerLogModule::Instance();
        EXPECT_TRUE(serverLog->Report());
        for (NoticeID id : Watched)
            NoticeUI::RegisterNotice(id, NoticeCall::Of<&EquipTest::OnNotice>(this));
    }
    ~EquipTest() override {
        for (NoticeID id : Watched)
            NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&EquipTest::OnNotice>(this));
        // Comes after the handlers are removed, so nothing raised during teardown can reach a
        // fixture that is going away. Destroying the root makes the next test build its modules
        // anew.
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }
    void OnNotice(NoticeID id, Args *args) {
        // Counted apart from the others, so the exact notice sequences in the tests are not
        // disturbed by guide updates.
        if (id == NoticeID::GUIDE_UPDATE) {
            ++guides;
            return;
        }
        notices.push_back(id);
        // The arguments are copied, since the pointer belongs to the sender. Tests may read entry
        // 0 of a stored frame without a check, but not the later ones.
        if (id == NoticeID::ADD_FRAME && args && !args->empty())
            frames.push_back(*args);
    }
    // One list serves both registering and unregistering, which keeps the two in step when a
    // notice is added.
    static inline const NoticeID Watched[] = {NoticeID::EQUIPIT,   NoticeID::EQUIPANIM,  NoticeID::EQUIPUPDATE,
                                              NoticeID::ADD_FRAME, NoticeID::VALUE_DICE, NoticeID::GUIDE_UPDATE};

    EquipModule &Equips() { return *EquipModule::Instance(); }
    DataModule &Data() { return *DataModule::Instance(); }
    void Own(std::initializer_list<int> ids) {
        for (int id : ids)
            Data().SetEquipHave(id, true);
    }
    std::vector<int> Slots() {
        auto s = Equips().GetCurrentSlots();
        return std::vector<int>(s.begin(), s.end());
    }

    // The equipment's client-log records since the last ClearRecords.
    std::vector<std::string> Records() const {
        std::vector<std::string> out;
        const std::vector<std::string> &queue = serverLog->Queue();
        for (size_t i = recordMark; i < queue.size(); ++i) {
            // A prefix test: rfind with start 0 can match only at the beginning of the string, so
            // records of other kinds are skipped.
            if (queue[i].rfind("[8-", 0) == 0)
                out.push_back(queue[i]);
        }
        return out;
    }
    // The log queue itself is left untouched; only the mark moves to its end.
    void ClearRecords() { recordMark = serverLog->Queue().size(); }

    // Static because it has to outlive the single fixtures; created and deleted by the suite
    // functions.
    static inline nurotest::TempDir *root = nullptr;
    ServerLogModule *serverLog = nullptr;
    size_t recordMark = 0;
    int guides = 0;
    std::vector<NoticeID> notices;
    std::vector<Args> frames;
};

TEST_F(EquipTest, AttributeListsApplyLevelRowsThenStarRowsAndTheRolledPositions) {
    EquipModule &equips = Equips();
    // The struct is edited directly below, which shows that the lists are built from the level,
    // star and rolls it carries and not from the stored ones.
    EquipStruct e = equips.GetStruct(101);
    EXPECT_EQ(e.equipLv, 1);
    EXPECT_EQ(e.equipStar, 1);
    EXPECT_FALSE(e.equipHave);
    // Level 1, star 1: the first rows (both 0) apply, nothing changes.
    EXPECT_EQ(equips.GetEquipAttrsNoRand(e), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 50, 51, 9}));
    // Level 2: row 201 sets position 0 and appends 3 and 4 (indexes 12 and 15 are past the end).
    e.equipLv = 2;
    // The base list has 11 entries. Index 12 lies past the end, so 3 lands at position 11, and
    // index 15 then puts 4 at position 12; no gap is filled with zeros.
    EXPECT_EQ(equips.GetEquipAttrsNoRand(e), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 50, 51, 9, 3, 4}));
    // Star 3: row 202 puts 53 at position 8.
    e.equipStar = 3;
    EXPECT_EQ(equips.GetEquipAttrsNoRand(e)[8], 53);
    e.equipRand1 = 54;
    std::vector<int> rolled = equips.GetEquipAttrs(e);
    EXPECT_EQ(rolled[8], 53); // equipRand0 0 keeps the list's own
    EXPECT_EQ(rolled[9], 54);
}

TEST_F(EquipTest, ObtainingNewPiecesAndRepeatCopies) {
    EquipModule &equips = Equips();
    equips.Light(101);
    EXPECT_TRUE(equips.Have(101));
    EXPECT_EQ(Data().Diamond(), 0);
    equips.Light(101);
    // The repeat copy pays one roll of its repeat group, with the repeat reason.
    EXPECT_EQ(Data().Diamond(), 3);
    ASSERT_FALSE(Data().PendingDiamondReasons().empty());
    EXPECT_EQ(Data().PendingDiamondReasons().back(), "Er3");
    EXPECT_EQ(Records(), (std::vector<std::string>{"[8-1-101-1]", "[8-1-101-2]"}));
    // The guide module is made by the first grant and reads the owned piece at once, then each grant sets the flag.
    EXPECT_EQ(guides, 3);
    EXPECT_EQ(GuideModule::Instance()->GetDictValue(GuideConditionType::MORETHAN_1_EQUIP), 1);
    EXPECT_TRUE(notices.empty());
    // The four flags choose slots 0 to 3, and the last argument limits the list to owned pieces.
    EXPECT_EQ(equips.GetEquiplist({true, true, true, true}, true), std::vector<int>{101});
    EXPECT_EQ(equips.GetEquiplist({true, false, false, false}, false), (std::vector<int>{101, 105, 106}));
    EXPECT_EQ(equips.GetEquiplist({false, true, true, false}, false), (std::vector<int>{102, 103, 107}));
}

TEST_F(EquipTest, WearingInFourSlots) {
    Own({101, 102, 103, 104, 105});
    EquipModule &equips = Equips();
    equips.EquipIt(106); // not owned
    EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(notices.empty());
    for (int id : {101, 102, 103, 104})
        equips.EquipIt(id);
    EXPECT_EQ(Slots(), (std::vector<int>{101, 102, 103, 104}));
    notices.clear();
    ClearRecords();
    equips.EquipIt(105); // replaces 101 in slot 0
    EXPECT_EQ(Slots(), (std::vector<int>{105, 102, 103, 104}));
    EXPECT_EQ(notices, (std::vector<NoticeID>{NoticeID::EQUIPIT, NoticeID::EQUIPANIM}));
    EXPECT_EQ(Records(), std::vector<std::string>{"[8-4-105]"});
    notices.clear();
    ClearRecords();
    equips.DownEquip(2);
    equips.DownEquip(2); // already empty: still stored and announced
    EXPECT_EQ(Slots(), (std::vector<int>{105, 102, 0, 104}));
    EXPECT_EQ(notices, (std::vector<NoticeID>{NoticeID::EQUIPIT, NoticeID::EQUIPIT}));
    EXPECT_TRUE(Records().empty());

    // The equipment source sums the given slots only; other creatures carry none.
    std::vector<int> slots = Slots();
    // Piece 105 gives 10, piece 102 gives 1 from attribute 50 and 7 from attribute 60, and piece
    // 104 gives 10, so 28 in all. The empty slot adds nothing, and neither do the suit attributes.
    EXPECT_FLOAT_EQ(equips.GetEquipsValues(&slots, Atk, 0), 10 + 1 + 7 + 10);
    EXPECT_FLOAT_EQ(equips.GetEquipsValues(&slots, Hp, 0), 100);
    FightQuery hero;
    hero.ishero = true;
    hero.equipslots = slots;
    EXPECT_FLOAT_EQ(equips.Calculate(hero, Hp, 0), 100);
    FightQuery enemy;
    EXPECT_FLOAT_EQ(equips.Calculate(enemy, Atk, 0), 0);
    EXPECT_TRUE(equips.GetAttrlist(enemy, Atk, 0).empty());
    std::vector<int> species3{106};
    EXPECT_FLOAT_EQ(equips.GetEquipsValues(&species3, Atk, 3), 1000);
    EXPECT_FLOAT_EQ(equips.GetEquipsValues(&species3, Atk, 0), 0);
}

TEST_F(EquipTest, LevelAndStarStepsStopAtTheTableLengthAndStarThreeIsRemembered) {
    Own({101});
    EquipModule &equips = Equips();
    equips.UpLv(101);
    equips.UpLv(101);
    // The refused step changes no level and writes no record, which is why the list below has two
    // level records for three calls.
    equips.UpLv(101); // past the three level rows
    EXPECT_EQ(Data().GetEquipLv(101), 3);
    equips.UpStar(101);
    // Star 2 must not set the flag. It is written on reaching star 3.
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::HaveEquipStar3));
    equips.UpStar(101);
    EXPECT_TRUE(StorageModule::LoadStruct<bool>(StorageKey::HaveEquipStar3));
    equips.UpStar(101);
    EXPECT_EQ(Data().GetEquipStar(101), 3);
    EXPECT_EQ(Records(), (std::vector<std::string>{"[8-3-101-2]", "[8-3-101-3]", "[8-2-101-2]", "[8-2-101-3]"}));
    EXPECT_TRUE(notices.empty());
}

TEST_F(EquipTest, BuyingAStepPaysItsCostFirst) {
    Own({101});
    EquipModule &equips = Equips();
    std::string tip;
    EXPECT_EQ(equips.UpLvCostID(101), 7);
    EXPECT_FALSE(equips.BuyUpLv(101, tip));
    EXPECT_EQ(tip, "no_gold");
    EXPECT_EQ(Data().GetEquipLv(101), 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(frames[0][0]), Tools::FRAME_ID_TIPS);
    // Two steps at 100 gold each leave 50 of the 250.
    Data().ChangeGold(250, CostReason::GM);
    EXPECT_TRUE(equips.BuyUpLv(101, tip));
    EXPECT_TRUE(equips.BuyUpLv(101, tip));
    EXPECT_EQ(Data().GetEquipLv(101), 3);
    EXPECT_EQ(Data().Gold(), 50);
    EXPECT_EQ(equips.UpLvCostID(101), 0); // no third cost entry
    Data().ChangeDiamond(5, CostReason::GM);
    EXPECT_TRUE(equips.BuyUpStar(101, tip));
    EXPECT_EQ(Data().GetEquipStar(101), 2);
    EXPECT_EQ(Data().Diamond(), 0);
    EXPECT_FALSE(equips.BuyUpStar(101, tip));
    EXPECT_EQ(tip, "no_diamond");
}

TEST_F(EquipTest, StoredLevelsAboveTheTableAreCappedAtStart) {
    Own({101});
    Data().SetEquipLv(101, 12);
    Data().SetEquipStar(101, 9);
    Data().SetEquipLv(105, 12); // not owned: left alone
    // This first call creates the module, and the capping happens then. Calling it any earlier
    // would miss the values stored above.
    Equips();
    EXPECT_EQ(Data().GetEquipLv(101), 3);
    EXPECT_EQ(Data().GetEquipStar(101), 3);
    EXPECT_EQ(Data().GetEquipLv(105), 12);
}

TEST_F(EquipTest, SuitTiersDoNotAddUp) {
    Own({101, 102, 103, 104});
    EquipModule &equips = Equips();
    // Only the highest tier reached pays out: three points give 300, not 200 plus 300. Five points
    // still use the four-piece tier.
    SuitModule &suits = *SuitModule::Instance();
    struct Case {
        std::vector<int> slots;
        float atk, hp;
        int count;
    };
    // 104 carries two suit attributes, so it alone counts twice.
    const Case cases[] = {
        {{101, 0, 0, 0}, 0, 0, 1},           {{101, 102, 0, 0}, 200, 0, 2}, {{101, 102, 103, 0}, 300, 0, 3},
        {{101, 102, 103, 104}, 400, 100, 5}, {{0, 0, 0, 104}, 200, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        // The slots travel in the query, so nothing is worn by this loop and the worn score is
        // still 0 after it.
        FightQuery q;
        q.ishero = true;
        q.equipslots = c.slots;
        EXPECT_FLOAT_EQ(suits.Calculate(q, 1, 0), c.atk);
        EXPECT_FLOAT_EQ(suits.Calculate(q, 17, 0), c.hp);
        auto counts = equips.CalculateSuit(&c.slots);
        EXPECT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts[1], c.count);
    }
    FightQuery none;
    EXPECT_FLOAT_EQ(suits.Calculate(none, 1, 0), 0);
    EXPECT_TRUE(suits.GetAttrlist(none, 1, 0).empty());

    // The worn counts follow every wear and take-off.
    EXPECT_EQ(equips.GetCurrentSuitScore(1), 0);
    equips.EquipIt(101);
    equips.EquipIt(104);
    // One point from 101 and two from 104. Taking off slot 3 removes both points of 104.
    EXPECT_EQ(equips.GetCurrentSuitScore(1), 3);
    equips.DownEquip(3);
    EXPECT_EQ(equips.GetCurrentSuitScore(1), 1);
}

TEST_F(EquipTest, RandomAttributesAndTheirPools) {
    Own({101, 102, 103});
    EquipModule &equips = Equips();
    EXPECT_EQ(equips.ScoreAttrDict().at(1), (std::vector<int>{50, 51, 52}));
    EXPECT_EQ(equips.ScoreAttrDict().at(2), (std::vector<int>{53, 54}));
    EXPECT_EQ(equips.GetCurrentRandAttr(101), (std::vector<int>{50, 51}));
    EXPECT_EQ(equips.GetCurrentRandAttr(102), std::vector<int>{50}); // 60 has no score
    EXPECT_FALSE(equips.HasRandAttr(103));
    EXPECT_FALSE(equips.HasRandAttr(104)); // not owned
    EXPECT_EQ(equips.GetCurrentStarRandScoreAttr(101), (std::vector<int>{50, 51, 52}));
    // A star row that changes position 8 changes the pool.
    Data().SetEquipStar(101, 3);
    // At star 3 position 8 holds 53, whose score is 2, so the pool is the list of score 2.
    EXPECT_EQ(equips.GetCurrentStarRandScoreAttr(101), (std::vector<int>{53, 54}));
    EXPECT_TRUE(equips.GetCurrentStarRandScoreAttr(103).empty());
}

TEST_F(EquipTest, RerollsDrawDistinctIdsFromThePool) {
    Own({101, 102, 103});
    EquipModule &equips = Equips();
    // Repeated because the draw is random. With independent draws from three ids a pair would
    // match one time in three, so 30 rounds would miss that only about five times in a million.
    for (int i = 0; i < 30; ++i) {
        equips.RandAttr(101);
        int r0 = Data().GetEquipRand0(101), r1 = Data().GetEquipRand1(101);
        EXPECT_NE(r0, r1);
        EXPECT_TRUE(r0 >= 50 && r0 <= 52);
        EXPECT_TRUE(r1 >= 50 && r1 <= 52);
    }
    // One current random attribute: only er0 is written.
    equips.RandAttr(102);
    EXPECT_TRUE(Data().GetEquipRand0(102) >= 50 && Data().GetEquipRand0(102) <= 52);
    EXPECT_EQ(Data().GetEquipRand1(102), 0);
    // No pool: nothing stored, still announced.
    notices.clear();
    equips.RandAttr(103);
    EXPECT_EQ(Data().GetEquipRand0(103), 0);
    EXPECT_EQ(notices, std::vector<NoticeID>{NoticeID::EQUIPUPDATE});

    // A single-id pool with two current attributes: er0 takes it, er1 stays.
    Own({107});
    // 52 is not in the pool of piece 107, so finding it again proves that er1 was not written.
    Data().SetEquipRand1(107, 52);
    equips.RandAttr(107);
    EXPECT_EQ(Data().GetEquipRand0(107), 55);
    EXPECT_EQ(Data().GetEquipRand1(107), 52);

    // Two draws from a two-id pool take both.
    Data().SetEquipStar(101, 3); // pool {53, 54} at position 8; position 9 is the rolled one
    // A roll of 0 lets position 8 show the list's own 53 again, in place of an id left by the loop
    // above.
    Data().SetEquipRand0(101, 0);
    Data().SetEquipRand1(101, 51);
    equips.RandAttr(101);
    std::set<int> both{Data().GetEquipRand0(101), Data().GetEquipRand1(101)};
    EXPECT_EQ(both, (std::set<int>{53, 54}));
}

TEST_F(EquipTest, RerollingCostsOneDice) {
    Own({101});
    EquipModule &equips = Equips();
    EXPECT_FALSE(equips.RandAttrWithDice(101));
    ASSERT_EQ(frames.size(), 1u);
    // For a tip, entry 0 is the frame id and entry 2 is the text.
    EXPECT_EQ(std::any_cast<std::string>(frames[0][2]), "no_dice");
    EXPECT_EQ(Data().GetEquipRand0(101), 0);
    Data().SetDice(1);
    // Drops the popup notice of the refused attempt, so that only the paid reroll is compared.
    notices.clear();
    frames.clear();
    EXPECT_TRUE(equips.RandAttrWithDice(101));
    EXPECT_EQ(Data().Dice(), 0);
    int r0 = Data().GetEquipRand0(101), r1 = Data().GetEquipRand1(101);
    EXPECT_TRUE(r0 >= 50 && r0 <= 52);
    EXPECT_TRUE(r1 >= 50 && r1 <= 52);
    EXPECT_NE(r0, r1);
    // The dice goes first, then the reroll, then the result popup.
    EXPECT_EQ(notices, (std::vector<NoticeID>{NoticeID::VALUE_DICE, NoticeID::EQUIPUPDATE, NoticeID::ADD_FRAME}));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(frames[0][0]), Tools::FRAME_ID_RANDOM_FINISH_FRAME);
    EXPECT_EQ(std::any_cast<int>(frames[0][1]), 101);
}

TEST_F(EquipTest, DropGroupsResolveToPieces) {
    // A piece id resolves to itself; an id that is neither a piece nor a group gives -1 and logs
    // an error.
    EXPECT_EQ(EquipTools::GetEquip(103), 103);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(EquipTools::GetEquip(500));
    EXPECT_EQ(seen, (std::set<int>{101, 102})); // groups may hold groups
    EXPECT_EQ(EquipTools::GetEquip(4242), -1);
    EXPECT_TRUE(log.HasError("无法找到此ID4242"));
    // A group whose draw can reach an unknown id gives fewer pieces than asked.
    size_t total = 0;
    for (int i = 0; i < 20; ++i) {
        std::vector<int> got = EquipTools::GetEquipList(502, 3);
        for (int id : got)
            EXPECT_EQ(id, 103);
        total += got.size();
    }
    // Twenty calls ask for three pieces each, 60 in all. Draws that reach 999 add nothing, so the
    // total falls short unless every draw happens to hit 103.
    EXPECT_LT(total, 60u);
    EXPECT_GT(total, 0u);
    EXPECT_EQ(EquipTools::EquipFightIconID(2, 3), 32);
}

} // namespace
