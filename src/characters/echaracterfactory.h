#pragma once

#include <memory>

#include "characters/echaractertype.h"

class eCharacter;
class eGameBoard;

// Makes a new, empty character of the class of a type number through the
// class's maker (self reference set, post-creation hook run): registered
// with the board, on no tile, without an action. Used by the board reader
// before the character reads its saved body, by the soldier banners and by
// the buildings that send out a walker of a configured type. Empty for a
// number that names no class (0, negatives, above 123); nothing is printed.
std::shared_ptr<eCharacter> createCharacter(eCharacterType type, eGameBoard* board);
