#include "characters/citizens/eresourcecollector.h"

eResourceCollector::eResourceCollector(eGameBoard* board, eCharacterSpriteSet spriteSet,
                                       int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}
