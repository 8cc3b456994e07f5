// The pool the tests route SDL's big blocks through: a freed big block is
// handed out again for a request of about its size, poisoned while it is
// kept; small blocks and contents moved by a reallocation stay as the C
// allocator would leave them; SDL's surfaces come from it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "support/sdlmemorypool.h"

namespace {

namespace P = eSdlMemoryPool;

constexpr size_t kMegabyte = size_t(1) << 20;

TEST(SdlMemoryPool, AFreedBigBlockServesTheNextOfAboutItsSize) {
    // What earlier tests left in the pool could serve the requests below.
    P::clear();
    constexpr size_t kSize = 4 * kMegabyte + 4321;
    char* const a = static_cast<char*>(P::allocate(kSize));
    ASSERT_NE(a, nullptr);
    std::memset(a, 7, kSize);
    const P::eCounts before = P::counts();
    P::release(a);
    EXPECT_EQ(P::counts().kept, before.kept + 1);
#if defined(__SANITIZE_ADDRESS__)
    // Kept, it may not be touched.
    EXPECT_TRUE(__asan_address_is_poisoned(a));
    EXPECT_TRUE(__asan_address_is_poisoned(a + kSize - 1));
#endif
    // A far smaller request gets another block; one of about its size
    // takes it, the tail beyond the request still poisoned.
    void* const small = P::allocate(kMegabyte + 1);
    EXPECT_NE(small, a);
    const P::eCounts between = P::counts();
    char* const b = static_cast<char*>(P::allocateZeroed(1, kSize - 64));
    EXPECT_EQ(b, a);
    EXPECT_EQ(P::counts().reused, between.reused + 1);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[kSize - 65], 0);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_FALSE(__asan_address_is_poisoned(b + kSize - 65));
    EXPECT_TRUE(__asan_address_is_poisoned(b + kSize - 1));
#endif
    P::release(small);
    P::release(b);
}

TEST(SdlMemoryPool, ReallocationKeepsTheContents) {
    const struct {
        size_t from;
        size_t to;
    } cases[] = {{100, 3 * kMegabyte}, {2 * kMegabyte, 3 * kMegabyte}, {3 * kMegabyte, 2 * kMegabyte},
                 {3 * kMegabyte, 100}};
    for(const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        unsigned char* a = static_cast<unsigned char*>(P::allocate(c.from));
        ASSERT_NE(a, nullptr);
        for(size_t i = 0; i < c.from; i++) a[i] = static_cast<unsigned char>(i * 31);
        unsigned char* const b = static_cast<unsigned char*>(P::reallocate(a, c.to));
        ASSERT_NE(b, nullptr);
        size_t wrong = 0;
        for(size_t i = 0; i < std::min(c.from, c.to); i++) wrong += b[i] != static_cast<unsigned char>(i * 31);
        EXPECT_EQ(wrong, 0u);
        // The whole new size can be written.
        std::memset(b, 1, c.to);
        P::release(b);
    }
}

// SDL's surfaces come from the pool: a page sized surface freed and made
// again reuses the block, cleared as SDL clears it.
TEST(SdlMemoryPool, SdlSurfacesAreServedFromThePool) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0xffffffffu);
    const P::eCounts before = P::counts();
    SDL_FreeSurface(s);
    EXPECT_EQ(P::counts().kept, before.kept + 1);
    s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(P::counts().reused, before.reused + 1);
    EXPECT_EQ(static_cast<const uint32_t*>(s->pixels)[1024 * 1024 - 1], 0u);
    SDL_FreeSurface(s);
}

} // namespace
