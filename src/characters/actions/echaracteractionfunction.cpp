/*
 * Lets a callback without saved fields leave out both overrides.
 */
#include "characters/actions/echaracteractionfunction.h"

void eCharacterActionFunction::read(eReadStream&) {}

void eCharacterActionFunction::write(eWriteStream&) const {}
