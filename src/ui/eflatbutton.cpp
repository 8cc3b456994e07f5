/*
 * Draws text buttons on a strip of tiles and makes long texts fit that strip. Fitting works on the
 * present width, font and text, so all three must be set before fitText;
 * addStateCheckingFlatButton keeps that order. The state-checking kind tests its state while
 * painting, so its colour follows without any notice from outside.
 */
#include "ui/eflatbutton.h"

#include <algorithm>
#include <memory>

#include "app/esettings.h"
#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "ui/efonts.h"
#include "ui/epainter.h"

int eFlatButton::flatTile() const { return resolution().uiSize() * 8 + 8; }

int eFlatButton::textRoom() const { return width() - flatTile() / 2; }

void eFlatButton::fitText() {
    const std::string whole = text();
    const int room = textRoom();
    // At scale 1 the base is 20 points, so the text may shrink to 8.
    const int smallest = fontPresetSize(eFontPreset::base, interfaceScale()) * 2 / 5;
    if(shrinkFontToWidth(room, smallest)) return;
    // Cut whole characters (UTF-8 sequences) off the end, and the blanks
    // they leave, until the rest and the dots fit.
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; };
    std::string shown = whole;
    do {
        while(!shown.empty() && continuation(shown.back())) shown.pop_back();
        if(!shown.empty()) shown.pop_back();
        while(!shown.empty() && shown.back() == ' ') shown.pop_back();
        // With the present font size as the lower limit the font cannot shrink further, so the
        // call in the loop condition only tests whether the shortened text fits. If nothing fits,
        // the dots alone remain.
        setText(shown + "...");
    } while(!shown.empty() && !shrinkFontToWidth(room, fontSize()));
    setTooltip(whole);
}

void eFlatButton::sizeHint(int& width, int& height) {
    eLabel::sizeHint(width, height);
    const int tile = flatTile();
    height = tile;
    width += 4 * tile;
}

void eFlatButton::paintEvent(ePainter& painter) {
    const eInterfaceTextures* t = interfaceTexturesOfSize(resolution().uiSize());
    if(!t || !t->loaded) return;
    const eTextureCollection& pieces =
        isHovered() ? t->flatButtonHighlightPieces : t->flatButtonPieces;
    const int tile = flatTile();
    const int n = width() / tile;
    for(int i = 0; i <= n; i++) {
        // The last tile overlaps its neighbour when the width is no multiple of the tile: at width
        // 100 and tile 16, middles stand up to x 80 and the right end at 84.
        const int x = i == n ? width() - tile : i * tile;
        const int piece = i == 0 ? 0 : i == n ? 2 : 1;
        if(piece < pieces.size()) {
            painter.drawTexture(x, 0, pieces.getTexture(piece), eAlignment::none);
        }
    }
    eLabel::paintEvent(painter);
}

void eStateCheckingFlatButton::setStateCheck(const std::function<bool()>& check) {
    mStateCheck = check;
    // Painting leaves the colour alone when there is no check, so it is set here once.
    if(!check) setColourStyle(2);
}

void eStateCheckingFlatButton::paintEvent(ePainter& painter) {
    eFlatButton::paintEvent(painter);
    if(++mPaintCount < 10) return;
    mPaintCount = 0;
    if(!mStateCheck) return;
    // The text of this paint is already drawn, so a changed colour shows from the next paint on.
    setColourStyle(mStateCheck() ? 0 : 2);
    updateTextTexture();
}

eStateCheckingFlatButton* addStateCheckingFlatButton(eWidget* parent, const std::string& text,
                                                     const std::function<void()>& pressAction,
                                                     const std::function<bool()>& stateCheck) {
    auto* const b = new eStateCheckingFlatButton(parent->window());
    const int k = b->resolution().uiSize() + 1;
    b->resize(k * 64, k * 10);
    b->setPadding(0);
    b->setTinyFontSize();
    b->setText(text);
    b->fitText();
    b->setPressAction(pressAction);
    b->setStateCheck(stateCheck);
    parent->addWidget(b);
    return b;
}
