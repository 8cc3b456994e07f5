/*
 * Picks a button's look from its state and builds buttons from texture collections. The pressed,
 * hovered and enabled flags are kept by the base class; painting reads them afresh each time and
 * falls back to the label's look where no texture fits. Sizes come from the textures set at the
 * moment of fitting, so the order of setting and fitting matters.
 */
#include "ui/ebutton.h"

#include <algorithm>

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_render.h>

#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "textures/etexturecollection.h"
#include "ui/epainter.h"

eButton::eButton(eMainWindow* window) : eButtonBase(window) {}

eButton::eButton(const std::string& text, eMainWindow* window) : eButton(window) {
    setText(text);
}

void eButton::sizeHint(int& width, int& height) {
    eLabel::sizeHint(width, height);
    using ePtr = const std::shared_ptr<eTexture>*;
    // Taking the largest of the looks keeps the button from needing another size when its state
    // changes. Looks not set are skipped.
    for(ePtr t : {ePtr(&textTexture()), ePtr(&mHoverTexture), ePtr(&mPressedTexture)}) {
        if(!*t) continue;
        width = std::max(width, (*t)->width());
        height = std::max(height, (*t)->height());
    }
}

void eButton::paintLook(ePainter& painter) {
    eLabel::paintEvent(painter);
    const auto& tex = textTexture();
    if(!mUnderlineOnHover || !isEnabled() || !tex) return;
    // Under the text as if it were centred, whatever the alignment.
    const int ex = (width() - tex->width()) / 2;
    // A 60 x 20 text in a 100 x 30 button gives ex 20 and ey 5, so the line starts at y 25, just
    // below the text, and is 60 wide.
    const int ey = (height() - tex->height()) / 2;
    const int y = height() - ey;
    const int w = width() - 2 * ex;
    const int t = lineWidth();
    SDL_Color text;
    SDL_Color shadow;
    textStyleColours(colourStyle(), text, shadow);
    SDL_Renderer* const r = painter.renderer();
    const SDL_Rect shadowRect{painter.x() + ex, painter.y() + y, w, t};
    SDL_SetRenderDrawColor(r, shadow.r, shadow.g, shadow.b, shadow.a);
    SDL_RenderFillRect(r, &shadowRect);
    // One pixel right of and below the shadow, and drawn after it, so the shadow shows only along
    // the top and left.
    const SDL_Rect textRect{painter.x() + ex + 1, painter.y() + y + 1, w, t};
    SDL_SetRenderDrawColor(r, text.r, text.g, text.b, text.a);
    SDL_RenderFillRect(r, &textRect);
}

// The order of the tests is the priority: disabled, pressed, hovered. A state without its own
// texture falls through to the next test.
void eButton::paintEvent(ePainter& painter) {
    if(!isEnabled() && mDisabledTexture) {
        painter.drawTextureInRect(rect(), mDisabledTexture, alignment());
    } else if(isPressed() && mPressedTexture) {
        painter.drawTextureInRect(rect(), mPressedTexture, alignment());
    } else if(isHovered() && mHoverTexture) {
        painter.drawTextureInRect(rect(), mHoverTexture, alignment());
    } else if(isHovered()) {
        paintLook(painter);
    } else {
        eLabel::paintEvent(painter);
    }
}

void eButton::setUpFromTextures(eButton& b, const eTextureCollection& textures,
                                eWidget* parent) {
    // Only the entries the collection has: a short or empty one (its sheet
    // not loaded) leaves the missing looks unset.
    if(textures.size() > 0) b.setTexture(textures.getTexture(0));
    if(textures.size() > 1) b.setHoverTexture(textures.getTexture(1));
    if(textures.size() >= 4) b.setDisabledTexture(textures.getTexture(3));
    b.setPadding(0);
    // Fitting comes after the hover texture is set, because the size hint measures it.
    b.fitContent();
    if(parent) parent->addWidget(&b);
}

// With a null parent the button is returned without being added to a widget, so the caller has to
// place it.
eButton* eButton::createButtonFromTextures(const eTextureCollection& textures,
                                           eMainWindow* window, eWidget* parent) {
    auto* const b = new eButton(window);
    setUpFromTextures(*b, textures, parent);
    // After fitting: the pressed look does not take part in the size.
    if(textures.size() > 2) b->setPressedTexture(textures.getTexture(2));
    return b;
}

eBasicButton::eBasicButton(eTextureSet set, eMainWindow* window) : eButton(window) {
    setPadding(0);
    if(const eInterfaceTextures* t = interfaceTexturesOfSize(resolution().uiSize())) {
        const eTextureCollection& c = t->*set;
        if(c.size() > 0) setTexture(c.getTexture(0));
        if(c.size() > 1) setHoverTexture(c.getTexture(1));
        // Set before fitting, so here the pressed texture does count towards the size, unlike in
        // createButtonFromTextures.
        if(c.size() > 2) setPressedTexture(c.getTexture(2));
    }
    fitContent();
}
