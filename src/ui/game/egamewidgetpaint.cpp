// The game view's frame: the view's upkeep, the board's clock (the frame
// advances the board), edge scrolling, and the tile pass with everything
// drawn over it.

#include <algorithm>

#include <SDL2/SDL.h>

#include "app/emainwindow.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "characters/soldiers/esoldierbanner.h"
#include "textures/egametextures.h"
#include "textures/etiletexture.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/efonts.h"
#include "ui/eflatbutton.h"
#include "ui/epainter.h"
#include "ui/game/earmymenu.h"
#include "ui/game/ebuildpaths.h"
#include "ui/game/eframeboardsteps.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eminimap.h"
#include "ui/game/etilepaintcontext.h"
#include "ui/game/etilepainter.h"

void eBoardFrameSteps::incStateCounter() { mBoard.incStateCounter(); }
void eBoardFrameSteps::scheduleHeatMapTasks() { mBoard.scheduleHeatMapTasks(); }
void eBoardFrameSteps::finishTasks() { mBoard.threadPool().handleFinished(); }
bool eBoardFrameSteps::episodeLost() const { return mBoard.episodeLost(); }
void eBoardFrameSteps::incTime(int by) { mBoard.incTime(by); }
void eBoardFrameSteps::clearPendingDeletes() { mBoard.clearPendingDeletes(); }
void eBoardFrameSteps::waitForWorkers() { mBoard.waitForWorkers(); }

eBookkeepingPause::eBookkeepingPause(eGameBoard& board) : mBoard(board) { mBoard.setAlive(false); }
eBookkeepingPause::~eBookkeepingPause() { mBoard.setAlive(true); }

namespace {
// The registry's container of a size, or null when it has none.
template <typename T>
T* frameSizedTextures(std::vector<T>& list, int size) {
    if(size < 0 || size >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(size)];
}
} // namespace

bool eGameWidget::timeMayRun() const {
    if(mPaused || mDialogOpen || mMessageBox || mInfoWidget || mEditorMode) return false;
    // The game menu, the army menu, the top bar, the terrain edit menu and
    // the city info box stand; anything more (a dialog, the in-game menu,
    // the pause label, the guide panel) stops time. Tips do not count.
    int others = 0;
    for(eWidget* const child : children()) {
        const bool tip = std::any_of(mTips.begin(), mTips.end(),
                                     [child](const eTip& t) { return t.button == child; });
        if(!tip) others++;
    }
    return others <= 5;
}

bool eGameWidget::driveTime(eFrameBoardSteps& steps) {
    const bool topSpeed = mSpeedIndex == mMaxSpeedIndex;
    const int rounds = topSpeed ? 5 : 1;
    for(int round = 0; round < rounds; round++) {
        steps.incStateCounter();
        steps.scheduleHeatMapTasks();
        steps.finishTasks();
        const bool run = timeMayRun();
        if(run) {
            if(steps.episodeLost()) {
                if(window()) window()->showEpisodeLost();
                return false;
            }
            mElapsedTime += mTimeStep;
            steps.incTime(mTimeStep);
        }
        steps.clearPendingDeletes();
        if(topSpeed) steps.waitForWorkers();
        if(!run) break;
    }
    return true;
}

void eGameWidget::showArmyMenu(bool show) {
    if(!mArmyMenu || mArmyMenu->isVisible() == show) return;
    mArmyMenu->setVisible(show);
    if(show) {
        if(mGameMenu) mGameMenu->show();
        if(mTerrainEditMenu) mTerrainEditMenu->hide();
        if(eMiniMap* const map = mArmyMenu->miniMap()) map->scheduleCitiesRedraw();
    } else {
        if(mTerrainEditMenu) mTerrainEditMenu->setVisible(mTerrainEditor);
        if(mGameMenu) mGameMenu->setVisible(!mTerrainEditor);
    }
}

void eGameWidget::refreshTileTextures() {
    eGameBoard* const board = mBoard.get();
    eTerrainTextures* const terrain = frameSizedTextures(eGameTextures::terrainTextures, mZoom);
    eBuildingTextures* const buildings = frameSizedTextures(eGameTextures::buildingTextures, mZoom);
    if(!board || !terrain || !buildings) return;
    // Every tile is reset before the first sprite is chosen: a piece's
    // anchor writes the tiles it covers.
    board->forEachTileInView([](eTile* t) {
        t->setDrawMode(1);
        t->setAnchor(nullptr, 0, 0);
    });
    board->forEachTileInView([&](eTile* t) { updateTileTexture(*t, *terrain, *buildings); });
}

void eGameWidget::updateTileTexture(eTile& tile, eTerrainTextures& terrain,
                                    eBuildingTextures& buildings) {
    const eGameBoard* const board = mBoard.get();
    ::updateTileTexture(&tile, terrain, buildings, mZoom, mShowElevation,
                        board ? board->rotation() : 0);
}

double eGameWidget::tileDrawPoint(int tx, int ty, double& x, double& y, int width, int height,
                                  int altitude) const {
    const eGameBoard* const board = mBoard.get();
    if(board) toViewCoordinates(tx, ty, board->rotation(), board->width(), board->height());
    x = tx + 0.5;
    y = ty + 1.5;
    if(width == height) {
        switch(width) {
        case 2: x += 0.5; y += 0.5; break;
        case 3: y += 2; break;
        case 4: x += 0.5; y += 2.5; break;
        case 5: y += 4; break;
        case 6: x += 0.5; y += 5.5; break;
        default: break;
        }
    }
    x -= altitude;
    y -= altitude;
    return x;
}

