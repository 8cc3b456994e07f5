#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gamewidgettestutil.h"
#include "board/eboardgeometry.h"
#include "textures/ebuildingtextures.h"
#include "textures/eterraintextures.h"
#include "ui/game/etilepaintcontext.h"
#include "ui/game/etilepainter.h"

// A view whose tile-pass painters are driven one tile at a time through a
// context of the test's own, every draw recorded in mLog.
class eTilePassTest : public eGameViewTest {
protected:
    // Fills the context's common fields (rotation 0, the board's size, the
    // view, the terrain and building sheets, a recording tile painter) and
    // hands it to the view. Fields set before stay.
    void bindContext() {
        mContext.rotation = 0;
        mContext.width = mBoard->width();
        mContext.height = mBoard->height();
        mContext.view = mView;
        mContext.terrain = &terrain();
        mContext.buildings = &buildings();
        mTiles = std::make_unique<eTilePainter>(mPainter, mView->zoom(), mView->tileW(), mView->tileH());
        mContext.tilePainter = mTiles.get();
        mContext.painter = &mPainter;
        mContext.terrainChanged = true;
        mBoard->clearTerrainChanged();
        mTiles->setLog(&mLog);
        mView->setPaintContext(&mContext);
    }
    void TearDown() override {
        if(mView) mView->setPaintContext(nullptr);
    }

    eTerrainTextures& terrain() { return eGameTextures::terrainTextures[1]; }
    eBuildingTextures& buildings() { return eGameTextures::buildingTextures[1]; }
    void forEachTile(const std::function<void(eTile*)>& f) {
        for(int c = 0; c < mBoard->width(); c++) {
            for(int r = 0; r < mBoard->height(); r++) f(mBoard->tileAtCell(c, r));
        }
    }
    eTile* at(int x, int y) { return tileAtXY(mBoard.get(), x, y); }
    // The recorded operations of a kind.
    std::vector<eTilePaintOp> ops(eTilePaintOp::eKind kind) const {
        std::vector<eTilePaintOp> r;
        for(const auto& op : mLog) {
            if(op.kind == kind) r.push_back(op);
        }
        return r;
    }

    ePainter mPainter{nullptr};
    std::unique_ptr<eTilePainter> mTiles;
    eTilePaintLog mLog;
    eTilePaintContext mContext;
    bool mEditorBoard = false;
};
