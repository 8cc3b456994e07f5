/*
 * Builds the main menu from a background picture, a box of stacked buttons and a separate leader
 * button, and offers derived menus a framed panel to fill. Lengths are given for scale 1 and
 * multiplied by the interface scale, then cut to whole pixels. initialize places things against
 * the menu's current size, so the menu must be resized before it is called, and it sets the
 * background first because the leader button is placed by the picture's width.
 */
#include "ui/emainmenu.h"

#include "app/emainwindow.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "ui/eframedbutton.h"
#include "ui/eframedwidget.h"

void eMainMenuBase::setBackground() {
    const auto* const t = interfaceTexturesOfSize(resolution().uiSize());
    setTexture(t ? t->mainMenuPicture : nullptr);
}

eWidget* eMainMenuBase::addFramedPanel(int width, int height, bool first) {
    const double scale = interfaceScale();
    const int d = static_cast<int>(10 * scale);
    auto* const frame = new eFramedWidget(window());
    frame->setType(1);
    frame->resize(static_cast<int>(scale * width), static_cast<int>(scale * height));
    if(first) addWidgetFirst(frame);
    else addWidget(frame);
    // Centring needs a parent, so the frame is aligned only after it has been added.
    frame->align(eAlignment::center);

    auto* const inner = new eWidget(window());
    inner->setNoPadding();
    inner->move(2 * d, 2 * d);
    // At scale 1.5 d is 15: the inner area starts at 30, 30 and is 60 smaller than the frame in
    // both directions, which leaves 30 on each side.
    inner->resize(frame->width() - 4 * d, frame->height() - 4 * d);
    frame->addWidget(inner);
    return inner;
}

void eMainMenu::addButton(const std::string& text, const eAction& action, eWidget* box,
                          eMainWindow* window) {
    auto* const b = new eFramedButton(window);
    b->setRenderBackground(true);
    b->disableUnderline();
    box->addWidget(b);
    b->setPressAction(action);
    b->setText(text);
    // The button must be fitted to its text before its width can be used for centring.
    b->fitContent();
    b->setX((box->width() - b->width()) / 2);
}

void eMainMenu::initialize(const eAction& playAction, const eAction& loadAction,
                           const eAction& editorAction, const eAction& settingsAction,
                           const eAction& quitAction, const eAction& leaderAction) {
    setBackground();
    const double scale = interfaceScale();

    auto* const box = new eWidget(window());
    addWidgetFirst(box);
    box->resize(static_cast<int>(scale * 660), static_cast<int>(scale * 540));
    box->move((width() - box->width()) / 2, (height() - box->height()) / 2);
    addButton(gameText(1, 1), playAction, box, window());
    addButton(gameText(1, 3), loadAction, box, window());
    addButton(gameText(287, 3), editorAction, box, window());
    addButton(gameText(2, 0), settingsAction, box, window());
    addButton(gameText(1, 5), quitAction, box, window());
    box->layoutVertically();

    auto* const leader = new eFramedButton(window());
    leader->setRenderBackground(true);
    leader->disableUnderline();
    leader->setPressAction(leaderAction);
    leader->setText(window() ? window()->leaderName() : std::string());
    leader->fitContent();
    addWidget(leader);
    // The inner division cuts first: scale 1 gives 2 * (30 / 2) = 30, scale 1.5 gives 2 * (45 / 2)
    // = 44.
    const int m = 2 * ((3 * static_cast<int>(10 * scale)) / 2);
    const auto& picture = texture();
    const int pictureWidth = picture ? picture->width() : 0;
    // x counts from the left edge of the centred picture: a width of 1920 and a picture of 1600
    // give 160 + m. y counts from the top of the menu itself.
    leader->move((width() - pictureWidth) / 2 + m, m);
}
