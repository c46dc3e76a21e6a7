// The GM panel on the real modules and fixture tables: each command button (and, for the commands that take a
// value, the confirm button after typing) changes the state the command names.
#include "compose/debug/GMLogic.h"
#include "../../kit/frame/WindowFixture.h" // NoticeLog
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/items/Item.h"
#include "gear/weapons/BagModule.h"
#include "host/scene/Templates.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/InputField.h"
#include "host/widgets/Text.h"
#include "support/GearStartTables.h"
#include "support/HeroRows.h"
#include "support/TableAssets.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/drops/A_EquipDropGroupData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/economy/EverydayCountData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/weapons/PracticeData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponStyleData.h"

#include <gtest/gtest.h>

#include <functional>

using namespace NuroGame;
using uitest::NoticeLog;

namespace {

constexpr int Knight = 6001;
constexpr int GoldGroup = 1;
// The two ids follow each other because Equip derives Localation from the distance to Helmet: 501
// gives 0 and 502 gives 1.
constexpr int Helmet = 501, Boots = 502;
constexpr int TowerMax = 3;

using nurotest::Ints;

// Builds a row whose limits, level 10 and star 5, are the values the MaxEquip case of the command
// table reads back.
A_EquipData Equip(int id) {
    A_EquipData e;
    e.EquipID = id;
    e.Localation = Xint(id - Helmet);
    e.MaxLevel = Xint(10);
    e.MaxStar = Xint(5);
    return e;
}

// The tables are written once for the suite, while the key-value store and the window are set up
// anew for each test and the modules are taken down after it. A test may therefore change module
// state freely, but must leave the tables alone.
class GMLogicTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        nurotest::TableAssets assets(root->Path());
        nurotest::WriteHeroRows(assets, {{Knight, 1001}});
        std::vector<PhysiqueLevelData> levels;
        // Level 2 has to exist for the Upgrade command, which takes the hero from 1 to 2. The Exp
        // column rises by 10 a level: 10, 20, 30.
        for (int lv = 1; lv <= 3; ++lv) {
            PhysiqueLevelData l;
            l.Lv = lv;
            l.Exp = Xint(10 * lv);
            l.Atk = Ints({5});
            l.Hp = Ints({50});
            l.Speed = Ints({3});
            l.KillExp = Ints({1});
            l.KillTalentExp = Ints({1});
            levels.push_back(l);
        }
        assets.Write(levels);
        // 1001 is the weapon given with the hero row above, and also the one the ClearWeapon case
        // puts into the bag, so this row serves both.
        WeaponData sword;
        sword.ID = 1001;
        sword.Special = Xbool(true);
        sword.Name = "weapon_1001";
        assets.Write(std::vector<WeaponData>{sword});
        WeaponStyleData style;
        style.StyleName = "SWORD";
        assets.Write(std::vector<WeaponStyleData>{style});
        std::vector<PracticeData> practice;
        for (int lv = 1; lv <= 9; ++lv) {
            PracticeData p;
            p.PracticeLv = lv;
            p.NeexPracticeExp = Xint(10);
            practice.push_back(p);
        }
        assets.Write(practice);
        DropGroupNormalData gold;
        gold.dropGroupID = GoldGroup;
        // Sized to hold index HeroMax, so that each item index up to it is present; only Gold is
        // then made non-zero. A drop of group 1 thus adds exactly 10 gold, which the Drop cases
        // check.
        gold.NormalArray.assign(Item::HeroMax + 1, Xint(0));
        gold.NormalArray[Item::Gold] = Xint(10);
        assets.Write(std::vector<DropGroupNormalData>{gold});
        DropGroupSpecialData special;
        special.dropGroupID = GoldGroup;
        assets.Write(std::vector<DropGroupSpecialData>{special});
        assets.Write(std::vector<A_EquipDropGroupData>{});
        assets.Write(std::vector<A_EquipData>{Equip(Helmet), Equip(Boots)});
        EverydayCountData tower;
        tower.index = TimeLeftCountModule::Tower;
        // Eating one count leaves 2 of 3, which lets the ResetTowerLTC case tell a refill from an
        // untouched counter.
        tower.MaxCount = Xint(TowerMax);
        assets.Write(std::vector<EverydayCountData>{tower});
        // The input bar's texts, the same in every language so the test does not depend on the device's.
        std::vector<LanguageData> texts;
        for (const char *key : {"增减钻石", "整数"}) {
            LanguageData row;
            row.key = key;
            // The prefix comes from this table, so a text such as shown:整数 on screen proves that
            // the window looked its key up instead of showing the key itself.
            row.english = row.chinese = row.traditionalchinese = std::string("shown:") + key;
            texts.push_back(row);
        }
        assets.Write(texts);
        nurotest::WriteEmptyGearStartTables(assets);
        // Fixture tables, the shipped window template.
        host::Resources::SetRoots({root->Path(), std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources"});
    }
    static void TearDownTestSuite() {
        // The roots are reset before the directory object is deleted, so that no resource lookup
        // still points into it.
        host::Resources::ResetRoots();
        delete root;
    }

    // The store is opened in memory before the window comes up, so nothing saved by an earlier
    // test is read. A constructor cannot use the fatal ASSERT macros, so a missing template just
    // leaves gm null and each test on this fixture asserts that first.
    GMLogicTest() {
        host::KeyValueStore::Default().OpenInMemory();
        host::Object *window = host::Templates::Instantiate("Prefabs/GMFrame", nullptr);
        gm = window ? window->GetComponent<GMLogic>() : nullptr;
        if (gm)
            gm->InitWithObjects(Tools::FRAME_ID_GM, nullptr);
    }
    ~GMLogicTest() override {
        // The modules go down first and the store is replaced after them, so that whatever they
        // may write while closing is dropped as well.
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }

    // The button list is in the order of the command enum, so the command's number is its index;
    // at() throws when the list is too short.
    void Press(GMLogic::GMCmd cmd) { gm->buttons.at(static_cast<size_t>(cmd))->Click(); }
    // The press has to come first, as it shows the bar and ties the command to the confirm button.
    // Only then do the typed text and the confirm click have an effect.
    void Enter(GMLogic::GMCmd cmd, const std::string &text) {
        Press(cmd);
        gm->input->SetText(text);
        gm->active->Click();
    }
    bool BarShown() const { return gm->infoobj->ActiveSelf(); }

    static DataModule &Data() { return *DataModule::Instance(); }
    static inline nurotest::TempDir *root = nullptr;
    GMLogic *gm = nullptr;
};

TEST_F(GMLogicTest, TheTemplateWiresOneButtonPerCommandAndOpensWithTheBarHidden) {
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->buttons.size(), size_t(GMLogic::CommandCount));
    for (size_t i = 0; i < gm->buttons.size(); ++i)
        EXPECT_TRUE(gm->buttons[i]) << "button " << i;
    ASSERT_TRUE(gm->infoobj && gm->desc && gm->input && gm->active && gm->close);
    EXPECT_FALSE(BarShown());
    // The log has to be listening before the click, because the close button is judged only by the
    // notice it sends with the window's id.
    NoticeLog closed(NoticeID::FRAME_CLOSE);
    gm->close->Click();
    ASSERT_EQ(closed.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&closed.calls[0], 0), Tools::FRAME_ID_GM);
}

