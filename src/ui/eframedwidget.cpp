#include "ui/eframedwidget.h"

#include "textures/egametextures.h"
#include "ui/epainter.h"

eFrameGrid::eFrameGrid(int w, int h, int t)
    : width(w), height(h), tile(t), columns(w / t + 1), rows(h / t + 1) {}

int eFrameGrid::piece(int c, int r) const {
    const int row = r == 0 ? 0 : r == rows - 1 ? 2 : 1;
    const int column = c == 0 ? 0 : c == columns - 1 ? 2 : 1;
    return column + 3 * row;
}

uint32_t eFrameVariantDraw::next() {
    // Rejection below the largest multiple of 100001 a 32-bit output can
    // reach, computed in 64 bits, so every value is equally likely.
    constexpr uint64_t range = 100001;
    constexpr uint64_t limit = range * (0xFFFFFFFFull / range);
    uint64_t r = mGenerator();
    while(r >= limit) r = mGenerator();
    return static_cast<uint32_t>(r % range);
}

const eInterfaceTextures* eFramedWidget::loadedInterfaceTextures() const {
    const eInterfaceTextures* t = interfaceTexturesOfSize(resolution().uiSize());
    return t && t->loaded ? t : nullptr;
}

void eFramedWidget::paintEvent(ePainter& painter) {
    const eInterfaceTextures* t = loadedInterfaceTextures();
    if(!t) return;
    const eFrameGrid grid(width(), height(), frameTile(resolution().uiSize()));
    if(mFrameType == 0) {
        // Widgets use the second of the two fixed frames.
        if(t->framePieces.size() < 2) return;
        const eTextureCollection& pieces = t->framePieces[1];
        for(int c = 0; c < grid.columns; c++) {
            for(int r = 0; r < grid.rows; r++) {
                const int p = grid.piece(c, r);
                if(p >= pieces.size()) continue;
                painter.drawTexture(grid.columnX(c), grid.rowY(r), pieces.getTexture(p),
                                    eAlignment::none);
            }
        }
        return;
    }
    const auto& frame = mFrameType == 1 ? t->framePiecesType1 : t->framePiecesType2;
    eFrameVariantDraw draw;
    for(int c = 0; c < grid.columns; c++) {
        for(int r = 0; r < grid.rows; r++) {
            // One value per tile, also where the piece has no variants, so
            // the pattern does not depend on what is loaded.
            const uint32_t v = draw.next();
            const size_t p = static_cast<size_t>(grid.piece(c, r));
            if(p >= frame.size() || frame[p].empty()) continue;
            const eTextureCollection& variants = frame[p];
            const int n = static_cast<int>(v % static_cast<uint32_t>(variants.size()));
            painter.drawTexture(grid.columnX(c), grid.rowY(r), variants.getTexture(n),
                                eAlignment::none);
        }
    }
}
