#pragma once

#include <memory>
#include <string>

#include "ui/ealignment.h"

typedef struct _TTF_Font TTF_Font;
class eMainWindow;
class eTexture;
enum class eFontPreset;

// The text state of a label: the text is rendered once into a texture with
// the label's font, colour style and wrap width, and drawn from it until one
// of them changes. Labels and every button carry it.
class eLabelBase {
public:
    // The default font of the window's interface scale; nothing rendered.
    explicit eLabelBase(eMainWindow* window);
    virtual ~eLabelBase();

    eLabelBase(const eLabelBase&) = delete;
    eLabelBase& operator=(const eLabelBase&) = delete;

    // Renders the new text; the same text as now renders nothing and gives
    // true.
    bool setText(const std::string& text);
    // Renders the text into a new texture (none for an empty text). False,
    // changing nothing, without a font; a failed rendering leaves no texture
    // and marks the label dirty, so the next sizeHint, paint or texture call
    // tries again.
    bool updateTextTexture();
    // The rendered text or the given picture, rendered again first when an
    // earlier rendering failed.
    std::shared_ptr<eTexture> texture();
    // Shows a picture instead of the text (the text does not change).
    bool setTexture(const std::shared_ptr<eTexture>& texture);
    // Thickness of hover underlines and check frames: max(1, font height /
    // 15), 1 without a font.
    int lineWidth() const;

    void setTinyFontSize();
    void setVerySmallFontSize();
    void setSmallFontSize();
    void setHugeFontSize();
    // The interface font at points (at least 1), then a new rendering.
    void setFontSize(int points);
    // The point size of the font, whichever way it was chosen.
    int fontSize() const { return mFontSize; }
    // Sets the text a point smaller at a time, down to smallest points,
    // until the rendered text is at most width wide. Whether it fits then
    // (true at once when it already does or there is nothing rendered).
    bool shrinkFontToWidth(int width, int smallest);
    void setWrapWidth(int wrapWidth);
    // The pixels between the lines of a wrapped text (0 at first).
    void setLineGap(int gap);
    // 0 white, 1 dark blue, 2 gold, 3 brown, each over its shadow.
    void setColourStyle(int style);
    // Where the texture lies in the label's rectangle; at the next paint.
    void setAlignment(eAlignment alignment) { mAlignment = alignment; }
    // hcenter centres the lines of wrapped text, anything else starts them at
    // the left; at the next rendering.
    void setLineAlignment(eAlignment alignment) { mLineAlignment = alignment; }

    const std::string& text() const { return mText; }
    TTF_Font* font() const { return mFont; }
    int wrapWidth() const { return mWrapWidth; }
    int lineGap() const { return mLineGap; }
    int colourStyle() const { return mColourStyle; }
    eAlignment alignment() const { return mAlignment; }
    eAlignment lineAlignment() const { return mLineAlignment; }
    bool dirty() const { return mDirty; }

protected:
    // The texture as it stands, without a new rendering.
    const std::shared_ptr<eTexture>& textTexture() const { return mTextTexture; }
    // Renders again when an earlier rendering failed.
    void renderIfDirty();

private:
    void setFontPreset(eFontPreset preset);

    int mWrapWidth = 0;
    int mLineGap = 0;
    eMainWindow* mWindow = nullptr;
    TTF_Font* mFont = nullptr;
    int mFontSize = 0;
    std::string mText;
    std::shared_ptr<eTexture> mTextTexture;
    bool mDirty = false;
    int mColourStyle = 0;
    eAlignment mAlignment = eAlignment::center;
    eAlignment mLineAlignment = eAlignment::left;
};
