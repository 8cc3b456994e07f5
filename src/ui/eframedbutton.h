#pragma once

#include <functional>
#include <string>

#include "ui/ebutton.h"

// A button with a tiled border of eight interface pieces (the hover border
// while hovered) around its look; its inside is filled with background
// tiles only when asked. Disabled, it shows its look dimmed, never the hover
// border. Border and look wait for the interface textures.
class eFramedButton : public eButton {
public:
    using eButton::eButton;

    void setRenderBackground(bool render) { mRenderBackground = render; }
    bool renderBackground() const { return mRenderBackground; }

    void paintEvent(ePainter& painter) override;

private:
    bool mRenderBackground = false;
};

// A plain framed button of a menu: no underline on hover, no filled
// background, fitted to its text; pressing it calls action.
eFramedButton* plainFramedButton(eMainWindow* window, const std::string& text,
                                 const std::function<void()>& action);
// The same in the small font with small padding.
eFramedButton* smallPlainFramedButton(eMainWindow* window, const std::string& text,
                                      const std::function<void()>& action);
