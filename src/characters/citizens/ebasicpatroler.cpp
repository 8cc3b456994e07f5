/*
 * Draws a street walker from a set that can be changed while it lives, and passes its death to a
 * free function, so that characters outside this class can share the population loss.
 */
#include "characters/citizens/ebasicpatroler.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "characters/echaractersprites.h"

eBasicPatroler::eBasicPatroler(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}

std::shared_ptr<eTexture> eBasicPatroler::texture(int size) const {
    return pickTexture(*this, size, mSpriteSet, walkerRule(actionType()));
}

void eBasicPatroler::onDeath() { patrolWalkerDeath(*this); }

void patrolWalkerDeath(const eCharacter& c) {
    eGameBoard* const board = c.getBoard();
    if(!board) return;
    if(eBoardCity* const city = board->boardCity(c.cityId())) city->removePopulation(5);
}
