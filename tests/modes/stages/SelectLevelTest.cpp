// The stage selection window on its shipped template, against the real stage progress, profile and mode
// switch, with fixture stages: the ladder a player sees, the multiplier, the cost and the start.
#include "../../host/widgets/WidgetFixture.h"
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "host/armature/Armature.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/widgets/NuroBlockScroll.h"
#include "modes/logic/LogicModule.h"
#include "modes/stages/SelectLevelItem.h"
#include "modes/stages/SelectlevelLogic.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLineData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponLevelStyleData.h"
#include "tables/rows/windows/ColorData.h"

#include <map>

using namespace NuroGame;

namespace {

std::vector<Xint> Xints(std::initializer_list<int> values) {
    std::vector<Xint> out(values.begin(), values.end());
    return out;
}

// Stages 1 to 10 cost 10 x (n - 1) plus 5 x (n - 1) per multiple; stage 1 is free. Stages 1, 3 and 7 keep
// the rooms, weapon levels and reward of the mode tests' fixture, which this program also runs. Stage 2 shows
// materials 7001 and 7002 and weapon levels 1 and 2; bosses are 2101 up to stage 4 and 2102 after.
void WriteTables(const std::filesystem::path &root) {
    nurotest::TableAssets assets(root);
    assets.Write(std::vector<ModifyExcelData>{});
    assets.Write(std::vector<WeaponData>{});
    std::vector<ZZZ_StageNewData> stages;
    for (int n = 1; n <= 10; ++n) {
        ZZZ_StageNewData s;
        s.stageID = n;
        s.StageName = "stage_name_" + std::to_string(n);
        s.RoomIDArray = n == 3 || n == 7 ? Xints({10701, 10702, 10703}) : Xints({10101, 10102, 10103});
        s.DropWeaponLevel = n == 3 ? 2 : n == 7 ? 5 : 1;
        s.DropGroupID = n == 7 ? 900 : 0;
        s.BossCreatureID = n <= 4 ? 2101 : 2102;
        s.SelectBg = "Image/test/select_" + std::to_string(n);
        if (n == 2) {
            s.ShowDropMaterials = Xints({7001, 0, 7002});
            s.ShowDropWeaponLevel = Xints({1, -1, 2});
        }
        s.SpendGold = 10 * (n - 1);
        s.SpendGoldExtra = 5 * (n - 1);
        stages.push_back(s);
    }
    assets.Write(stages);
    std::vector<CreatureData> creatures;
    for (auto [id, name] :
         std::vector<std::pair<int, const char *>>{{6001, "hero_knight_name"}, {2101, "boss_a"}, {2102, "boss_b"}}) {
        CreatureData c;
        c.creatureID = id;
        c.Name = name;
        c.ArmatureFile = "Armatures/creature_body";
        c.ArmatureName = "creature_body";
        creatures.push_back(c);
    }
    assets.Write(creatures);
    HeroData hero;
    hero.CreatureID = 6001;
    assets.Write(std::vector<HeroData>{hero});
    Configuration config;
    config.ConfigureID = 2;
    config.FirstHero = Xint(6001);
    assets.Write(std::vector<Configuration>{config});
    std::vector<MaterialData> materials;
    for (int id : {7001, 7002}) {
        MaterialData m;
        m.MaterialID = id;
        m.Name = "material_" + std::to_string(id);
        m.info = "material_info_" + std::to_string(id);
        m.icon = "Image/test/material_" + std::to_string(id);
        materials.push_back(m);
    }
    assets.Write(materials);
    std::vector<WeaponLevelStyleData> levels;
    for (int lv : {1, 2}) {
        WeaponLevelStyleData w;
        w.level = lv;
        w.Name = "weapon_level_" + std::to_string(lv);
        w.Info = "weapon_level_info_" + std::to_string(lv);
        levels.push_back(w);
    }
    assets.Write(levels);
    std::vector<ColorData> colors;
    for (auto [id, code] : std::vector<std::pair<int, const char *>>{{5, "FF00FF00"}, {6, "FFFF0000"}}) {
        ColorData c;
        c.colorID = id;
        c.ColorSerialNumber = code;
        colors.push_back(c);
    }
    assets.Write(colors);
    LanguageData name;
    name.key = "stage_name_2";
    name.english = "Stage Two";
    assets.Write(std::vector<LanguageData>{name});
    assets.Write(std::vector<TalentData>{});
    assets.Write(std::vector<TalentLvData>{});
    assets.Write(std::vector<TalentFightData>{});
    assets.Write(std::vector<TalentLineData>{});
}

// The stage controller's suite of this program writes other rows for some of these tables. A process reads
// each table once, and every test runs in a process of its own, so each suite sees its own rows.
class SelectLevelTest : public widgettest::WidgetTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        WriteTables(root->Path());
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    SelectLevelTest() {
        host::Resources::SetRoots({root->Path(), std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources"});
        host::Templates::ClearCache();
        host::KeyValueStore::Default().Open(dataDir.Str());
        for (NoticeID id : {NoticeID::ADD_FRAME, NoticeID::FRAME_CLOSE})
            NoticeUI::RegisterNotice(id, NoticeCall::Of<&SelectLevelTest::Heard>(this));
    }
    ~SelectLevelTest() override {
        for (NoticeID id : {NoticeID::ADD_FRAME, NoticeID::FRAME_CLOSE})
            NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&SelectLevelTest::Heard>(this));
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
        host::Resources::ResetRoots();
    }
    void Heard(NoticeID id, Args *args) { heard.push_back({id, args ? *args : Args{}}); }

    // Opens the window as the window manager does, and lets the row settle on its first stage.
    SelectlevelLogic *Open() {
        host::Object *o = FrameTools::CreateTemplate(canvasObject, "Prefabs/SelectLevelFrame");
        EXPECT_NE(o, nullptr);
        window = o;
        auto *logic = o->GetComponent<SelectlevelLogic>();
        Args args{Tools::FRAME_ID_SELECTLEVEL};
        logic->InitWithObjects(Tools::FRAME_ID_SELECTLEVEL, &args);
        StepFrames(2);
        return logic;
    }
    void Close() {
        host::Object::DestroyImmediate(window);
        window = nullptr;
    }
    static void Click(const host::Ref<host::Button> &b) { b->Click(); }
    static bool Grey(const host::Ref<host::Button> &b) { return b->GetObject()->GetComponent<host::Image>()->grey; }
    void SetGold(int gold) { Data().ChangeGold(gold - Data().Gold(), CostReason::Un); }
    static bool Shown(host::Object *o) { return o && o->ActiveSelf(); }
    static std::vector<SelectLevelItem *> Items(SelectlevelLogic *w) {
        std::vector<SelectLevelItem *> out;
        for (auto &ref : w->scroll->items)
            out.push_back(static_cast<SelectLevelItem *>(ref.Get()));
        return out;
    }
    // The copies of a drop row's template, in order.
    static std::vector<host::Object *> Copies(host::Object *content, host::Object *templateObject) {
        std::vector<host::Object *> out;
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (content->Child(i) != templateObject)
                out.push_back(content->Child(i));
        return out;
    }
    int FramesOpened(int id) const {
        int n = 0;
        for (auto &[notice, args] : heard)
            n += notice == NoticeID::ADD_FRAME && ArgsTool::Get<int>(&args, 0, -1) == id;
        return n;
    }
    bool Closed() const {
        for (auto &[notice, args] : heard)
            if (notice == NoticeID::FRAME_CLOSE && ArgsTool::Get<int>(&args, 0, -1) == Tools::FRAME_ID_SELECTLEVEL)
                return true;
        return false;
    }
    LevelModule &Level() { return *LevelModule::Instance(); }
    DataModule &Data() { return *DataModule::Instance(); }

    static inline nurotest::TempDir *root = nullptr;
    host::Object *window = nullptr;
    std::vector<std::pair<NoticeID, Args>> heard;
};

TEST_F(SelectLevelTest, ANewPlayerSeesThreeStagesFocusesTheFirstAndStartsItForFree) {
    SelectlevelLogic *w = Open();
    auto items = Items(w);
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->text->GetText(), std::to_string(i + 1));
        EXPECT_EQ(items[i]->GetObject()->Name(), "SelectLevelStage" + std::to_string(i + 1));
        EXPECT_FALSE(Shown(items[i]->passpoint.Get()));
        EXPECT_TRUE(Shown(items[i]->unpasspoint.Get()) && Shown(items[i]->mask.Get()));
    }
    EXPECT_EQ(w->scroll->MaxSelectIndex(), 0);
    EXPECT_EQ(w->FocusedLevel(), 1);
    EXPECT_EQ(w->levelname->GetText(), "stage_name_1");
    EXPECT_EQ(w->bossinfo->GetText(), "boss_a");
    EXPECT_EQ(w->bg->SpritePath(), "Image/test/select_1");
    EXPECT_EQ(w->counttext->GetText(), "x1");
    EXPECT_EQ(w->costtext->GetText(), "cost: 0");
    EXPECT_TRUE(Shown(w->unpassed_mask->GetObject()));
    EXPECT_FALSE(Shown(w->passed_mask.Get()));
    EXPECT_EQ(Level().Lastscrolled(), 1);
    EXPECT_EQ(Level().Maxscrolled(), 1);
    EXPECT_TRUE(Grey(w->addBtn) && Grey(w->delBtn) && Grey(w->leftBtn) && Grey(w->rightBtn));
    EXPECT_FALSE(Grey(w->start));

    // The hero stands beside the boss; the hero walks while the row moves.
    ASSERT_TRUE(w->creature_index && w->creature_enimy);
    EXPECT_EQ(w->creature_index->GetObject()->Parent(), w->creatureindex_node.Get());
    EXPECT_FLOAT_EQ(w->creature_index->GetObject()->GetTransform().LocalScale().x, 100);
    EXPECT_EQ(w->creature_index->LastAnimationName(), "stand1");
    EXPECT_EQ(w->select_creatureID, 2101);
    w->NoticeBeginDrag();
    EXPECT_EQ(w->creature_index->LastAnimationName(), "walk1");
    w->NoticeEndDrag();
    EXPECT_EQ(w->creature_index->LastAnimationName(), "stand1");

    // Nothing beyond the first stage can be chosen, and no multiplier for a stage not yet passed.
    Click(w->addBtn);
    EXPECT_EQ(Level().Levelmultiple(), 1);
    Click(w->rightBtn);
    StepSeconds(0.5);
    EXPECT_EQ(w->FocusedLevel(), 1);

    Click(w->start);
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Level);
    EXPECT_EQ(LogicModule::Instance()->Value(), 1);
    EXPECT_TRUE(Closed());
}

