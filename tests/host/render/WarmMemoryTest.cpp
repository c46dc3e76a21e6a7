#include "host/render/WarmMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

// A warmed block goes to the one allocation of its size, and only once it is warm; the rest of SDL's
// allocations, before and after, are SDL's own.
TEST(WarmMemoryTest, AWarmBlockGoesToTheNextAllocationOfItsSize) {
    void *before = SDL_malloc(64); // taken before the functions changed, freed after
    host::WarmMemory::Install();
    host::WarmMemory::Install();
    ASSERT_TRUE(host::WarmMemory::Installed());
    host::WarmMemory::Drop();

    constexpr size_t bytes = size_t{3} << 20;
    int steps = 1;
    while (!host::WarmMemory::Warm(bytes, 256 * 1024))
        ++steps;
    EXPECT_EQ(steps, 13) << "3 MB and its slack, 256 KB a step";
    EXPECT_EQ(host::WarmMemory::Blocks(), 1u);
    EXPECT_TRUE(host::WarmMemory::Warm(bytes, 1)) << "warm already";

    void *smaller = SDL_malloc(bytes - 1);
    void *bigger = SDL_malloc(bytes + host::WarmMemory::Slack + 1);
    EXPECT_EQ(host::WarmMemory::Blocks(), 1u) << "sizes it was not warmed for go the ordinary way";
    void *taken = SDL_malloc(bytes + 100);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(host::WarmMemory::Blocks(), 0u);
    std::memset(taken, 7, bytes + 100);
    void *next = SDL_malloc(bytes + 100);
    ASSERT_NE(next, nullptr) << "the next of that size is an ordinary one";
    for (void *p : {before, smaller, bigger, taken, next})
        SDL_free(p);

    // Half warmed: nothing takes it, and Drop frees it.
    EXPECT_FALSE(host::WarmMemory::Warm(bytes, 1 << 20));
    void *cold = SDL_malloc(bytes);
    EXPECT_EQ(host::WarmMemory::Blocks(), 1u);
    SDL_free(cold);
    host::WarmMemory::Drop();
    EXPECT_EQ(host::WarmMemory::Blocks(), 0u);
    EXPECT_TRUE(host::WarmMemory::Warm(1000, 0)) << "small sizes are not warmed";
    EXPECT_EQ(host::WarmMemory::Blocks(), 0u);
}
