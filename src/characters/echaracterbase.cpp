#include "characters/echaracterbase.h"

void eCharacterBase::read(eReadStream&) {}

void eCharacterBase::write(eWriteStream&) const {}
