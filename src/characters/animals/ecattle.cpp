#include "characters/animals/ecattle.h"

#include "textures/egametextures.h"

eCattle::eCattle(eGameBoard* board, int type)
    : eCharacter(board, type), mCattleId(sCattleCounter++) {
    eGameTextures::loadCattle();
}
