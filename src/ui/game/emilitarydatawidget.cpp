/*
 * Sorts the viewed city's banners into three lists of icon buttons and keeps a strip of order
 * buttons in step with them. initialize builds the widgets once, with the lists hidden;
 * updateForces then does the work on each refresh, filling the lists and giving the forces and
 * towers buttons the text, tooltip and action that suit the city's state. An order goes through
 * cityAction, which acts on the city and runs updateForces again, so the strip shows the result at
 * once. The free functions at the top choose banner pictures and return null before the textures
 * are loaded.
 */
#include "ui/game/emilitarydatawidget.h"

#include <cmath>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "buildings/ebuildingtype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/ebutton.h"
#include "ui/emicrobutton.h"
#include "ui/escrollwidget.h"
#include "ui/game/egamewidget.h"
#include "ui/game/emilitarymoreinfowidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

int roundScaled(double v, double scale) { return static_cast<int>(std::lround(v * scale)); }

std::shared_ptr<eTexture> entryOf(const eTextureCollection& c, int i) {
    // An index outside the collection gives no picture, so a set with fewer entries than the
    // tables below expect does no harm here.
    return i >= 0 && i < c.size() ? c.getTexture(i) : nullptr;
}

} // namespace

std::shared_ptr<eTexture> bannerTypeIcon(int uiSize, eBannerType type, bool atlantean) {
    const eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize);
    if(!t) return nullptr;
    const int k = static_cast<int>(type);
    // Amazons and Ares warriors skip this branch and use the common icons even in an Atlantean
    // city. A type outside the five known ones does take it and gets entry 0 of the Atlantean set.
    if(atlantean && type != eBannerType::amazon && type != eBannerType::aresWarrior) {
        return entryOf(t->koralithBannerPictures, k == 0 ? 2 : k == 2 ? 1 : 0);
    }
    static constexpr int kEntries[5] = {1, 0, 2, 4, 5};
    return entryOf(t->bannerPictures2, k >= 0 && k <= 4 ? kEntries[k] : 0);
}

std::shared_ptr<eTexture> bannerFlagPicture(int uiSize, int bannerId) {
    const eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize);
    if(!t) return nullptr;
    const int n = t->bannerPictures.size();
    if(n == 0) return nullptr;
    // The remainder of a negative id is negative in C++, hence the second step: with 4 pictures,
    // id -1 gives -1, then 3, and 3 % 4 stays 3. Id 6 gives 2, then 6, then 2 again.
    return t->bannerPictures.getTexture(((bannerId % n) + n) % n);
}

std::shared_ptr<eTexture> bannerIcon(int uiSize, const eSoldierBanner& banner) {
    const eGameBoard* const board = banner.getBoard();
    // A banner without a board or a city counts as not Atlantean and gets the common icon.
    const eBoardCity* const city = board ? board->boardCity(banner.cityId()) : nullptr;
    return bannerTypeIcon(uiSize, banner.type(), city && city->atlantean());
}

std::vector<std::shared_ptr<eSoldierBanner>> heldBanners(
    const std::vector<eSoldierBanner*>& banners) {
    std::vector<std::shared_ptr<eSoldierBanner>> held;
    for(eSoldierBanner* const b : banners) {
        // Null entries and banners without a self reference are dropped, so the result can be
        // shorter than the input; the order is kept.
        if(!b || !b->selfRefIsSet()) continue;
        if(auto s = b->ref<eSoldierBanner>()) held.push_back(std::move(s));
    }
    return held;
}

void eForcesWidget::initialize(const std::string& title) {
    setNoPadding();
    mTitleLabel = newTinyLabel(window(), title);
    addWidget(mTitleLabel);
    mTitleLabel->setX((width() - mTitleLabel->width()) / 2);

    mRowsWidget = new eWidget(window());
    mRowsWidget->setNoPadding();
    addWidget(mRowsWidget);
    stackVertically();
    fitHeight();
}

void eForcesWidget::setBanners(
    const std::vector<eStdPointer<eSoldierBanner>>& list,
    const std::function<void(const eStdPointer<eSoldierBanner>&)>& action) {
    // Entries are compared by the banner they point to, in order, so the same banners in another
    // order count as a change.
    bool same = list.size() == mBanners.size();
    for(size_t i = 0; same && i < list.size(); i++) same = list[i].get() == mBanners[i].get();
    // An unchanged list leaves the buttons as they were built, with their old icon, tooltip and
    // action; the action passed in now is not used.
    if(same) return;
    mBanners = list;
    mRowsWidget->deleteChildrenLater();

    const int uiSize = resolution().uiSize();
    eWidget* row = nullptr;
    // Lays out the row under construction and adds it to the rows. It clears row, so the next
    // banner starts a new one, and a second call in a row does nothing.
    const auto closeRow = [&]() {
        if(!row) return;
        row->stackHorizontally();
        row->fitContent();
        mRowsWidget->addWidget(row);
        row = nullptr;
    };
    for(const eStdPointer<eSoldierBanner>& entry : mBanners) {
        auto* const button = new eButtonBase(window());
        button->setNoPadding();
        if(const eSoldierBanner* const b = entry.get()) {
            button->setTexture(bannerIcon(uiSize, *b));
            button->setTooltip(b->name());
        }
        // The entry is captured rather than a plain pointer, since the banner can go between the
        // building of the button and the click; it is tested again at the press.
        button->setPressAction([entry, action]() {
            if(entry.get() && action) action(entry);
        });
        button->fitContent();
        if(!row) {
            row = new eWidget(window());
            row->setNoPadding();
        }
        row->addWidget(button);
        if(row->children().size() == 5) closeRow();
    }
    // Adds a last row of fewer than five: 12 banners make rows of 5, 5 and 2. With 10 the second
    // row is closed already and this call does nothing.
    closeRow();
    mRowsWidget->stackVertically();
    mRowsWidget->fitContent();
    stackVertically();
    fitHeight();
}

