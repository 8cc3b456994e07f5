// The mini-map's picture: bringing the selected record up to date and
// drawing it with the view's rectangle.

#include <algorithm>

#include <SDL2/SDL.h>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "textures/etexture.h"
#include "ui/epainter.h"
#include "ui/game/eminimap.h"

namespace {

uint32_t packColour(const SDL_Color& c) {
    // Each channel is widened before its shift, since a red of 128 or more shifted by 24 would
    // overflow a signed int. The result is both the key of the fill queues and the value kept in
    // the record.
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
           static_cast<uint32_t>(c.b) << 8 | c.a;
}

SDL_Color unpackColour(uint32_t c) {
    return {static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
            static_cast<uint8_t>(c)};
}

// The renderer's target, clip, draw colour and blend mode, put back when
// the object goes.
class eRendererState {
public:
    // Must be built before the target or clip is changed, as it restores what it reads here.
    explicit eRendererState(SDL_Renderer* renderer) : mRenderer(renderer) {
        mTarget = SDL_GetRenderTarget(renderer);
        mClipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
        SDL_RenderGetClipRect(renderer, &mClip);
        SDL_GetRenderDrawColor(renderer, &mColour.r, &mColour.g, &mColour.b, &mColour.a);
        SDL_GetRenderDrawBlendMode(renderer, &mBlend);
    }
    ~eRendererState() {
        // The target goes back first because SDL applies a clip to the current target; set
        // earlier, it would land on the map texture.
        if(SDL_GetRenderTarget(mRenderer) != mTarget) SDL_SetRenderTarget(mRenderer, mTarget);
        SDL_RenderSetClipRect(mRenderer, mClipped ? &mClip : nullptr);
        SDL_SetRenderDrawColor(mRenderer, mColour.r, mColour.g, mColour.b, mColour.a);
        SDL_SetRenderDrawBlendMode(mRenderer, mBlend);
    }
    eRendererState(const eRendererState&) = delete;
    eRendererState& operator=(const eRendererState&) = delete;

    bool clipped() const { return mClipped; }
    const SDL_Rect& clip() const { return mClip; }

private:
    SDL_Renderer* const mRenderer;
    SDL_Texture* mTarget = nullptr;
    bool mClipped = false;
    SDL_Rect mClip{0, 0, 0, 0};
    SDL_Color mColour{0, 0, 0, 0};
    SDL_BlendMode mBlend = SDL_BLENDMODE_NONE;
};

} // namespace

void eMiniMap::paintEvent(ePainter& painter) {
    mFrameCount += 1;
    SDL_Renderer* const renderer = painter.renderer();
    eMiniMapCache& cache = *mCurrentCache;
    if(mBoard && renderer) {
        const auto& cities = mBoard->cityList();
        const int n = static_cast<int>(cities.size());
        // Over 60 cities a city would come every 0 frames: every frame then.
        const int period = n > 0 ? std::max(1, 60 / n) : 60;
        bool drawn = true;
        // The partial redraws below need a texture and colour record of the board's present shape,
        // so this test comes first. If the full redraw fails, the marks and changed tiles stay for
        // the next paint.
        if(!cache.texture || cache.fullRedraw || !fitsBoard(cache)) {
            drawn = redraw(cache, renderer, eRedraw::full, nullptr);
            if(drawn) {
                cache.fullRedraw = false;
                cache.citiesRedraw = false;
                cache.changedTiles.clear();
            }
        } else if(cache.citiesRedraw) {
            for(const auto& city : cities) redrawCity(cache, renderer, city->id());
            cache.citiesRedraw = false;
        } else if(n > 0 && mFrameCount % period == 0) {
            // The remainder keeps the index in range when the number of cities has changed since
            // the last turn.
            redrawCity(cache, renderer, cities[static_cast<size_t>(mCityTurn % n)]->id());
            mCityTurn += 1;
        }
        if(drawn && !cache.changedTiles.empty()) {
            redraw(cache, renderer, eRedraw::tiles, &cache.changedTiles);
            cache.changedTiles.clear();
        }
    }
    // Tested again because a redraw above may have dropped the texture.
    if(!cache.texture || !renderer) return;

    const int w = width();
    const int h = height();
    const int x0 = painter.x();
    const int y0 = painter.y();
    {
        // The block ends this object's life before the frame is drawn, so the narrowed clip
        // applies to the texture alone.
        eRendererState state(renderer);
        const SDL_Rect area{x0, y0, w, h};
        SDL_Rect clip = area;
        // Inside a clipped parent the parent's clip holds too.
        if(state.clipped() && !SDL_IntersectRect(&area, &state.clip(), &clip)) clip = {x0, y0, 0, 0};
        SDL_RenderSetClipRect(renderer, &clip);
        if(clip.w > 0 && clip.h > 0) {
            cache.texture->render(renderer, x0 + w / 2 + mOffsetX - mCenterX,
                                  y0 + h / 2 + mOffsetY - mCenterY, false);
        }
    }
    if(!mBoard) return;
    // With 100 columns, a fraction of 0.2 and tiles of 2 the frame is 40 pixels wide. It shares
    // the texture's offset, so it stays on the view centre near the edges.
    const int rw = static_cast<int>(rotatedColumns() * mViewWidthFraction * mTileSize);
    const int rh = static_cast<int>(rotatedRows() * mViewHeightFraction * mTileSize * 0.5);
    const SDL_Rect frame{w / 2 - rw / 2 + mOffsetX, h / 2 - rh / 2 + mOffsetY, rw, rh};
    painter.drawFrame(frame, {0, 0, 0, 255}, 2);
    painter.drawFrame(frame, {255, 255, 255, 255}, 1);
}

