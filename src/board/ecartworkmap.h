#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <SDL_rect.h>

// Counters of the changes that may give work to a goods cart whose last
// search found nothing, kept per square region of the board's grid
// (columns and rows) and over the whole board. A cart compares the sum over
// the regions within its reach at the failed search with the sum now: a
// change beyond its reach never wakes it, however large the city grows.
class eCartWorkMap {
public:
    // Columns and rows of a region.
    static constexpr int sRegion = 16;

    // Lays the regions over a grid of that many columns and rows; all
    // counters start again (the signals change, so that no cart keeps a
    // signal of the old layout).
    void resize(int columns, int rows);
    int columns() const { return mColumns; }
    int rows() const { return mRows; }

    // At the grid rectangle `where`: more of the goods `more`, more room
    // for the goods `room`, a store space that may take any good
    // (`anyRoom`).
    void goodsChanged(const SDL_Rect& where, uint32_t more, uint32_t room, bool anyRoom);
    // At the grid rectangle `where`: a building or road a cart may serve or
    // cross came, or a store's rules changed.
    void buildingChanged(const SDL_Rect& where);
    // Anything anywhere: every signal changes.
    void changedEverywhere() { mEpoch++; }

    // The sum, over the regions the grid rectangle `reach` touches, of the
    // changes that may give work to a cart fetching the goods `fetched` and
    // delivering the goods `delivered`.
    int64_t signal(const SDL_Rect& reach, uint32_t fetched, uint32_t delivered) const;

private:
    struct eRegion {
        std::array<uint32_t, 32> more{};
        std::array<uint32_t, 32> room{};
        uint32_t anyRoom = 0;
        uint32_t buildings = 0;
    };
    // Adds the region's counters for the goods to sum.
    static int64_t regionSignal(const eRegion& r, uint32_t fetched, uint32_t delivered);
    // The regions the rectangle touches, clamped to the layout; false
    // without regions.
    bool regionSpan(const SDL_Rect& rect, int& x0, int& y0, int& x1, int& y1) const;
    template <typename Change>
    void change(const SDL_Rect& where, const Change& apply);

    int mColumns = 0;
    int mRows = 0;
    int mRegionColumns = 0;
    int mRegionRows = 0;
    std::vector<eRegion> mRegions;
    // The whole board, for reaches that cover it.
    eRegion mTotal;
    int64_t mEpoch = 0;
};
