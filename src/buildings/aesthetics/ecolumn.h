#pragma once

#include "buildings/aesthetics/eaestheticsbuilding.h"

// A column (types 72-74). It draws a beam towards a neighbouring column of
// the same order: with r the view rotation it looks at its neighbours in
// the directions d1 = (4, 2, 0, 6)[r] and d2 = (2, 0, 6, 4)[r]; a column
// of its own type at d1 gives the first beam at (-1.95, -1.9), one at d2
// the second beam at (-1.45, -2.4).
class eColumn : public eAestheticsBuilding {
public:
    eColumn(eGameBoard* board, eSpriteMember sprite, eBuildingType type, eCityId cityId);

    std::vector<eOverlay> getOverlays(int size) const override;

    // The two neighbour directions a column looks at in a view rotation.
    static int firstBeamDirection(int rotation);
    static int secondBeamDirection(int rotation);
};

class eDoricColumn : public eColumn {
public:
    eDoricColumn(eGameBoard* board, eCityId cityId);
};

class eIonicColumn : public eColumn {
public:
    eIonicColumn(eGameBoard* board, eCityId cityId);
};

class eCorinthianColumn : public eColumn {
public:
    eCorinthianColumn(eGameBoard* board, eCityId cityId);
};
