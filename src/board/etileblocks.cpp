#include "board/etileblocks.h"

#include <functional>
#include <memory>
#include <new>
#include <cstdlib>
#include <mutex>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "board/erandom.h"
#include "board/etile.h"

namespace {
constexpr size_t sHugePage = size_t(2) << 20;

// Large blocks freed lately, kept for the next grid of about their size: a
// load that replaces a board, or a board made again, takes them back
// instead of having the system fault in and clear fresh huge pages, which
// costs more than building the tiles. Few are kept, so that little memory
// stays unused.
constexpr size_t sMaxSpares = 2;
struct eSpare {
    void* memory = nullptr;
    size_t bytes = 0;
};
struct eSpares {
    std::mutex mutex;
    std::vector<eSpare> list; // oldest first
};
// Never destroyed: a board may go during the program's exit, after the
// statics of this file.
eSpares& spares() {
    static eSpares* const s = new eSpares;
    return *s;
}

size_t roundedBytes(size_t count) {
    const size_t bytes = count * sizeof(eTile);
    if(bytes < sHugePage) return bytes;
    return (bytes + sHugePage - 1) / sHugePage * sHugePage;
}

// A spare block of at least bytes and at most twice that, the smallest.
void* takeSpare(size_t bytes, size_t& taken) {
    auto& [mutex, list] = spares();
    const std::lock_guard lock(mutex);
    auto best = list.end();
    for(auto it = list.begin(); it != list.end(); ++it) {
        if(it->bytes < bytes || it->bytes / 2 > bytes) continue;
        if(best == list.end() || it->bytes < best->bytes) best = it;
    }
    if(best == list.end()) return nullptr;
    void* const memory = best->memory;
    taken = best->bytes;
    list.erase(best);
    return memory;
}

void keepSpare(void* memory, size_t bytes) {
    void* dropped = nullptr;
    {
        auto& [mutex, list] = spares();
        const std::lock_guard lock(mutex);
        if(list.size() >= sMaxSpares) {
            dropped = list.front().memory;
            list.erase(list.begin());
        }
        list.push_back({memory, bytes});
    }
    std::free(dropped);
}

// Room for count tiles; bytes is what the block holds, kept for its
// release.
eTile* allocateTiles(size_t count, size_t& bytes) {
    bytes = roundedBytes(count);
    if(bytes < sHugePage) {
        void* const p = std::malloc(bytes);
        if(!p) throw std::bad_alloc();
        return static_cast<eTile*>(p);
    }
    if(void* const spare = takeSpare(bytes, bytes)) return static_cast<eTile*>(spare);
    void* const p = std::aligned_alloc(sHugePage, bytes);
    if(!p) throw std::bad_alloc();
#if defined(__linux__)
    madvise(p, bytes, MADV_HUGEPAGE);
#endif
    return static_cast<eTile*>(p);
}
}

eTileBlocks::~eTileBlocks() {
    clear();
}

void eTileBlocks::beginBlock(size_t count) {
    eBlock block;
    if(count > 0) block.tiles = allocateTiles(count, block.bytes);
    block.capacity = count;
    block.live.assign(count, false);
    mBlocks.push_back(std::move(block));
}

eTile* eTileBlocks::add(int x, int y, int column, int row, eGameBoard* board) {
    if(mBlocks.empty() || mBlocks.back().count >= mBlocks.back().capacity) return nullptr;
    return add(x, y, column, row, board, static_cast<uint8_t>(randomInt() & 0xff));
}

eTile* eTileBlocks::add(int x, int y, int column, int row, eGameBoard* board, uint8_t seed) {
    if(mBlocks.empty()) return nullptr;
    eBlock& block = mBlocks.back();
    if(block.count >= block.capacity) return nullptr;
    eTile* const tile = ::new(static_cast<void*>(block.tiles + block.count))
        eTile(x, y, column, row, board, seed);
    block.live[block.count] = true;
    block.count++;
    block.alive++;
    return tile;
}

void eTileBlocks::destroy(eTile* tile) {
    if(!tile) return;
    const std::less<const eTile*> before;
    for(size_t b = 0; b < mBlocks.size(); b++) {
        eBlock& block = mBlocks[b];
        if(before(tile, block.tiles) || !before(tile, block.tiles + block.count)) continue;
        const size_t i = static_cast<size_t>(tile - block.tiles);
        if(!block.live[i]) return;
        block.live[i] = false;
        block.alive--;
        tile->~eTile();
        // A block emptied by single removals (an editor shrinking the
        // board) frees its memory at once.
        if(block.alive == 0 && block.count == block.capacity) {
            release(block);
            mBlocks.erase(mBlocks.begin() + static_cast<std::ptrdiff_t>(b));
        }
        return;
    }
}

void eTileBlocks::clear() {
    // A tile's destructor may free a building that looks at the board;
    // the list stays intact until every tile is gone.
    for(eBlock& block : mBlocks) {
        for(size_t i = 0; i < block.count; i++) {
            if(!block.live[i]) continue;
            block.live[i] = false;
            block.alive--;
            block.tiles[i].~eTile();
        }
    }
    for(eBlock& block : mBlocks) release(block);
    mBlocks.clear();
}

void eTileBlocks::release(eBlock& block) {
    if(block.tiles) {
        if(block.bytes >= sHugePage) keepSpare(block.tiles, block.bytes);
        else std::free(block.tiles);
    }
    block.tiles = nullptr;
    block.bytes = 0;
    block.capacity = 0;
    block.count = 0;
}

void eTileBlocks::releaseSpares() {
    std::vector<eSpare> released;
    {
        const std::lock_guard lock(spares().mutex);
        released.swap(spares().list);
    }
    for(const eSpare& spare : released) std::free(spare.memory);
}

size_t eTileBlocks::spareCount() {
    const std::lock_guard lock(spares().mutex);
    return spares().list.size();
}
