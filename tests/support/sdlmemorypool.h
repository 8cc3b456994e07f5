#pragma once

#include <cstddef>

// SDL's own allocations in the tests: blocks of 128 KB or more (decoded
// pages, surfaces, textures of the software renderer) are kept when SDL
// frees them and handed out again for the next block of about their size,
// instead of being mapped, cleared and unmapped afresh each time; under
// AddressSanitizer a kept block is poisoned, so that a use after SDL freed
// it is still reported. Smaller blocks go to the C allocator as they are.
// Installed once, before the tests run (support/sdltestutil.cpp).
namespace eSdlMemoryPool {
// Routes SDL's allocations through the pool; true once it is in place.
bool install();

// What the pool did so far, for its own tests.
struct eCounts {
    size_t kept = 0;   // big blocks SDL freed that the pool kept
    size_t reused = 0; // big blocks handed out again
    size_t held = 0;   // bytes the pool holds now
};
eCounts counts();
// Frees every kept block: a test starts from an empty pool.
void clear();

// The pool's functions themselves, as SDL calls them.
void* allocate(size_t size);
void* allocateZeroed(size_t count, size_t size);
void* reallocate(void* block, size_t size);
void release(void* block);
} // namespace eSdlMemoryPool
