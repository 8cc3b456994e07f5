/*
 * Keeps the map's view centre, its pending redraw marks and the mouse handling, while the drawing
 * waits for the next paint. Setters and mouse events only move the centre or mark records, and the
 * paint then consumes the marks of the selected record. A press or drag converts widget pixels to
 * map pixels, passes them through the clamping in setViewCenter, and then runs the change action,
 * which can therefore read the new centre. The selected record is a pointer into a std::map, whose
 * entries stay in place when others are added.
 */
#include "ui/game/eminimap.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "app/emainwindow.h"
#include "board/egameboard.h"
#include "textures/etexture.h"
#include "ui/emouseevent.h"

eMiniMap::eMiniMap(eMainWindow* window) : eWidget(window) {
    for(eCityId id = 0; id < 4; id++) mCityCaches[id];
    mCurrentCache = &mCityCaches[0];
    setFillRects({});
    setTextureMaker({});
    setCursorControl({}, {});
}

void eMiniMap::setFillRects(const eFillRects& fill) {
    if(fill) {
        mFillRects = fill;
        return;
    }
    mFillRects = [](SDL_Renderer* renderer, const SDL_Color& c, const std::vector<SDL_Rect>& rects) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
    };
}

void eMiniMap::setTextureMaker(const eTextureMaker& maker) {
    if(maker) {
        mTextureMaker = maker;
        return;
    }
    // Failure gives an empty pointer, which prepareTexture takes as having no texture, so a later
    // paint tries again.
    mTextureMaker = [](SDL_Renderer* renderer, int width, int height) {
        auto texture = std::make_shared<eTexture>();
        if(!texture->createTarget(renderer, width, height)) return std::shared_ptr<eTexture>();
        return texture;
    };
}

void eMiniMap::setCursorControl(const std::function<void(int, int)>& moveBy,
                                const std::function<void(bool)>& show) {
    if(moveBy) {
        mMoveCursorBy = moveBy;
    } else {
        // The window is looked up at each call, so the default can be installed before an SDL
        // window exists; until then it does nothing.
        mMoveCursorBy = [this](int dx, int dy) {
            eMainWindow* const w = window();
            if(!w || !w->window()) return;
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            SDL_WarpMouseInWindow(w->window(), x + dx, y + dy);
        };
    }
    if(show) mShowCursor = show;
    else mShowCursor = [](bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); };
}

void eMiniMap::refresh() {
    eWidget::refresh();
    scheduleFullRedraw();
}

void eMiniMap::setBoard(eGameBoard* board) {
    // The board is set before centring because setViewCenter clamps against the map size, which is
    // 0 without a board.
    mBoard = board;
    if(board) setViewCenter(mTileSize * (board->width() / 2), (mTileSize * (board->height() / 2)) / 2);
    scheduleFullRedraw();
}

void eMiniMap::setCity(int id) {
    if(id == mCurrentCityId) return;
    mCurrentCache = &mCityCaches[id];
    mCurrentCityId = id;
    // The record may have been drawn for another direction or before the
    // board changed: the cities' redraws alone would leave the rest stale.
    mCurrentCache->fullRedraw = true;
}

void eMiniMap::scheduleFullRedraw() {
    for(auto& [id, cache] : mCityCaches) cache.fullRedraw = true;
}

void eMiniMap::scheduleCitiesRedraw() {
    for(auto& [id, cache] : mCityCaches) cache.citiesRedraw = true;
}

void eMiniMap::addChangedTiles(const std::vector<eTile*>& tiles) {
    for(auto& [id, cache] : mCityCaches) {
        // Duplicates are harmless: once the first is queued, the recorded colour matches and the
        // second is skipped. The tiles must outlive the wait for the record's next paint.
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
    // Near an edge the offset keeps the map flush with the widget. With a map 400 wide, a widget
    // 100 wide and x = 20, the offset is 20 - 50 = -30, so the map starts at 50 - 30 - 20 = 0.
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

bool eMiniMap::mousePressEvent(const eMouseEvent& e) {
    if(!mBoard) return false;
    mPressX = e.x;
    mPressY = e.y;
    // Inverts the placement used in painting. With width 100, centre 20 and offset -30, a press at
    // 70 gives 20 + 70 - 50 + 30 = 70.
    setViewCenter(mCenterX + e.x - width() / 2 - mOffsetX, mCenterY + e.y - height() / 2 - mOffsetY);
    if(mChangeAction) mChangeAction();
    mShowCursor(false);
    return true;
}

bool eMiniMap::mouseReleaseEvent(const eMouseEvent&) {
    mShowCursor(true);
    return true;
}

bool eMiniMap::mouseMoveEvent(const eMouseEvent& e) {
    if(!mBoard || !(e.buttons & eMouseButton::left)) return false;
    const int dx = e.x - mPressX;
    const int dy = e.y - mPressY;
    setViewCenter(mCenterX + dx, mCenterY + dy);
    // The cursor goes back where it was pressed, so that the next move
    // reports the motion since this one.
    mMoveCursorBy(-dx, -dy);
    if(mChangeAction) mChangeAction();
    return true;
}
