/*
 * Queues an object with its board for deletion, once at most.
 */
#include "board/eobject.h"

#include "board/egameboard.h"

void eObject::deleteLater() {
    if(mDeleted) return;
    mDeleted = true;
    if(mBoard) mBoard->pendingDeletes().push_back(ref<eObject>());
}
