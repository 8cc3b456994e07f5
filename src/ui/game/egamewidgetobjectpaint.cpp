// The small tables the painters of what stands on a tile share: the
// soldier banner's top and the editor marker's icon by kind.

#include "ui/game/egamewidgetobjectpaint.h"

eBannerTopChoice bannerTopOf(int kind, bool alternativeBanner) {
    eBannerTopChoice c;
    if(kind == 4) {
        c.index = 0;
        return c;
    }
    if(kind < 0 || kind > 2) return c;
    if(alternativeBanner) {
        // Kinds 1, 2, 0 take the second set's first, second, third.
        c.alternative = true;
        c.index = kind == 0 ? 2 : kind - 1;
    } else {
        c.index = kind;
    }
    return c;
}

int markerIconOf(int kind) {
    switch(kind) {
    case 0: return 9;
    case 1: return 12;
    case 2:
    case 8: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 10;
    case 6:
    case 13: return 0;
    case 7: return 8;
    case 9: return 11;
    case 11: return 4;
    case 12: return 5;
    default: return -1;
    }
}
