#include "host/platform/Settings.h"

#include "support/HostFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

int FailingSource(unsigned char *buffer, int count) {
    // What a failed source leaves: a buffer of zeros, and a failure answer.
    for (int i = 0; i < count; ++i)
        buffer[i] = 0;
    return 0;
}

// A key made while the random source failed would be all zeros, which anyone can guess: none is made, nothing
// is written, and the failure is logged.
TEST(SettingsFileTest, AFailedRandomSourceMakesNoSecret) {
    nurotest::TempDir dir;
    nurotest::LogCapture log;
    std::string path = host::Settings::DefaultPath(dir.Str());
    host::Settings::SetRandomSource(&FailingSource);
    auto settings = host::Settings::LoadOrCreate(path);
    EXPECT_THROW(host::Settings::Generate(), std::runtime_error);
    host::Settings::SetRandomSource(nullptr);
    EXPECT_FALSE(settings.has_value());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(log.HasError("random source"));

    auto made = host::Settings::LoadOrCreate(path);
    ASSERT_TRUE(made.has_value());
    // A real key is not all zeros (its first digit may well be one).
    EXPECT_FALSE(made->ChannelKey().empty());
    EXPECT_NE(made->ChannelKey().find_first_not_of('0'), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
