#include "ui/game/edatawidget.h"

#include "board/egameboard.h"
#include "campaign/eworldboard.h"
#include "text/egametexts.h"
#include "textures/einterfacetextures.h"
#include "ui/ebutton.h"
#include "ui/eframedwidget.h"
#include "ui/game/egamewidget.h"

int eDataWidget::spacing() const { return static_cast<int>(3 * interfaceScale()); }

void eDataWidget::initialize() {
    const int g = spacing();
    const int w = width();
    const int h = height();
    // The column of view-mode buttons would stand above the spacer; with
    // none its height B is 0.
    const int buttonsHeight = 0;

    auto* const spacer = new eWidget(window());
    spacer->setPadding(g);
    spacer->fitContent();
    addWidget(spacer);

    auto* const body = new eFramedWidget(window());
    body->setType(2);
    body->resize(w, h - buttonsHeight + g);
    body->setHalfPadding();
    addWidget(body);

    mInnerWidget = new eWidget(window());
    mInnerWidget->setNoPadding();
    mInnerWidget->move(g, g);
    mInnerWidget->resize(body->width() - 2 * g, body->height() - 2 * g);
    body->addWidget(mInnerWidget);

    mMoreInfoButton = new eBasicButton(&eInterfaceTextures::dataWidgetButton, window());
    body->addWidget(mMoreInfoButton);
    mMoreInfoButton->align(eAlignment::right | eAlignment::bottom);
    mMoreInfoButton->move(mMoreInfoButton->x() - g, mMoreInfoButton->y() - g);
    mMoreInfoButton->setPressAction([this]() { openMoreInfo(); });
    mMoreInfoButton->setTooltip(gameText(51, 79));
    mMoreInfoButton->setVisible(false);

    stackVertically();
    setNoPadding();
    fitContent();
}

eCityId eDataWidget::viewedCity() {
    if(!mGameWidget) return mLastViewedCity;
    const eCityId v = mGameWidget->viewedCity();
    const eWorldBoard* const world = mBoard ? mBoard->worldBoard() : nullptr;
    if(!world) return mLastViewedCity;
    // Another player's city (or one without an owner) keeps the last one.
    if(world->cityPlayer(v) != world->activePlayerId()) return mLastViewedCity;
    mLastViewedCity = v;
    return v;
}
