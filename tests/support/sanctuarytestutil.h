#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "buildings/ebuildingtype.h"
#include "buildings/sanctuaries/esanctuarylayout.h"

// Installs a layout for the test and puts the old one back afterwards.
class eLayoutScope {
public:
    eLayoutScope(eBuildingType type, bool rotated, const eSanctuaryLayout& layout)
        : mType(type), mRotated(rotated), mOld(*sanctuaryLayout(type, rotated)) {
        setSanctuaryLayout(type, rotated, layout);
    }
    ~eLayoutScope() { setSanctuaryLayout(mType, mRotated, mOld); }
    eLayoutScope(const eLayoutScope&) = delete;
    eLayoutScope& operator=(const eLayoutScope&) = delete;

private:
    eBuildingType mType;
    bool mRotated;
    eSanctuaryLayout mOld;
};

// Sets the cell at row, column of the layout; a cell outside it fails the
// test and changes nothing.
inline void setCell(eSanctuaryLayout& l, int row, int column, int kind, int trailing = 0,
                    int number = 0, bool flag = false) {
    eSanctuaryCell* const c = l.cell(row, column);
    if(!c) {
        ADD_FAILURE() << "no cell at row " << row << ", column " << column;
        return;
    }
    c->kind = kind;
    c->trailing = trailing;
    c->number = number;
    c->flag = flag;
}

// Keeps the 28 installed layouts and puts them back afterwards.
class eLayoutsKeeper {
public:
    eLayoutsKeeper() {
        for(int god = 0; god < 14; god++) {
            for(int r = 0; r < 2; r++) mKept.push_back(*sanctuaryLayout(type(god), r));
        }
    }
    ~eLayoutsKeeper() {
        for(int god = 0; god < 14; god++) {
            for(int r = 0; r < 2; r++) setSanctuaryLayout(type(god), r, mKept[god * 2 + r]);
        }
    }
    eLayoutsKeeper(const eLayoutsKeeper&) = delete;
    eLayoutsKeeper& operator=(const eLayoutsKeeper&) = delete;

private:
    static eBuildingType type(int god) { return static_cast<eBuildingType>(96 + god); }

    std::vector<eSanctuaryLayout> mKept;
};
