#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "support/gametextsfill.h"
#include "support/tempprogramfolder.h"
#include "text/emessagetype.h"
#include "ui/eframedwidget.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamewidget.h"
#include "../uitestutil.h"
#include "../widgettestutil.h"

// A world of four cities ("Athens" 0 to "Delos" 3) whose human player is 0,
// a board on it, and a game view of 1280 x 720 built as the main window
// builds it (constructor, setBoard, size, initialize), made the window's
// current screen. No renderer: the widgets measure nothing they would draw.
class eGameViewTest : public testing::Test {
protected:
    static void SetUpTestSuite() { startFontLibrary(); }

    eGameViewTest() {
        installTestFont(mFolder);
        const char* names[] = {"Athens", "Sparta", "Corinth", "Delos"};
        for(int i = 0; i < 4; i++) {
            auto city = std::make_shared<eWorldCity>(i);
            city->setName(names[i]);
            mWorld.addCity(city);
        }
        mWorld.setActivePlayerId(0);
        mWindow.setLeaderName("Kyra");
    }
    ~eGameViewTest() override {
        // The view goes before the board it shows.
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
    }

    // A board of columns x rows tiles; with a home city the player owns
    // world city 0 and it covers the whole board.
    void makeBoard(int columns, int rows, bool homeCity = true) {
        mBoard = makeSelfRef<eGameBoard>(&mWorld);
        mBoard->threadPool().setHardwareConcurrency(2);
        mBoard->resize(columns, rows);
        if(homeCity) {
            mWorld.setCityPlayer(0, 0);
            mBoard->addBoardCity(0);
            mBoard->assignAllTilesToCity(0);
            mBoard->syncPlayers();
        }
    }

    // The view on the board made last, built but not yet restored.
    eGameWidget* makeView(bool initialize = true) {
        mView = new eGameWidget(&mWindow);
        mView->setBoard(mBoard.get());
        mView->resize(1280, 720);
        if(initialize) mView->initialize();
        mWindow.setCurrentWidget(mView);
        return mView;
    }

    // One painted frame without a renderer, then the frame's deferred calls.
    void frame() {
        ePainter painter(nullptr);
        mView->paintTree(painter);
        mWindow.runDeferredCalls();
    }

    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eTempProgramFolder mFolder;
    eGameTextsFill mTexts;
    eMainWindow mWindow;
    eWorldBoard mWorld;
    std::shared_ptr<eGameBoard> mBoard;
    eGameWidget* mView = nullptr;
};
