#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include "board/ecityid.h"
#include "ui/ewidget.h"

class eGameBoard;
class eTexture;
class eTile;
struct SDL_Renderer;

// One cached picture of the whole board: redrawn whole, city by city or
// tile by tile as it is marked.
struct eMiniMapCache {
    bool fullRedraw = false;
    bool citiesRedraw = false;
    std::shared_ptr<eTexture> texture;
    std::vector<eTile*> changedTiles;

    // What the texture shows: the direction and the rotated columns and
    // rows it was drawn for, and the colour of every view cell (row by
    // row; 0 where nothing is drawn). A tile is filled again only when its
    // colour changes.
    int drawnRotation = -1;
    int drawnColumns = 0;
    int drawnRows = 0;
    std::vector<uint32_t> colours;
};

// The colour of a tile on the mini-map: by its building, else a character,
// a slope or its terrain; then dimmed by the distance to the nearest city
// tile under fog, grey outside every city, or white on a city border.
SDL_Color miniMapTileColour(const eTile& tile, bool fog);

// The small overview map of the board with the game view's visible part
// on it; a press or a drag on it moves the game view. Three exist while a
// game view is open (game menu, army menu, terrain edit menu), each kept up
// to date by the view.
//
// Every tile is a square of tileSize; odd rows are shifted by half a tile
// and rows lie half a tile apart, so squares overlap. Each tile fills only
// the part of its square that a drawing of the whole map in view order
// leaves to it: the parts are disjoint, a redraw of some tiles leaves the
// picture a redraw of all would give, and the squares of one colour go to
// the renderer in one call.
class eMiniMap : public eWidget {
public:
    // Fills the rectangles (texture pixels) in the colour on the renderer.
    using eFillRects =
        std::function<void(SDL_Renderer*, const SDL_Color&, const std::vector<SDL_Rect>&)>;
    // Makes the render target of width x height; null when it cannot.
    using eTextureMaker =
        std::function<std::shared_ptr<eTexture>(SDL_Renderer*, int width, int height)>;

    // Records for the ids 0 to 3, the one of 0 selected.
    explicit eMiniMap(eMainWindow* window);

    // The widget refresh, then a full redraw.
    void refresh() override;
    // Brings the selected record up to date (whole, every city, the city
    // whose turn it is, the changed tiles) and draws it clipped to the
    // widget, centred on the view centre, with the view's rectangle.
    void paintEvent(ePainter& painter) override;
    // With a board: centres the map on the point pressed (any button) and
    // hides the cursor. Not taken without a board.
    bool mousePressEvent(const eMouseEvent& e) override;
    // Shows the cursor again.
    bool mouseReleaseEvent(const eMouseEvent& e) override;
    // A drag with the left button moves the centre by the motion and puts
    // the hidden cursor back where it was.
    bool mouseMoveEvent(const eMouseEvent& e) override;

    // Keeps the board (not owned); with a board the centre goes to its
    // middle. A full redraw is scheduled in every case.
    void setBoard(eGameBoard* board);
    // Selects the record of the key (a direction or a city id), made empty
    // on first use, and redraws it whole at the next paint; nothing when it
    // is selected already.
    void setCity(int id);
    void scheduleFullRedraw();
    void scheduleCitiesRedraw();
    // Appends the tiles to the changed tiles of every record.
    void addChangedTiles(const std::vector<eTile*>& tiles);
    // The centre in map pixels, clamped to the map, with the offsets by
    // which the centre is drawn off the widget's middle near the edges.
    void setViewCenter(int x, int y);
    // The centre at a fraction of the rotated board's width and height.
    void setViewCenterFraction(double fx, double fy);
    // The game view's visible part as fractions of the rotated board.
    void setViewFractions(double widthFraction, double heightFraction) {
        mViewWidthFraction = widthFraction;
        mViewHeightFraction = heightFraction;
    }
    // Run after a press or a drag has moved the centre.
    void setChangeAction(const std::function<void()>& action) { mChangeAction = action; }

    // Seams: how squares reach the renderer, how the texture is made, how
    // the cursor is moved by (dx, dy) and shown or hidden. Empty functions
    // put the defaults back.
    void setFillRects(const eFillRects& fill);
    void setTextureMaker(const eTextureMaker& maker);
    void setCursorControl(const std::function<void(int dx, int dy)>& moveBy,
                          const std::function<void(bool shown)>& show);
    // The fill calls of the last redraw: one per colour it drew.
    int lastFillCalls() const { return mLastFillCalls; }

