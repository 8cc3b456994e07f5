#include "board/eplannedaction.h"

void ePlannedAction::read(eReadStream&, eGameBoard&) {}

void ePlannedAction::write(eWriteStream&) const {}
