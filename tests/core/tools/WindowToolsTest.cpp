/*
 * Window helpers are tested here by what they broadcast: a Recorder registered on a notice keeps
 * the argument arrays, and the tests compare their length and elements. Other tests write small
 * prefab and armature files, build scene objects from them and check parents, layers, poses and
 * render order. The fixture puts its own resource root ahead of the usual ones and clears the
 * caches on both sides of a test. The remaining tests check the names, paths, colours and scale
 * the helpers answer, with a LogCapture of their own where no fixture supplies one.
 */
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/physics/Physics.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"

#include <cmath>
#include <fstream>

using namespace NuroGame;
using host::Object;

namespace {

// Records every array broadcast on one notice id, copied as it arrived.
class Recorder {
public:
    // The registration holds this object's address, so a Recorder must stay where it was built. It
    // has to exist before the helper is called, since earlier broadcasts are not kept.
    explicit Recorder(NoticeID id) : id_(id) { NoticeUI::RegisterNotice(id_, NoticeCall::Of<&Recorder::On>(this)); }
    // Unregistering uses an equal call, built from the same method and object. Without it the
    // notice would keep pointing at a Recorder that has left its test's scope.
    ~Recorder() { NoticeUI::UnRegisterNotice(id_, NoticeCall::Of<&Recorder::On>(this)); }
    // A broadcast without arguments is kept as an empty array, so calls.size() still equals the
    // number of broadcasts.
    void On(NoticeID, Args *args) { calls.push_back(args ? *args : Args{}); }
    std::vector<Args> calls;

private:
    NoticeID id_;
};

// The fallback is a text that no test expects, so a missing element cannot pass for a real one,
// not even for an empty string.
std::string Str(const Args &a, size_t i) {
    return ArgsTool::Get<std::string>(&a, i, "<none>");
}
// Comparing the returned pointer with the one passed in checks that the very same button object
// travelled through the broadcast, not an equal copy.
std::shared_ptr<ButtonData> Btn(const Args &a, size_t i) {
    return ArgsTool::GetRecord<ButtonData>(&a, i);
}

class WindowToolsTest : public nurotest::HostTest {
protected:
    // Both caches are cleared after the roots change, because an entry loaded earlier under the
    // same path could otherwise answer in place of a file written by the test.
    WindowToolsTest() {
        auto roots = host::Resources::Roots();
        roots.insert(roots.begin(), dataDir.Path() / "res");
        host::Resources::SetRoots(roots);
        host::Templates::ClearCache();
        host::ArmatureData::ClearCache();
    }
    // This undoes the constructor: the roots go back and the caches are emptied, so templates and
    // armatures made from this test's files do not reach later tests.
    ~WindowToolsTest() override {
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
        host::Templates::ClearCache();
        host::ArmatureData::ClearCache();
    }
    // The path is relative to the added root and includes the extension, while loading leaves it
    // out: "Prefabs/Cell.json" is instantiated as "Prefabs/Cell". The unnamed stream closes at the
    // end of its statement, so the file is complete before anything loads it.
    void Write(const std::string &rel, const std::string &text) {
        auto p = dataDir.Path() / "res" / rel;
        // An ofstream does not create directories, so without this the write would fail without a
        // message.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
};

// Literal numbers are used on purpose, since comparing constants with each other would not notice
// a renumbering. The colour ids are also the keys of the ColorData rows, so a shifted value would
// fetch another row's colour.
TEST_F(WindowToolsTest, WindowIdsKeepTheirValuesAndSpellings) {
    EXPECT_EQ(Tools::FRAME_ID_TOPBAR, 0);
    EXPECT_EQ(Tools::FRAME_MAKE_FINISH, 5);
    EXPECT_EQ(Tools::FRAME_ID_TIPS, 15);
    EXPECT_EQ(Tools::FRAME_ID_SETTING, 21);
    EXPECT_EQ(Tools::FRAME_ID_SELECT_EXP, 34);
    EXPECT_EQ(Tools::FRAME_ID_TUTORIAL, 51);
    EXPECT_EQ(Tools::FRAME_ID_ARMATURE_FRAME, 53);
    EXPECT_EQ(Tools::FRAME_ID_SYNC, 58);
    EXPECT_EQ(Tools::FRAME_ID_RANK_FRAME, 96);
    EXPECT_EQ(Tools::ATTR_NAGATIVE_COLOR, 108);
    EXPECT_EQ(Tools::NOT_COLOR, 6);
}

TEST_F(WindowToolsTest, TipsFrameArraysKeepTheirLengthWithEmptyButtons) {
    Recorder rec(NoticeID::ADD_FRAME);
    auto ok = std::make_shared<ButtonData>("ok", [] {});
    auto no = std::make_shared<ButtonData>("cancel", [] {});

    // The length depends on what is passed: three elements without buttons, five as soon as the
    // button arguments are used, and six with a prefab path.
    Tools::ShowTipsFrame("tips", "no_gold");
    Tools::ShowTipsFrame("tips", "today_finish", ok, nullptr);
    Tools::ShowTipsFrame("system_tips", "new_version", ok, no, "Prefabs/Notice");
    ASSERT_EQ(rec.calls.size(), 3u);

    const Args &two = rec.calls[0];
    // The order is frame id, title, text. A receiver reads by position, so these places must not
    // move.
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(ArgsTool::Get<int>(&two, 0, -1), Tools::FRAME_ID_TIPS);
    EXPECT_EQ(Str(two, 1), "tips");
    EXPECT_EQ(Str(two, 2), "no_gold");

    // One button: still five elements, the fifth empty, so the box shows one button.
    const Args &one = rec.calls[1];
    ASSERT_EQ(one.size(), 5u);
    EXPECT_EQ(Btn(one, 3), ok);
    // The element must be an empty std::any. One that holds a null ButtonData pointer would still
    // report a value.
    EXPECT_FALSE(one[4].has_value());

    const Args &full = rec.calls[2];
    ASSERT_EQ(full.size(), 6u);
    EXPECT_EQ(Btn(full, 3), ok);
    EXPECT_EQ(Btn(full, 4), no);
    // The path sits in the sixth place, behind both buttons.
    EXPECT_EQ(Str(full, 5), "Prefabs/Notice");
}

// This notice carries no frame id, so the title is element 0 and the buttons start at element 2.
// Unlike the tips arrays, the length follows the buttons: 3, 4 or 5 elements for one, two or three
// of them.
TEST_F(WindowToolsTest, SyncWindowDropsTheButtonsAfterTheFirstMissingOne) {
    Recorder rec(NoticeID::SYNC_WINDOW);
    auto a = std::make_shared<ButtonData>("a", [] {});
    auto b = std::make_shared<ButtonData>("b", [] {});
    auto c = std::make_shared<ButtonData>("c", [] {});
    // Only a is kept, giving 2 + 1 = 3 elements. Moving c up into the second place would make it
    // answer for a button that was never given.
    Tools::ShowSyncWindow("t", "x", a, nullptr, c); // the third is dropped without a second
    Tools::ShowSyncWindow("t", "x", a, b, nullptr);
    Tools::ShowSyncWindow("t", "x", a, b, c);
    Tools::ShowSyncWindow("t", "x", nullptr);
    ASSERT_EQ(rec.calls.size(), 4u);
    EXPECT_EQ(rec.calls[0].size(), 3u);
    EXPECT_EQ(Btn(rec.calls[0], 2), a);
    EXPECT_EQ(rec.calls[1].size(), 4u);
    EXPECT_EQ(Btn(rec.calls[1], 3), b);
    ASSERT_EQ(rec.calls[2].size(), 5u);
    EXPECT_EQ(Btn(rec.calls[2], 4), c);
    EXPECT_EQ(Str(rec.calls[2], 0), "t");
    // A missing first button is an empty element, not a shorter array.
    ASSERT_EQ(rec.calls[3].size(), 3u);
    // The receiver can therefore read element 2 without checking the length first.
    EXPECT_FALSE(rec.calls[3][2].has_value());
}

TEST_F(WindowToolsTest, TutorialOpensOncePerProfileAndArmatureCarriesItsFlag) {
    Recorder rec(NoticeID::ADD_FRAME);
    // Box has the value 5, so the next call asks for the same tutorial and broadcasts nothing.
    // Three calls leave two broadcasts, for 5 and for 2.
    ToolsInGame::TryTutorial(TutorialIDEnum::Box);
    ToolsInGame::TryTutorial(5);
    ToolsInGame::TryTutorial(2);
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(ArgsTool::Get<int>(&rec.calls[0], 0, -1), Tools::FRAME_ID_TUTORIAL);
    EXPECT_EQ(ArgsTool::Get<int>(&rec.calls[0], 1, -1), 5);
    EXPECT_EQ(ArgsTool::Get<int>(&rec.calls[1], 1, -1), 2);
    // The record in the profile is what blocks a repeat. Tutorial 3 was never asked for and stays
    // unrecorded.
    EXPECT_TRUE(DataModule::Instance()->GetTutorialRecord(5));
    EXPECT_FALSE(DataModule::Instance()->GetTutorialRecord(3));

    // ShowArmature broadcasts on the same notice, so the tutorial calls are dropped to make its
    // array the first.
    rec.calls.clear();
    ToolsInGame::ShowArmature(7, true);
    ASSERT_EQ(rec.calls.size(), 1u);
    ASSERT_EQ(rec.calls[0].size(), 3u);
    EXPECT_EQ(ArgsTool::Get<int>(&rec.calls[0], 0, -1), Tools::FRAME_ID_ARMATURE_FRAME);
    EXPECT_EQ(ArgsTool::Get<int>(&rec.calls[0], 1, -1), 7);
    // A boolean, not a number: the window reads it with a checked cast.
    EXPECT_TRUE(std::any_cast<bool>(rec.calls[0][2]));
}

TEST_F(WindowToolsTest, CopiesTakeTheParentsOrTheTemplatesLayerAndTheTemplatesLocalPose) {
    // The file gives the root layer 3 and the child layer 4. Together with 9 on the live template
    // and 5 on the parent, each expected layer points to a single source.
    Write("Prefabs/Cell.json", R"({"name": "Cell", "layer": 3,
        "transform": {"position": [1, 2, 0], "rotation": 30, "scale": [2, 2, 1]},
        "children": [{"name": "Icon", "layer": 4}]})");
    Object *templ = host::Templates::Instantiate("Prefabs/Cell", nullptr);
    ASSERT_NE(templ, nullptr);
    // Setting the name gives the copy a known base, so exactly one "(Clone)" is expected on it.
    templ->SetName("Cell");
    templ->SetLayer(9); // the runtime layer counts, not the file's
    Object *parent = Object::Create("List");
    parent->SetLayer(5);
    // A scaled parent shows whether the local pose is kept. Preserving the world pose instead
    // would turn the local scale of 2 into 2/3.
    parent->GetTransform().SetLocalScale({3, 3, 1});

