#pragma once

#include <memory>
#include <string>

#include "textures/einterfacetextures.h"
#include "ui/ebuttonbase.h"

class eTexture;
class eTextureCollection;

// A button that shows a texture for each of its hover, pressed and disabled
// states, or underlines its text while hovered. Its normal look is the
// label's: its text or a picture given with setTexture.
class eButton : public eButtonBase {
public:
    explicit eButton(eMainWindow* window);
    eButton(const std::string& text, eMainWindow* window);

    void setHoverTexture(const std::shared_ptr<eTexture>& t) { mHoverTexture = t; }
    void setPressedTexture(const std::shared_ptr<eTexture>& t) { mPressedTexture = t; }
    void setDisabledTexture(const std::shared_ptr<eTexture>& t) { mDisabledTexture = t; }
    void disableUnderline() { mUnderlineOnHover = false; }

    const std::shared_ptr<eTexture>& hoverTexture() const { return mHoverTexture; }
    const std::shared_ptr<eTexture>& pressedTexture() const { return mPressedTexture; }
    const std::shared_ptr<eTexture>& disabledTexture() const { return mDisabledTexture; }
    bool underlineOnHover() const { return mUnderlineOnHover; }

    // The label's hint widened and heightened to the normal, hover and
    // pressed textures (the disabled one does not count).
    void sizeHint(int& width, int& height) override;
    void paintEvent(ePainter& painter) override;

    // A button showing entries 0 (normal), 1 (hover), 2 (pressed) and, with
    // four entries or more, 3 (disabled) of textures, fitted to the first
    // two without padding and added to parent when there is one. textures
    // must hold at least three entries.
    static eButton* createButtonFromTextures(const eTextureCollection& textures,
                                             eMainWindow* window, eWidget* parent);

protected:
    // Entry 0 as the normal and 1 as the hover texture, 3 (when there) as
    // the disabled one; no padding; fitted; added to parent when given.
    static void setUpFromTextures(eButton& b, const eTextureCollection& textures,
                                  eWidget* parent);
    // The label's look, plus the hover underline.
    void paintLook(ePainter& painter);

private:
    std::shared_ptr<eTexture> mHoverTexture;
    std::shared_ptr<eTexture> mPressedTexture;
    std::shared_ptr<eTexture> mDisabledTexture;
    bool mUnderlineOnHover = true;
};

// A button drawn by the first three textures (normal, hover, pressed) of one
// set of the interface textures of the window's interface size at
// construction, fitted to them without padding.
class eBasicButton : public eButton {
public:
    using eTextureSet = eTextureCollection eInterfaceTextures::*;
    eBasicButton(eTextureSet set, eMainWindow* window);
};

class eOkButton : public eBasicButton {
public:
    explicit eOkButton(eMainWindow* w) : eBasicButton(&eInterfaceTextures::okButton, w) {}
};
class eAcceptButton : public eBasicButton {
public:
    explicit eAcceptButton(eMainWindow* w) : eBasicButton(&eInterfaceTextures::acceptButton, w) {}
};
class eCancelButton : public eBasicButton {
public:
    explicit eCancelButton(eMainWindow* w) : eBasicButton(&eInterfaceTextures::cancelButton, w) {}
};
class eProceedButton : public eBasicButton {
public:
    explicit eProceedButton(eMainWindow* w)
        : eBasicButton(&eInterfaceTextures::proceedButton, w) {}
};
class eExclamationButton : public eBasicButton {
public:
    explicit eExclamationButton(eMainWindow* w)
        : eBasicButton(&eInterfaceTextures::exclamationButton, w) {}
};
class eUpButton : public eBasicButton {
public:
    explicit eUpButton(eMainWindow* w) : eBasicButton(&eInterfaceTextures::upButton, w) {}
};
class eDownButton : public eBasicButton {
public:
    explicit eDownButton(eMainWindow* w) : eBasicButton(&eInterfaceTextures::downButton, w) {}
};
class eLeftButton : public eBasicButton {
public:
    explicit eLeftButton(eMainWindow* w) : eBasicButton(&eInterfaceTextures::leftButton, w) {}
};
class eRightButton : public eBasicButton {
public:
    explicit eRightButton(eMainWindow* w) : eBasicButton(&eInterfaceTextures::rightButton, w) {}
};
