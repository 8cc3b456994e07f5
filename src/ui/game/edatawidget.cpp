/*
 * Builds the frame that the advisor panels share and decides when, and for which city, their
 * numbers are read. A derived panel registers its view-mode buttons first, because initialize()
 * takes the body's height from that list, and gets the inner widget for its rows in return. After
 * that the paints drive the panel: paintEvent() counts them and calls updateData(), which can ask
 * viewedCity() for the city. That query also stores its answer, so the panel keeps showing the
 * player's last city while the view is elsewhere.
 */
#include "ui/game/edatawidget.h"

#include "board/egameboard.h"
#include "campaign/eworldboard.h"
#include "text/egametexts.h"
#include "textures/einterfacetextures.h"
#include "ui/ebutton.h"
#include "ui/eframedwidget.h"
#include "ui/elabel.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/eviewmodebutton.h"

// The product truncates: a scale of 1.5 gives 4, and a scale below a third gives 0.
int panelSpacing(double scale) { return static_cast<int>(3 * scale); }

void wrapPanelText(eLabelBase& label, int width, int gap) {
    label.setWrapWidth(width - 1);
    label.setLineGap(gap);
}

int eDataWidget::spacing() const { return panelSpacing(interfaceScale()); }

// Needs the inner widget, so call it after eDataWidget::initialize(). The row is not added to a
// parent here; the caller does that.
eOverviewEntry* eDataWidget::newCaptionRow(const std::string& caption) {
    auto* const row = new eOverviewEntry(window());
    row->setWidth(mInnerWidget->width() - spacing() / 2);
    row->initialize(caption);
    return row;
}

eViewModeButton* eDataWidget::addViewModeButton(int textIndex, eViewMode mode) {
    auto* const b = new eViewModeButton(gameText(14, textIndex), mode, window());
    // The view may still be null here; setGameWidget() later passes it on to the buttons already
    // in the list.
    b->setGameWidget(mGameWidget);
    mViewModeButtons.push_back(b);
    return b;
}

void eDataWidget::setGameWidget(eGameWidget* view) {
    mGameWidget = view;
    for(eViewModeButton* const b : mViewModeButtons) b->setGameWidget(view);
}

void eDataWidget::initialize() {
    const int g = spacing();
    const int w = width();
    const int h = height();

    int buttonsHeight = 0;
    for(eViewModeButton* const b : mViewModeButtons) {
        addWidget(b);
        b->setX((w - b->width()) / 2);
        buttonsHeight += b->height();
    }

    auto* const spacer = new eWidget(window());
    spacer->setPadding(g);
    spacer->fitContent();
    addWidget(spacer);

    auto* const body = new eFramedWidget(window());
    body->setType(2);
    // With H = 400, buttons 60 high and g = 3 the body is 343 high; with the spacer's 6 the panel
    // ends at 409.
    body->resize(w, h - buttonsHeight + g);
    body->setHalfPadding();
    addWidget(body);

    // The rows keep a spacing inside the frame's border, which takes the
    // body's padding.
    const int inset = body->padding() + g;
    mInnerWidget = new eWidget(window());
    mInnerWidget->setNoPadding();
    mInnerWidget->move(inset, inset);
    mInnerWidget->resize(body->width() - 2 * inset, body->height() - 2 * inset);
    body->addWidget(mInnerWidget);

    mMoreInfoButton = new eBasicButton(&eInterfaceTextures::dataWidgetButton, window());
    body->addWidget(mMoreInfoButton);
    mMoreInfoButton->align(eAlignment::right | eAlignment::bottom);
    // The move starts from the position that align() has just set, so the two calls cannot be
    // swapped.
    mMoreInfoButton->move(mMoreInfoButton->x() - g, mMoreInfoButton->y() - g);
    mMoreInfoButton->setPressAction([this]() { openMoreInfo(); });
    mMoreInfoButton->setTooltip(gameText(51, 79));
    mMoreInfoButton->setVisible(false);

    // The buttons form a centred column above the spacer and the body.
    stackVertically();
    setNoPadding();
    fitContent();
}

void eDataWidget::paintEvent(ePainter&) {
    const int count = mPaintCount;
    // Wraps at a multiple of the period long before the int range ends.
    constexpr int wrap = sRefreshPeriod * 100000000;
    // The new count is stored before updateData() runs, so a reset made in there survives. The
    // wrap at 2000000000 is a multiple of 20, which keeps the refreshes twenty paints apart across
    // it.
    mPaintCount = count >= wrap - 1 ? 0 : count + 1;
    if(count % sRefreshPeriod == 0) updateData();
}

eCityId eDataWidget::viewedCity() {
    if(!mGameWidget) return mLastViewedCity;
    const eCityId v = mGameWidget->viewedCity();
    const eGameBoard* const b = board();
    const eWorldBoard* const world = b ? b->worldBoard() : nullptr;
    if(!world) return mLastViewedCity;
    // Another player's city (or one without an owner) keeps the last one.
    if(world->cityPlayer(v) != world->activePlayerId()) return mLastViewedCity;
    mLastViewedCity = v;
    return v;
}

eBoardCity* eDataWidget::viewedBoardCity() {
    const eCityId c = viewedCity();
    eGameBoard* const b = board();
    return b ? b->boardCity(c) : nullptr;
}

// The steps must run from the highest threshold down, as the first match wins. The comparison is
// strict: with steps {80, 10} and {60, 11} a value of 80 gives 11.
int verdictIndex(int value, std::initializer_list<eVerdictStep> steps, int lowest) {
    for(const eVerdictStep& s : steps) {
        if(value > s.above) return s.index;
    }
    return lowest;
}

eLabel* newTinyLabel(eMainWindow* window, const std::string& text) {
    auto* const label = new eLabel(window);
    label->setTinyFontSize();
    label->setNoPadding();
    label->setText(text);
    label->fitContent();
    return label;
}