    Object *added = Tools::AddObject(parent, templ);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Parent(), parent);
    EXPECT_EQ(added->Name(), "Cell(Clone)");
    // AddObject gives the copy's root the parent's layer, 5, and does not walk down to the
    // children.
    EXPECT_EQ(added->Layer(), 5);
    EXPECT_EQ(added->Find("Icon")->Layer(), 4); // children keep theirs
    // The local pose is the template's whatever the parent's scale.
    EXPECT_FLOAT_EQ(added->GetTransform().LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(added->GetTransform().LocalRotation(), 30);
    EXPECT_FLOAT_EQ(added->GetTransform().LocalScale().x, 2);

    Object *copied = FrameTools::CopyObject(parent, templ);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Parent(), parent);
    // This is where the two helpers differ: CopyObject keeps the 9 of the live template, though
    // the parent is on 5.
    EXPECT_EQ(copied->Layer(), 9);
    EXPECT_FLOAT_EQ(copied->GetTransform().LocalPosition().y, 2);

    // Without a parent the copy is made but stays at the root; without a template nothing is made.
    Object *loose = Tools::AddObject(nullptr, templ);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->Parent(), nullptr);
    // With no parent there is no layer to take over, and the copy has the 3 of the prefab file,
    // not the 9 set on the live template.
    EXPECT_EQ(loose->Layer(), 3);
    EXPECT_EQ(Tools::AddObject(parent, nullptr), nullptr);
    EXPECT_EQ(FrameTools::CopyObject(parent, nullptr), nullptr);
}

