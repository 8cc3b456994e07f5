/*
 * The game view holds the current mode: a click writes it there, and the next paint reads it back
 * into the checked look before the base class draws.
 */
#include "ui/game/eviewmodebutton.h"

#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/game/egamewidget.h"

eViewModeButton::eViewModeButton(const std::string& text, eViewMode mode, eMainWindow* window)
    : eCheckableButton(window), mMode(mode) {
    setCheckAction([this](bool) { onCheck(); });
    if(const eInterfaceTextures* const t = interfaceTexturesOfSize(resolution().uiSize())) {
        const eTextureCollection& c = t->viewModeButton;
        if(c.size() > 0) setTexture(c.getTexture(0));
        if(c.size() > 1) setHoverTexture(c.getTexture(1));
        if(c.size() > 2) setCheckedTexture(c.getTexture(2));
    }
    setPadding(defaultPadding(interfaceScale()) / 6);
    // Fitted before the text is added, so a long text cannot widen the button.
    fitContent();

    mTextLabel = new eLabel(text, window);
    mTextLabel->setVerySmallFontSize();
    mTextLabel->setNoPadding();
    mTextLabel->fitContent();
    addWidget(mTextLabel);
    mTextLabel->align(eAlignment::center);
}

void eViewModeButton::onCheck() {
    if(!mGameWidget) return;
    // For a button of mode 6, a click while view 9 is shown gives 6, and a second click gives 0.
    mGameWidget->setViewMode(mGameWidget->viewMode() == mMode ? 0 : mMode);
}

void eViewModeButton::paintEvent(ePainter& painter) {
    if(mGameWidget) setChecked(mGameWidget->viewMode() == mMode);
    eCheckableButton::paintEvent(painter);
}