void eMilitaryDataWidget::initialize() {
    mViewModeButton = addViewModeButton(16, 22);
    eDataWidget::initialize();

    eMainWindow* const w = window();
    eWidget* const inner = innerWidget();
    const int iw = inner->width();
    const int ih = inner->height();
    const double s = interfaceScale();

    mScrollWidget = new eScrollWidget(w);
    mForcesColumn = new eWidget(w);
    mForcesColumn->setNoPadding();
    mForcesColumn->setWidth(iw);
    // Member and title index go together by position, top to bottom: abroad with text 1, field
    // with text 0, home with text 2. The double pointers let one loop fill the three members.
    eForcesWidget** const lists[3] = {&mAbroadForces, &mFieldForces, &mHomeForces};
    const int titles[3] = {1, 0, 2};
    for(int i = 0; i < 3; i++) {
        auto* const list = new eForcesWidget(w);
        list->setWidth(iw);
        list->initialize(gameText(51, titles[i]));
        mForcesColumn->addWidget(list);
        list->hide();
        *lists[i] = list;
    }
    mForcesColumn->stackVertically();
    mForcesColumn->fitHeight();
    mScrollWidget->setScrollArea(mForcesColumn);
    mScrollWidget->updateScroll();
    inner->addWidget(mScrollWidget);

    // The strip of orders under the lists.
    auto* const strip = new eWidget(w);
    strip->setNoPadding();
    strip->setWidth(iw);
    auto* const column = new eWidget(w);
    column->setNoPadding();
    column->setWidth(roundScaled(84, s));
    const eInterfaceTextures* const t = interfaceTexturesOfSize(resolution().uiSize());
    // One line of the strip: the two text indexes, the texture member that holds the icon and the
    // widget member that receives the button.
    struct eStripButton {
        int text;
        int tooltip;
        std::shared_ptr<eTexture> eInterfaceTextures::*icon;
        eMicroButton** member;
    };
    const eStripButton buttons[3] = {
        {82, 37, &eInterfaceTextures::militaryDataIcon1, &mForcesButton},
        {83, 38, &eInterfaceTextures::militaryDataIcon2, &mMiddleButton},
        {84, 39, &eInterfaceTextures::militaryDataIcon3, &mTowersButton}};
    for(const eStripButton& sb : buttons) {
        auto* const b = new eMicroButton(w);
        b->setNoPadding();
        b->setTinyFontSize();
        b->setText(gameText(51, sb.text));
        b->setTooltip(gameText(68, sb.tooltip));
        b->setWidth(column->width());
        b->fitHeight();
        column->addWidget(b);
        // The icon is centred 10 x scale left of the button.
        auto* const icon = new eLabel(w);
        if(t) icon->setTexture(t->*sb.icon);
        icon->fitContent();
        b->addWidget(icon);
        // The icon is a child of the button but lies outside it: at scale 1 an icon 20 wide gets x
        // -20, so its middle is at -10. With the column at 18 that is 8 from the strip's left
        // edge.
        icon->move(roundScaled(-10, s) - icon->width() / 2, (b->height() - icon->height()) / 2);
        *sb.member = b;
    }
    column->stackVertically(roundScaled(4, s));
    column->fitHeight();
    strip->addWidget(column);
    column->setX(roundScaled(18, s));
    auto* const picture = new eBasicButton(&eInterfaceTextures::militaryDataButton, w);
    strip->addWidget(picture);
    // At scale 1 the column ends at 18 + 84 = 102, so the picture starts 4 to the right of the
    // buttons.
    picture->setX(roundScaled(106, s));
    strip->fitHeight();
    inner->addWidget(strip);
    // The strip keeps its place in the frame, g in from its edge, left of
    // the more-info button: the rows' widget lies further in, clear of the
    // frame's border, than the strip's pictures were laid out for.
    strip->move(spacing() - inner->x(), ih - strip->height());

    // The lists get the height the strip leaves, so this has to wait until the strip has been
    // fitted.
    mScrollWidget->resize(iw, ih - strip->height());
    mScrollWidget->move(0, 0);
    mScrollWidget->addScrollButtons();
    mScrollWidget->updateScroll();

    moreInfoButton()->show();
}

