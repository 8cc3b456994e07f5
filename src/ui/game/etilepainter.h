#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_blendmode.h>
#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include "textures/etexturecopy.h"

struct SDL_Renderer;
class ePainter;
class eTexture;
class eBuilding;
class eTerrainTextures;
class eTile;
struct eColumnTextures;

// A sprite drawn after the tile pass: its drawing point in tiles and the
// texture, kept alive until it is drawn.
struct eQueuedTileDraw {
    double x;
    double y;
    std::shared_ptr<eTexture> texture;
};

// One operation of the board's painting, as the recording seam keeps it.
// Positions of draws and fills are pixels relative to the painter origin,
// clips are window pixels.
struct eTilePaintOp {
    enum class eKind {
        draw, drawCorner, fill, polyline, frame, text, clip, clearClip, tint, clearTint, raw,
        // A character pass of the tile pass over board tile (x, y); flags 1
        // for the large characters.
        characterPass
    };
    eKind kind = eKind::draw;
    // The drawing point in tiles (draws, fills), 0 otherwise.
    double tx = 0;
    double ty = 0;
    // The pixel point of a draw or fill, or the clip rectangle's corner.
    int x = 0;
    int y = 0;
    // The clip rectangle's or fill's size.
    int w = 0;
    int h = 0;
    int flags = 0;
    const eTexture* texture = nullptr;
    SDL_Color colour{0, 0, 0, 0};
    // The pixels of a polyline, relative to the painter origin.
    std::vector<SDL_Point> points;
    // A text's string.
    std::string text;
};
using eTilePaintLog = std::vector<eTilePaintOp>;

// Draws the board's pictures in the isometric convention: a tile is a
// diamond of W x H pixels, positions are in tiles, and a sprite's draw
// offset was authored for the 30-pixel tile height. A drawing point (x, y)
// lies at X = round((x - y) W / 2 - offX H / 30), Y = round((x + y) H / 2 -
// offY H / 30) from the painter origin (the board's origin on screen).
//
// Every draw, clip and tint of the board goes through it; with a log set
// each is also recorded there (the tests' seam). Lives for one paint.
class eTilePainter {
public:
    eTilePainter(ePainter& painter, int sizeIndex, int tileWidth, int tileHeight);
    // Sends the copies gathered and leaves the renderer's clip as the
    // painting left it (the strip still set, if any).
    ~eTilePainter();
    eTilePainter(const eTilePainter&) = delete;
    eTilePainter& operator=(const eTilePainter&) = delete;

    int sizeIndex() const { return mSizeIndex; }
    int tileWidth() const { return mTileWidth; }
    int tileHeight() const { return mTileHeight; }
    ePainter& painter() const { return *mPainter; }
    SDL_Renderer* renderer() const;

    // Sprite copies are gathered until a clip change or a draw of another
    // kind, then sent grouped by page: a copy goes as soon as every earlier
    // copy it overlaps has gone, the page last drawn from first, each with
    // the tint, alpha and blending its page had when it was drawn. The
    // picture is the same as sending each at once (grouping off), with
    // fewer changes of page, which break the renderer's batches.
    void setGrouping(bool on);
    void flushCopies();
    // Changes of page between consecutive copies sent (tests, profiling).
    int pageSwitches() const { return mPageSwitches; }

    // Records every operation into the log from now on (null stops).
    void setLog(eTilePaintLog* log) { mLog = log; }

    // Whether the texture drawn with its top-left corner at the window
    // position (x, y) reaches the renderer's viewport as it was when the
    // painter was made. Sprites wholly outside it are not sent to the
    // renderer: the tile pass visits rows and columns beyond the view for
    // tall sprites and raised ground reaching into it.
    bool reachesView(int x, int y, const eTexture& texture) const;

    // The pixel of a drawing point with a texture's draw offsets (zero
    // offsets without one).
    void pixelOf(double x, double y, const eTexture* texture, int& px, int& py) const;

