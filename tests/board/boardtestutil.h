#pragma once

#include <memory>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "characters/echaracter.h"
#include "events/egameevent.h"

// A board of the given size with no cities.
inline std::shared_ptr<eGameBoard> makeTestBoard(int columns, int rows) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    board->resize(columns, rows);
    return board;
}

inline eBoardCity* addTestCity(eGameBoard& board, eCityId id) {
    auto city = std::make_shared<eBoardCity>(id, &board);
    board.cities().push_back(city);
    return city.get();
}

// A plain walker for board tests.
class eTestCharacter : public eCharacter {
public:
    explicit eTestCharacter(eGameBoard* board, int type = 17) : eCharacter(board, type) {}
};

// A plain game event that can report on its own destruction.
class eTestEvent : public eGameEvent {
public:
    eTestEvent(eCityId cityId, eGameBoard* board) : eGameEvent(cityId, 0, 0, board) {}
    ~eTestEvent() override {
        if(onDestroy) onDestroy();
    }
    void trigger() override {}
    std::string longName() const override { return "test event"; }
    std::function<void()> onDestroy;
};