TEST_F(WindowToolsTest, ArmatureComponentIsBuiltUnderTheParentOrMissingDataIsNamed) {
    // The smallest usable data: one image, and one armature with a slot that shows it and one
    // animation. The armature's name has to match the second argument of CreateArmatureComponent.
    Write("Armatures/cell_Data.json", R"({"name": "cell", "images": {"a": {"width": 10, "height": 10}},
        "armatures": [{"name": "cell", "slots": [{"name": "s", "displays": [{"image": "a"}]}],
                       "animations": [{"name": "idle", "duration": 0.5}]}]})");
    Object *parent = Object::Create("Holder");
    parent->GetTransform().SetLocalPosition({4, 4, 0});
    host::Armature *a = ToolsInGame::CreateArmatureComponent("Armatures/cell_Data", "cell", parent, true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetObject()->Parent(), parent);
    EXPECT_TRUE(a->IsUI());
    // The parent stands at 4, 4 and the new object at local 0, so the armature appears on the
    // parent's own spot.
    EXPECT_FLOAT_EQ(a->GetObject()->GetTransform().LocalPosition().x, 0);

    // Callers must expect null when the data is absent. The log then names the path, which is how
    // a missing file is found.
    EXPECT_EQ(ToolsInGame::CreateArmatureComponent("Armatures/none_Data", "cell", parent, false), nullptr);
    EXPECT_TRUE(log.HasError("未发现Armatures/none_Data"));

    // The render order reaches direct children's armatures only.
    Object *inner = Object::Create("Inner", a->GetObject());
    auto *deep = ToolsInGame::CreateArmatureComponent("Armatures/cell_Data", "cell", inner, false);
    ASSERT_NE(deep, nullptr);
    ToolsInGame::SetRenderOrder(parent, 12);
    EXPECT_EQ(a->SortingOrder(), 12);
    // The deeper armature keeps its order of 0, so nested ones need a SetRenderOrder call on their
    // own parent.
    EXPECT_EQ(deep->SortingOrder(), 0);
}