TEST_F(SelectLevelTest, OnAPassedStageTheMultiplierRunsToFiveAndTheCostAndLooksFollowIt) {
    Level().SetMaxpassed(4);
    SetGold(1000);
    SelectlevelLogic *w = Open();
    EXPECT_EQ(Items(w).size(), 7u);
    EXPECT_EQ(w->FocusedLevel(), 5) << "the first stage not yet passed";
    EXPECT_TRUE(Shown(Items(w)[3]->passpoint.Get()));
    EXPECT_EQ(w->select_creatureID, 2102);

    Click(w->leftBtn);
    StepSeconds(0.5);
    EXPECT_EQ(w->FocusedLevel(), 4);
    EXPECT_TRUE(Shown(w->passed_mask.Get()));
    EXPECT_FALSE(Shown(w->unpassed_mask->GetObject()));
    EXPECT_EQ(w->select_creatureID, 2101) << "the boss figure follows the stage";
    EXPECT_EQ(w->creaturenode->ChildCount(), 1u);

    struct Step {
        bool add;
        int multiple, cost;
    };
    const Step steps[] = {{true, 2, 60},  {true, 3, 75},  {true, 4, 90}, {true, 5, 105}, {true, 5, 105},
                          {false, 4, 90}, {false, 3, 75}, {true, 4, 90}, {true, 5, 105}};
    for (const Step &s : steps) {
        Click(s.add ? w->addBtn : w->delBtn);
        SCOPED_TRACE(s.multiple);
        EXPECT_EQ(Level().Levelmultiple(), s.multiple);
        EXPECT_EQ(w->GetCost(4), s.cost);
        EXPECT_EQ(w->costtext->GetText(), "cost: " + std::to_string(s.cost));
        EXPECT_EQ(w->counttext->GetText(), "x" + std::to_string(s.multiple));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Shown(w->multibg[i].Get()), i + 1 == s.multiple) << i;
        EXPECT_EQ(Grey(w->addBtn), s.multiple == 5);
        EXPECT_FALSE(Grey(w->delBtn));
    }
    EXPECT_FALSE(Grey(w->leftBtn) || Grey(w->rightBtn));
    EXPECT_EQ(Level().Maxscrolled(), 5);
    EXPECT_EQ(Level().Lastscrolled(), 4);
    EXPECT_EQ(w->costtext->color, Tools::GetColor(Tools::YES_COLOR));
    EXPECT_FALSE(Grey(w->start));

    // The stored multiple survives the window; focusing a stage not yet passed holds it at 1 again.
    Close();
    EXPECT_EQ(Level().Levelmultiple(), 5);
    w = Open();
    EXPECT_EQ(w->FocusedLevel(), 5);
    EXPECT_EQ(Level().Levelmultiple(), 1);
    EXPECT_EQ(w->counttext->GetText(), "x1");
}

