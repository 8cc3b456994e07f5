#include "characters/gods/egodact.h"

void eGodAct::read(eReadStream&) {}

void eGodAct::write(eWriteStream&) const {}

std::shared_ptr<eGodAct> createGodAct(eGameBoard* board, int type) {
    (void)board;
    (void)type;
    // The fifteen acts (ids 0-14) come with the gods. // not yet available: wire in here
    return nullptr;
}
