#pragma once

// A game view on a small board, drawn on the virtual display with the
// terrain and building sprites cut from this build's packs (zoom 1, tiles
// of 60 x 30), driven through the main loop; for the display tests of the
// game view's painting.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/egamedirectory.h"
#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "campaign/eaibuild.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "support/gametextsfill.h"
#include "support/playerinput.h"
#include "textures/ebuildingtextures.h"
#include "textures/eterraintextures.h"
#include "ui/echeckablebutton.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eminimap.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

class eGameViewOnDisplayTest : public ePlayedOnDisplayTest {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        ePlayedOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        SDL_Renderer* const r = mDisplay.renderer();
        auto& ui = eGameTextures::interfaceTextures[1];
        fillSolid(ui.rotateButton, r, 60, 20, 32, 0xffc0c0c0u);
        ui.gameMenuBackground = makeTestTexture(r, 186, 720, [](int x, int y) {
            return (x + y) % 16 < 8 ? 0xff5a4030u : 0xff4a3426u;
        });
        ui.armyMenuBackground = ui.gameMenuBackground;
        // The board's sprites of zoom 1, cut from the packs.
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        eGameTextures::terrainTextures[1] = eTerrainTextures(60, 30, r);
        eGameTextures::terrainTextures[1].load();
        eGameTextures::buildingTextures[1] = eBuildingTextures(60, 30, r);
        eGameTextures::buildingTextures[1].loadStorage();
        setProgramFolderOverride(mDisplay.folder().bin());