TEST_F(SelectLevelTest, WithoutEnoughGoldTheStartOnlySaysSoAndPayingComesJustBeforeTheSwitch) {
    Level().SetMaxpassed(4);
    SetGold(40);
    SelectlevelLogic *w = Open();
    ASSERT_EQ(w->FocusedLevel(), 5);
    EXPECT_EQ(w->GetCost(5), 60);
    EXPECT_EQ(w->costtext->color, Tools::GetColor(Tools::NOT_COLOR));
    EXPECT_TRUE(Grey(w->start));

    Click(w->start);
    ASSERT_EQ(FramesOpened(Tools::FRAME_ID_TIPS), 1);
    for (auto &[notice, args] : heard)
        if (notice == NoticeID::ADD_FRAME) {
            EXPECT_EQ(ArgsTool::Get<std::string>(&args, 1), "tips");
            EXPECT_EQ(ArgsTool::Get<std::string>(&args, 2), "no_gold");
        }
    EXPECT_EQ(Data().Gold(), 40);
    EXPECT_NE(LogicModule::Instance()->PType(), ProcessType::Level);
    EXPECT_FALSE(Closed());

    SetGold(100);
    Click(w->start);
    EXPECT_EQ(Data().Gold(), 40);
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Level);
    EXPECT_EQ(LogicModule::Instance()->Value(), 5);
    EXPECT_TRUE(Closed());
}

