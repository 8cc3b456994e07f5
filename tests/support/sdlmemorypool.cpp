/*
 * Recycles SDL's big blocks: release moves a block from the live table to the kept list and
 * poisons it, and allocate looks there before it turns to malloc. One mutex guards the table, the
 * list and the counters. Smaller blocks bypass the pool, so a block missing from the live table is
 * handed to the C allocator.
 */
#include "support/sdlmemorypool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>
#include <sanitizer/asan_interface.h>

namespace eSdlMemoryPool {
namespace {

// Blocks from this size on (those the sanitizer's allocator maps and unmaps
// one by one) are kept; a kept block serves a request of at least half its
// size. The pool holds at most kMaxBlocks blocks
// and kMaxHeld bytes, dropping the oldest first.
constexpr size_t kBig = size_t(1) << 17;
constexpr size_t kMaxHeld = size_t(160) << 20;
constexpr size_t kMaxBlocks = 32;

// capacity is what malloc gave and stays fixed; used is the size last requested, beyond which the
// block is poisoned.
struct eBlock {
    size_t capacity;
    size_t used;
};

struct ePool {
    std::mutex mutex;
    // Big blocks handed out, by address.
    std::unordered_map<void*, eBlock> live;
    // Kept blocks, oldest first.
    std::vector<std::pair<void*, size_t>> kept;
    eCounts counts;
};

// Never destroyed: SDL may free after the exit handlers ran.
ePool& pool() {
    // Built on first use, since install runs during another source's static initialisation.
    static ePool* const p = new ePool;
    return *p;
}

// The caller holds the mutex.
void drop(ePool& p, size_t i) {
    const auto [block, capacity] = p.kept[i];
    p.kept.erase(p.kept.begin() + static_cast<std::ptrdiff_t>(i));
    p.counts.held -= capacity;
    ASAN_UNPOISON_MEMORY_REGION(block, capacity);
    std::free(block);
}

} // namespace

void* allocate(size_t size) {
    if(size < kBig) return std::malloc(size);
    ePool& p = pool();
    {
        const std::lock_guard lock(p.mutex);
        size_t best = p.kept.size();
        for(size_t i = 0; i < p.kept.size(); i++) {
            const size_t c = p.kept[i].second;
            // The smallest fitting block wins, the oldest among equals: a kept 400 KB block serves
            // requests of 200 to 400 KB.
            if(c >= size && c - size <= c / 2 && (best == p.kept.size() || c < p.kept[best].second)) best = i;
        }
        if(best < p.kept.size()) {
            const auto [block, capacity] = p.kept[best];
            p.kept.erase(p.kept.begin() + static_cast<std::ptrdiff_t>(best));
            p.counts.held -= capacity;
            p.counts.reused++;
            // Only the requested bytes are opened, so an overrun into the spare tail is still
            // reported.
            ASAN_UNPOISON_MEMORY_REGION(block, size);
            p.live[block] = {capacity, size};
            return block;
        }
    }
    void* const block = std::malloc(size);
    if(!block) return nullptr;
    const std::lock_guard lock(p.mutex);
    p.live[block] = {size, size};
    return block;
}

void* allocateZeroed(size_t count, size_t size) {
    // Refuses a product that would wrap around to a small size.
    if(size != 0 && count > SIZE_MAX / size) return nullptr;
    const size_t total = count * size;
    if(total < kBig) return std::calloc(count, size);
    void* const block = allocate(total);
    // A reused block still holds its former contents.
    if(block) std::memset(block, 0, total);
    return block;
}

void* reallocate(void* block, size_t size) {
    if(!block) return allocate(size);
    ePool& p = pool();
    eBlock b;
    {
        const std::lock_guard lock(p.mutex);
        const auto it = p.live.find(block);
        // A small block stays with the C allocator even when it grows past kBig.
        if(it == p.live.end()) return std::realloc(block, size);
        b = it->second;
        if(size <= b.capacity && size != 0) {
            ASAN_UNPOISON_MEMORY_REGION(block, size);
            ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + size, b.capacity - size);
            it->second.used = size;
            return block;
        }
    }
    // The lock is released by now, because allocate and release take it themselves. If this fails,
    // the old block stays valid.
    void* const moved = allocate(size);
    if(!moved) return nullptr;
    std::memcpy(moved, block, b.used < size ? b.used : size);
    release(block);
    return moved;
}

void release(void* block) {
    if(!block) return;
    ePool& p = pool();
    {
        const std::lock_guard lock(p.mutex);
        const auto it = p.live.find(block);
        if(it != p.live.end()) {
            const size_t capacity = it->second.capacity;
            p.live.erase(it);
            ASAN_POISON_MEMORY_REGION(block, capacity);
            // A block larger than kMaxHeld pushes out every older one, then is freed itself.
            p.kept.emplace_back(block, capacity);
            p.counts.held += capacity;
            p.counts.kept++;
            while(p.kept.size() > kMaxBlocks || p.counts.held > kMaxHeld) drop(p, 0);
            return;
        }
        // Catches a second free only while the block is still kept.
        for(const auto& k : p.kept) {
            if(k.first == block) {
                fprintf(stderr, "SDL freed the block %p twice\n", block);
                std::abort();
            }
        }
    }
    std::free(block);
}

bool install() {
    return SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release) == 0;
}

void clear() {
    ePool& p = pool();
    const std::lock_guard lock(p.mutex);
    while(!p.kept.empty()) drop(p, 0);
}

eCounts counts() {
    ePool& p = pool();
    const std::lock_guard lock(p.mutex);
    return p.counts;
}

} // namespace eSdlMemoryPool
