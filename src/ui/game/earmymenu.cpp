/*
 * Builds the side menu for selected soldiers and carries out its two commands on the board's
 * selection. All places and sizes scale with one multiplier taken from the background picture. The
 * call-out and send-home buttons lie on the same spot, and after either command the other button
 * is shown. The game view may choose between them again at any time through the same switch.
 */
#include "ui/game/earmymenu.h"

#include "board/egameboard.h"
#include "characters/soldiers/esoldierbanner.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/ebutton.h"
#include "ui/eframedwidget.h"
#include "ui/game/egamemenubase.h"
#include "ui/game/emilitarydatawidget.h"

void eArmyMenu::initialize(eGameBoard* board) {
    mBoard = eBoardPointer(board);
    const int m = fitMenuToPicture(*this, &eInterfaceTextures::armyMenuBackground);
    eMainWindow* const w = window();
    mInnerWidget = new eWidget(w);
    mInnerWidget->setNoPadding();
    mInnerWidget->resize(71 * m, 216 * m);
    addWidget(mInnerWidget);
    mInnerWidget->move(static_cast<int>(11.5 * m), 13 * m);
    const int iw = mInnerWidget->width();
    mMiniMap = addMenuMiniMap(*mInnerWidget, {0, 0, iw, 56 * m}, board);

    mCaptionLabel = new eLabel(w);
    mCaptionLabel->setNoPadding();
    // Without textures for this interface size the caption stays blank but keeps its place.
    if(const eInterfaceTextures* const t = interfaceTexturesOfSize(resolution().uiSize())) {
        mCaptionLabel->setTexture(t->armyMenuPicture);
    }
    mCaptionLabel->resize(iw, 23 * m);
    mInnerWidget->addWidget(mCaptionLabel);
    mCaptionLabel->move(static_cast<int>(0.75 * m), static_cast<int>(60.75 * m));

    // The second column's x, the gap between rows and the first row's y; at m = 2 they are 75, 5
    // and 177.
    const int q = static_cast<int>(37.75 * m);
    const int g = static_cast<int>(2.5 * m);
    const int b = static_cast<int>(88.5 * m);
    using T = eInterfaceTextures;
    const auto add = [&](eBasicButton::eTextureSet set, int x, int y) {
        auto* const button = new eBasicButton(set, w);
        mInnerWidget->addWidget(button);
        button->move(x, y);
        mButtons.push_back(button);
        return button;
    };
    // The first button's height plus the gap is the step between rows, also used to place the box
    // below the third row.
    const int c = add(&T::armyMenuButton1, 0, b)->height() + g;
    add(&T::armyMenuButton5, q, b);
    add(&T::armyMenuButton2, 0, b + c);
    add(&T::armyMenuButton6, q, b + c);
    mCallOutButton = add(&T::armyMenuButton3, 0, b + 2 * c);
    mCallOutButton->setPressAction([this]() { callOut(); });
    mSendHomeButton = add(&T::armyMenuButton4, 0, b + 2 * c);
    mSendHomeButton->setPressAction([this]() { sendHome(); });
    mSendHomeButton->hide();
    add(&T::armyMenuButton7, q, b + 2 * c);

    mBox = new eFramedWidget(w);
    mBox->setType(2);
    mBox->resize(iw, 50 * m);
    mInnerWidget->addWidget(mBox);
    mBox->move(0, 3 * c + b + 2 * m);
}

// Does nothing before initialize has made both buttons.
void eArmyMenu::showSelectedPanel(bool anySelectedAtHome) {
    if(!mCallOutButton || !mSendHomeButton) return;
    mCallOutButton->setVisible(anySelectedAtHome);
    mSendHomeButton->setVisible(!anySelectedAtHome);
}

bool eArmyMenu::firstPanelShown() const { return mCallOutButton && mCallOutButton->isVisible(); }

void eArmyMenu::callOut() {
    if(eGameBoard* const b = board()) {
        for(const auto& banner : heldBanners(b->selectedBanners())) banner->callOut();
    }
    // The buttons swap even when the board is gone or nothing was selected.
    showSelectedPanel(false);
}

void eArmyMenu::sendHome() {
    if(eGameBoard* const b = board()) b->recallSelectedForces();
    showSelectedPanel(true);
}