std::function<void()> eMilitaryDataWidget::cityAction(
    eCityId city, const std::function<void(eBoardCity&)>& act) {
    // The city is captured by id and looked up at the press, so a city that has gone by then is
    // skipped. The forces are read again either way, for the city viewed at that moment.
    return [this, city, act]() {
        eGameBoard* const b = board();
        if(eBoardCity* const c = b ? b->boardCity(city) : nullptr) act(*c);
        updateForces();
    };
}

void eMilitaryDataWidget::updateForces() {
    // The column is null until initialize has run; the other widgets used below are made in the
    // same pass.
    if(!mForcesColumn) return;
    eGameBoard* const b = board();
    const eCityId c = viewedCity();
    eBoardCity* const city = b ? b->boardCity(c) : nullptr;
    const auto banners = city ? city->banners() : std::vector<std::shared_ptr<eSoldierBanner>>{};

    std::vector<eStdPointer<eSoldierBanner>> abroad;
    std::vector<eStdPointer<eSoldierBanner>> field;
    std::vector<eStdPointer<eSoldierBanner>> home;
    for(const auto& banner : banners) {
        if(!banner) continue;
        // Abroad is tested first, then home; a banner that is neither counts as being in the
        // field, so each banner lands in exactly one list.
        if(banner->isAbroad()) abroad.emplace_back(banner);
        else if(banner->isHome()) home.emplace_back(banner);
        else field.emplace_back(banner);
    }

    // A banner alone in the selection, the view on its tile (none abroad).
    const auto select = [this](const eStdPointer<eSoldierBanner>& entry) {
        eGameBoard* const board = this->board();
        eSoldierBanner* const banner = entry.get();
        if(!board || !banner) return;
        // The old selection goes first, which leaves the clicked banner as the only one selected.
        board->clearSelectedSoldierBanners();
        board->selectSoldierBanner(banner);
        if(eGameWidget* const view = gameWidget()) view->viewTile(banner->tile());
    };
    const std::pair<eForcesWidget*, const std::vector<eStdPointer<eSoldierBanner>>*> lists[3] = {
        {mAbroadForces, &abroad}, {mFieldForces, &field}, {mHomeForces, &home}};
    for(const auto& [widget, list] : lists) {
        widget->setBanners(*list, select);
        if(list->empty()) {
            widget->hide();
            // A hidden list must take no room in the column. The height comes back by itself: the
            // next non-empty list differs from the stored empty one, so setBanners rebuilds the
            // rows and fits the height again.
            widget->setHeight(0);
        } else {
            widget->show();
        }
    }
    mForcesColumn->stackVertically();
    mForcesColumn->fitHeight();

    // The field has priority: with two banners in the field and three at home the button sends the
    // two home, and it offers to call banners out only once none is in the field.
    if(!field.empty()) {
        mForcesButton->setText(gameText(51, 6));
        mForcesButton->setTooltip(gameText(68, 170));
        mForcesButton->setPressAction(cityAction(c, [](eBoardCity& city) { city.sendBannersHome(); }));
    } else if(!home.empty()) {
        mForcesButton->setText(gameText(51, 8));
        mForcesButton->setTooltip(gameText(68, 171));
        mForcesButton->setPressAction(cityAction(c, [](eBoardCity& city) {
            // Held: calling out may take an empty banner off the board.
            const auto held = city.banners();
            for(const auto& banner : held) {
                if(banner) banner->callOut();
            }
        }));
    } else {
        mForcesButton->setText(gameText(51, 82));
        mForcesButton->setTooltip(gameText(68, 37));
        // Drops the action of an earlier refresh, which would otherwise still run with the neutral
        // caption on the button.
        mForcesButton->setPressAction({});
    }

    // False without a city too, which is why the branches below can use city without another test.
    const bool towers = city && !city->buildingsOfType(eBuildingType::tower).empty();
    if(!towers) {
        mTowersButton->setText(gameText(51, 84));
        mTowersButton->setTooltip(gameText(68, 39));
        mTowersButton->setPressAction({});
    } else if(city->towersManned()) {
        mTowersButton->setText(gameText(51, 11));
        mTowersButton->setTooltip(gameText(68, 174));
        mTowersButton->setPressAction(cityAction(c, [](eBoardCity& city) { city.setTowersManned(false); }));
    } else {
        mTowersButton->setText(gameText(51, 12));
        mTowersButton->setTooltip(gameText(68, 175));
        mTowersButton->setPressAction(cityAction(c, [](eBoardCity& city) { city.setTowersManned(true); }));
    }
    // The column may have grown or shrunk above, so the scroll state is brought up to date last.
    mScrollWidget->updateScroll();
}

void eMilitaryDataWidget::openMoreInfo() {
    eGameWidget* const view = gameWidget();
    if(!view) return;
    auto* const panel = new eMilitaryMoreInfoWidget(window(), view, false, false);
    panel->initialize(board(), viewedCity());
    view->openDialog(panel);
}
