/*
 * Paints a button as a tiled frame with an optional tiled background, and makes ready-sized plain
 * buttons. One grid computed from the button's size places both the background and the border
 * tiles. The base button paints last, so that its content lies on top of them.
 */
#include "ui/eframedbutton.h"

#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "ui/eframedwidget.h"
#include "ui/epainter.h"

namespace {
// The border piece of a tile, numbered clockwise from the top-left corner;
// -1 inside.
int borderPiece(const eFrameGrid& g, int c, int r) {
    // The top and left tests come first, so a grid of a single row is drawn with the top pieces
    // and one of a single column with the left ones.
    const bool top = r == 0;
    const bool bottom = r == g.rows - 1;
    if(c == 0) return top ? 0 : bottom ? 6 : 7;
    if(c == g.columns - 1) return top ? 2 : bottom ? 4 : 3;
    return top ? 1 : bottom ? 5 : -1;
}
}

void eFramedButton::paintEvent(ePainter& painter) {
    const eInterfaceTextures* t = interfaceTexturesOfSize(resolution().uiSize());
    if(t && !t->loaded) t = nullptr;
    const eFrameGrid grid(width(), height(), eFramedWidget::frameTile(resolution().uiSize()));
    if(mRenderBackground && t && t->framePiecesType1.size() > 4 &&
       !t->framePiecesType1[4].empty()) {
        const eTextureCollection& centre = t->framePiecesType1[4];
        // The draw starts anew at each paint and advances once per tile, so the loop order decides
        // which tile gets which variant.
        eFrameVariantDraw draw;
        for(int c = 0; c < grid.columns; c++) {
            for(int r = 0; r < grid.rows; r++) {
                const uint32_t v = draw.next();
                // The unsigned remainder keeps the index from going negative, and the empty() test
                // above rules out a division by zero.
                const int n = static_cast<int>(v % static_cast<uint32_t>(centre.size()));
                painter.drawTexture(grid.columnX(c), grid.rowY(r), centre.getTexture(n),
                                    eAlignment::none);
            }
        }
    }
    // Until the textures are loaded the button shows nothing, its text included, because the base
    // paint comes after this return.
    if(!t) return;
    const eTextureCollection& border =
        isHovered() && isEnabled() ? t->framedButtonBorderHover : t->framedButtonBorder;
    for(int c = 0; c < grid.columns; c++) {
        for(int r = 0; r < grid.rows; r++) {
            const int p = borderPiece(grid, c, r);
            if(p < 0 || p >= border.size()) continue;
            painter.drawTexture(grid.columnX(c), grid.rowY(r), border.getTexture(p),
                                eAlignment::none);
        }
    }
    // A disabled button without a look of its own for that shows its usual
    // one at half brightness.
    const std::shared_ptr<eTexture> look = isEnabled() || disabledTexture() ? nullptr : texture();
    if(look) look->setColorMod(128, 128, 128);
    eButton::paintEvent(painter);
    // The tint sits on the texture itself, which others may hold too, so it is lifted as soon as
    // this button is drawn.
    if(look) look->clearColorMod();
}

namespace {
// A plain button's look, text, size and action, its font set.
eFramedButton* finishPlainFramedButton(eFramedButton* b, const std::string& text,
                                       const std::function<void()>& action) {
    b->disableUnderline();
    b->setRenderBackground(false);
    b->setText(text);
    // Fitting measures the text with the font and padding in force, so a caller must set those
    // before coming here.
    b->fitContent();
    b->setPressAction(action);
    return b;
}
} // namespace

eFramedButton* plainFramedButton(eMainWindow* window, const std::string& text,
                                 const std::function<void()>& action) {
    return finishPlainFramedButton(new eFramedButton(window), text, action);
}

eFramedButton* smallPlainFramedButton(eMainWindow* window, const std::string& text,
                                      const std::function<void()>& action) {
    auto* const b = new eFramedButton(window);
    b->setSmallFontSize();
    b->setSmallPadding();
    return finishPlainFramedButton(b, text, action);
}
