#include "board/etilechangelog.h"

#include "board/etile.h"

void eTileChangeLog::add(eTile* tile) {
    const int64_t listed = tile->changeLogPosition();
    if(listed >= mRead && listed >= mBegin) return;
    tile->setChangeLogPosition(end());
    mTiles.push_back(tile);
}
