#pragma once

#include <climits>
#include <vector>

#include <SDL_rect.h>

class eBuilding;
class eGameBoard;
class eTile;

// The board's buildings on fire, each with a rectangle of board coordinates
// that holds every tile ever given it. A search for burning tiles near a
// place then looks only where a listed rectangle meets it, not at every tile
// around. Kept by the buildings as they catch fire, are put out, are read
// or go; never saved.
class eBurningBuildings {
public:
    // Board coordinates of tiles, grown one tile at a time; empty at first.
    struct eSpan {
        int x0 = INT_MAX;
        int y0 = INT_MAX;
        int x1 = INT_MIN;
        int y1 = INT_MIN;
        // Takes (x, y) in; true when the span grew.
        bool add(int x, int y) {
            if(x >= x0 && x <= x1 && y >= y0 && y <= y1) return false;
            if(x < x0) x0 = x;
            if(x > x1) x1 = x;
            if(y < y0) y0 = y;
            if(y > y1) y1 = y;
            return true;
        }
    };

    // The building caught fire (or was read burning) with its span.
    void add(const eBuilding* building, const eSpan& span);
    // It was put out or went; one of its entries leaves.
    void remove(const eBuilding* building);
    // A burning building's span grew: its entries take the new span.
    void spanGrew(const eBuilding* building, const eSpan& span);
    int count() const { return static_cast<int>(mEntries.size()); }

    // A tile of the board holds a building of another board (or of none):
    // that building's fire is listed elsewhere, so every search here looks
    // at all its tiles from then on.
    void setForeign() { mForeign = true; }
    bool foreign() const { return mForeign; }

    // The tile holds a building on fire (false for null).
    static bool tileBurns(const eTile* tile);
    // Some tile of board (x, y) with x0 <= x <= x1 and y0 <= y <= y1 holds
    // a building on fire.
    bool anyTileBurns(const eGameBoard* board, int x0, int y0, int x1, int y1) const;

private:
    struct eEntry {
        const eBuilding* building;
        eSpan span;
    };
    std::vector<eEntry> mEntries;
    bool mForeign = false;
};
