#pragma once

#include <functional>
#include <string>

#include "ui/ebuttonbase.h"

// A text button over a strip of interface pieces: the left end, the middle
// repeated, and the right end flush with the right edge, from the hover
// set while hovered. It draws nothing, text included, until the interface
// textures of its size are loaded.
class eFlatButton : public eButtonBase {
public:
    using eButtonBase::eButtonBase;

    // The label's hint, four tiles wider and one tile high.
    void sizeHint(int& width, int& height) override;
    void paintEvent(ePainter& painter) override;

    // The tile of the strip: uiSize x 8 + 8 pixels.
    int flatTile() const;
    // The width the text may take: the button's less a quarter tile at
    // either end, so that it stays on the strip.
    int textRoom() const;
    // Shows the whole text on the strip at the button's present width: a
    // text wider than textRoom is set a point smaller at a time, down to
    // 2/5 of the interface's base size; one still too wide there is cut
    // short with "..." and keeps its whole wording as the tooltip.
    void fitText();
};

// A flat button whose text turns white or gold by a state test made once
// every ten paints.
class eStateCheckingFlatButton : public eFlatButton {
public:
    using eFlatButton::eFlatButton;

    // Without a check the button is never drawn as chosen.
    void setStateCheck(const std::function<bool()>& check);
    int paintCount() const { return mPaintCount; }

    void paintEvent(ePainter& painter) override;

private:
    int mPaintCount = 0;
    std::function<bool()> mStateCheck;
};

// Appends to parent a state-checking flat button of (uiSize + 1) x 64 by
// (uiSize + 1) x 10 pixels without padding, in the tiny font, with text,
// pressAction and stateCheck. It is not fitted; a text wider than the strip
// is made to fit it (eFlatButton::fitText).
eStateCheckingFlatButton* addStateCheckingFlatButton(eWidget* parent, const std::string& text,
                                                     const std::function<void()>& pressAction,
                                                     const std::function<bool()>& stateCheck);
