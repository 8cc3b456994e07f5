#pragma once

#include <memory>

#include "app/emainwindow.h"
#include "board/egameboard.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"

// The game view of 1280 x 720 over a board as the main window builds it
// (off screen), looking at a tile and the city it lies in, for the
// benchmarks of the advisors' panels. It lets go of the board and runs the
// window's deferred calls when it goes.
class eAdvisorBenchView {
public:
    eAdvisorBenchView(eGameBoard& board, int column, int row) : mView(&mWindow) {
        mView.setBoard(&board);
        mView.resize(1280, 720);
        mView.initialize();
        mView.viewTile(board.tileAtCell(column, row));
        mView.updateViewedCity();
    }
    ~eAdvisorBenchView() {
        mView.setBoard(nullptr);
        mWindow.runDeferredCalls();
    }
    eAdvisorBenchView(const eAdvisorBenchView&) = delete;
    eAdvisorBenchView& operator=(const eAdvisorBenchView&) = delete;

    eMainWindow& window() { return mWindow; }
    // The panel of the game menu's page, as its class.
    template<class tPanel>
    tPanel* panel(int page) {
        return dynamic_cast<tPanel*>(mView.gameMenu()->pages()[page].panel);
    }

private:
    eMainWindow mWindow;
    eGameWidget mView;
};

// Lets go of a benchmark's board once its objects are gone: its workers
// done, its tiles and cities cleared.
inline void releaseBenchBoard(eGameBoard& board) {
    board.waitForWorkers();
    board.clear();
}
