#pragma once

#include <memory>
#include <vector>

#include <SDL_rect.h>

#include "board/etilebase.h"
#include "buildings/ebuildingtype.h"

// A tile that is neither a board tile nor tied to a board: what stands on it
// is only a building type. Searches and predicates must work on it just as
// on board tiles (like the workers' copies).
class eTestTile : public eTileBase {
public:
    using eTileBase::eTileBase;

    bool hasRoad() const override { return mType == eBuildingType::road; }
    bool hasCharacter(const eCharacterPredicate&) const override { return false; }
    eBuildingType buildingType() const override { return mType; }
    bool buildingFlag() const override { return mOnFire; }
    void setBuildingFlag(bool flag) override { mOnFire = flag; }

    void setBuildingType(eBuildingType type) { mType = type; }

private:
    eBuildingType mType = eBuildingType::noBuilding;
    bool mOnFire = false;
};

// columns x rows linked test tiles laid out like the board's grid
// (x = c + (r + 1) / 2, y = r / 2 - c).
class eTestTileGrid {
public:
    eTestTileGrid(int columns, int rows) : mColumns(columns), mRows(rows) {
        mTiles.reserve(static_cast<size_t>(columns) * rows);
        for(int c = 0; c < columns; c++) {
            for(int r = 0; r < rows; r++) {
                const int x = c + (r + 1) / 2;
                const int y = r / 2 - c;
                mTiles.push_back(std::make_unique<eTestTile>(x, y, c, r));
            }
        }
        for(auto& t : mTiles) {
            const int x = t->x();
            const int y = t->y();
            t->setNeighbourLinks(at(x - 1, y), at(x, y - 1), at(x + 1, y), at(x, y + 1));
        }
    }

    eTestTile* cell(int column, int row) const {
        if(column < 0 || column >= mColumns || row < 0 || row >= mRows) return nullptr;
        return mTiles[static_cast<size_t>(column) * mRows + row].get();
    }
    eTestTile* at(int x, int y) const {
        const int row = x + y;
        const int column = row / 2 - y;
        return cell(column, row);
    }
    SDL_Rect bounds() const { return {0, 0, mColumns, mRows}; }
    int columns() const { return mColumns; }
    int rows() const { return mRows; }

    // Every tile with x0 <= x <= x1 and y0 <= y <= y1 that exists.
    template <typename F>
    void forRect(int x0, int y0, int x1, int y1, F&& f) const {
        for(int x = x0; x <= x1; x++) {
            for(int y = y0; y <= y1; y++) {
                if(auto* const t = at(x, y)) f(t);
            }
        }
    }

private:
    int mColumns;
    int mRows;
    std::vector<std::unique_ptr<eTestTile>> mTiles;
};
