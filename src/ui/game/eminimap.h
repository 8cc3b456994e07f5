#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "board/ecityid.h"
#include "ui/ewidget.h"

class eGameBoard;
class eTexture;
class eTile;

// One cached picture of the whole board: redrawn whole, city by city or
// tile by tile as it is marked.
struct eMiniMapCache {
    bool fullRedraw = false;
    bool citiesRedraw = false;
    std::shared_ptr<eTexture> texture;
    std::vector<eTile*> changedTiles;
};

// The small overview map of the board with the game view's visible part
// on it; a press or a drag on it moves the game view. Three exist while a
// game view is open (game menu, army menu, terrain edit menu), each kept up
// to date by the view.
//
// Built so far: the records, the centre and what the game view sets. The
// picture (its painting and redrawing) and the press and drag handling are
// not yet available: wire in here.
class eMiniMap : public eWidget {
public:
    // Records for the ids 0 to 3, the one of 0 selected.
    explicit eMiniMap(eMainWindow* window);

    // The widget refresh, then a full redraw.
    void refresh() override;
    // Not yet available: wire in here.
    void paintEvent(ePainter& painter) override;

    // Keeps the board (not owned); with a board the centre goes to its
    // middle. A full redraw is scheduled in every case.
    void setBoard(eGameBoard* board);
    // Selects the record of the id, made empty on first use.
    void setCity(eCityId id);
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
};
