#pragma once

#include <gtest/gtest.h>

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

inline void setCell(eSanctuaryLayout& l, int row, int column, int kind, int trailing = 0,
                    int number = 0, bool flag = false) {
    eSanctuaryCell* const c = l.cell(row, column);
    ASSERT_NE(c, nullptr);
    c->kind = kind;
    c->trailing = trailing;
    c->number = number;
    c->flag = flag;
}
