#include "ui/eflatbutton.h"

#include "textures/egametextures.h"
#include "ui/epainter.h"

int eFlatButton::flatTile() const { return resolution().uiSize() * 8 + 8; }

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
    if(!check) setColourStyle(2);
}

void eStateCheckingFlatButton::paintEvent(ePainter& painter) {
    eFlatButton::paintEvent(painter);
    if(++mPaintCount < 10) return;
    mPaintCount = 0;
    if(!mStateCheck) return;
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
    b->setPressAction(pressAction);
    b->setStateCheck(stateCheck);
    parent->addWidget(b);
    return b;
}
