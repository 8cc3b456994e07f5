#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "characters/echaracter.h"

// What every reader target shares: a small board whose tiles all belong to
// city 0, made for each input so that no input sees another's objects; on
// the given world, which must outlive the board.
inline std::shared_ptr<eGameBoard> makeFuzzBoard(eWorldBoard* world = nullptr) {
    auto board = makeSelfRef<eGameBoard>(world);
    board->threadPool().setHardwareConcurrency(2);
    board->resize(12, 24);
    board->addBoardCity(0);
    board->addBoardPlayer(0);
    board->assignAllTilesToCity(0);
    return board;
}

// A plain walker for the action readers.
class eFuzzWalker : public eCharacter {
public:
    eFuzzWalker(eGameBoard* board, int type) : eCharacter(board, type) {}
};

// Takes every character off the board and drains the workers, so that the
// board can be destroyed.
inline void clearFuzzBoard(eGameBoard& board) {
    board.waitForWorkers();
    const auto characters = board.characters();
    for(eCharacter* const c : characters) c->changeTile(nullptr);
    board.clearPendingDeletes();
}