void eGameWidget::paintEvent(ePainter& painter) {
    eGameBoard* const board = mBoard.get();
    // The viewed city follows the centre of the view.
    if(mViewChanged) updateViewedCity();
    if(board) {
        // The earthquake shake moves the offsets themselves: the press
        // pixel and the mini-maps stay.
        if(!board->earthquakes().empty()) {
            mDx += randomInt() % 11 - 5;
            mDy += randomInt() % 11 - 5;
            clampOffsets();
        }
        const auto& banners = board->selectedBanners();
        showArmyMenu(!banners.empty() || !board->selectedCharacters().empty());
        if(mArmyMenu) {
            mArmyMenu->showSelectedPanel(std::any_of(
                banners.begin(), banners.end(), [](eSoldierBanner* b) { return b && b->isHome(); }));
        }
        // Route editing ends with its building.
        if(!liveSelectedObject() && (mViewMode == 1 || mGuidePanel)) setSelectedObject(nullptr);
    }
    mFrameCount++;
    mPreviewTime++;
    expireTips();
    if(!board) return;
    board->incFrameCounter();

    eBoardFrameSteps boardSteps(*board);
    if(!driveTime(mFrameSteps ? *mFrameSteps : boardSteps)) return;

    // Edge scrolling; a mouse that never entered the view never scrolls.
    const int edgeStep = 35;
    if(mMouseX == 0) setDx(mDx + edgeStep);
    else if(mMouseX == width() - 1) setDx(mDx - edgeStep);
    if(mMouseY == 0) setDy(mDy + edgeStep);
    else if(mMouseY == height() - 1) setDy(mDy - edgeStep);

    const eBookkeepingPause bookkeeping(*board);
    if(window()) painter.setFont(defaultFontForScale(resolution()));
    painter.translate(mDx, mDy);
    eTilePainter tilePainter(painter, mZoom, mTileW, mTileH);
    tilePainter.setLog(mPaintLog);

    eTilePaintContext context;
    context.rotation = board->rotation();
    context.width = board->width();
    context.height = board->height();
    context.view = this;
    context.terrain = frameSizedTextures(eGameTextures::terrainTextures, mZoom);
    context.buildings = frameSizedTextures(eGameTextures::buildingTextures, mZoom);
    context.characters = frameSizedTextures(eGameTextures::characterTextures, mZoom);
    context.effects = frameSizedTextures(eGameTextures::effectTextures, mZoom);
    context.tilePainter = &tilePainter;
    context.painter = &painter;
    const auto digits = mDigitTextures.find(mZoom);
    if(digits != mDigitTextures.end()) context.digits = &digits->second;
    context.buildMode = mGameMenu ? mGameMenu->buildMode() : eBuildingMode::none;
    context.editMenuVisible = mTerrainEditMenu && mTerrainEditMenu->isVisible();

    // A turned view needs every sprite again too: edges, pieces and their
    // anchors depend on the direction.
    context.terrainChanged = board->terrainChanged() || board->directionChanged();
    if(context.terrainChanged) {
        refreshTileTextures();
        board->clearTerrainChanged();
        board->setDirectionChanged(false);
    }
    context.fogActive = !context.editMenuVisible && board->fogOfWar();
    if(context.buildMode == eBuildingMode::bridge && hoverShown()) {
        eTile* const hover = tileAtXY(board, mHoverX, mHoverY);
        context.bridgeValid = hover && (findBridgeSpan(*this, hover, eTerrain::water, context.bridgeTiles,
                                                       context.bridgeAlongY) ||
                                        findBridgeSpan(*this, hover, static_cast<eTerrain>(2048),
                                                       context.bridgeTiles, context.bridgeAlongY));
        // The release lays it only on the player's own free tiles.
        const int player = humanPlayer();
        for(const eTile* const t : context.bridgeTiles) {
            if(!bridgeTileAllowed(*this, t, player)) context.bridgeValid = false;
        }
    }

    // Without the sprites of the zoom (a registry not yet loaded) the
    // frame draws nothing of the board.
    if(context.terrain && context.buildings) {
        mPaintContext = &context;
        forEachVisibleTile([this](eTile* tile) { paintTile(tile); });
        mPaintContext = nullptr;
    }

    // The drag rectangle of the selection lies over every tile and under
    // the deferred sprites.
    const bool menuShown = mGameMenu && mGameMenu->isVisible();
    if(mLeftPressed && mMovedSincePress && menuShown && context.buildMode == eBuildingMode::none) {
        const SDL_Rect rect{std::min(mPressPixelX, mMouseX) - mDx, std::min(mPressPixelY, mMouseY) - mDy,
                            std::abs(mPressPixelX - mMouseX), std::abs(mPressPixelY - mMouseY)};
        tilePainter.drawFrame(rect, {0, 255, 0, 255}, 1);
    }

    tilePainter.flushQueue();

    // The route of the patrol building being edited: a closed black line
    // from the building through its guides and back.
    if(ePatrolBuildingBase* const patrol = liveSelectedObject()) {
        const auto& guides = patrol->patrolGuides();
        eTile* const home = patrol->centreTile();
        if(!guides.empty() && home) {
            std::vector<SDL_Point> points;
            const auto add = [&](int x, int y, const eTile* tile) {
                toViewCoordinates(x, y, context.rotation, context.width, context.height);
                const int a = tile ? tile->halfAltitude() : 0;
                points.push_back({x - a, y - a});
            };
            add(home->x(), home->y(), home);
            for(const auto& g : guides) add(g.first, g.second, tileAtXY(board, g.first, g.second));
            add(home->x(), home->y(), home);
            tilePainter.drawPolyline(points, {0, 0, 0, 255});
        }
    }

    // Last the build tool's marks and the preview of what a release would
    // build; the preview's temporary buildings come and go inside the
    // bookkeeping pause.
    paintBuildTool(context);
}