TEST_F(SelectLevelTest, TheFocusedStagesDropsAreListedAndATapExplainsOne) {
    Level().SetMaxpassed(1);
    SelectlevelLogic *w = Open();
    ASSERT_EQ(w->FocusedLevel(), 2);
    EXPECT_EQ(w->levelname->GetText(), "Stage Two");
    host::Object *materialTemp = w->drop_material_temp->GetObject();
    host::Object *weaponTemp = w->drop_weapon_icon_temp->GetObject();
    EXPECT_FALSE(materialTemp->ActiveSelf());
    EXPECT_FALSE(weaponTemp->ActiveSelf());
    auto materials = Copies(w->drop_material_content.Get(), materialTemp);
    ASSERT_EQ(materials.size(), 2u) << "ids of 0 or less are skipped";
    EXPECT_EQ(materials[0]->GetComponent<host::Image>()->SpritePath(), "Image/test/material_7001");
    EXPECT_EQ(materials[1]->GetComponent<host::Image>()->SpritePath(), "Image/test/material_7002");
    auto weapons = Copies(w->drop_weapon_content.Get(), weaponTemp);
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0]->GetComponentInChildren<host::Text>()->GetText(), "Lv.1");
    EXPECT_EQ(weapons[1]->GetComponentInChildren<host::Text>()->GetText(), "Lv.2");

    EXPECT_FALSE(Shown(w->tabbar.Get()));
    materials[1]->GetComponent<host::Button>()->Click();
    EXPECT_TRUE(Shown(w->tabbar.Get()));
    EXPECT_EQ(w->tabtitle->GetText(), "material_7002");
    EXPECT_EQ(w->tabinfo->GetText(), "material_info_7002");
    Click(w->tabbtn);
    EXPECT_FALSE(Shown(w->tabbar.Get()));
    weapons[1]->GetComponent<host::Button>()->Click();
    EXPECT_EQ(w->tabtitle->GetText(), "weapon_level_2");
    EXPECT_EQ(w->tabinfo->GetText(), "weapon_level_info_2");

    // Another stage shows its own drops only, and moving closes the bubble.
    Click(w->leftBtn);
    StepSeconds(0.5);
    ASSERT_EQ(w->FocusedLevel(), 1);
    EXPECT_FALSE(Shown(w->tabbar.Get()));
    EXPECT_TRUE(Copies(w->drop_material_content.Get(), materialTemp).empty());
    EXPECT_TRUE(Copies(w->drop_weapon_content.Get(), weaponTemp).empty());
}

} // namespace
