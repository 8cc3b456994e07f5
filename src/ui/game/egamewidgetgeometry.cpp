// How the game view maps board tiles to pixels and back: the offsets and
// their bounds, the tile under a pixel, scrolling, zoom and direction, the
// bookmarks, the mini-maps, the visible tiles with the ambient sound, and
// the viewed city with its buy box.

#include <algorithm>
#include <cmath>
#include <climits>

#include "app/emainwindow.h"
#include "audio/eaudiooutput.h"
#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "textures/eterraintextures.h"
#include "textures/etiletexture.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eframedbutton.h"
#include "ui/eframedwidget.h"
#include "ui/elabel.h"
#include "ui/evaluewidgets.h"
#include "ui/game/earmymenu.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eminimap.h"
#include "ui/game/etopbarwidget.h"

namespace {
// A quotient that is 0 where the divisor is 0: turned by 1 or 3, a board
// of one row has no view columns, and an empty board none at all.
double geometryFraction(double numerator, double denominator) {
    return denominator == 0 ? 0.0 : numerator / denominator;
}

// A real value truncated into an int; NaN gives 0 and values beyond the
// int range its ends.
int geometryTruncate(double v) {
    if(std::isnan(v)) return 0;
    if(v <= INT_MIN) return INT_MIN;
    if(v >= INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

// The same, rounded to the nearest int (halves away from zero).
int geometryRound(double v) { return geometryTruncate(std::round(v)); }

// The same, rounded down: the view cell holding a real view position,
// also left of or above the first cell.
int geometryFloor(double v) { return geometryTruncate(std::floor(v)); }

// The tile size of a zoom (texture size) index: the terrain container's
// when the registry has it, else 30 x 15 times (zoom + 1).
void geometryTileSize(int zoom, int& w, int& h) {
    const auto& terrain = eGameTextures::terrainTextures;
    if(zoom >= 0 && zoom < static_cast<int>(terrain.size())) {
        w = terrain[zoom].tileWidth;
        h = terrain[zoom].tileHeight;
        return;
    }
    w = 30 * (zoom + 1);
    h = 15 * (zoom + 1);
}

// The view cells [cLo, cHi) x [rLo, rHi) that can hold a tile in the
// direction: the inverse of tileAtView puts the last grid row into view
// column -1 in direction 1, and the odd rows of the last grid column into
// view row -1 and up to column Wr in direction 3.
void geometryViewCellBounds(int rotation, int wr, int hr, int& cLo, int& cHi, int& rLo,
                            int& rHi) {
    cLo = rotation == 1 ? -1 : 0;
    cHi = rotation == 3 ? wr + 1 : wr;
    rLo = rotation == 3 ? -1 : 0;
    rHi = hr;
}
} // namespace

int eGameWidget::rotatedWidth() const {
    const eGameBoard* const board = mBoard.get();
    if(!board) return 0;
    const int r = board->rotation();
    return r == 0 || r == 2 ? board->width() : board->height() / 2;
}

int eGameWidget::rotatedHeight() const {
    const eGameBoard* const board = mBoard.get();
    if(!board) return 0;
    const int r = board->rotation();
    return r == 0 || r == 2 ? board->height() : board->width() * 2;
}

int eGameWidget::areaWidth() const { return width() - (mGameMenu ? mGameMenu->width() : 0); }

int eGameWidget::topBarHeight() const { return mTopBar ? mTopBar->height() : 0; }

int eGameWidget::changeOffset(int& offset, int& pressPixel, int value) {
    const int old = offset;
    offset = value;
    clampOffsets();
    updateMiniMapsRect();
    mViewChanged = true;
    const int change = offset - old;
    // A drag that started at the press stays on the same board point.
    pressPixel += change;
    if(change != 0) viewMovedUnderPointer();
    return change;
}

int eGameWidget::setDx(int dx) { return changeOffset(mDx, mPressPixelX, dx); }

int eGameWidget::setDy(int dy) { return changeOffset(mDy, mPressPixelY, dy); }

void eGameWidget::clampOffsets() {
    if(mTerrainEditMenu && mTerrainEditMenu->isVisible()) return;
    const eGameBoard* const board = mBoard.get();
    const int r = board ? board->rotation() : 0;
    const int wr = rotatedWidth();
    const int hr = rotatedHeight();
    int lower = areaWidth() + mTileW / 2 - mTileW * wr;
    if(r == 1) lower += mTileW / 2;
    mDx = std::max(std::min(mDx, 0), lower);
    int upper = std::min(mUpperEdgeMinAltitude, 0) * mTileH - mTileH / 2;
    if(r == 3) upper += 2 * (mTileH / 2);
    int bottom = height() + std::max(mLowerEdgeMaxAltitude, 0) * mTileH - (mTileH * hr) / 2;
    if(r == 3) bottom += mTileH / 2;
    mDy = std::max(std::min(mDy, upper), bottom);
}

void eGameWidget::viewSize(double& fw, double& fh) const {
    fw = geometryFraction(areaWidth(), static_cast<double>(mTileW) * rotatedWidth());
    fh = geometryFraction(height(), (mTileH * rotatedHeight()) / 2);
}

void eGameWidget::viewCentre(double& fx, double& fy) const {
    fx = geometryFraction(areaWidth() * 0.5 - mDx, static_cast<double>(mTileW) * rotatedWidth());
    fy = geometryFraction(height() * 0.5 - mDy, (mTileH * rotatedHeight()) / 2);
}

void eGameWidget::setViewFraction(double fx, double fy) {
    // The inverse of viewCentre, rounded to the nearest pixel: the point
    // asked for comes to lie within half a pixel of the centre.
    const double halfRows = (mTileH * rotatedHeight()) / 2;
    const int newDy = geometryRound(height() * 0.5 - halfRows * fy);
    const int newDx =
        geometryRound(areaWidth() * 0.5 - static_cast<double>(mTileW) * rotatedWidth() * fx);
    // The pointer's tile once, where the view comes to rest.
    mHoverHolds++;
    setDx(newDx);
    setDy(newDy);
    mHoverHolds--;
    viewMovedUnderPointer();
}

void eGameWidget::viewCellOf(const eTile* tile, int& column, int& row) const {
    const eGameBoard* const board = mBoard.get();
    const int r = board ? board->rotation() : 0;
    const int w = board ? board->width() : 0;
    const int h = board ? board->height() : 0;
    cellToViewCell(tile->column(), tile->row(), r, w, h, column, row);
}

void eGameWidget::viewTile(eTile* tile) {
    if(!tile || !mBoard.get()) return;
    int c = 0;
    int r = 0;
    viewCellOf(tile, c, r);
    // The middle of the view cell, tileW wide and half tileH high, in real
    // numbers: a cell's edge would leave its neighbour at the centre after
    // the pixel rounding, and an odd tile height loses half a pixel in an
    // integer halving.
    const double width = static_cast<double>(mTileW) * rotatedWidth();
    setViewFraction(geometryFraction(mTileW * (c + 0.5), width),
                    geometryFraction(mTileH * (r + 0.5) * 0.5, (mTileH * rotatedHeight()) / 2));
}

eTile* eGameWidget::centreTileOfView() const {
    const eGameBoard* const board = mBoard.get();
    if(!board) return nullptr;
    double fx = 0;
    double fy = 0;
    viewCentre(fx, fy);
    const int c = geometryFloor(static_cast<double>(mTileW) * rotatedWidth() * fx / mTileW);
    const int r = geometryFloor(((mTileH * rotatedHeight()) / 2) * fy * 2 / mTileH);
    return board->tileAtView(c, r);
}

bool eGameWidget::isTileVisible(eTile* tile) const {
    if(!tile || !mBoard.get()) return false;
    double fw = 0;
    double fh = 0;
    viewSize(fw, fh);
    double fx = 0;
    double fy = 0;
    viewCentre(fx, fy);
    int c = 0;
    int r = 0;
    viewCellOf(tile, c, r);
    const double tx =
        geometryFraction(static_cast<double>(mTileW) * c, static_cast<double>(mTileW) * rotatedWidth());
    const double ty = geometryFraction(r * 0.5 * mTileH, (mTileH * rotatedHeight()) / 2);
    const double left = fx - fw * 0.5;
    const double top = fy - fh * 0.5;
    return left <= tx && tx <= left + fw && top <= ty && ty <= top + fh;
}

void eGameWidget::pixelToTile(int px, int py, int& x, int& y) const {
    const double fx = static_cast<double>(px - mDx) / mTileW;
    const double fy = static_cast<double>(py - mDy) / mTileH;
    const int i0 = geometryTruncate(std::round(fy + fx - 0.5));
    const int j0 = geometryTruncate(std::round(-fx + fy - 0.5));
    const eGameBoard* const board = mBoard.get();
    const int rotation = board ? board->rotation() : 0;
    const int w = board ? board->width() : 0;
    const int h = board ? board->height() : 0;
    int ri = i0;
    int rj = j0;
    // The higher tiles are tried first: a raised tile drawn over the pixel
    // wins over the flat tile behind it.
    bool found = false;
    for(int i = i0 + 2 * mMaxAltitude; board && !found && i >= i0 + 2 * mMinAltitude; i--) {
        for(int j = j0 + 2 * mMaxAltitude; j >= j0 + 2 * mMinAltitude; j--) {
            int bx = i;
            int by = j;
            if(rotation != 0) viewToBoardTile(i, j, bx, by, rotation, w, h);
            int column = 0;
            int row = 0;
            boardToGrid(bx, by, column, row);
            if(column < 0 || column >= w || row < 0 || row >= h) continue;
            const eTile* const tile = board->tileAtCell(column, row);
            if(!tile) continue;
            const int a = tileGroundLevel(tile);
            const double cx = std::round((i - j) * 0.5 * mTileW) + mDx;
            const double cy = std::round((i + j + 2 - 2 * a) * 0.5 * mTileH) + mDy;
            const double ddx = geometryTruncate(cx) - static_cast<double>(px);
            const double ddy = geometryTruncate(cy) - static_cast<double>(py);
            const int d = geometryTruncate(std::sqrt(ddx * ddx + ddy * ddy));
            if(d < mTileH) {
                ri = i;
                rj = j;
                found = true;
                break;
            }
        }
    }
    x = ri;
    y = rj;
    if(rotation != 0) viewToBoardTile(ri, rj, x, y, rotation, w, h);
}

void eGameWidget::updateHover() {
    if(!mPointerSeen || mHoverHolds > 0) return;
    int px = mMouseX;
    int py = mMouseY;
    if(mLeftPressed) {
        // A drag ends on the board the player sees: a pointer beyond the
        // board area counts half a tile inside its edge, so that the end
        // tile's middle lies on the area too.
        const int top = topBarHeight();
        if(px >= areaWidth()) px = areaWidth() - 1 - mTileW / 2;
        if(px < 0) px = mTileW / 2;
        if(py >= height()) py = height() - 1 - mTileH / 2;
        if(py < top) py = top + mTileH / 2;
    }
    pixelToTile(px, py, mHoverX, mHoverY);
    mBrushHoverTiles.clear();
    if(mTerrainEditMenu && mTerrainEditMenu->isVisible()) {
        mBrushHoverTiles = brushTilesAround(mHoverX, mHoverY, mTerrainEditMenu->brushKind(),
                                            mTerrainEditMenu->brushSize());
    }
}

void eGameWidget::pointerAt(int x, int y) {
    mPointerSeen = true;
    mMouseX = x;
    mMouseY = y;
    updateHover();
}

void eGameWidget::viewMovedUnderPointer() {
    if(mHoverHolds > 0) return;
    updateHover();
    // A brush held still paints what the view brings under it.
    if(mLeftPressed && (mPressedButtons & eMouseButton::left)) brushHoveredTiles();
}

bool eGameWidget::tileInSight(int x, int y) const {
    const eGameBoard* const board = mBoard.get();
    const eTile* const tile = board ? tileAtXY(board, x, y) : nullptr;
    if(!tile) return false;
    int i = x;
    int j = y;
    toViewCoordinates(i, j, board->rotation(), board->width(), board->height());
    const int a = mShowElevation ? tileGroundLevel(tile) : 0;
    const double cx = mDx + (i - j) * 0.5 * mTileW;
    const double cy = mDy + (i + j + 1 - 2 * a) * 0.5 * mTileH;
    return cx >= 0 && cx < areaWidth() && cy >= topBarHeight() && cy < height();
}

bool eGameWidget::inDragSight(int x, int y) const {
    if(mPressX == mHoverX && mPressY == mHoverY) return true;
    return tileInSight(x, y);
}

bool eGameWidget::rectInDragSight(int x, int y, int w, int h) const {
    for(int tx = x; tx < x + w; tx++) {
        for(int ty = y; ty < y + h; ty++) {
            if(!inDragSight(tx, ty)) return false;
        }
    }
    return true;
}

void eGameWidget::setZoom(int zoom) {
    const eSettings& settings = window() ? window()->settings() : currentSettings;
    const std::vector<int> sizes = settings.availableSizes();
    if(std::find(sizes.begin(), sizes.end(), zoom) == sizes.end()) {
        zoom = sizes.empty() ? 1 : sizes.front();
    }
    mZoom = zoom;
    mHoverHolds++;
    int w = 0;
    int h = 0;
    geometryTileSize(zoom, w, h);
    // The point at the middle of the whole view keeps its place.
    const int hw = width() / 2;
    const int hh = height() / 2;
    const int newDx = geometryTruncate(std::round(static_cast<double>(mDx - hw) * w / mTileW + hw));
    const int newDy = geometryTruncate(std::round(static_cast<double>(mDy - hh) * h / mTileH + hh));
    mTileW = w;
    mTileH = h;
    setDx(newDx);
    setDy(newDy);
    updateMiniMapsView();
    clampOffsets();
    refreshTileTextures();
    mHoverHolds--;
    viewMovedUnderPointer();
}

void eGameWidget::setRotation(int direction) {
    eGameBoard* const board = mBoard.get();
    if(!board) return;
    direction = ((direction % 4) + 4) % 4;
    mHoverHolds++;
    eTile* const tile = centreTileOfView();
    board->setRotation(direction);
    board->setDirectionChanged(true);
    updateEdgeAltitudes();
    viewTile(tile);
    clampOffsets();
    updateMiniMapsDirection();
    updateMiniMapsView();
    if(mGameMenu && mGameMenu->rotateButton()) mGameMenu->rotateButton()->setOrientation(direction);
    if(mTerrainEditMenu && mTerrainEditMenu->rotateButton()) {
        mTerrainEditMenu->rotateButton()->setOrientation(direction);
    }
    mHoverHolds--;
    viewMovedUnderPointer();
}

void eGameWidget::storeBookmark(int key) {
    if(mCentreTile) mBookmarks[key] = {mCentreTile->x(), mCentreTile->y()};
    else mBookmarks.erase(key);
}

void eGameWidget::gotoBookmark(int key) {
    const eGameBoard* const board = mBoard.get();
    if(!board) return;
    const auto it = mBookmarks.find(key);
    if(it == mBookmarks.end()) return;
    int column = 0;
    int row = 0;
    boardToGrid(it->second.first, it->second.second, column, row);
    if(column < 0 || column >= board->width() || row < 0 || row >= board->height()) return;
    if(eTile* const tile = board->tileAtCell(column, row)) viewTile(tile);
}

void eGameWidget::updateEdgeAltitudes() {
    const eGameBoard* const board = mBoard.get();
    if(!board) return;
    std::pair<int, int> upper;
    std::pair<int, int> lower;
    switch(board->rotation()) {
    case 1:
        upper = board->firstColumnAltitudes();
        lower = board->lastColumnAltitudes();
        break;
    case 2:
        upper = board->lastRowAltitudes();
        lower = board->firstRowAltitudes();
        break;
    case 3:
        upper = board->lastColumnAltitudes();
        lower = board->firstColumnAltitudes();
        break;
    default:
        upper = board->firstRowAltitudes();
        lower = board->lastRowAltitudes();
        break;
    }
    mUpperEdgeMinAltitude = upper.first;
    mLowerEdgeMaxAltitude = lower.second;
}

void eGameWidget::updateAltitudeRange() {
    const eGameBoard* const board = mBoard.get();
    if(!board) return;
    int lowest = 10000;
    int highest = -10000;
    const int w = board->width();
    const int h = board->height();
    for(int c = 0; c < w; c++) {
        for(int r = 0; r < h; r++) {
            const eTile* const tile = board->tileAtCell(c, r);
            if(!tile) continue;
            const int a = tileGroundLevel(tile);
            lowest = std::min(lowest, a);
            highest = std::max(highest, a);
        }
    }
    mMinAltitude = lowest;
    mMaxAltitude = highest;
}

std::vector<eMiniMap*> eGameWidget::miniMaps() const {
    std::vector<eMiniMap*> maps;
    if(mGameMenu && mGameMenu->miniMap()) maps.push_back(mGameMenu->miniMap());
    if(mArmyMenu && mArmyMenu->miniMap()) maps.push_back(mArmyMenu->miniMap());
    if(mTerrainEditMenu && mTerrainEditMenu->miniMap()) maps.push_back(mTerrainEditMenu->miniMap());
    return maps;
}

void eGameWidget::updateMiniMapsView() {
    if(!mBoard.get() || !mGameMenu) return;
    double fw = 0;
    double fh = 0;
    viewSize(fw, fh);
    for(eMiniMap* const map : miniMaps()) map->setViewFractions(fw, fh);
}

void eGameWidget::updateMiniMapsRect() {
    double fx = 0;
    double fy = 0;
    viewCentre(fx, fy);
    for(eMiniMap* const map : miniMaps()) map->setViewCenterFraction(fx, fy);
}

void eGameWidget::updateMiniMapsDirection() {
    const eGameBoard* const board = mBoard.get();
    if(!board) return;
    for(eMiniMap* const map : miniMaps()) {
        map->setCity(board->rotation());
        map->scheduleFullRedraw();
    }
}

void eGameWidget::updateMiniMapsCity() {
    const eGameBoard* const board = mBoard.get();
    if(!board) return;
    for(eMiniMap* const map : miniMaps()) {
        map->setCity(board->rotation());
        map->scheduleFullRedraw();
        map->scheduleCitiesRedraw();
    }
    updateMiniMapsRect();
}

void eGameWidget::markMiniMapTiles(const std::vector<eTile*>& tiles) {
    for(eMiniMap* const map : miniMaps()) map->addChangedTiles(tiles);
}

eTile* eGameWidget::ambientSoundTile(int c0, int c1, int r0, int r1) const {
    const eGameBoard* const board = mBoard.get();
    if(!board || eAudioOutput::instance().soundPlaying()) return nullptr;
    if(randomInt() % 250 != 0) return nullptr;
    const int p = randomInt();
    const int q = randomInt();
    return board->tileAtView((c0 + c1) / 2 + p % 7 - 3, (r0 + r1) / 2 + q % 7 - 3);
}

void eGameWidget::forEachVisibleTile(const std::function<void(eTile*)>& fn) {
    const eGameBoard* const board = mBoard.get();
    if(!board) return;
    int cLo = 0;
    int cHi = 0;
    int rLo = 0;
    int rHi = 0;
    geometryViewCellBounds(board->rotation(), rotatedWidth(), rotatedHeight(), cLo, cHi, rLo, rHi);
    const int c0 = std::clamp(-(mDx / mTileW), cLo, cHi);
    const int c1 = std::clamp(areaWidth() / mTileW + c0, cLo, cHi);
    const int r0 = std::clamp((-2 * mDy) / mTileH, rLo, rHi);
    const int r1 = std::clamp((2 * height()) / mTileH + r0, rLo, rHi);
    if(eTile* const tile = ambientSoundTile(c0, c1, r0, r1)) eSounds::playTileSound(tile);
    const int cs = std::clamp(c0 - 5, cLo, cHi);
    const int ce = std::clamp(c1 + 10, cLo, cHi);
    // A level moves a tile two rows up the screen: raised ground from
    // below the view and lowered ground from above it shows in it.
    const int rs = std::clamp(r0 - std::max(10, 4 - 2 * mMinAltitude), rLo, rHi);
    const int re = std::clamp(r1 + std::max(35, 4 + 2 * mMaxAltitude), rLo, rHi);
    for(int r = rs; r < re; r++) {
        for(int c = cs; c < ce; c++) {
            if(eTile* const tile = board->tileAtView(c, r)) fn(tile);
        }
    }
}

void eGameWidget::updateViewedCity() {
    mViewChanged = false;
    eGameBoard* const board = mBoard.get();
    // The city of the previous centre tile, as it was read then: the tile
    // itself may be gone with a board the editor resized.
    const eCityId previous = mCentreTile ? mViewedCity : -1;
    mCentreTile = centreTileOfView();
    mViewedCity = mCentreTile ? mCentreTile->cityId() : -1;
    if(!board || mViewedCity == previous) return;
    board->clearSelectedSoldierBanners();
    board->clearSelectedCharacters();
    const eBoardCity* const city = board->boardCity(mViewedCity);
    if(mEditorMode || !city || city->ownerBoardPlayer()) {
        if(mCityInfoBox) mCityInfoBox->hide();
    } else {
        showCityInfo(mViewedCity);
    }
    if(mGameMenu) mGameMenu->viewedCityChanged();
}

void eGameWidget::showCityInfo(eCityId cityId) {
    const eGameBoard* const board = mBoard.get();
    const eBoardCity* const city = board ? board->boardCity(cityId) : nullptr;
    if(!city || !mCityInfoBox) return;
    const int price = city->initialValue();
    const eWorldBoard* const world = board->worldBoard();
    mCityNameLabel->setText(world ? world->cityName(cityId) : std::string());
    mCityNameLabel->fitContent();
    mCityNameLabel->align(eAlignment::hcenter);
    mCityPriceLabel->setText(std::to_string(price));
    mCityInfoBox->show();
    const int player = board->activePlayerId();
    mCityBuyButton->setPressAction([this, cityId, price, player]() { buyCity(cityId, price, player); });
}

void eGameWidget::buyCity(eCityId cityId, int price, int playerId) {
    eGameBoard* const board = mBoard.get();
    if(!board) return;
    const eBoardPlayer* const player = board->boardPlayer(playerId);
    if((player ? player->treasury() : 0) < price) {
        showTip(ePlayerCityTarget(2, cityId, playerId), gameText(19, 19));
        return;
    }
    if(eWorldBoard* const world = board->worldBoard()) {
        auto& cities = world->cities();
        if(cityId >= 0 && cityId < static_cast<int>(cities.size()) && cities[cityId]) {
            cities[cityId]->setInactive(0);
        }
    }
    board->setCityPlayer(cityId, playerId);
    board->addPlayerDrachmas(playerId, -price, 9);
    if(mCityInfoBox) mCityInfoBox->hide();
    if(mGameMenu) mGameMenu->viewedCityChanged();
}
