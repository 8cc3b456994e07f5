#pragma once

#include <map>
#include <string>

#include "buildings/ebuildingmode.h"
#include "gamewidgettestutil.h"
#include "text/egametexts.h"
#include "ui/game/egamemenu.h"

// A view on a board of 100 x 200 storage cells (tiles where y <= x and
// x + y < 200) held by the player's city 0, centred on tile (40, 20), with
// money to build and the guide panel's texts; input is given to the view's
// handlers as the main window's dispatch gives it.
class eGameViewInputTest : public eGameViewTest {
protected:
    eGameViewInputTest() {
        mSavedLanguage = languageTexts;
        for(const char* key : {"clear", "restore", "both_directions", "one_direction", "close"}) {
            languageTexts[key] = key;
        }
        for(int i = 0; i < 300; i++) mTexts.set(19, i, "t" + std::to_string(i));
        for(int i = 0; i < 120; i++) mTexts.set(5, i, "q" + std::to_string(i));
        makeBoard(100, 200);
        makeView();
        mBoard->boardPlayer(0)->setTreasury(100000);
        centre();
    }
    ~eGameViewInputTest() override { languageTexts = mSavedLanguage; }

    void centre() {
        mView->viewTile(at(40, 20));
        mView->updateViewedCity();
        mWindow.runDeferredCalls();
    }

    eTile* at(int x, int y) const { return tileAtXY(mBoard.get(), x, y); }
    int typeAt(int x, int y) const {
        const eTile* const t = at(x, y);
        return t && t->building() ? static_cast<int>(t->building()->type()) : 0;
    }

    // The pixel at a tile's middle on a flat board.
    int pxOf(int x, int y) const { return (x - y) * mView->tileW() / 2 + mView->dx(); }
    int pyOf(int x, int y) const { return (x + y + 1) * mView->tileH() / 2 + mView->dy(); }

    static eMouseEvent mouse(int x, int y, int button, int buttons) {
        eMouseEvent e;
        e.x = x;
        e.y = y;
        e.button = button;
        e.buttons = buttons;
        return e;
    }
    // Press, move and release on tiles, with the held mask of a real mouse.
    bool pressOn(int x, int y, int button) {
        return mView->mousePressEvent(
            mouse(pxOf(x, y), pyOf(x, y), button, mView->pressedButtons() | button));
    }
    bool moveTo(int x, int y, int buttons) {
        return mView->mouseMoveEvent(mouse(pxOf(x, y), pyOf(x, y), 0, buttons));
    }
    bool releaseOn(int x, int y, int button) {
        return mView->mouseReleaseEvent(
            mouse(pxOf(x, y), pyOf(x, y), button, mView->pressedButtons() & ~button));
    }
    // A left click on one tile: move there, press, release.
    void click(int x, int y) {
        moveTo(x, y, 0);
        pressOn(x, y, eMouseButton::left);
        releaseOn(x, y, eMouseButton::left);
    }
    void rightClick(int x, int y) {
        moveTo(x, y, 0);
        pressOn(x, y, eMouseButton::right);
        releaseOn(x, y, eMouseButton::right);
    }
    bool key(int scancode, bool ctrl = false) {
        eKeyPressEvent e;
        e.key = scancode;
        e.ctrl = ctrl;
        return mView->keyPressEvent(e);
    }
    // Builds with the view's own build action at one tile, as a release in
    // the mode does.
    bool build(eBuildingMode mode, int x, int y) {
        mView->setPressTile(x, y);
        mView->setHoverTile(x, y);
        mView->gameMenu()->setBuildMode(mode);
        const bool done = mView->handleBuildRelease();
        mView->gameMenu()->setBuildMode(eBuildingMode::none);
        mView->setPressTile(-1, -1);
        return done;
    }
    void road(int x0, int x1, int y) {
        for(int x = x0; x <= x1; x++) build(eBuildingMode::road, x, y);
    }

    std::map<std::string, std::string> mSavedLanguage;
};
