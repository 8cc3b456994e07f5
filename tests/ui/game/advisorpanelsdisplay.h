#pragma once

// The advisors' panels under the virtual display: a game view over city 0
// of player 0 whose numbers each test sets, with the program's own texts
// so that the screenshots read as a player sees them, and the helpers that
// read the panels' figures off the screen.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "board/estdselfref.h"
#include "gameviewdisplay.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/escrollwidget.h"

class eAdvisorPanelsOnDisplayTest : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        std::map<int, std::map<int, std::string>> shipped;
        ASSERT_TRUE(readTextXml(shipped, shippedDataDir() + "Tesk_Text.xml"));
        for(const auto& [g, texts] : shipped) {
            for(const auto& [i, text] : texts) mTexts.set(g, i, text);
        }
    }
    void TearDown() override {
        eGameViewOnDisplayTest::TearDown();
        releaseObjects();
    }
    // Lets go of what the test kept alive, once the view is gone.
    virtual void releaseObjects() { mBuildings.clear(); }

    // A board of columns x rows whose tiles are all city 0's (the caller
    // gives others away and then calls territory()); city is city 0.
    eGameBoard& cityBoard(int columns, int rows) {
        eGameBoard& board = makeBoard(columns, rows);
        board.assignAllTilesToCity(0);
        city = board.boardCity(0);
        return board;
    }
    // The view shown over the tile, a frame run, and city 0 the viewed one.
    void showCityAt(eTile* tile) {
        showView();
        mView->viewTile(tile);
        mLoop->runFrame();
        ASSERT_EQ(mView->viewedCity(), 0);
    }

    // City 0's population such that its workers number n.
    void workers(int n) {
        for(int p = 0; p < 100000; p++) {
            city->changePopulation(p - city->population());
            if(city->workforce().workers() == n) return;
        }
        FAIL() << "no population gives " << n << " workers";
    }

    // The window rectangle of a widget, of a viewport's content when given.
    static SDL_Rect screenRect(const eWidget* w, const eScrollWidget* viewport = nullptr) {
        const SDL_Point c = viewport ? ePlayerInput::centreIn(viewport, w) : ePlayerInput::centreOf(w);
        return {c.x - w->width() / 2, c.y - w->height() / 2, w->width(), w->height()};
    }
    // The pixels of the text's gold (or close to it, where the glyphs'
    // edges blend) in the rectangle.
    static int goldIn(const std::vector<uint32_t>& px, const SDL_Rect& r) {
        int n = 0;
        for(int y = std::max(0, r.y); y < std::min(kHeight, r.y + r.h); y++) {
            for(int x = std::max(0, r.x); x < std::min(kWidth, r.x + r.w); x++) {
                const uint32_t p = px[static_cast<size_t>(y) * kWidth + x];
                const int red = (p >> 16) & 0xff;
                const int green = (p >> 8) & 0xff;
                const int blue = p & 0xff;
                if(red > 220 && green > 170 && green < 230 && blue < 60) n++;
            }
        }
        return n;
    }
    // The pixels of the text's gold in the widget's window rectangle.
    static int goldOn(const std::vector<uint32_t>& px, const eWidget* w) { return goldIn(px, screenRect(w)); }
    // The window's region of a widget, for before-and-after comparisons.
    static std::vector<uint32_t> region(const std::vector<uint32_t>& px, const SDL_Rect& r) {
        std::vector<uint32_t> out;
        for(int y = r.y; y < r.y + r.h; y++) {
            for(int x = r.x; x < r.x + r.w; x++) out.push_back(px[static_cast<size_t>(y) * kWidth + x]);
        }
        return out;
    }

    eBoardCity* city = nullptr;
    // The buildings and monuments the test made, kept alive until the end.
    std::vector<std::shared_ptr<eStdSelfRef>> mBuildings;
};