TEST_F(WindowToolsTest, GreyLookReachesActiveImagesBelow) {
    Object *root = Object::Create("Panel");
    auto *top = root->AddComponent<host::Image>();
    Object *child = Object::Create("Icon", root);
    auto *icon = child->AddComponent<host::Image>();
    Object *hidden = Object::Create("Hidden", root);
    auto *off = hidden->AddComponent<host::Image>();
    // The image is switched off before the call, because SetGray looks at what is active at that
    // moment.
    hidden->SetActive(false);
    FrameTools::SetGray(root, true);
    // The object passed in is included, not just those below it.
    EXPECT_TRUE(top->grey);
    EXPECT_TRUE(icon->grey);
    EXPECT_FALSE(off->grey);
    FrameTools::SetGray(root, false);
    EXPECT_FALSE(icon->grey);
    FrameTools::SetGray(nullptr, true); // nothing to do, no crash
}

TEST(PathToolsTest, GetStringCoversEveryCellOfItsTable) {
    nurotest::LogCapture log;
    struct Case {
        StrUnit unit;
        StrType type;
        int id;
        std::string want; // "" is an error cell
    };
    // Weapon ids are cut down to a multiple of 100000 for armature names and paths: 123456 gives
    // 100000, 299999 gives 200000, and 99999 gives 0. The other units use the id unchanged.
    const Case cases[] = {
        {StrUnit::Creature, StrType::Template_PathName, 5, "Prefabs/creature"},
        {StrUnit::Weapon, StrType::Template_PathName, 5, ""},
        {StrUnit::Bullet, StrType::Template_PathName, 5, "Prefabs/bullet"},
        {StrUnit::Skill, StrType::Template_PathName, 5, ""},
        {StrUnit::Creature, StrType::ArmatureData_PathName, 3001, "Armatures/3001_Data"},
        {StrUnit::Weapon, StrType::ArmatureData_PathName, 123456, "Armatures/100000_Data"},
        {StrUnit::Bullet, StrType::ArmatureData_PathName, 77, "Armatures/77_Data"},
        {StrUnit::Skill, StrType::ArmatureData_PathName, 77, ""},
        {StrUnit::Creature, StrType::Armature_Name, 3001, "3001"},
        {StrUnit::Weapon, StrType::Armature_Name, 99999, "0"},
        {StrUnit::Weapon, StrType::Armature_Name, 100000, "100000"},
        {StrUnit::Weapon, StrType::Armature_Name, 299999, "200000"},
        {StrUnit::Bullet, StrType::Armature_Name, 8, "8"},
        {StrUnit::Skill, StrType::Armature_Name, 8, ""},
        {StrUnit::Creature, StrType::Icon_PathName, 8, ""},
        {StrUnit::Weapon, StrType::Icon_PathName, 8, ""},
        {StrUnit::Bullet, StrType::Icon_PathName, 8, ""},
        {StrUnit::Skill, StrType::Icon_PathName, 42, "Images/skills/42"},
    };
    for (const Case &c : cases) {
        // The log is emptied for each case, so the count below belongs to this cell alone.
        log.Clear();
        SCOPED_TRACE(std::string(StrUnitName(c.unit)) + " " + StrTypeName(c.type));
        EXPECT_EQ(Tools::GetString(c.unit, c.type, c.id), c.want);
        // A filled cell must log nothing and an error cell exactly one message, so an empty answer
        // never passes silently.
        EXPECT_EQ(log.errors.size(), c.want.empty() ? 1u : 0u);
    }
    log.Clear();
    Tools::GetString(StrUnit::Skill, StrType::Template_PathName, 12);
    EXPECT_TRUE(log.HasError("Get Error String: Skill Template_PathName 12"));
}

