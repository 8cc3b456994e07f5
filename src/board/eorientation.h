#pragma once

// The eight directions from a tile to its neighbours, named by their screen
// position in view rotation 0. Even values are the edge neighbours, odd ones
// the corner neighbours.
enum class eOrientation {
    topRight = 0,    // (0, -1)
    right = 1,       // (+1, -1)
    bottomRight = 2, // (+1, 0)
    bottom = 3,      // (+1, +1)
    bottomLeft = 4,  // (0, +1)
    left = 5,        // (-1, +1)
    topLeft = 6,     // (-1, 0)
    top = 7          // (-1, -1)
};

// 0->4, 1->5, 2->6, 3->7, 5->1, 6->2, 7->3; every other value (4 included)
// gives 0.
eOrientation oppositeOrientation(eOrientation o);

// Board-coordinate offset of a direction; (0, 0) for a value outside 0-7.
void orientationOffset(eOrientation o, int& dx, int& dy);

// The direction of an angle in degrees (0 along +x, 90 along +y): 3 strictly
// between 22.5 and 67.5, then one more per 45 degrees up to 1 below 337.5
// (7 wraps to 0); 2 otherwise, the borders included.
eOrientation angleToOrientation(double degrees);