// Every command, pressed as the developer would, and the state it names read back afterwards.
TEST_F(GMLogicTest, EachCommandChangesTheStateItNames) {
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(HerosModule::Instance(), nullptr);
    ASSERT_NE(EquipModule::Instance(), nullptr);
    using C = GMLogic::GMCmd;
    struct Case {
        C cmd;
        const char *input; // null: acts on the button itself
        // Runs before the press and may be null. An ASSERT inside one of these lambdas ends only
        // that lambda: the loop still presses the button and runs check.
        std::function<void()> before;
        std::function<void()> check;
    };
    // These listen over the whole table, not per row, so a notice that once() counts must not have
    // been sent by an earlier row either.
    NoticeLog door(NoticeID::GM_DOOR_EVENT), fps(NoticeID::SHOWFPS), cfg(NoticeID::SHOWCFG),
        frames(NoticeID::ADD_FRAME), allDrops(NoticeID::GM_ROGUELIKE_GETALLDROPS),
        nextFloor(NoticeID::GM_ROGUELIKE_NEXTFLOOR), finalLevel(NoticeID::GM_GOTO_FINAL_LEVEL),
        allPass(NoticeID::GM_ALL_ROOM_PASS), practiceNotice(NoticeID::VALUE_PRACTICE);
    auto once = [](const NoticeLog &n) { EXPECT_EQ(n.calls.size(), 1u); };
    int diamonds = 0, gold = 0, practice = 0;
    // The rows run in order on one shared state. Gold is set to 77 before the two drops add 10
    // each, and the two diamond rows add 25 and take 5. RemoveSave comes last because it empties
    // the whole store.
    const Case cases[] = {
        {C::Upgrade, nullptr, [] { EXPECT_EQ(HerosModule::Instance()->GetHeroLv(Knight), 1); },
         [] { EXPECT_EQ(HerosModule::Instance()->GetHeroLv(Knight), 2); }},
        {C::OpenDoor, nullptr, nullptr,
         [&] {
             ASSERT_EQ(door.calls.size(), 1u);
             EXPECT_TRUE(ArgsTool::Get<bool>(&door.calls[0], 0));
         }},
        {C::MaxEquip, nullptr, [] { EquipModule::Instance()->Light(Helmet); },
         [] {
             // Only the helmet was lit beforehand. Both pieces must end up owned, at star 5 and
             // level 10, so the command also has to hand out what is missing.
             for (int id : {Helmet, Boots}) {
                 EXPECT_TRUE(Data().GetEquipHave(id)) << id;
                 EXPECT_EQ(Data().GetEquipStar(id), 5) << id;
                 EXPECT_EQ(Data().GetEquipLv(id), 10) << id;
             }
         }},
        {C::Gold, R"({"gold": "77", "nickname": "dev"})", nullptr,
         [] {
             // The gold is replaced, not added to, and a second pair of the same object is stored
             // beside it. The values are JSON strings; a bare number is refused, as a later test
             // shows.
             EXPECT_EQ(Data().Gold(), 77);
             ASSERT_NE(Data().Find("nickname"), nullptr);
             EXPECT_EQ(*Data().Find("nickname"), "dev");
         }},
        {C::Diamond, " 25 ", [&] { diamonds = Data().Diamond(); }, [&] { EXPECT_EQ(Data().Diamond(), diamonds + 25); }},
        {C::Diamond, "-5", [&] { diamonds = Data().Diamond(); }, [&] { EXPECT_EQ(Data().Diamond(), diamonds - 5); }},
        {C::SwitchFPS, nullptr, nullptr, [&] { once(fps); }},
        {C::SwitchCFG, nullptr, nullptr, [&] { once(cfg); }},
        {C::Drop, "1", [&] { gold = Data().Gold(); }, [&] { EXPECT_EQ(Data().Gold(), gold + 10); }},
        {C::Drop, "1 4", [&] { gold = Data().Gold(); }, [&] { EXPECT_EQ(Data().Gold(), gold + 10); }},
        {C::Practice, "+2", [&] { practice = PlayerModule::Instance()->Practice(); },
         [&] {
             EXPECT_EQ(PlayerModule::Instance()->Practice(), practice + 2);
             EXPECT_EQ(Data().Practice(), practice + 2) << "copied into the profile";
             EXPECT_FALSE(practiceNotice.calls.empty());
         }},
        {C::ClearWeapon, nullptr,
         [] {
             // The bag is saved too, so that the command has to clear both the live bag and its
             // stored copy; clearing only one would fail one of the two checks.
             BagModule::Instance()->AddWeaponToBag(1001);
             BagModule::Instance()->SaveBagData();
             ASSERT_TRUE(StorageModule::HasStruct(StorageKey::WeaponBag));
         },
         [] {
             EXPECT_EQ(BagModule::Instance()->GetWeaponBagNumber(), 0);
             EXPECT_FALSE(StorageModule::HasStruct(StorageKey::WeaponBag));
         }},
        {C::HeroDie, nullptr, nullptr,
         [&] {
             ASSERT_FALSE(frames.calls.empty());
             EXPECT_EQ(ArgsTool::Get<int>(&frames.calls.back(), 0), Tools::FRAME_ID_EQUIPBAG);
         }},
        {C::MaxStarLevel, "7", nullptr, [] { EXPECT_EQ(Data().LevelStarMax(), 7); }},
        {C::GetAllDrops, nullptr, nullptr, [&] { once(allDrops); }},
        {C::NextFloor, nullptr, nullptr, [&] { once(nextFloor); }},
        {C::ToFinalLevel, nullptr, nullptr, [&] { once(finalLevel); }},
        {C::AllPass, nullptr, nullptr, [&] { once(allPass); }},
        {C::TalentExp, "30", [] { Data().SetPlayerTalentExp(Knight, 5); },
         [] { EXPECT_EQ(Data().GetPlayerTalentExp(Knight), 35); }},
        {C::TalentLv, "4", nullptr, [] { EXPECT_EQ(Data().GetPlayerTalentLv(Knight), 4); }},
        {C::ResetTowerLTC, nullptr,
         [] {
             TimeLeftCountModule::Instance()->Eat(TimeLeftCountModule::Tower);
             ASSERT_EQ(TimeLeftCountModule::Instance()->GetCount(TimeLeftCountModule::Tower), TowerMax - 1);
         },
         [] { EXPECT_EQ(TimeLeftCountModule::Instance()->GetCount(TimeLeftCountModule::Tower), TowerMax); }},
        {C::SelectTowerLevel, "12", nullptr, [] { EXPECT_EQ(Data().TopTower(), 12); }},
        {C::RemoveSave, nullptr, [] { host::KeyValueStore::Default().SetString("Publish", "1"); },
         [] { EXPECT_TRUE(host::KeyValueStore::Default().Keys().empty()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("command ") + std::to_string(c.cmd) + (c.input ? std::string(" ") + c.input : ""));
        if (c.before)
            c.before();
        // A command with a value leaves the bar open after the confirm, while a plain one leaves
        // it hidden, even when the row before had opened it.
        if (c.input) {
            Enter(c.cmd, c.input);
            EXPECT_TRUE(BarShown());
        } else {
            Press(c.cmd);
            EXPECT_FALSE(BarShown());
        }
        c.check();
    }
    EXPECT_FALSE(log.HasError("输入错误"));
}

TEST_F(GMLogicTest, AnInputCommandOnlyActsOnConfirmAndAnotherCommandClearsTheConfirm) {
    ASSERT_NE(gm, nullptr);
    const int diamonds = Data().Diamond();
    Press(GMLogic::Diamond);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(gm->desc->GetText(), "shown:增减钻石");
    EXPECT_EQ(dynamic_cast<host::Text *>(gm->input->placeholder.Get())->GetText(), "shown:整数");
    EXPECT_EQ(Data().Diamond(), diamonds) << "nothing before confirm";
    gm->input->SetText("10");
    // Choosing a plain command hides the bar and unties the confirm button. The click below goes
    // straight to the button object, so it can be made although the bar is hidden, and the typed
    // 10 must not be applied.
    Press(GMLogic::SwitchFPS);
    EXPECT_FALSE(BarShown());
    gm->active->Click();
    EXPECT_EQ(Data().Diamond(), diamonds) << "the confirm button lost the diamond command";
    Press(GMLogic::GetTaskDrops);
    EXPECT_FALSE(BarShown());
}

TEST_F(GMLogicTest, InputThatDoesNotParseLogsAndChangesNothing) {
    ASSERT_NE(gm, nullptr);
    struct Case {
        GMLogic::GMCmd cmd;
        const char *input;
        // The part of the error to look for. The Drop command numbers the parameter that failed,
        // so "x 2" blames the first and "1 x" the second.
        const char *logged;
    };
    const Case cases[] = {
        {GMLogic::Diamond, "ten", "输入错误"},
        {GMLogic::Diamond, "1.5", "输入错误"},
        {GMLogic::Diamond, "", "输入错误"},
        {GMLogic::Drop, "", "输入错误 参数1无法解析"},
        {GMLogic::Drop, "x 2", "输入错误 参数1无法解析"},
        {GMLogic::Drop, "1 x", "输入错误 参数2无法解析"},
        {GMLogic::Drop, "1  4", "输入错误 参数2无法解析"}, // two spaces make an empty second part
        {GMLogic::Gold, "[1, 2]", "输入错误"},
        {GMLogic::Gold, R"({"gold": 5})", "输入错误"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        // Cleared for each row, otherwise an error from the row before would satisfy the check.
        log.Clear();
        const int diamonds = Data().Diamond(), gold = Data().Gold();
        Enter(c.cmd, c.input);
        EXPECT_TRUE(log.HasError(c.logged)) << (log.errors.empty() ? "nothing logged" : log.errors.front());
        EXPECT_EQ(Data().Diamond(), diamonds);
        EXPECT_EQ(Data().Gold(), gold);
    }
}

TEST(GMLogicParse, IntegersAreReadWholeWithASignAndSpacesAround) {
    struct Case {
        const char *text;
        std::optional<int> value;
    };
    // Spaces are dropped only around the number and one sign is allowed, so "1 2" and "+-1" give
    // no value. 99999999999 is beyond a 32-bit int, whose top is 2147483647, and is refused rather
    // than cut.
    const Case cases[] = {{"12", 12},
                          {" 12 ", 12},
                          {"+3", 3},
                          {"-3", -3},
                          {"0", 0},
                          {"", std::nullopt},
                          {" ", std::nullopt},
                          {"1.5", std::nullopt},
                          {"1 2", std::nullopt},
                          {"+-1", std::nullopt},
                          {"--1", std::nullopt},
                          {"12a", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(GMLogic::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
