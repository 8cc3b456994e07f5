/*
 * Renders a text into a texture when the text, font, wrap width, line gap or colour style is set,
 * and keeps it for drawing. A failed rendering sets a dirty flag, which the next call of
 * renderIfDirty uses up for one more try.
 */
#include "ui/elabelbase.h"

#include <algorithm>

#include <SDL2/SDL_ttf.h>

#include "app/emainwindow.h"
#include "textures/etexture.h"
#include "ui/efonts.h"

eLabelBase::eLabelBase(eMainWindow* window)
    : mWindow(window),
      mFont(defaultFontForScale(window->settings().resolution)),
      mFontSize(fontPresetSize(eFontPreset::base, interfaceScale(window->settings().resolution.uiSize()))) {}

eLabelBase::~eLabelBase() = default;

bool eLabelBase::setText(const std::string& text) {
    // An equal text returns before rendering, so a picture given by setTexture stays in place.
    if(text == mText) return true;
    mText = text;
    return updateTextTexture();
}

bool eLabelBase::updateTextTexture() {
    if(mText.empty()) {
        mTextTexture.reset();
        return true;
    }
    if(!mFont) return false;
    mTextTexture = std::make_shared<eTexture>();
    const bool rendered = mTextTexture->loadText(
        mWindow->renderer(), mText, mColourStyle, mFont, mWrapWidth, mLineAlignment, mLineGap);
    if(!rendered) {
        mTextTexture.reset();
        mDirty = true;
    }
    return true;
}

void eLabelBase::renderIfDirty() {
    if(!mDirty) return;
    // Cleared before rendering, because updateTextTexture sets it again on failure; the other
    // order would lose that mark.
    mDirty = false;
    updateTextTexture();
}

std::shared_ptr<eTexture> eLabelBase::texture() {
    renderIfDirty();
    return mTextTexture;
}

bool eLabelBase::setTexture(const std::shared_ptr<eTexture>& texture) {
    mTextTexture = texture;
    return true;
}

int eLabelBase::lineWidth() const {
    if(!mFont) return 1;
    // A font 40 pixels high gives 40 / 15 = 2.
    return std::max(1, TTF_FontHeight(mFont) / 15);
}

void eLabelBase::setFontPreset(eFontPreset preset) {
    const double scale = interfaceScale(mWindow->settings().resolution.uiSize());
    setFontSize(fontPresetSize(preset, scale));
}

void eLabelBase::setFontSize(int points) {
    mFontSize = std::max(1, points);
    mFont = fontForSize(mFontSize);
    updateTextTexture();
}

bool eLabelBase::shrinkFontToWidth(int width, int smallest) {
    const auto fits = [this, width]() {
        const std::shared_ptr<eTexture> t = texture();
        return !t || t->width() <= width;
    };
    // The current size is measured before any change. From size 12 with smallest 10, the sizes 12,
    // 11 and 10 are tried; then 9 is below the limit, and the font stays at 10.
    for(int size = mFontSize - 1; !fits(); size--) {
        if(size < std::max(1, smallest)) return false;
        setFontSize(size);
    }
    return true;
}

void eLabelBase::setTinyFontSize() { setFontPreset(eFontPreset::tiny); }
void eLabelBase::setVerySmallFontSize() { setFontPreset(eFontPreset::verySmall); }
void eLabelBase::setSmallFontSize() { setFontPreset(eFontPreset::small); }
void eLabelBase::setHugeFontSize() { setFontPreset(eFontPreset::huge); }

void eLabelBase::setWrapWidth(int wrapWidth) {
    mWrapWidth = wrapWidth;
    updateTextTexture();
}

void eLabelBase::setLineGap(int gap) {
    mLineGap = gap;
    updateTextTexture();
}

void eLabelBase::setColourStyle(int style) {
    mColourStyle = style;
    updateTextTexture();
}
