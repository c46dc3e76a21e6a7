#include "host/scene/Ahead.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
class AheadTest : public nurotest::HostTest {
protected:
    AheadTest() { host::Ahead::Clear(); }
    ~AheadTest() override { host::Ahead::Clear(); }
};
} // namespace

// Jobs run oldest first, one a call and more while there is room; a key is queued once, done or not; a job
// that throws is logged and the next ones still run.
TEST_F(AheadTest, JobsRunInOrderOnceEachWhileThereIsRoom) {
    std::string ran;
    for (const char *key : {"a", "b", "a", "c", "d"})
        host::Ahead::Add(key, [&ran, key] { ran += key; });
    host::Ahead::Add("throws", [] { throw std::runtime_error("no such table"); });
    host::Ahead::Add("e", [&ran] { ran += "e"; });
    host::Ahead::Add("empty", {});
    EXPECT_EQ(host::Ahead::Queued(), 6u) << "the second a and the empty job are not queued";

    host::Ahead::Run([] { return false; });
    EXPECT_EQ(ran, "a") << "one job even without room";
    int room = 2;
    host::Ahead::Run([&room] { return room-- > 0; });
    EXPECT_EQ(ran, "abcd");
    host::Ahead::Run([] { return true; });
    EXPECT_EQ(ran, "abcde");
    EXPECT_TRUE(log.HasError("throws"));
    EXPECT_EQ(host::Ahead::Queued(), 0u);

    host::Ahead::Add("a", [&ran] { ran += "again"; });
    host::Ahead::Run(nullptr);
    EXPECT_EQ(ran, "abcde") << "a key already done is not queued again";
}