// Needs a board. Size alone is not enough: directions 0 and 2 give the same columns and rows but a
// different picture.
bool eMiniMap::fitsBoard(const eMiniMapCache& cache) const {
    return cache.texture && cache.drawnRotation == mBoard->rotation() &&
           cache.drawnColumns == rotatedColumns() && cache.drawnRows == rotatedRows() &&
           cache.texture->width() == mapWidth() && cache.texture->height() == mapHeight();
}

// A texture of the right size is reused even after a turn, because the full redraw that follows
// clears it.
bool eMiniMap::prepareTexture(eMiniMapCache& cache, SDL_Renderer* renderer) {
    const int w = mapWidth();
    const int h = mapHeight();
    if(!cache.texture || cache.texture->width() != w || cache.texture->height() != h) {
        cache.texture.reset();
        cache.texture = mTextureMaker(renderer, w, h);
    }
    return cache.texture != nullptr;
}

// The bounds come first, so the board is asked only about cells inside the view.
bool eMiniMap::drawnAt(int c, int r) const {
    return c >= 0 && r >= 0 && c < rotatedColumns() && r < rotatedRows() && mBoard->tileAtView(c, r);
}

bool eMiniMap::redraw(eMiniMapCache& cache, SDL_Renderer* renderer, eRedraw kind,
                      const std::vector<eTile*>* tiles) {
    if(kind == eRedraw::full && !prepareTexture(cache, renderer)) return false;
    if(!cache.texture) return false;
    SDL_Texture* const target = cache.texture->sdlTexture();
    const int columns = rotatedColumns();
    const int rows = rotatedRows();
    const bool fog = mBoard->fogOfWar() && !mBoard->editorMode();
    // Saved before the target switch; every return below then puts the renderer back.
    eRendererState state(renderer);
    // A null target would be the window itself.
    if(!target || SDL_SetRenderTarget(renderer, target) != 0) {
        // A texture that cannot be drawn into is dropped and made again by
        // a later paint.
        cache.texture.reset();
        cache.drawnRotation = -1;
        return false;
    }
    // Without blending, the clear and the fills replace the old pixels, so cells without a tile
    // stay transparent.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    if(kind == eRedraw::full) {
        SDL_RenderClear(renderer);
        cache.drawnRotation = mBoard->rotation();
        cache.drawnColumns = columns;
        cache.drawnRows = rows;
        // Zero matches no tile colour, so a full redraw queues every tile it finds.
        cache.colours.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
        // Rows run innermost so that neighbours down a column arrive one after another and
        // queueColumn can join them.
        for(int c = 0; c < columns; c++) {
            for(int r = 0; r < rows; r++) {
                if(const eTile* const tile = mBoard->tileAtView(c, r)) queueTile(cache, *tile, c, r, fog);
            }
        }
    } else if(tiles) {
        const int rotation = mBoard->rotation();
        const int w = mBoard->width();
        const int h = mBoard->height();
        for(const eTile* const tile : *tiles) {
            if(!tile) continue;
            int c = 0;
            int r = 0;
            cellToViewCell(tile->column(), tile->row(), rotation, w, h, c, r);
            // Also guards the index into the colour record, which has exactly columns x rows
            // entries.
            if(c < 0 || r < 0 || c >= columns || r >= rows) continue;
            queueTile(cache, *tile, c, r, fog);
        }
    }
    // Must happen while the texture is still the target, as queued colours are already recorded as
    // drawn.
    flushFills(renderer);
    return true;
}