TEST(PathToolsTest, IconNamesThemesAndLayers) {
    nurotest::LogCapture log;
    // The second number is padded to two digits, so 7 becomes 07, while longer numbers such as 123
    // are left whole.
    EXPECT_EQ(Tools::GetWeaponIconName(2, 7), "Images/icon/icon_2_07");
    EXPECT_EQ(Tools::GetWeaponIconName(2, 123), "Images/icon/icon_2_123");
    // In the small icon's name the order is reversed: the quality, passed second, comes first.
    EXPECT_EQ(Tools::GetWeaponSmallIconName(3, 0), "Images/ui/get_weapon/0_weapon_3");
    EXPECT_EQ(Tools::GetWeaponSmallIconName(3, 3), "Images/ui/get_weapon/3_weapon_3");
    EXPECT_TRUE(log.errors.empty());
    // Qualities run from 0 to 3. Either side of that range gives an empty name and one error.
    EXPECT_EQ(Tools::GetWeaponSmallIconName(3, 4), "");
    EXPECT_EQ(Tools::GetWeaponSmallIconName(3, -1), "");
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.HasError("GetWeaponSmallIconName error quality:4"));

    EXPECT_EQ(Tools::ThemeName(0), "home");
    EXPECT_EQ(Tools::ThemeName(5), "snow");
    // The themes end at 5, and an index past them gives an empty name.
    EXPECT_EQ(Tools::ThemeName(6), "");
    EXPECT_EQ(Tools::Get_UIControl_PathName(), "Prefabs/ControlFrame");
    EXPECT_EQ(Tools::Get_Weapon_SlotPictureName(1005, "blade"), "1005blade");
    EXPECT_EQ(Tools::GetStoreIconPathName("gem"), "Images/storeicon/gem");

    EXPECT_EQ(Tools::GetGroupString(Group::Hero, LayerType::Bullet), "hero_bullet");
    // The spelling "enimy" is part of the layer name. It has to match the names given to the
    // physics setup, or the lookup of the layer number fails.
    EXPECT_EQ(Tools::GetGroupString(Group::Enimy, LayerType::Bullet), "enimy_bullet");
    EXPECT_EQ(Tools::GetGroupString(1, LayerType::Hitbox), "enimy_hitbox");
    EXPECT_EQ(Tools::GetGroupString(0, LayerType::Aim), "hero_aim");
    // These layers are shared, so the group leaves no prefix in the name.
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(Tools::GetGroupString(g, LayerType::Wall), "wall");
        EXPECT_EQ(Tools::GetGroupString(g, LayerType::Move), "move");
        EXPECT_EQ(Tools::GetGroupString(g, LayerType::Event), "event");
    }
    EXPECT_EQ(Tools::GetAimTargetGroup(0), 1);
    EXPECT_EQ(Tools::GetAimTargetGroup(1), 0);
    // 0 and 1 aim at each other, and an unknown group such as 7 aims at 0.
    EXPECT_EQ(Tools::GetAimTargetGroup(7), 0);
    EXPECT_TRUE(Tools::IsShortWeapon(1));
    EXPECT_TRUE(Tools::IsShortWeapon(2));
    EXPECT_FALSE(Tools::IsShortWeapon(3));
}

