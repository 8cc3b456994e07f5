#include "characters/echaracter.h"

#include <algorithm>

#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"

eCharacter::eCharacter(eGameBoard* board, int type)
    : eObject(board), eCharacterBase(type) {
    mSeed = randomInt();
    if(board) board->characters().push_back(this);
}

eCharacter::~eCharacter() {
    if(eGameBoard* const board = getBoard()) board->unregisterCharacter(this);
}

void eCharacter::changeTile(eTile* tile, bool front) {
    const auto self = ref<eCharacter>();
    // Without its self reference (not made by its maker) the character
    // cannot be put in a tile's list.
    if(!self) return;
    if(mTile) {
        auto& list = mTile->characters();
        const auto it = std::find(list.begin(), list.end(), self);
        if(it != list.end()) list.erase(it);
    }
    mTile = tile;
    if(!tile) {
        deleteLater();
        return;
    }
    auto& list = tile->characters();
    if(front) list.insert(list.begin(), self);
    else list.push_back(self);
    // Handing out services to the buildings passed comes with the walkers.
}
