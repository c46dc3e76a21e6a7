#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace {

// The run's errors but the placeholders of pictures the art build has not made yet: those are listed under
// missing_pictures on their own.
nlohmann::json ErrorsBesidePlaceholders(const nlohmann::json &report) {
    const std::string prefix = "sprite not found, drawn as a placeholder: ";
    nlohmann::json errors = nlohmann::json::array();
    for (const auto &error : report["errors"]) {
        std::string text = error.get<std::string>();
        bool placeholder = text.rfind(prefix, 0) == 0 && report.contains("missing_pictures") &&
                           std::find(report["missing_pictures"].begin(), report["missing_pictures"].end(),
                                     text.substr(prefix.size())) != report["missing_pictures"].end();
        if (!placeholder)
            errors.push_back(error);
    }
    return errors;
}

TEST(StartupReplayTest, AFirstStartReachesTheTitleScene) {
    nurotest::TempDir data;
    replay::Run run = replay::Play("reaches-title", "reaches-title.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["scene"], "home");
    EXPECT_EQ(ErrorsBesidePlaceholders(run.report), nlohmann::json::array()) << run.report.dump(2);
    EXPECT_TRUE(std::filesystem::exists(run.folder / "title.png"));
}

} // namespace