    // The board's storage columns and rows as the view turns them: rows / 2
    // and columns x 2 in directions 1 and 3 (0 without a board).
    int rotatedColumns() const;
    int rotatedRows() const;
    // The map's size in pixels: rotated columns x tileSize by
    // (tileSize x rotated rows) / 2.
    int mapWidth() const;
    int mapHeight() const;

    int frameCount() const { return mFrameCount; }
    int cityTurn() const { return mCityTurn; }
    int pressX() const { return mPressX; }
    int pressY() const { return mPressY; }
    int centerX() const { return mCenterX; }
    int centerY() const { return mCenterY; }
    int offsetX() const { return mOffsetX; }
    int offsetY() const { return mOffsetY; }
    double viewWidthFraction() const { return mViewWidthFraction; }
    double viewHeightFraction() const { return mViewHeightFraction; }
    int tileSize() const { return mTileSize; }
    eGameBoard* board() const { return mBoard; }
    const std::map<eCityId, eMiniMapCache>& cityCaches() const { return mCityCaches; }
    eCityId currentCityId() const { return mCurrentCityId; }
    eMiniMapCache* currentCache() const { return mCurrentCache; }
    const std::function<void()>& changeAction() const { return mChangeAction; }

private:
    enum class eRedraw { full, tiles };
    // Redraws the record on the renderer: the whole map, or the tiles (a
    // city's or the changed ones). False when the texture could not be made
    // or drawn into; the record is then left without texture.
    bool redraw(eMiniMapCache& cache, SDL_Renderer* renderer, eRedraw kind,
                const std::vector<eTile*>* tiles);
    // The record's texture, made afresh when it is missing or does not fit
    // the board's direction and size; false when it cannot be made.
    bool prepareTexture(eMiniMapCache& cache, SDL_Renderer* renderer);
    // The record was drawn for the board as it is turned and sized now.
    bool fitsBoard(const eMiniMapCache& cache) const;
    // The tile at view cell (c, r) that a redraw of the whole map draws.
    bool drawnAt(int c, int r) const;
    // Queues the part of the tile's square at view cell (c, r) that it owns,
    // when its colour differs from the record's.
    void queueTile(eMiniMapCache& cache, const eTile& tile, int c, int r, bool fog);
    // A run of blocks down one block column, in one colour.
    struct eColumnRun {
        uint32_t colour = 0;
        int x = 0;
        int y = 0;
        int h = 0;
    };
    // Queues blocks (x, y) to (x, y + h - 1), joined to the open run of
    // that column's parity when they continue it.
    void queueColumn(uint32_t colour, int x, int y, int h);
    void flushRun(eColumnRun& run);
    // Queues a rectangle of blocks.
    void queueRect(uint32_t colour, int x, int y, int w, int h);
    // Sends the queued rectangles, one call per colour; empties the queues.
    void flushFills(SDL_Renderer* renderer);
    void redrawCity(eMiniMapCache& cache, SDL_Renderer* renderer, eCityId id);

    int mFrameCount = 0;
    int mCityTurn = 0;
    int mPressX = 0;
    int mPressY = 0;
    int mCenterX = 0;
    int mCenterY = 0;
    int mOffsetX = 0;
    int mOffsetY = 0;
    double mViewWidthFraction = 0.2;
    double mViewHeightFraction = 0.2;
    int mTileSize = 2;
    eGameBoard* mBoard = nullptr;
    std::map<eCityId, eMiniMapCache> mCityCaches;
    eCityId mCurrentCityId = 0;
    eMiniMapCache* mCurrentCache = nullptr;
    std::function<void()> mChangeAction;

    eFillRects mFillRects;
    eTextureMaker mTextureMaker;
    std::function<void(int, int)> mMoveCursorBy;
    std::function<void(bool)> mShowCursor;
    // The queued squares by colour (RGBA packed), kept between redraws.
    std::vector<std::pair<uint32_t, std::vector<SDL_Rect>>> mFills;
    std::unordered_map<uint32_t, size_t> mFillIndex;
    size_t mLastFill = 0;
    eColumnRun mRuns[2];
    int mLastFillCalls = 0;
};
