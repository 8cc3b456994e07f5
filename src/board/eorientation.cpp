/*
 * Converts directions to their opposites, to tile offsets and from angles, with stateless
 * functions over fixed tables.
 */
#include "board/eorientation.h"

eOrientation oppositeOrientation(eOrientation o) {
    switch(o) {
    case eOrientation::topRight: return eOrientation::bottomLeft;
    case eOrientation::right: return eOrientation::left;
    case eOrientation::bottomRight: return eOrientation::topLeft;
    case eOrientation::bottom: return eOrientation::top;
    case eOrientation::left: return eOrientation::right;
    case eOrientation::topLeft: return eOrientation::bottomRight;
    case eOrientation::top: return eOrientation::bottom;
    default: return eOrientation::topRight;
    }
}

void orientationOffset(eOrientation o, int& dx, int& dy) {
    // Rows follow the numeric order of eOrientation, so renumbering the enum means reordering
    // them: bottom is 3 and reads {1, 1}.
    static const int offsets[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1},
                                      {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    const int i = static_cast<int>(o);
    // A cast integer can lie outside the enum's values, and this check keeps it from indexing past
    // the table.
    if(i < 0 || i > 7) {
        dx = 0;
        dy = 0;
        return;
    }
    dx = offsets[i][0];
    dy = offsets[i][1];
}

eOrientation angleToOrientation(double degrees) {
    // Open sectors: a value on a border falls through to 2.
    static constexpr struct {
        double from;
        double to;
        eOrientation o;
    } kSectors[] = {
        {22.5, 67.5, eOrientation::bottom},       {67.5, 112.5, eOrientation::bottomLeft},
        {112.5, 157.5, eOrientation::left},       {157.5, 202.5, eOrientation::topLeft},
        {202.5, 247.5, eOrientation::top},        {247.5, 292.5, eOrientation::topRight},
        {292.5, 337.5, eOrientation::right},
    };
    // 100 lies in the second sector and gives bottomLeft. 10 and 350 match none and give
    // bottomRight; angles are not wrapped, so 405 does too, unlike 45.
    for(const auto& s : kSectors) {
        if(degrees > s.from && degrees < s.to) return s.o;
    }
    return eOrientation::bottomRight;
}
