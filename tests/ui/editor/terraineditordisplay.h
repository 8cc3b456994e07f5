#pragma once

// The scenario editor's board as the display tests of its terrain menu open
// it: a 40 x 80 board held by Athens in editor mode, the view on its middle
// tile and the terrain menu shown by the view's "editor" button.

#include <gtest/gtest.h>

#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eframedbutton.h"
#include "ui/game/gameviewdisplay.h"

class eTerrainEditorOnDisplayTest : public eGameViewOnDisplayTest {
protected:
    void openEditor() {
        eGameBoard& board = makeBoard(40, 80);
        board.setEditorMode(true);
        board.assignAllTilesToCity(0);
        showView();
        mMiddle = board.tileAtCell(20, 40);
        mView->viewTile(mMiddle);
        mLoop->runFrame();
        ASSERT_EQ(mView->viewedCity(), 0);
        eFramedButton* const editor = findWithText<eFramedButton>(mView, languageText("editor"));
        ASSERT_NE(editor, nullptr);
        mInput->click(editor);
        mMenu = mView->terrainEditMenu();
        ASSERT_NE(mMenu, nullptr);
        ASSERT_TRUE(mMenu->isVisible());
        ASSERT_FALSE(mView->gameMenu()->isVisible());
    }
    // The tile dx, dy from the middle one.
    eTile* at(int dx, int dy) const { return tileAtXY(mBoard.get(), mMiddle->x() + dx, mMiddle->y() + dy); }

    eShippedTexts mShipped;
    eTile* mMiddle = nullptr;
    eTerrainEditMenu* mMenu = nullptr;
};
