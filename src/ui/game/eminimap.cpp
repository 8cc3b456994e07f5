#include "ui/game/eminimap.h"

#include <algorithm>

#include "board/egameboard.h"

eMiniMap::eMiniMap(eMainWindow* window) : eWidget(window) {
    for(eCityId id = 0; id < 4; id++) mCityCaches[id];
    mCurrentCache = &mCityCaches[0];
}

void eMiniMap::refresh() {
    eWidget::refresh();
    scheduleFullRedraw();
}

void eMiniMap::paintEvent(ePainter&) {
    // Not yet available: wire in here (the picture and the view rectangle).
}

void eMiniMap::setBoard(eGameBoard* board) {
    mBoard = board;
    if(board) setViewCenter(mTileSize * (board->width() / 2), (mTileSize * (board->height() / 2)) / 2);
    scheduleFullRedraw();
}

void eMiniMap::setCity(eCityId id) {
    if(id == mCurrentCityId) return;
    mCurrentCache = &mCityCaches[id];
    mCurrentCityId = id;
}

void eMiniMap::scheduleFullRedraw() {
    for(auto& [id, cache] : mCityCaches) cache.fullRedraw = true;
}

void eMiniMap::scheduleCitiesRedraw() {
    for(auto& [id, cache] : mCityCaches) cache.citiesRedraw = true;
}

void eMiniMap::addChangedTiles(const std::vector<eTile*>& tiles) {
    for(auto& [id, cache] : mCityCaches) {
        cache.changedTiles.insert(cache.changedTiles.end(), tiles.begin(), tiles.end());
    }
}

int eMiniMap::rotatedColumns() const {
    if(!mBoard) return 0;
    const int r = mBoard->rotation();
    return r == 0 || r == 2 ? mBoard->width() : mBoard->height() / 2;
}

int eMiniMap::rotatedRows() const {
    if(!mBoard) return 0;
    const int r = mBoard->rotation();
    return r == 0 || r == 2 ? mBoard->height() : mBoard->width() * 2;
}

int eMiniMap::mapWidth() const { return rotatedColumns() * mTileSize; }

int eMiniMap::mapHeight() const { return (mTileSize * rotatedRows()) / 2; }

void eMiniMap::setViewCenter(int x, int y) {
    const int w = mapWidth();
    const int h = mapHeight();
    mCenterX = std::clamp(x, 0, std::max(0, w));
    mCenterY = std::clamp(y, 0, std::max(0, h));
    const int l = width() / 2;
    if(mCenterX < l) mOffsetX = mCenterX - l;
    else if(w - l < mCenterX) mOffsetX = mCenterX + l - w;
    else mOffsetX = 0;
    const int m = height() / 2;
    if(mCenterY < m) mOffsetY = mCenterY - m;
    else if(h - m < mCenterY) mOffsetY = mCenterY + m - h;
    else mOffsetY = 0;
}

void eMiniMap::setViewCenterFraction(double fx, double fy) {
    setViewCenter(static_cast<int>(rotatedColumns() * fx * mTileSize),
                  static_cast<int>(rotatedRows() * fy * mTileSize * 0.5));
}
