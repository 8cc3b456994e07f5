#include "buildings/markers/eanimalspawner.h"

#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"

void eAnimalSpawner::populate() {
    eTile* const home = tile();
    if(!home || !board()) return;
    const int missing = maxCount() - count();
    for(int placed = 0; placed < missing;) {
        const int dx = randomInt() % 5;
        const int dy = randomInt() % 5;
        eTile* const t = tileAtXY(board(), home->x() + dx, home->y() + dy);
        if(!t) continue;
        spawn(t);
        incCount();
        placed++;
    }
}
