/*
 * Writes three small data tables into a temporary directory before the first test and puts that
 * directory ahead of the other resource roots, so the run reads these rows. Creatures and title
 * rows are joined by creature type: each type from 0 to 4 has one of both. After the last test the
 * roots are reset and the directory is deleted.
 */
#pragma once
// Content for the HUD tests: creatures of every kind with their plates, two item types, and a canvas with a
// window manager (the fight tips and the boss window are windows).
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "host/scene/Resources.h"
#include "kit/frame/WindowFixture.h"
#include "support/TableAssets.h"
#include "tables/rows/creatures/CreatureBodyTitleData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/economy/ItemData.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace hudfix {

using namespace NuroGame;

constexpr int HeroID = 1, PuppyID = 1001, DistanceID = 1002, EliteID = 1003, BossID = 1004;

using nurotest::WriteTable;

class Tables : public ::testing::Environment {
public:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        root_ = std::filesystem::temp_directory_path() / ("nuro-hud-tables-" + std::to_string(::getpid()));
        auto creature = [](int id, int type, const char *name) {
            CreatureData r;
            r.creatureID = id;
            r.CreatureType = type;
            r.Name = name;
            r.Lv = 1;
            return r;
        };
        WriteTable(root_, "CreatureData",
                   CreatureData::Encode({creature(HeroID, 0, "Knight"), creature(PuppyID, 1, "Slime"),
                                         creature(DistanceID, 2, "Archer"), creature(EliteID, 3, "Ogre"),
                                         creature(BossID, 4, "Dragon")}));
        std::vector<CreatureBodyTitleData> titles;
        for (int type = 0; type <= 4; ++type) {
            CreatureBodyTitleData t;
            t.creatureType = type;
            t.ShowName = true;
            t.ShowLevel = type != 2; // archers show their name alone
            t.TitleColorIndex = 1;
            t.TitleOutlineColorIndex = 2;
            titles.push_back(t);
        }
        WriteTable(root_, "CreatureBodyTitleData", CreatureBodyTitleData::Encode(titles));
        auto item = [](int type, const char *icon) {
            ItemData r;
            r.typeID = type;
            r.Name = "item" + std::to_string(type);
            r.IconArray = {"Images/item/" + std::to_string(type)};
            r.TextIcon = icon;
            return r;
        };
        // The pop-up tests look for these bracketed icons: five pieces of type 1 read "[G]+5".
        WriteTable(root_, "ItemData",
                   ItemData::Encode({item(0, "[D]"), item(1, "[G]"), item(2, "[E]"), item(3, "[W]"), item(14, "[T]")}));
        auto roots = host::Resources::Roots();
        // The earlier roots stay in the list, because prefabs are not written here and still come
        // from them.
        roots.insert(roots.begin(), root_);
        host::Resources::SetRoots(roots);
    }
    void TearDown() override {
        // Reset first, so that no root names a directory that is about to vanish.
        host::Resources::ResetRoots();
        std::error_code ec;
        // The error code overload does not throw, and a failed removal is ignored.
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};

} // namespace hudfix