        for(int i = 0; i < 2; i++) {
            auto city = std::make_shared<eWorldCity>(i);
            city->setName(i == 0 ? "Athens" : "Sparta");
            mWorld.addCity(city);
        }
        mWorld.setActivePlayerId(0);
        mWorld.setCityPlayer(0, 0);
        mWorld.setCityPlayer(1, 0);
    }

    // A board of columns x rows dry tiles, both cities on it (no tile
    // theirs yet); the tiles' cities are given with city() and territory().
    eGameBoard& makeBoard(int columns, int rows) {
        mBoard = makeSelfRef<eGameBoard>(&mWorld);
        mBoard->threadPool().setHardwareConcurrency(2);
        mBoard->resize(columns, rows);
        mBoard->addBoardCity(0);
        mBoard->addBoardCity(1);
        mBoard->syncPlayers();
        return *mBoard;
    }
    // The cities' borders and distances after the tiles' cities are set.
    void territory() { mBoard->updateCityTiles(); }
    void road(int x, int y, eCityId city) {
        mBoard->placeBuildingAt(x, y, 1, 1, city, 0, true,
                                [this, city]() { return std::shared_ptr<eBuilding>(newRoad(*mBoard, city)); },
                                false, true);
    }

    // The view as the main window builds it, current, at zoom 1 and paused.
    eGameWidget* showView() {
        eMainWindow& w = mDisplay.window();
        mView = new eGameWidget(&w);
        mView->setBoard(mBoard.get());
        mView->resize(kWidth, kHeight);
        mView->initialize();
        w.setCurrentWidget(mView);
        mView->setZoom(1);
        mView->togglePause();
        mLoop->runFrame();
        return mView;
    }

    // The game view at the resolution, the window's screen, paused.
    eGameWidget* viewAt(const eResolution& res) {
        eMainWindow& w = mDisplay.window();
        auto* const view = new eGameWidget(&w);
        view->setBoard(mBoard.get());
        view->resize(res.width(), res.height());
        view->initialize();
        w.setCurrentWidget(view);
        w.runDeferredCalls();
        view->setZoom(1);
        view->togglePause();
        mView = view;
        return view;
    }
    // Paints the window's screen at the resolution and saves it under the
    // name.
    void saveAt(const std::string& name, const eResolution& res) {
        saveAtResolution(mDisplay.renderer(), *mDisplay.window().currentWidget(), name, res);
    }

    // Zooms with the wheel over the middle of the board, as the player
    // does, to zoom 0-3.
    void zoomTo(int zoom) {
        const SDL_Point p{mView->areaWidth() / 2, kHeight / 2};
        while(mView->zoom() != zoom) {
            const int was = mView->zoom();
            mInput->wheel(p.x, p.y, 5 * (zoom > was ? 1 : -1));
            ASSERT_NE(mView->zoom(), was);
        }
    }
    // Turns the view once with the rotate button's right third.
    void turn() {
        eRotateButton* const rotate = mView->gameMenu()->rotateButton();
        const SDL_Point p = positionIn(rotate, nullptr);
        mInput->click(p.x + rotate->width() - 3, p.y + rotate->height() / 2);
    }

    // The window painted afresh over a magenta background (so that black
    // is drawn, not left), read back and saved under the name.
    std::vector<uint32_t> shot(const std::string& name) {
        std::vector<uint32_t> px = screenshot(name, 0xff00ff);
        mDisplay.window().runDeferredCalls();
        return px;
    }

    // The window pixel of the middle of a tile of altitude 0 in the view.
    SDL_Point tileCentre(const eTile* tile) const {
        const eGameBoard* const board = mView->board();
        int vx = tile->x();
        int vy = tile->y();
        toViewCoordinates(vx, vy, board->rotation(), board->width(), board->height());
        return {mView->dx() + (vx - vy) * 30, mView->dy() + (vx + vy) * 15 + 15};
    }
    // The window pixel of a tile's top corner.
    SDL_Point tileTop(const eTile* tile) const {
        const SDL_Point c = tileCentre(tile);
        return {c.x, c.y - 15};
    }
    bool onBoardArea(SDL_Point p, int margin) const {
        return p.x >= margin && p.x < mView->areaWidth() - margin && p.y >= margin + mView->topBarHeight() &&
               p.y < kHeight - margin;
    }

    // A point of a side menu (the game menu when null) that none of its
    // shown children covers: the menu's own picture, which takes no pointer
    // moves.
    SDL_Point sideMenuBackground(const eWidget* menu = nullptr) const {
        if(!menu) menu = mView->gameMenu();
        const auto covered = [menu](int x, int y) {
            for(const eWidget* const c : menu->children()) {
                if(c->isVisible() && x >= c->x() && x < c->x() + c->width() && y >= c->y() &&
                   y < c->y() + c->height()) {
                    return true;
                }
            }
            return false;
        };
        const SDL_Point at = positionIn(menu, nullptr);
        for(int y = menu->height() - 8; y > 0; y -= 8) {
            for(int x = 8; x < menu->width() - 8; x += 8) {
                if(!covered(x, y)) return {at.x + x, at.y + y};
            }
        }
        return {-1, -1};
    }
    // The red (refused) or green pixels of a build preview anywhere on the
    // board: left of the side menu, below the top bar.
    int tintedOnBoard(const std::vector<uint32_t>& px, bool green) const {
        const int top = mView->topBarHeight();
        const int w = mView->areaWidth();
        return tinted(px, {w / 2, (top + kHeight) / 2}, w / 2, (kHeight - top) / 2, green);
    }
    // The pixels of the board (left of the side menu, below the top bar)
    // that differ between two pictures of the window.
    int changedOnBoard(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) const {
        int n = 0;
        for(int y = mView->topBarHeight(); y < kHeight; y++) {
            for(int x = 0; x < mView->areaWidth(); x++) {
                const size_t i = static_cast<size_t>(y) * kWidth + static_cast<size_t>(x);
                if((a[i] & 0xffffffu) != (b[i] & 0xffffffu)) n++;
            }
        }
        return n;
    }

    // The window pixel showing the tile's own part of its square on a
    // mini-map of the view.
    SDL_Point onMiniMap(const eMiniMap* map, const eTile* tile) const {
        int c = 0;
        int r = 0;
        cellToViewCell(tile->column(), tile->row(), mBoard->rotation(), mBoard->width(), mBoard->height(), c, r);
        const SDL_Point at = positionIn(map, nullptr);
        return {at.x + map->width() / 2 + map->offsetX() - map->centerX() + 2 * c + r % 2,
                at.y + map->height() / 2 + map->offsetY() - map->centerY() + r};
    }

    // The images from to to of a sheet whose hidden marks show within the
    // box of half sizes (hw, hh) around a window point.
    static std::set<int> marksNear(const std::vector<uint32_t>& px, SDL_Point at, int hw, int hh,
                                   std::string_view sheet, const eFrameTables& tables, int first, int from,
                                   int to) {
        return marksInBox(px.data(), kWidth, kHeight, at.x, at.y, hw, hh, sheet, tables, 30, first, from, to);
    }
    // The pixels in a box of half sizes (hw, hh) around a point that the
    // green (0, 255, 0) or the red (255, 0, 0) tint of a build preview
    // leaves: one colour channel only.
    static int tinted(const std::vector<uint32_t>& px, SDL_Point at, int hw, int hh, bool green) {
        int n = 0;
        for(int y = std::max(0, at.y - hh); y < std::min(kHeight, at.y + hh); y++) {
            for(int x = std::max(0, at.x - hw); x < std::min(kWidth, at.x + hw); x++) {
                const uint32_t p = px[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
                const int r = (p >> 16) & 0xff;
                const int g = (p >> 8) & 0xff;
                const int b = p & 0xff;
                if(b != 0) continue;
                if(green ? (r == 0 && g > 20) : (g == 0 && r > 20)) n++;
            }
        }
        return n;
    }
    static uint32_t pixel(const std::vector<uint32_t>& px, SDL_Point p) {
        return px[static_cast<size_t>(p.y) * kWidth + p.x] | 0xff000000u;
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    eWorldBoard mWorld;
    std::shared_ptr<eGameBoard> mBoard;
    eGameWidget* mView = nullptr;
};
