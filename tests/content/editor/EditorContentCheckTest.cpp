/*
 * Runs the two content checks first over the shipped resources, which must give no problems, and
 * then over small good and bad fixture folders. The bad cases compare the whole list, wording and
 * order included, so they also catch an extra report. That works because the checks visit files in
 * sorted order and objects from parent to child.
 */
#include "EditorContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

using contentcheck::EditorContentCheck;
namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(NURO_SOURCE_DIR) / "assets/resources";
const fs::path kFixtures = fs::path(NURO_SOURCE_DIR) / "tests/content/editor/fixtures";

// Puts each problem on a line of its own for the failure message.
std::string Describe(const std::vector<std::string> &problems) {
    std::string text;
    for (const std::string &p : problems)
        text += "\n  " + p;
    return text;
}

TEST(EditorContentCheck, ShippedMapsCarryEveryBirthPoint) {
    auto problems = EditorContentCheck::MapBirthPoints(kShipped / "Maps");
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(EditorContentCheck, ShippedTemplatesNameOnlyTheirOwnParts) {
    auto problems = EditorContentCheck::TemplateReferences(kShipped);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(EditorContentCheck, SoundFixturesPass) {
    EXPECT_TRUE(EditorContentCheck::MapBirthPoints(kFixtures / "good/Maps").empty());
    auto problems = EditorContentCheck::TemplateReferences(kFixtures / "good");
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(EditorContentCheck, AMapWithoutItsBirthPointsOrUnreadableIsNamed) {
    auto problems = EditorContentCheck::MapBirthPoints(kFixtures / "bad/Maps");
    // Only the points that are missing are named, so the fixture's room.tmx must keep birth0 to
    // birth3.
    EXPECT_EQ(problems, (std::vector<std::string>{"Maps/broken.tmx: does not read as a map",
                                                  "Maps/room.tmx: no birth point event/birth4",
                                                  "Maps/room.tmx: no birth point event/birth5"}))
        << Describe(problems);
}

TEST(EditorContentCheck, AReferenceThatLeavesTheTemplateIsNamedWithItsComponent) {
    auto problems = EditorContentCheck::TemplateReferences(kFixtures / "bad");
    // The typo is caught because its first step, Box, is a real child of Panel. The third line
    // shows that a path is taken from the object holding the component, here Panel/Box, and not
    // from the root.
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "bad/Prefabs/Panel.json: Panel PanelLogic.close names \"Box/clsoe\", which the template lacks",
                  "bad/Prefabs/Panel.json: Panel PanelLogic.tabs names \"Box/tab1/mark\", which the template lacks",
                  "bad/Prefabs/Panel.json: Panel/Box Inner.mark names \"tab0/mask\", which the template lacks",
                  "bad/Prefabs/Torn.json: does not read as JSON"}))
        << Describe(problems);
}

} // namespace
