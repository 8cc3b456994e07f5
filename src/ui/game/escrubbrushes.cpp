#include "ui/game/escrubbrushes.h"

#include <memory>
#include <unordered_set>

#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eorientation.h"
#include "board/etile.h"

void addScrub(eTile* tile) {
    if(tile) tile->setScrub(tile->scrubValue() + 0.1);
}

void removeScrub(eTile* tile) {
    if(tile) tile->setScrub(tile->scrubValue() - 0.1);
}

void softenScrub(eTile* tile) {
    if(!tile) return;
    double sum = tile->scrubValue();
    int n = 1;
    for(int d = 0; d < 8; d++) {
        const eTile* const neighbour = tile->neighbour(static_cast<eOrientation>(d));
        if(!neighbour) continue;
        sum += neighbour->scrubValue();
        n++;
    }
    tile->setScrub(sum / n);
}

std::function<void(eTile*)> makeScrubAreaTool(const std::vector<eTile*>* selection) {
    // The selection as a set, made at the first call: the selection stays
    // the same while one release applies the action.
    auto set = std::make_shared<std::unordered_set<const eTile*>>();
    auto filled = std::make_shared<bool>(false);
    return [selection, set, filled](eTile* tile) {
        if(!tile) return;
        if(!*filled) {
            *filled = true;
            if(selection) set->insert(selection->begin(), selection->end());
        }
        eGameBoard* const board = tile->board();
        const int x = tile->x();
        const int y = tile->y();
        int depth = 100;
        for(int k = 1; k < 100 && depth == 100; k++) {
            iterateCircle(k, [&](int& dx, int& dy) {
                const eTile* const t = tileAtXY(board, x + dx, y + dy);
                if(!t || !set->count(t)) depth = k;
            });
        }
        tile->setScrub(tile->scrubValue() + 0.05 * depth);
    };
}
