/*
 * Turns key presses into edits of the label's text and paints that text with a blinking caret
 * after it. Each accepted key builds a new string, stores it with setText and then runs the change
 * action, so the action sees the new text. The mouse events keep only a hover flag, which is one
 * of three conditions that let the caret show. The blink is timed by counting paints, not by a
 * clock.
 */
#include "ui/elineedit.h"

#include <algorithm>
#include <cctype>

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_scancode.h>
#include <SDL2/SDL_ttf.h>

#include "textures/etexture.h"
#include "ui/epainter.h"

namespace {
// The character a key appends, 0 for keys that append nothing.
char keyCharacter(int key) {
    if(key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) {
        return static_cast<char>('a' + (key - SDL_SCANCODE_A));
    }
    if(key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) {
        return static_cast<char>('1' + (key - SDL_SCANCODE_1));
    }
    if(key == SDL_SCANCODE_0) return '0';
    if(key == SDL_SCANCODE_SPACE) return ' ';
    if(key == SDL_SCANCODE_MINUS) return '-';
    return 0;
}

// The text colour (not the shadow) of a label colour style.
SDL_Color styleColour(int style) {
    switch(style) {
    case 1: return {0, 0, 33, 255};
    case 2: return {255, 207, 0, 255};
    case 3: return {168, 96, 80, 255};
    default: return {255, 255, 255, 255};
    }
}
} // namespace

eLineEdit::eLineEdit(eMainWindow* window) : eFramedLabel(window) {
    setType(2);
    setAlignment(eAlignment::left | eAlignment::vcenter);
}

bool eLineEdit::keyPressEvent(const eKeyPressEvent& e) {
    if(e.key == SDL_SCANCODE_BACKSPACE) {
        if(!text().empty()) {
            std::string t = text();
            t.pop_back();
            setText(t);
            changed();
        }
        return true;
    }
    char c = keyCharacter(e.key);
    if(!c) return false;
    // toupper leaves digits, space and minus as they are, so shift with 1 still appends '1'.
    if(e.shift) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    setText(text() + c);
    changed();
    return true;
}

bool eLineEdit::mouseEnterEvent(const eMouseEvent&) {
    mHovered = true;
    return true;
}

bool eLineEdit::mouseLeaveEvent(const eMouseEvent&) {
    mHovered = false;
    return true;
}

int eLineEdit::textInset() const {
    const eAlignment a = alignment();
    const bool left = !hasAlignment(a, eAlignment::right) && !hasAlignment(a, eAlignment::hcenter);
    return mFramed && left ? padding() : 0;
}

void eLineEdit::paintEvent(ePainter& painter) {
    if(mFramed) eFramedWidget::paintEvent(painter);
    if(dirty()) updateTextTexture();
    const auto& tex = textTexture();
    const int inset = textInset();
    if(tex) painter.drawTextureInRect({inset, 0, width() - inset, height()}, tex, alignment());

    mCaretDrawn = false;
    // The counter stands still while none of the three holds, so the blink resumes where it
    // stopped.
    if(!mHovered && sKeyboardGrabber != this && sPressedWidget != this) return;
    mCaretCounter++;
    // One blink lasts 21 paints: counts 1 to 10 draw the caret, 11 to 20 do not, and 21 resets the
    // counter without drawing.
    if(mCaretCounter > 20) {
        mCaretCounter = 0;
        return;
    }
    if(mCaretCounter > 10) return;
    mCaretDrawn = true;

    const int f = font() ? TTF_FontHeight(font()) : 0;
    const int tw = tex ? tex->width() : 0;
    const int th = tex ? tex->height() : f;
    const int t = std::max(1, f / 15);
    SDL_Renderer* const r = painter.renderer();
    if(!r) return;
    const SDL_Color c = styleColour(colourStyle());
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
    // The caret's top lies a third of the text height below the middle: th 30 in a height of 60
    // gives (20 + 60) / 2 = 40. With f = 30 it is 8 wide and 4 high, 7 after the text.
    const SDL_Rect caret{painter.x() + inset + tw + f / 4, painter.y() + (2 * th / 3 + height()) / 2,
                         4 * t, 2 * t};
    SDL_RenderFillRect(r, &caret);
}
