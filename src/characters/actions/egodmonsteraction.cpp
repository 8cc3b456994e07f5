#include "characters/actions/egodmonsteraction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"

void eGodMonsterAction::read(eReadStream& src) {
    eComplexAction::read(src);
    if(src.failed()) return;
    readSavedActions(src, character(), mSavedActions);
}

void eGodMonsterAction::write(eWriteStream& dst) const {
    eComplexAction::write(dst);
    writeSavedActions(dst, mSavedActions);
}
