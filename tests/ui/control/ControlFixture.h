#pragma once
// The control panel and the top bar over a real hero: the creature fixture's content with skills that have
// cooldowns, a screen canvas with pointer routing, and the two window templates built under it.
#include "combat/creature/CreatureFixture.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "host/tween/Tween.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/NuroScaleRoot.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/economy/StoreData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/texts/SoundData.h"
#include "tables/rows/weapons/PracticeData.h"
#include "tables/rows/windows/FrameTolvekData.h"

namespace controlfix {

using namespace NuroGame;
using creaturefix::HeroID;

constexpr int SkillA = 2101;      // slot 2, unlocked at level 1, cooldown 5 s
constexpr int SkillB = 2102;      // slot 3, unlocked at level 5, cooldown 4 s, waits for the busy time
constexpr int SkillLocked = 2103; // slot 4, unlocked at level 10: the hero (level 9) has it locked

inline void WriteSkills(const std::filesystem::path &root) {
    std::vector<SkillData> skills;
    for (int id : {2001, 2002, SkillA, SkillB, SkillLocked}) {
        SkillData skill;
        skill.ID = id;
        skill.CD = id == SkillA ? 5.0f : id == SkillB ? 4.0f : 1.0f;
        skill.CheckBusy = id == SkillB;
        skills.push_back(skill);
    }
    softfix::WriteTable(root, "SkillData", SkillData::Encode(skills));
    std::vector<PracticeData> practice; // five levels, 60 experience each; level 5 is the cap
    for (int lv = 1; lv <= 5; ++lv) {
        PracticeData row;
        row.PracticeLv = lv;
        row.NeexPracticeExp = 60;
        practice.push_back(row);
    }
    softfix::WriteTable(root, "PracticeData", PracticeData::Encode(practice));
    // The hero and talent modules start with the panel; nothing in their tables matters here.
    softfix::WriteTable(root, "TalentData", TalentData::Encode({}));
    softfix::WriteTable(root, "TalentLvData", TalentLvData::Encode({}));
    softfix::WriteTable(root, "LanguageData", LanguageData::Encode({}));
    // The store map object asks the store, which reads its rows when made.
    softfix::WriteTable(root, "StoreData", StoreData::Encode({}));
    // The two bars as the window manager builds them, with an "in" sound each (the shipped sounds' files).
    auto frame = [](int id, const char *name) {
        FrameTolvekData row;
        row.type_ID = id;
        row.frames_name = name;
        return row;
    };
    softfix::WriteTable(root, "FrameTolvekData",
                        FrameTolvekData::Encode({frame(Tools::FRAME_ID_TOPBAR, "Prefabs/TopbarFrame"),
                                                 frame(Tools::FRAME_ID_CONTROL, "Prefabs/ControlFrame"),
                                                 frame(Tools::FRAME_ID_SYNC, "Prefabs/SyncFrame")}));
    auto sound = [](const char *key, const char *file) {
        SoundData row;
        row.key = key;
        row.sound = file;
        row.volume = Xfloat(1.0f);
        row.pitch = Xfloat(1.0f);
        return row;
    };
    softfix::WriteTable(root, "SoundData",
                        SoundData::Encode({sound("TopbarFrame/in", "Sounds/button_down"),
                                           sound("ControlFrame/in", "Sounds/button_up")}));
}

class ControlTest : public creaturefix::CreatureTest {
protected:
    static void SetUpTestSuite() {
        creaturefix::CreatureTest::SetUpTestSuite();
        static bool written = false;
        if (!written) {
            WriteSkills(root->Path());
            written = true;
        }
    }
    ControlTest() {
        host::Screen::SetSize(750, 1334);
        host::Input::Clear();
        host::EventSystem::Start(World());
        canvas = host::Object::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::CanvasScaler>();
        DataModule::Instance()->SetCurrentHero(HeroID);
    }
    ~ControlTest() override {
        host::Tween::KillAll();
        host::EventSystem::Stop();
        host::Input::Clear();
    }

    // A started hero registered as the player's.
    Creature *Hero() {
        Creature *hero = SpawnHero();
        hero->RegistToViewControlCreature();
        Step();
        return hero;
    }
    host::Object *Build(const char *path) {
        host::Object *o = host::Templates::Instantiate(path, canvas);
        Step();
        return o;
    }
    void Press(int id, host::Vec2 at) { host::Input::InjectPointer(host::PointerPhase::Down, id, at); }
    void Move(int id, host::Vec2 at) { host::Input::InjectPointer(host::PointerPhase::Move, id, at); }
    void Release(int id, host::Vec2 at) { host::Input::InjectPointer(host::PointerPhase::Up, id, at); }
    static host::Vec2 Centre(host::Object *o) {
        host::Vec3 c[4];
        o->GetComponent<host::RectTransform>()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void Tap(host::Object *o) {
        Press(0, Centre(o));
        Release(0, Centre(o));
        Step();
    }

    host::Object *canvas = nullptr;
};

} // namespace controlfix
