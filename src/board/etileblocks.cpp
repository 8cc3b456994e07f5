#include "board/etileblocks.h"

#include <functional>
#include <memory>
#include <new>
#include <cstdlib>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "board/etile.h"

namespace {
constexpr size_t sHugePage = size_t(2) << 20;

eTile* allocateTiles(size_t count) {
    const size_t bytes = count * sizeof(eTile);
    if(bytes < sHugePage) {
        void* const p = std::malloc(bytes);
        if(!p) throw std::bad_alloc();
        return static_cast<eTile*>(p);
    }
    const size_t rounded = (bytes + sHugePage - 1) / sHugePage * sHugePage;
    void* const p = std::aligned_alloc(sHugePage, rounded);
    if(!p) throw std::bad_alloc();
#if defined(__linux__)
    madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return static_cast<eTile*>(p);
}
}

eTileBlocks::~eTileBlocks() {
    clear();
}

void eTileBlocks::beginBlock(size_t count) {
    eBlock block;
    if(count > 0) block.tiles = allocateTiles(count);
    block.capacity = count;
    block.live.assign(count, false);
    mBlocks.push_back(std::move(block));
}

eTile* eTileBlocks::add(int x, int y, int column, int row, eGameBoard* board) {
    if(mBlocks.empty()) return nullptr;
    eBlock& block = mBlocks.back();
    if(block.count >= block.capacity) return nullptr;
    eTile* const tile = ::new(static_cast<void*>(block.tiles + block.count))
        eTile(x, y, column, row, board);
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
    if(block.tiles) std::free(block.tiles);
    block.tiles = nullptr;
    block.capacity = 0;
    block.count = 0;
}
