/*
 * Turns a campaign header byte into a picture number through one switch; byte 8, inside the listed
 * range, gives 0.
 */
#include "import/epaktables.h"

int pakCampaignHeaderId(int byte) {
    switch(byte) {
    case 2: return 6;
    case 3: return 1;
    case 4: return 11;
    case 5: return 9;
    case 6: return 10;
    case 7: return 3;
    case 9: return 12;
    case 10: return 13;
    case 11: return 14;
    case 12: return 15;
    case 13: return 16;
    case 14: return 4;
    default: return 0;
    }
}
