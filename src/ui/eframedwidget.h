#pragma once

#include <cstdint>
#include <random>

#include "ui/ewidget.h"

class eInterfaceTextures;

// The tile grid of a framed painting: width / T + 1 columns and height / T
// + 1 rows, T apart, the last column and row flush with the right and
// bottom edges (so they overlap the one before, and start left of or above
// the widget when it is smaller than a tile).
struct eFrameGrid {
    eFrameGrid(int width, int height, int tile);

    int columnX(int c) const { return c == columns - 1 ? width - tile : c * tile; }
    int rowY(int r) const { return r == rows - 1 ? height - tile : r * tile; }
    // The frame piece of a tile: 0-2 in the top row, 3-5 between, 6-8 in
    // the bottom row, left, middle and right; the first column and the
    // first row win where they are also the last.
    int piece(int c, int r) const;

    int width;
    int height;
    int tile;
    int columns;
    int rows;
};

// The per-paint variant choice of the variant frames: a generator seeded
// with 1 at the start of every paint, one value uniform in 0-100000 per
// tile, so a frame of one size shows the same pattern at every paint.
class eFrameVariantDraw {
public:
    // The next value in 0 to 100000.
    uint32_t next();

private:
    std::mt19937 mGenerator{1};
};

// A panel drawn as a tiled frame of interface pieces of the window's
// interface size: type 0 the fixed frame, 1 the large variant frame, any
// other type the small variant frame. It measures as its children and takes
// no events; until the interface textures are loaded it draws nothing.
class eFramedWidget : public eWidget {
public:
    explicit eFramedWidget(eMainWindow* window) : eWidget(window) {}

    void setType(int type) { mFrameType = type; }
    int type() const { return mFrameType; }

    void paintEvent(ePainter& painter) override;

    // The grid tile of an interface size: uiSize x 8 + 8.
    static int frameTile(int uiSize) { return uiSize * 8 + 8; }
    // The interface textures of the window's size when loaded, else null.
    const eInterfaceTextures* loadedInterfaceTextures() const;

private:
    int mFrameType = 0;
};