    // The texture aligned to the point by ePainter::drawTexture's flags
    // (1 right edge, 4 centred, 0x20 bottom edge; other bits nothing).
    // Nothing for a null texture.
    void drawAt(double x, double y, const std::shared_ptr<eTexture>& texture, int flags);
    // The texture's top-left corner on the point, rendered unscaled.
    void drawAtCorner(double x, double y, const std::shared_ptr<eTexture>& texture);
    // A texture rendered at a window pixel, bypassing the convention (the
    // characters' own placement).
    void renderRaw(const std::shared_ptr<eTexture>& texture, int x, int y, bool flip);
    // Deferred until flushQueue, drawn by its top-left corner.
    void queue(double x, double y, const std::shared_ptr<eTexture>& texture);
    void flushQueue();
    const std::vector<eQueuedTileDraw>& queued() const { return mQueue; }
    // Integer tile points joined by lines in list order; the draw colour
    // stays set.
    void drawPolyline(const std::vector<SDL_Point>& points, const SDL_Color& colour);
    // A rectangle centred on the point (integer halves); the renderer's
    // result.
    int fillRectAt(double x, double y, int width, int height, const SDL_Color& colour);
    // The base at (x + 1, y), the segments climbing 0.33 tile each from
    // 0.75, the top above the last; all centred and standing on the point.
    void drawColumn(int segments, double x, double y, const eColumnTextures& textures);

    // A rectangle outline (board pixels) of thickness t, ePainter::drawFrame.
    void drawFrame(const SDL_Rect& rect, const SDL_Color& colour, int t);

    // Notes a character pass of the tile pass in the log (draws nothing).
    void noteCharacterPass(int x, int y, bool big) {
        note(eTilePaintOp::eKind::characterPass, 0, 0, x, y, 0, 0, big ? 1 : 0, nullptr);
    }
    // A text in the painter's font, ePainter::drawText (board pixels).
    void drawText(int x, int y, const std::string& text, int flags);

    // A vertical strip from x (board pixels, the painter origin added
    // here) of the width, 20000 pixels high, that cuts what is drawn until
    // clearClip. Sprite copies are cut to it here, as the renderer's clip
    // would cut them, so that a clip change does not split the renderer's
    // batches nor stop the grouping of copies; other draws (fills, lines,
    // text) get the renderer's clip. The first change replaces whatever
    // clip the renderer had.
    void clipStrip(int x, int width);
    void clearClip();
    // Clip changes the renderer has been sent (tests).
    int clipCalls() const { return mClipCalls; }
    // A tint of the texture's page until clearTint.
    void tint(const std::shared_ptr<eTexture>& texture, int r, int g, int b);
    void clearTint(const std::shared_ptr<eTexture>& texture);

private:
    void record(const eTilePaintOp& op) {
        if(mLog) mLog->push_back(op);
    }
    // Records an operation of a kind with its point, size, flags, texture
    // and colour (nothing without a log).
    void note(eTilePaintOp::eKind kind, double tx, double ty, int x, int y, int w, int h, int flags,
              const eTexture* texture, SDL_Color colour = {0, 0, 0, 0});
    // Gives the renderer the strip set, or clears its clip without one.
    void syncRendererClip();
    // Before the first clip change: the copies gathered are sent under the
    // renderer's clip as the painter found it, which is then cleared.
    void leaveUnknownClip();
    // Before a draw other than a sprite copy: the gathered copies, then the
    // clip.
    void beforeOtherDraw() {
        flushCopies();
        syncRendererClip();
    }
    // A sprite's copy, gathered or sent.
    void copy(const eTexture& texture, int x, int y, bool flip);
    void sendCopy(const eTextureCopy& copy);
    void setRendererClip(const SDL_Rect* rect);
    // The flush lists change places with the thread's stash: a painter
    // lives for one paint, and the lists keep their room for the next.
    void swapStash();