TEST_F(WindowToolsTest, LayerNumbersAndAttributeWidgets) {
    // A layer's number is its position in this list, so "enimy_bullet" is 2 and "event" is 4.
    host::Physics::SetLayers({"Default", "hero_bullet", "enimy_bullet", "wall", "event"});
    EXPECT_EQ(Tools::GetGroupLayer(Group::Enimy, LayerType::Bullet), 2);
    EXPECT_EQ(Tools::GetGroupLayer(Group::Hero, LayerType::Event), 4);

    Object *row = Object::Create("Row");
    // The icon gets an object of its own because hiding it switches off that whole object. If it
    // shared one with the text, the "-" would vanish too.
    Object *iconObj = Object::Create("Icon", row);
    auto *icon = iconObj->AddComponent<host::Image>();
    auto *text = row->AddComponent<host::Text>();
    Tools::LoadAttribType(static_cast<int>(AttribType::ATTRIB_FIRE), icon, text);
    EXPECT_TRUE(iconObj->ActiveSelf());
    EXPECT_EQ(icon->SpritePath(), "Images/ui/little_icon/fire");
    EXPECT_EQ(text->GetText(), "fire");
    Tools::LoadAttribType(static_cast<int>(AttribType::ATTRIB_NONE), icon, text);
    EXPECT_FALSE(iconObj->ActiveSelf());
    EXPECT_EQ(text->GetText(), "-");
    // An unknown type is shown like none, and the icon may be null when there is only a text to
    // fill.
    Tools::LoadAttribType(9, nullptr, text);
    EXPECT_EQ(text->GetText(), "-");
    EXPECT_EQ(Tools::GetAttribSpritePath(0), "Images/ui/all/null10");
    EXPECT_EQ(Tools::GetAttribSpritePath(3), "Images/ui/little_icon/poison");
}

TEST(ColorToolsTest, ToColorReadsAlphaFirst) {
    nurotest::LogCapture log;
    struct Case {
        const char *text;
        int a, r, g, b;
    };
    // The text is read as one hexadecimal number with the bytes alpha, red, green, blue, so short
    // texts fill from the right: "1" is blue 1, and "80FF8040" has an alpha of 0x80 = 128.
    const Case cases[] = {
        {"FF336699", 255, 0x33, 0x66, 0x99},
        {"80FF8040", 128, 255, 0x80, 0x40},
        {"FFFFFF", 0, 255, 255, 255}, // six digits: transparent white
        {"ff00ff00", 255, 0, 255, 0},
        {"1", 0, 0, 0, 1},
        {"00000000", 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        host::Color col = FrameTools::ToColor(c.text);
        // Channels are floats from 0 to 1, so they are scaled back and rounded before being
        // compared with whole numbers.
        EXPECT_EQ(std::lround(col.a * 255), c.a);
        EXPECT_EQ(std::lround(col.r * 255), c.r);
        EXPECT_EQ(std::lround(col.g * 255), c.g);
        EXPECT_EQ(std::lround(col.b * 255), c.b);
    }
    EXPECT_TRUE(log.errors.empty());
    // Data faults: logged, answered with transparent black.
    for (const char *bad : {"#FF336699", "0xFF3366", "FF3366991", "GG000000", ""}) {
        log.Clear();
        EXPECT_EQ(FrameTools::ToColor(bad), host::Color::Clear()) << bad;
        // "00000000" gives the same colour without an error, so the log is the only way to tell a
        // fault from real transparent black.
        EXPECT_EQ(log.errors.size(), 1u) << bad;
    }
}

TEST_F(WindowToolsTest, ScreenScaleFollowsTheWidth) {
    EXPECT_FLOAT_EQ(FrameTools::DesignSize().x, 750);
    EXPECT_FLOAT_EQ(FrameTools::DesignSize().y, 1334);
    host::Screen::SetSize(1500, 2668);
    EXPECT_FLOAT_EQ(FrameTools::UIScale(), 2.0f);
    // 375 / 750 gives 0.5. The height of 800 would give about 0.6 of 1334, so the result shows
    // that the height is not used.
    host::Screen::SetSize(375, 800);
    EXPECT_FLOAT_EQ(FrameTools::UIScale(), 0.5f);
    // The screen goes back to the design size, which must count as having no notch.
    host::Screen::SetSize(750, 1334);
    EXPECT_FALSE(FrameTools::HasNotch());
}

} // namespace
