#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etask.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "characters/echaracter.h"

// A board of columns x rows tiles whose pool starts as many workers as a
// machine with that many hardware threads would get.
inline std::shared_ptr<eGameBoard> makePoolBoard(int columns, int rows,
                                                 unsigned hardwareThreads = 2) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    board->threadPool().setHardwareConcurrency(hardwareThreads);
    board->resize(columns, rows);
    return board;
}

// A board city owning every tile of the board.
inline eBoardCity* addWholeBoardCity(eGameBoard& board, eCityId id) {
    eBoardCity* const city = board.addBoardCity(id);
    board.assignAllTilesToCity(id);
    return city;
}

// Links a building to the tiles of its footprint (board coordinates), as
// the placement operation does.
inline void placeOnTiles(eGameBoard& board, const std::shared_ptr<eBuilding>& b,
                         int x, int y, int w, int h) {
    b->setTileRect({x, y, w, h});
    b->setCentreTile(tileAtXY(&board, x, y));
    for(int i = x; i < x + w; i++) {
        for(int j = y; j < y + h; j++) {
            eTile* const t = tileAtXY(&board, i, j);
            if(!t) continue;
            t->setBuilding(b);
            b->addUnderTile(t);
        }
    }
}

// One step of play: every character advances, then (with buildings) every
// ticked building's own step; the searches are delivered and the deleted
// objects freed.
inline void playStep(eGameBoard& board, int ms = 50, bool buildings = true) {
    board.incStateCounter();
    const auto characters = board.characters();
    for(eCharacter* const c : characters) c->incTime(ms);
    if(buildings) {
        const auto ticked = board.tickedBuildings();
        for(eBuilding* const b : ticked) b->timeChanged(ms);
    }
    board.waitForWorkers();
    board.clearPendingDeletes();
}

// One step as the game view runs it at the top speed: the searches
// answered so far are delivered, the board advances ms, the deleted objects
// are freed, then every search and whatever their answers start is waited
// for.
inline void gameViewStep(eGameBoard& board, int ms = 100) {
    board.incStateCounter();
    board.scheduleHeatMapTasks();
    board.threadPool().handleFinished();
    board.incTime(ms);
    board.clearPendingDeletes();
    board.waitForWorkers();
}

// Runs step until done answers true, at most limit times; done's answer
// at the end.
inline bool playUntil(const std::function<bool()>& done, int limit,
                      const std::function<void()>& step) {
    for(int i = 0; i < limit; i++) {
        if(done()) return true;
        step();
    }
    return done();
}

template <typename T, typename... Args>
std::shared_ptr<T> placeNew(eGameBoard& board, int x, int y, int w, int h, Args&&... args) {
    auto b = makeSelfRef<T>(std::forward<Args>(args)...);
    placeOnTiles(board, b, x, y, w, h);
    return b;
}

// A task that runs and finishes whatever the test gives it and counts its
// own destruction.
class eProbeTask : public eTask {
public:
    using eOnRun = std::function<void(eThreadBoard&)>;
    using eOnFinish = std::function<void()>;

    eProbeTask(eCityId cityId, int mask, const eOnRun& onRun = {},
               const eOnFinish& onFinish = {}, std::atomic<int>* destroyed = nullptr)
        : eTask(cityId, mask), mOnRun(onRun), mOnFinish(onFinish), mDestroyed(destroyed) {}
    ~eProbeTask() override {
        if(mDestroyed) (*mDestroyed)++;
    }

    void run(eThreadBoard& board) override {
        mRan = true;
        if(mOnRun) mOnRun(board);
    }
    void finish() override {
        mFinished = true;
        if(mOnFinish) mOnFinish();
    }

    bool ran() const { return mRan; }
    bool finished() const { return mFinished; }

private:
    eOnRun mOnRun;
    eOnFinish mOnFinish;
    std::atomic<int>* mDestroyed;
    bool mRan = false;
    bool mFinished = false;
};