    ePainter* mPainter;
    int mSizeIndex;
    int mTileWidth;
    int mTileHeight;
    std::vector<eQueuedTileDraw> mQueue;
    std::vector<SDL_Point> mPolyline;
    eTilePaintLog* mLog = nullptr;
    // The renderer's viewport (its own origin at 0, 0); empty without a
    // renderer.
    SDL_Rect mView{0, 0, 0, 0};
    // The strip set by clipStrip, until clearClip.
    SDL_Rect mStripRect{0, 0, 0, 0};
    bool mStrip = false;
    // What the renderer's clip is: unknown before the first change sent,
    // then cleared or set by this painter (to mRendererRect).
    enum class eRendererClip { unknown, cleared, set };
    eRendererClip mRendererClip = eRendererClip::unknown;
    SDL_Rect mRendererRect{0, 0, 0, 0};
    int mClipCalls = 0;

    // A gathered copy with its page's state and its group (page, mirroring
    // and state alike).
    struct ePendingCopy {
        eTextureCopy copy;
        Uint8 r = 255;
        Uint8 g = 255;
        Uint8 b = 255;
        Uint8 a = 255;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        int group = 0;
    };
    bool mGrouping = true;
    // The gathered copies and the lists that order them: kept in a
    // thread's stash between paints (swapStash), so that their room stays.
    struct eFlushLists {
        std::vector<ePendingCopy> copies;
        // The first copy of each group, and the order's scratch space.
        std::vector<int> groupFirst;
        std::vector<std::vector<int>> cells;
        std::vector<std::vector<int>> ready;
        std::vector<int> stamp;
        std::vector<int> waiting;
        std::vector<int> edgeStart;
        std::vector<int> edges;
        std::vector<std::pair<int, int>> pairs;
        std::vector<char> sent;
        // The pages' state as the painting left it, put back after a flush.
        std::vector<ePendingCopy> left;
    };
    eFlushLists mFlush;
    SDL_Texture* mLastPage = nullptr;
    int mPageSwitches = 0;
};

// Cuts an unscaled copy to the rectangle as a clip of the renderer would:
// the destination to its part inside, the source to the pixels drawn there
// (from the other side for a mirrored copy). False when nothing is left.
bool cutCopy(eTextureCopy& copy, const SDL_Rect& clip);

// The footprint border piece that marks the view tile (tx, ty) as a tile
// of the building: piece 0 for one tile, else by the tile's place on the
// building's turned rectangle (corners 2, 4, 6, 8; edges 3, 5, 7, 9; inner
// 1), from the house collection for houses and the general one otherwise.
std::shared_ptr<eTexture> tileBorderPiece(int tx, int ty, const eBuilding& building,
                                          const eTerrainTextures& textures, int rotation,
                                          int boardWidth, int boardHeight);
// The piece index alone, for a building rectangle already turned.
int tileBorderPieceIndex(int tx, int ty, const SDL_Rect& viewRect);

// The faces of a cliff or slope tile's higher neighbours behind it that
// rise higher than its own sprite shows (cliffFaces): face pictures of two
// levels, the last of one where an odd number is left, stacked from the
// top of the face down to what the sprite shows, each clipped to its
// side's part of the tile's column, whose left edge is at board pixel
// left; (x, y) is the sprite's drawing point. Each picture's ground lies
// within the face of the one below it, the lowest one's within the
// sprite's own face or ground, so the sprite is drawn after them. A tint
// (r, g, b) is applied to each when tinted. Leaves the clip cleared.
void paintCliffFaces(eTilePainter& painter, const eTerrainTextures& textures, const eTile& tile, int rotation,
                     double x, double y, int left, bool tinted, int r, int g, int b);

// The crests of a tile's top (crestEdges), drawn after its ground with
// flag 0x20 half a tile left of the tile's drawing point (x, y), at (x -
// 0.5, y + 0.5), where the two-tile picture holds the tile's place;
// tinted (r, g, b) when the ground is.
void paintCrests(eTilePainter& painter, const eTerrainTextures& textures, const eTile& tile, int rotation,
                 double x, double y, bool tinted, int r, int g, int b);
