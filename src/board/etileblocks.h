#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class eGameBoard;
class eTile;

// The storage of a board's tiles: each grid (and each strip an editor
// resize adds) is one block of tiles built in place, so a large board costs
// a few allocations instead of one per tile. A tile may be destroyed on its
// own; a block's memory goes when its last tile does. Blocks of 2 MB or more
// lie on huge pages; the last two of them freed are kept for reuse by the
// next blocks of about their size.
class eTileBlocks {
public:
    eTileBlocks() = default;
    ~eTileBlocks();
    eTileBlocks(const eTileBlocks&) = delete;
    eTileBlocks& operator=(const eTileBlocks&) = delete;

    // Starts a block with room for count tiles; add() fills it.
    void beginBlock(size_t count);
    // Builds the next tile of the block begun last; null when it is full.
    eTile* add(int x, int y, int column, int row, eGameBoard* board);
    // The same with the tile's seed given.
    eTile* add(int x, int y, int column, int row, eGameBoard* board, uint8_t seed);
    // Destroys a tile of these blocks now.
    void destroy(eTile* tile);
    // Destroys the tiles still alive, in the order they were made, and
    // frees every block.
    void clear();

    size_t blockCount() const { return mBlocks.size(); }

    // Returns the large blocks kept for reuse to the system.
    static void releaseSpares();
    static size_t spareCount();

private:
    struct eBlock {
        eTile* tiles = nullptr;
        size_t capacity = 0;
        size_t bytes = 0; // allocated
        size_t count = 0;
        size_t alive = 0;
        std::vector<bool> live;
    };
    static void release(eBlock& block);

    std::vector<eBlock> mBlocks;
};
