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
    static const int offsets[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1},
                                      {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    const int i = static_cast<int>(o);
    if(i < 0 || i > 7) {
        dx = 0;
        dy = 0;
        return;
    }
    dx = offsets[i][0];
    dy = offsets[i][1];
}
