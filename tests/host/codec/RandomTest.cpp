/*
 * Pins the seeded generator's output and the limits of its ranges. SeededRandom objects carry
 * their own state, while the static Random keeps one state for the whole process, which InitState
 * resets. Each draw moves the state on, so the order and number of calls are part of every
 * expected value.
 */
#include "host/codec/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Expected draws come from an independent reference of xoshiro128** with splitmix64 seeding; they
// must never change, or seeded replays and generated content change with them.
TEST(Random, SeedGivesTheSameSequenceEverywhere) {
    host::SeededRandom a(42);
    std::vector<uint32_t> raw;
    for (int i = 0; i < 5; ++i)
        raw.push_back(a.NextUInt());
    EXPECT_EQ(raw, (std::vector<uint32_t>{1776835114u, 4165204688u, 17111135u, 2317295270u, 2792088233u}));

    host::SeededRandom b(-7);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i)
        draws.push_back(b.Next(100));
    EXPECT_EQ(draws, (std::vector<int>{64, 13, 16, 53, 61, 97, 30, 27, 26, 42}));

    host::SeededRandom c(12345);
    draws.clear();
    // The upper end of an integer range is left out, so these draws run from -5 to 4.
    for (int i = 0; i < 10; ++i)
        draws.push_back(c.Range(-5, 5));
    EXPECT_EQ(draws, (std::vector<int>{0, 0, -1, 4, -3, -4, -2, 3, 1, 0}));

    host::SeededRandom d(0);
    // The divisor is 2^24 - 1, so the expected value is about 0.870.
    EXPECT_FLOAT_EQ(d.Value(), 14600452 / 16777215.0f);
}

TEST(Random, RangesKeepTheirEnds) {
    host::SeededRandom r(7);
    std::set<int> seen;
    // With 5000 rounds, each of the three values is practically certain to turn up for the set
    // check below.
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        float f = r.Range(-2.5f, 2.5f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 2.5f);
        float g = r.Range(0.7f, 0.1f); // reversed arguments stay between them
        ASSERT_GE(g, 0.1f);
        ASSERT_LE(g, 0.7f);
        ASSERT_GE(r.Next(), 0);
        // The span of this range is 2^32 - 1, which does not fit in an int, so computing it in
        // signed arithmetic would overflow.
        int wide = r.Next(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed integer range gives its first argument back instead of failing.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Next(-3), 0);
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, GlobalGeneratorFollowsItsSeed) {
    host::Random::InitState(99);
    std::vector<float> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(host::Random::Range(0.0f, 10.0f));
    int whole = host::Random::Range(0, 1000);
    float value = host::Random::Value();

    host::Random::InitState(99);
    // A separate generator with the same seed must match the global one draw for draw.
    host::SeededRandom same(99);
    for (float f : first) {
        EXPECT_EQ(host::Random::Range(0.0f, 10.0f), f);
        EXPECT_EQ(same.Range(0.0f, 10.0f), f);
    }
    EXPECT_EQ(host::Random::Range(0, 1000), whole);
    EXPECT_EQ(host::Random::Value(), value);
}

} // namespace
