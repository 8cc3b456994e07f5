#include "characters/animals/ewildanimal.h"

#include <algorithm>

#include "board/egameboard.h"
#include "buildings/markers/espawner.h"

eWildAnimal::eWildAnimal(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eAnimal(board, spriteSet, type) {}

eWildAnimal::~eWildAnimal() {
    if(!mSpawner) return;
    // The spawner may have been removed before the animal: only one the
    // board still lists is touched.
    eGameBoard* const board = getBoard();
    if(!board) return;
    const auto& list = board->spawners();
    if(std::find(list.begin(), list.end(), mSpawner) == list.end()) return;
    mSpawner->decCount();
}
