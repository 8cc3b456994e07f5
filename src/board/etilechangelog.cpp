#include "board/etilechangelog.h"

#include "board/etile.h"

void eTileChangeLog::add(eTile* tile, uint8_t changes) {
    const int64_t listed = tile->changeLogPosition();
    if(listed >= mBegin && listed < end()) {
        eEntry& last = entryAt(listed);
        if(listed >= mRead) {
            // No copy has read the entry yet: it names this change too.
            last.changes |= changes;
            return;
        }
        // Read by some copy, not by every one: the new entry takes over.
        changes |= last.changes;
        last.changes = 0;
    }
    tile->setChangeLogPosition(end());
    mEntries.push_back({tile, changes});
}
