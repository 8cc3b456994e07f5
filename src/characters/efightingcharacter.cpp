/*
 * Keeps the destructor of the fighting base out of line, one definition for the whole program.
 */
#include "characters/efightingcharacter.h"

eFightingCharacter::~eFightingCharacter() = default;
