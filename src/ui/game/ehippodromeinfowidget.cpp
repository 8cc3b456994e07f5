/*
 * Writes the panel of a hippodrome from its piece count, completeness and horses, read once at the
 * start. Two states that exclude each other steer the lines, enough horses or too few, and both
 * need a complete track; an incomplete one gets neither group.
 */
#include "ui/game/ehippodromeinfowidget.h"

#include <string>

#include "buildings/culture/ehippodrome.h"
#include "text/egametexts.h"

int hippodromeLengthTextIndex(int pieces) {
    // The texts of the lengths are not consecutive: 5 and 7 say other
    // things.
    if(pieces < 8) return 3;
    // The limits are exclusive and double from step to step: 15 pieces give text 4 and 16 give
    // text 6.
    if(pieces < 16) return 4;
    if(pieces < 32) return 6;
    if(pieces < 64) return 8;
    if(pieces < 128) return 9;
    return 10;
}

void eHippodromeInfoWidget::initialize(eHippodrome* hippodrome) {
    eInfoWidget::initialize(gameText(167, 0));
    const int pieces = hippodrome->pieceCount();
    const bool complete = hippodrome->isComplete();
    const int need = hippodrome->horsesNeeded();
    const int horses = hippodrome->horses();
    // Exactly the needed number is enough: with a need of 8, 8 horses pass and 7 are too few.
    const bool enough = complete && horses >= need;
    const bool shortOfHorses = complete && horses < need;
    if(hippodrome->isRacing()) addText(gameText(167, 1));
    if(!complete) addText(gameText(167, 2));
    if(enough) addText(gameText(167, hippodromeLengthTextIndex(pieces)));
    // The length is shown in each state, also while the track is incomplete.
    addText(gameText(167, 12) + " " + std::to_string(pieces) + " " + gameText(167, 13));
    if(enough) {
        addText(gameText(167, 14) + " " + std::to_string(hippodrome->prize()) + " " +
                gameText(167, 15));
    }
    if(shortOfHorses) {
        addText(gameText(167, 18) + " " + std::to_string(need) + " " + gameText(167, 19));
        addText(std::to_string(horses) + " " + gameText(167, 20));
    }
    if(enough) addText(std::to_string(horses) + " " + gameText(167, 21));
}
