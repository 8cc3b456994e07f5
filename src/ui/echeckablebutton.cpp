/*
 * Keeps a checked flag that the button's press action flips, and paints from that flag. The
 * constructor and setCheckAction each install a press action with its own toggle, counting on the
 * later one to replace the earlier: both running would flip the flag twice.
 */
#include "ui/echeckablebutton.h"

#include <algorithm>

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_ttf.h>

#include "textures/etexture.h"
#include "textures/etexturecollection.h"
#include "ui/epainter.h"

eCheckableButton::eCheckableButton(eMainWindow* window) : eButton(window) {
    setPressAction([this]() { mChecked = !mChecked; });
}

void eCheckableButton::setCheckAction(const std::function<void(bool)>& action) {
    setPressAction([this, action]() {
        // Flipped before the call, so an action that asks isChecked sees the new state too.
        mChecked = !mChecked;
        if(action) action(mChecked);
    });
}

void eCheckableButton::paintEvent(ePainter& painter) {
    if(mCheckedTexture) {
        if(!mChecked) {
            eButton::paintEvent(painter);
            return;
        }
        const auto& t = mCheckedHoverTexture && isHovered() ? mCheckedHoverTexture :
                                                                mCheckedTexture;
        painter.drawTexture((width() - t->width()) / 2, (height() - t->height()) / 2, t,
                            eAlignment::none);
        return;
    }
    eButton::paintEvent(painter);
    if(!mChecked) return;
    // The frames thicken with the font: a height of 40 gives 40 / 15 = 2, and heights under 15 are
    // raised to 1.
    const int t = font() ? std::max(1, TTF_FontHeight(font()) / 15) : 1;
    SDL_Color text;
    SDL_Color shadow;
    textStyleColours(colourStyle(), text, shadow);
    painter.drawFrame({0, 0, width(), height()}, shadow, t);
    painter.drawFrame({1, 1, width(), height()}, text, t);
}

eCheckableButton* eCheckableButton::createCheckableButtonFromTextures(
    const eTextureCollection& textures, eMainWindow* window, eWidget* parent) {
    auto* const b = new eCheckableButton(window);
    setUpFromTextures(*b, textures, parent);
    if(textures.size() > 2) b->setCheckedTexture(textures.getTexture(2));
    return b;
}
