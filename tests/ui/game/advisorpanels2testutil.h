#pragma once

#include <initializer_list>

#include "advisortestutil.h"

// The advisor test with more text groups as "group:index", on a board of
// 80 x 400 tiles, tall enough for the view to centre any tile away from
// the edges; the view is made again so that the panels are built with the
// texts. Paused.
class eAdvisorTextsTest : public eAdvisorTest {
protected:
    explicit eAdvisorTextsTest(std::initializer_list<int> groups) {
        fillGroupIndexTexts(mTexts, groups);
        // The first view goes before its board.
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
        makeBoard(80, 400);
        makeView();
        mView->viewTile(mBoard->tileAtCell(40, 100));
        mView->updateViewedCity();
        mView->togglePause();
    }
};