void eMiniMap::redrawCity(eMiniMapCache& cache, SDL_Renderer* renderer, eCityId id) {
    if(const eBoardCity* const city = mBoard->boardCity(id)) {
        redraw(cache, renderer, eRedraw::tiles, &city->tiles());
    }
}

void eMiniMap::queueTile(eMiniMapCache& cache, const eTile& tile, int c, int r, bool fog) {
    const uint32_t colour = packColour(miniMapTileColour(tile, fog));
    uint32_t& drawn = cache.colours[static_cast<size_t>(r) * static_cast<size_t>(cache.drawnColumns) +
                                    static_cast<size_t>(c)];
    if(drawn == colour) return;
    drawn = colour;
    // In blocks of half a tile: the square covers blocks (2c + odd, r) to
    // (2c + odd + 1, r + 1). A whole-map drawing in view order (columns,
    // then rows) leaves each block to the last square over it; a block is
    // the tile's unless that later square's tile exists. Block column 2c
    // goes to the even rows, two blocks each; block column 2c + 1 to every
    // row, one block each: runs down those columns are joined.
    const bool below = !drawnAt(c, r + 1);
    if(r % 2 == 0) {
        queueColumn(colour, 2 * c, r, 2);
        queueColumn(colour, 2 * c + 1, r, below ? 2 : 1);
        return;
    }
    queueColumn(colour, 2 * c + 1, r, below ? 2 : 1);
    // The next block column belongs to the next column's even rows; only
    // where they are missing (at the map's edges) is it this tile's.
    const bool aboveRight = !drawnAt(c + 1, r - 1);
    const bool belowRight = !drawnAt(c + 1, r + 1);
    if(aboveRight || belowRight) {
        // Missing above only gives row r, missing below only gives row r + 1, and both give two
        // blocks from r. In the last column this lies beyond the texture's edge and draws nothing.
        queueRect(colour, 2 * c + 2, aboveRight ? r : r + 1, 1, aboveRight && belowRight ? 2 : 1);
    }
}

void eMiniMap::queueColumn(uint32_t colour, int x, int y, int h) {
    // Going down a tile column alternates between block columns 2c and 2c + 1, so one run for each
    // parity stays open; a single run would break at almost every row. For c = 3, row 0 opens
    // column 6 with blocks 0 and 1, and row 2 extends it to height 4.
    eColumnRun& run = mRuns[x % 2];
    if(run.h > 0 && run.colour == colour && run.x == x && run.y + run.h == y) {
        run.h += h;
        return;
    }
    // The open run is queued before it is overwritten, or its blocks would be lost though already
    // recorded.
    flushRun(run);
    run = {colour, x, y, h};
}

void eMiniMap::flushRun(eColumnRun& run) {
    if(run.h > 0) queueRect(run.colour, run.x, run.y, 1, run.h);
    // Zero height marks the run as closed, so flushing it again queues nothing.
    run.h = 0;
}

void eMiniMap::queueRect(uint32_t colour, int x, int y, int w, int h) {
    // A block is half a tile, so one pixel at the tile size of 2.
    const int half = mTileSize / 2;
    const SDL_Rect rect{x * half, y * half, w * half, h * half};
    // Neighbouring tiles often share a colour, so the last queue is tried before the hash lookup.
    // The size test covers the first use, when there are no queues yet.
    if(mLastFill < mFills.size() && mFills[mLastFill].first == colour) {
        mFills[mLastFill].second.push_back(rect);
        return;
    }
    // Entries of mFills are never removed, so the stored indexes stay valid from one redraw to the
    // next.
    const auto [it, added] = mFillIndex.try_emplace(colour, mFills.size());
    if(added) mFills.emplace_back(colour, std::vector<SDL_Rect>());
    mLastFill = it->second;
    mFills[mLastFill].second.push_back(rect);
}

void eMiniMap::flushFills(SDL_Renderer* renderer) {
    // The open runs go first, since queueing them can add to the lists sent below.
    for(eColumnRun& run : mRuns) flushRun(run);
    mLastFillCalls = 0;
    for(auto& [colour, rects] : mFills) {
        // A colour left from an earlier redraw keeps its empty list and costs no call. The order
        // of colours is free because the queued parts do not overlap.
        if(rects.empty()) continue;
        mFillRects(renderer, unpackColour(colour), rects);
        mLastFillCalls += 1;
        rects.clear();
    }
}
