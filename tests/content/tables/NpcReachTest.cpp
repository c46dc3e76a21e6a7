#include "host/armature/ArmatureData.h"
#include "modes/objects/NPC_New.h"
#include "nlohmann/json.hpp"
#include "support/HostFixture.h"
#include "tables/rows/npc/NPCData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

using namespace NuroGame;

namespace {

// Whether the template's reach ("active" child) starts switched off, to be sized by the armature.
bool ReachStartsOff(const std::string &templatePath) {
    std::ifstream in(std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources" / (templatePath + ".json"));
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    EXPECT_FALSE(root.is_discarded()) << templatePath;
    for (const auto &child : root.value("children", nlohmann::json::array()))
        if (child.value("name", "") == "active")
            for (const auto &component : child.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "CircleCollider2D")
                    return !component.value("enabled", true);
    return false;
}

} // namespace

// A map object whose reach starts switched off gets it from its armature's "collision_size" event: an object
// that offers a window but has no armature, or whose animation never sends it, can never be walked up to and
// acted on.
TEST(NpcReach, EveryObjectThatOpensAWindowSizesItsCollidersFromItsArmature) {
    nurotest::LogCapture log;
    int checked = 0;
    for (const std::string &key : NPCData::GetKeys()) {
        auto row = NPCData::GetData(key);
        ASSERT_NE(row, nullptr);
        std::string kind = row->Restype;
        std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
        if (kind != "npc" || static_cast<int>(row->ActiveFrameID) < 0 || !ReachStartsOff(row->ResPath))
            continue;
        SCOPED_TRACE(key);
        ++checked;
        ASSERT_FALSE(row->PathName.empty()) << "no armature";
        auto data = host::ArmatureData::Load(row->PathName + "_Data");
        ASSERT_NE(data, nullptr);
        const auto *skeleton = data->FindSkeleton(NPC_New::ArmatureNameOf(row->PathName));
        ASSERT_NE(skeleton, nullptr);
        const auto *normal = skeleton->FindAnimation("normal");
        ASSERT_NE(normal, nullptr);
        bool sized = std::any_of(normal->events.begin(), normal->events.end(),
                                 [](const auto &e) { return e.name == "collision_size" && !e.ints.empty(); });
        EXPECT_TRUE(sized) << "\"normal\" never sends collision_size with the reach";
    }
    EXPECT_GT(checked, 10);
}
