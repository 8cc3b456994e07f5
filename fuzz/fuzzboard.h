#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "characters/echaracter.h"

// What every reader target shares: a small board whose tiles all belong to
// city 0 of player 0, made for each input so that no input sees another's
// objects; on the given world, which must outlive the board.
inline std::shared_ptr<eGameBoard> makeFuzzBoard(eWorldBoard* world = nullptr) {
    auto board = makeSelfRef<eGameBoard>(world);
    board->threadPool().setHardwareConcurrency(2);
    board->resize(12, 24);
    board->addBoardCity(0);
    board->addBoardPlayer(0);
    board->assignAllTilesToCity(0);
    board->activeCities().push_back(board->boardCity(0));
    return board;
}

// A plain walker for the action readers.
class eFuzzWalker : public eCharacter {
public:
    eFuzzWalker(eGameBoard* board, int type) : eCharacter(board, type) {}
};

// A walker of city 0 standing on the board, for what reads or acts on a
// character.
inline std::shared_ptr<eFuzzWalker> makeFuzzWalker(eGameBoard& board) {
    auto walker = makeSelfRef<eFuzzWalker>(&board, 17);
    walker->setBoardCityId(0);
    walker->changeTile(board.tileAtCell(5, 10));
    return walker;
}

// Plays the board the way the game view does, so that a value a reader
// trusted is found when play adds to it, multiplies it, indexes or follows
// it: each step of 50 ms schedules the heat maps, ticks the board, hands
// back what the workers found and frees what the tick deleted.
inline void playFuzzBoard(eGameBoard& board, int steps) {
    for(int i = 0; i < steps; i++) {
        board.scheduleHeatMapTasks();
        board.incTime(50);
        board.waitForWorkers();
        board.clearPendingDeletes();
    }
}

// The steps a successful read is played for: 20 to 50, chosen by the
// input's last byte so that the fuzzer can reach the longer runs.
inline int fuzzPlaySteps(const uint8_t* data, size_t size) {
    return 20 + (size > 0 ? data[size - 1] % 31 : 0);
}

// Takes every character off the board and drains the workers, so that the
// board can be destroyed.
inline void clearFuzzBoard(eGameBoard& board) {
    board.waitForWorkers();
    const auto characters = board.characters();
    for(eCharacter* const c : characters) c->changeTile(nullptr);
    board.clearPendingDeletes();
}
