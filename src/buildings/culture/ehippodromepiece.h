#pragma once

#include <utility>
#include <vector>

#include "buildings/ebuildingwithresource.h"

class eHippodrome;

// One 4 x 4 piece of a hippodrome track (building type 191). Its kind is
// its shape; the sides a track leaves it by are: 0 and 4 smaller and
// larger x; 1 smaller x and larger y; 2 and 6 smaller and larger y; 3
// smaller x and smaller y; 5 larger x and smaller y; 7 larger x and larger
// y. Kinds 2 and 4 are straights with a road across them.
class eHippodromePiece : public eBuildingWithResource {
public:
    // A connected piece and the side it lies on: 0 smaller y, 1 larger x,
    // 2 larger y, 3 smaller x.
    using eNeighbour = std::pair<eHippodromePiece*, int>;

    eHippodromePiece(eGameBoard* board, eCityId cityId);
    // Stops the race of its track, which then forgets its pieces.
    ~eHippodromePiece() override;

    int kind() const { return mKind; }
    void setKind(int kind) { mKind = kind; }
    // The track the piece belongs to, or null.
    eHippodrome* hippodrome() const { return mHippodrome; }
    void setHippodrome(eHippodrome* h) { mHippodrome = h; }
    // Position in its track's loop.
    int index() const { return mIndex; }
    void setIndex(int i) { mIndex = i; }

    // The pieces on the four sides (smaller x, smaller y, larger x, larger
    // y, in that order) whose kind is open towards this piece; a road
    // between counts as the piece it crosses.
    std::vector<eNeighbour> neighbours() const;

private:
    int mIndex = 0;
    int mKind = 0;
    eHippodrome* mHippodrome = nullptr;
};
