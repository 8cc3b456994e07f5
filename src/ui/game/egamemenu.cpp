/*
 * Builds the side menu in one pass, scaled by the factor m that fitting the background picture
 * yields, and afterwards turns clicks into a build mode. The view is set after initialize, because
 * setGameWidget wires the pages and buttons made there. A tool button goes straight to setTool,
 * while a category button may open a popup whose rows lead to chooseBuildEntry; both paths end in
 * mBuildMode and the mode action. What depends on the city is refreshed by updateForViewedCity,
 * which uses city -1 while there is no view.
 */
#include "ui/game/egamemenu.h"

#include <cmath>

#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "campaign/eworldboard.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/ebutton.h"
#include "ui/echeckablebutton.h"
#include "ui/efonts.h"
#include "ui/eframedlabel.h"
#include "ui/evaluewidgets.h"
#include "ui/game/eadvisorpanels.h"
#include "ui/game/ebuildmenu.h"
#include "ui/game/eeventwidget.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eminimap.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldwidget.h"

namespace {

using T = eInterfaceTextures;

// The tab pictures and the title index (group 88) of the pages, in page
// order.
struct ePageLook {
    // A member of the interface textures, not a loaded picture, so the table can be constant;
    // menuPictures looks the set up for the menu at hand.
    eInterfacePictures tab;
    int title;
};
// The row number is the page number, shared with tabOfPage, the panels array, pageButtons and
// mPages, so these orders change together. Science (page 7) takes title 24 from outside the run,
// which puts later titles one behind: page 8 has title 7, page 11 title 10.
const ePageLook kPageLooks[12] = {
    {&T::gameMenuButton093, 0},  {&T::gameMenuButton097, 1},         {&T::gameMenuButton101, 2},
    {&T::gameMenuButton105, 3},  {&T::gameMenuButton109, 4},         {&T::gameMenuButton113, 5},
    {&T::gameMenuButton117, 6},  {&T::gameMenuKoralithButton034, 24}, {&T::gameMenuButton121, 7},
    {&T::gameMenuButton125, 8},  {&T::gameMenuButton129, 9},         {&T::gameMenuButton089, 10},
};

constexpr int kCulturePage = 6;
constexpr int kSciencePage = 7;

} // namespace

eGameMenu::eGameMenu(eMainWindow* window) : eGameMenuBase(window) {}

eGameMenu::~eGameMenu() = default;

// Null for a number outside 0 to 11, and for a page whose tab initialize has not made yet. The
// const_cast only takes off the constness that the local array added.
eCheckableButton* eGameMenu::tabOfPage(int page) const {
    const eCheckableButton* const tabs[12] = {
        mPopulationTab, mHusbandryTab, mEmploymentTab, mStorageTab, mHygieneSafetyTab, mAdminTab,
        mCultureTab,    mScienceTab,   mMythologyTab,  mMilitaryTab, mAppealTab,       mOverviewTab};
    if(page < 0 || page >= 12) return nullptr;
    return const_cast<eCheckableButton*>(tabs[page]);
}

void eGameMenu::initialize(eGameBoard* board, const std::function<void()>& goalsAction) {
    mBoard = board;
    createTabColumn();
    // Positions and sizes from here on are multiples of m. The popup anchor reads height() after
    // this call, when the menu has been fitted to its picture.
    const int m = fitMenuToPicture(*this, &eInterfaceTextures::gameMenuBackground);
    // Build popups end here: the left edge, five eighths down.
    mPopupAnchorX = 0 - padding();
    // A menu 960 high puts the anchor at 600.
    mPopupAnchorY = (height() * 5) / 8;

    mNameLabel = new eFramedLabel(window());
    mNameLabel->setType(2);
    mNameLabel->setVerySmallFontSize();
    // The sample text is there for fitContent to measure, so that the label gets its height. It is
    // then cleared and the width fixed at 65m, as the hover actions only change the text and never
    // fit the label again.
    mNameLabel->setText("Recreational Areas");
    mNameLabel->setQuarterPadding();
    mNameLabel->fitContent();
    mNameLabel->setText("");
    mNameLabel->setWidth(65 * m);
    addWidget(mNameLabel);
    mNameLabel->move(24 * m, 150 * m);

    createCostRows(m);

    // The category pages with their advisor panels and button grids.
    mPopulationDataWidget = new ePopulationDataWidget(board, window());
    mHusbandryDataWidget = new eHusbandryDataWidget(board, window());
    mEmploymentDataWidget = new eEmploymentDataWidget(board, window());
    mStorageDataWidget = new eStorageDataWidget(board, window());
    mHygieneSafetyDataWidget = new eHygieneSafetyDataWidget(board, window());
    mAdminDataWidget = new eAdminDataWidget(board, window());
    mCultureDataWidget = new eCultureDataWidget(board, window());
    mScienceDataWidget = new eScienceDataWidget(board, window());
    mMythologyDataWidget = new eMythologyDataWidget(board, window());
    mMilitaryDataWidget = new eMilitaryDataWidget(board, window());
    mAppealDataWidget = new eAppealDataWidget(board, window());
    eDataWidget* const panels[11] = {
        mPopulationDataWidget, mHusbandryDataWidget,     mEmploymentDataWidget,
        mStorageDataWidget,    mHygieneSafetyDataWidget, mAdminDataWidget,
        mCultureDataWidget,    mScienceDataWidget,       mMythologyDataWidget,
        mMilitaryDataWidget,   mAppealDataWidget};
    // Panel, button grid and title are matched by i alone. The overview page is left out of this
    // loop because it holds the mini-map in place of a grid.
    for(int i = 0; i < 11; i++) {
        eWidget* const grid = createButtonGrid(m, pageButtons(i));
        eWidget* const page = buildPage(m, panels[i], grid, gameText(88, kPageLooks[i].title));
        mPages.push_back({page, panels[i]});
    }
    mOverviewDataWidget = new eOverviewDataWidget(board, window());
    mMiniMap = new eMiniMap(window());
    mMiniMap->resize(65 * m, (65 * m * 4) / 5);
    // The panel gets its map before buildPage, which runs the panel's initialize.
    mOverviewDataWidget->setMiniMap(mMiniMap);
    mPages.push_back({buildPage(m, mOverviewDataWidget, mMiniMap, gameText(88, 10)),
                      mOverviewDataWidget});
    // All pages lie on the same spot and start hidden; the overview page is shown further down,
    // together with its checked tab.
    for(const eMenuPage& p : mPages) {
        addWidget(p.widget);
        p.widget->move(24 * m, 12 * m);
        p.widget->hide();
    }

    // The tabs: pages 0-6 and 8-11 spread over the column, then science on
    // culture's place.
    eCheckableButton** const tabMembers[12] = {
        &mPopulationTab, &mHusbandryTab, &mEmploymentTab, &mStorageTab,
        &mHygieneSafetyTab, &mAdminTab,  &mCultureTab,    &mScienceTab,
        &mMythologyTab,  &mMilitaryTab,  &mAppealTab,     &mOverviewTab};
    // Each tab is bound to its entry of mPages, so the pages have to be complete before the first
    // call. The hover actions outlive this function and therefore copy the label pointer and the
    // text instead of referring to locals.
    const auto addPageTab = [&](int page) {
        eCheckableButton* const tab =
            addTab(menuPictures(*this, kPageLooks[page].tab), mPages[static_cast<size_t>(page)]);
        const std::string hover = gameText(88, kPageLooks[page].title);
        eFramedLabel* const name = mNameLabel;
        tab->setMouseEnterAction([name, hover]() { name->setText(hover); });
        tab->setMouseLeaveAction([name]() { name->setText(""); });
        *tabMembers[page] = tab;
    };
    for(int page = 0; page < 12; page++) {
        if(page != kSciencePage) addPageTab(page);
    }
    mOverviewTab->setChecked(true);
    mPages.back().widget->show();
    layoutTabColumn();
    // Science joins after the layout, so only eleven tabs share the column's height, and culture's
    // final position is known when science is put on it. It still comes before connectTabs, which
    // has to find all twelve.
    addPageTab(kSciencePage);
    mScienceTab->hide();
    mScienceTab->move(mCultureTab->x(), mCultureTab->y());
    connectTabs();

    createToolRow(m);
    createToggles(m);
    mSideCheck = eCheckableButton::createCheckableButtonFromTextures(
        menuPictures(*this, &T::gameMenuButton061), window(), this);
    mSideCheck->move(73 * m, 239 * m);
    createBottomRow(m, goalsAction);

    mEventList = new eEventWidget(window());
    mEventList->setNoPadding();
    addWidget(mEventList);
    mEventList->move(5 * m, 240 * m);
    mEventList->setWidth(65 * m);

    mMiniMap->setBoard(board);
    updateForViewedCity();
}

eWidget* eGameMenu::buildPage(int m, eWidget* panel, eWidget* third, const std::string& title) {
    auto* const page = new eWidget(window());
    page->setPadding(defaultPadding(interfaceScale()));
    auto* const titleLabel = new eLabel(window());
    titleLabel->setSmallFontSize();
    titleLabel->setHalfPadding();
    titleLabel->setText(title);
    // A title wider than the page is set smaller, down to the tiny size,
    // so that it reads whole inside the menu.
    titleLabel->shrinkFontToWidth(65 * m - 2 * titleLabel->padding(),
                                  fontPresetSize(eFontPreset::tiny, interfaceScale()));
    titleLabel->fitContent();
    page->addWidget(titleLabel);
    panel->resize(65 * m, 119 * m);
    // The panel has its size before initialize, so that it can arrange its content within it. The
    // mini-map's page comes through here too, with the overview panel as its panel.
    if(auto* const data = dynamic_cast<eDataWidget*>(panel)) data->initialize();
    page->addWidget(panel);
    page->resize(65 * m, 190 * m);
    // Only the title and the panel are stacked. The third widget is added afterwards and put at
    // 150m, so a taller title cannot push the buttons or the map down.
    page->stackVertically();
    titleLabel->setX((65 * m - titleLabel->width()) / 2);
    page->addWidget(third);
    third->setY(150 * m);
    page->fitContent();
    return page;
}

void eGameMenu::createCostRows(int m) {
    auto* const grid = new eWidget(window());
    grid->setNoPadding();
    addWidget(grid);
    grid->move(24 * m, 179 * m);
    // The same two-by-two spacing as in createButtonGrid. That grid lies at about 12m + 150m =
    // 162m in the menu and this one at 179m, so a price appears a little below the button of its
    // place. With m = 2 slot 3 is at (70, 56) in the grid.
    const int places[4][2] = {{0, 0}, {35 * m, 0}, {0, 28 * m}, {35 * m, 28 * m}};
    const eInterfaceTextures* const t = interfaceTexturesOfSize(resolution().uiSize());
    for(int slot = 0; slot < 4; slot++) {
        auto* const row = new eWidget(window());
        row->setNoPadding();
        auto* const icon = new eLabel(window());
        // Without textures for this size the icon stays empty, but the row is still made, so that
        // the row index remains the slot number.
        if(t) icon->setTexture(t->drachmasIcon);
        icon->setHalfPadding();
        icon->fitContent();
        row->addWidget(icon);
        auto* const text = new eLabel(window());
        // A placeholder that gives the label and the row a size to be stacked and centred by;
        // showCost puts in the real number.
        text->setText("0");
        text->setTinyFontSize();
        text->setHalfPadding();
        text->fitContent();
        row->addWidget(text);
        row->stackHorizontally();
        row->fitContent();
        text->setY((row->height() - text->height()) / 2);
        row->hide();
        grid->addWidget(row);
        row->move(places[slot][0], places[slot][1]);
        mCostRows.push_back(row);
        mCostLabels.push_back(text);
    }
    grid->fitContent();
}

void eGameMenu::createToolRow(int m) {
    auto* const row = new eWidget(window());
    row->setNoPadding();
    const eInterfacePictures sets[4] = {&T::gameMenuButton045, &T::gameMenuButton049,
                                        &T::gameMenuButton053, &T::gameMenuButton057};
    const eBuildingMode modes[3] = {eBuildingMode::road, eBuildingMode::roadblock,
                                    eBuildingMode::erase};
    for(int i = 0; i < 4; i++) {
        eButton* const b = eButton::createButtonFromTextures(menuPictures(*this, sets[i]), window(), row);
        if(i < 3) {
            const eBuildingMode mode = modes[i];
            b->setPressAction([this, mode]() { setTool(mode); });
        }
        mToolButtons.push_back(b);
    }
    row->resize(4 * mToolButtons[3]->width(), mToolButtons[3]->height());
    addWidget(row);
    // The half unit needs rounding at odd scales: m = 1 gives 218, m = 2 gives exactly 435.
    row->move(24 * m, static_cast<int>(std::round(217.5 * m)));
    row->layoutHorizontally();
}

void eGameMenu::createToggles(int m) {
    auto* const pair = new eWidget(window());
    mLeftToggle = eCheckableButton::createCheckableButtonFromTextures(
        menuPictures(*this, &T::gameMenuButton263), window(), pair);
    mRightToggle = eCheckableButton::createCheckableButtonFromTextures(
        menuPictures(*this, &T::gameMenuButton267), window(), pair);
    mLeftToggle->setChecked(true);
    // One of the two is always checked.
    const auto pairUp = [](eCheckableButton* self, eCheckableButton* other) {
        // A click on the checked toggle unchecks it, and the action puts the check back; a click
        // on the other one takes the check away from its partner. This relies on setChecked not
        // running the check action, else unchecking the partner would make it check itself again.
        self->setCheckAction([self, other](bool checked) {
            if(checked) other->setChecked(false);
            else self->setChecked(true);
        });
    };
    pairUp(mLeftToggle, mRightToggle);
    pairUp(mRightToggle, mLeftToggle);
    pair->resize(mLeftToggle->width() + mRightToggle->width(), mLeftToggle->height());
    pair->layoutHorizontally();
    addWidget(pair);
    pair->move(26 * m, 0);
}

void eGameMenu::createBottomRow(int m, const std::function<void()>& goalsAction) {
    auto* const row = new eWidget(window());
    row->setNoPadding();
    mGoalsButton = new eBasicButton(&T::gameMenuButton037, window());
    mGoalsButton->setTooltip(gameText(68, 9));
    mGoalsButton->setPressAction(goalsAction);
    row->addWidget(mGoalsButton);
    mRotateButton = new eRotateButton(window());
    row->addWidget(mRotateButton);
    mWorldMapButton =
        eButton::createButtonFromTextures(menuPictures(*this, &T::gameMenuButton041), window(), row);
    mWorldMapButton->setTooltip(gameText(68, 17));
    row->resize(mGoalsButton->width() + mRotateButton->width() + mWorldMapButton->width() + 5,
                mWorldMapButton->height());
    row->layoutHorizontally();
    addWidget(row);
    row->move(5 * m, static_cast<int>(std::round(282.5 * m)));
}

void eGameMenu::setGameWidget(eGameWidget* view) {
    mGameWidget = view;
    for(const eMenuPage& p : mPages) {
        if(p.panel) p.panel->setGameWidget(view);
    }
    if(mWorldMapButton) mWorldMapButton->setPressAction([this]() { openWorldMap(); });
    if(mRotateButton) {
        // The action holds the view itself, so another view takes over only through a new
        // setGameWidget call. With a null view a turn does nothing.
        mRotateButton->setRotateAction([view](int direction) {
            if(view) view->setRotation(direction);
        });
    }
    updateForViewedCity();
}

void eGameMenu::openWorldMap() {
    eMainWindow* const w = window();
    // Outside a campaign there is no world to show, and a world screen that is already current is
    // left alone.
    if(!w || !w->campaign()) return;
    eWorldWidget* world = w->worldWidget();
    if(world && w->currentWidget() == world) return;
    // The window keeps the world screen once it is made, so later openings only refresh the map's
    // widgets and keep the boards given the first time.
    if(world) {
        if(eWorldMapWidget* const map = world->mapWidget()) map->updateWidgets();
    } else {
        world = new eWorldWidget(w);
        const eResolution r = resolution();
        world->resize(r.width(), r.height());
        world->initialize();
        w->setWorldWidget(world);
        eGameBoard* const board = w->board();
        // Without a board both pointers are passed on as null, and the map picture is left unset
        // because only the world board names it.
        eWorldBoard* const worldBoard = board ? board->worldBoard() : nullptr;
        world->setBoard(board);
        if(eWorldMapWidget* const map = world->mapWidget()) {
            map->setBoard(board);
            map->setWorldBoard(worldBoard);
            if(worldBoard) map->setMap(worldBoard->mapImageId());
            map->updateWidgets();
        }
        world->setWorldBoard(worldBoard);
    }
    // The screen it replaces goes after the frame unless the window keeps
    // it (the game view is kept).
    w->setCurrentWidget(world);
}

void eGameMenu::addEvent(eEvent code, const eEventData& data) {
    if(mEventList) mEventList->addEvent(code, data);
}

void eGameMenu::updateForViewedCity() {
    const eCityId city = mGameWidget ? mGameWidget->viewedCity() : -1;
    for(const auto& b : mBuildButtons) b->update(city, mEditor);
    const eBoardCity* const c = mBoard ? mBoard->boardCity(city) : nullptr;
    const bool atlantean = c && c->atlantean();
    const int owner = mBoard ? cityOwner(*mBoard, city) : -1;
    // The tabs work only while the viewed city belongs to the active player, or in the editor.
    // Looking at another player's city disables all of them, and so does having no city.
    const bool enabled = (c && mBoard && owner == mBoard->activePlayerId()) || mEditor;
    for(eCheckableButton* const t : tabs()) t->setEnabled(enabled);
    if(!mCultureTab || !mScienceTab) return;
    eCheckableButton* const shown = atlantean ? mScienceTab : mCultureTab;
    eCheckableButton* const hidden = atlantean ? mCultureTab : mScienceTab;
    shown->show();
    hidden->hide();
    // The shown tab's own click: it checks itself and shows its page.
    if(hidden->isChecked()) clickTab(shown);
}

void eGameMenu::viewedCityChanged() {
    for(const eMenuPage& p : mPages) {
        if(p.panel) p.panel->setPaintCount(0);
    }
    updateForViewedCity();
    closePopup();
    // Cleared before the mode action runs, so that the action already reads none and a tool picked
    // for the old city does not carry over.
    mBuildMode = eBuildingMode::none;
    if(mModeAction) mModeAction();
}

bool eGameMenu::mousePressEvent(const eMouseEvent&) {
    closePopup();
    return true;
}

void eGameMenu::closePopup() {
    if(!mPopup) return;
    // The call may come from a click on one of the popup's own rows, which is still running its
    // action, so the popup must outlive it. Clearing the pointer at once makes a second call
    // harmless.
    mPopup->deleteLater();
    mPopup = nullptr;
}

void eGameMenu::setTool(eBuildingMode mode) {
    closePopup();
    mBuildMode = mode;
    if(mModeAction) mModeAction();
}

void eGameMenu::chooseBuildEntry(int mode, int worldCity) {
    setTool(static_cast<eBuildingMode>(mode));
    // Written after setTool has returned, so a mode action that reads the trade city index gets
    // the value from before this click.
    mTradeCityIndex = worldCity;
}

void eGameMenu::showCost(int cost, int slot) {
    // A slot without a row is ignored. Cost 0 is the way to hide a row: the mouse leave actions
    // pass it.
    if(slot < 0 || slot >= static_cast<int>(mCostRows.size())) return;
    if(cost > 0) {
        mCostLabels[static_cast<size_t>(slot)]->setText(std::to_string(cost));
        mCostRows[static_cast<size_t>(slot)]->show();
    } else {
        mCostRows[static_cast<size_t>(slot)]->hide();
    }
}

std::vector<eBuildButtonData> eGameMenu::pageButtons(int page) {
    std::vector<eBuildButtonData> out;
    for(const eBuildButtonRow& r : buildButtonRows()) {
        if(r.page != page) continue;
        eBuildButtonData d;
        d.name = gameText(28, r.nameIndex);
        d.slot = r.slot;
        d.greekPictures = r.greekPictures;
        d.atlanteanPictures = r.atlanteanPictures;
        // The list letter decides what a click does: '$' opens the trade popup, another letter the
        // popup of its fixed list, and zero sets the tool without a popup.
        if(r.list == '$') {
            // The trade list is made afresh at every click.
            d.mode = r.tool;
            d.action = [this]() {
                std::vector<eBuildEntry> list;
                // Without a board the list stays empty, and openBuildPopup returns before using
                // it.
                if(mBoard) {
                    const eCityId city = mGameWidget ? mGameWidget->viewedCity() : -1;
                    tradePostEntries(city, list, *mBoard, mEditor);
                }
                openBuildPopup(mPopupAnchorX, mPopupAnchorY, list);
            };
        } else if(r.list) {
            d.entries = buildList(r.list);
            const std::vector<eBuildEntry> list = d.entries;
            // The action owns a copy of the list, since the description it came from is gone by
            // the time of a click.
            d.action = [this, list]() { openBuildPopup(mPopupAnchorX, mPopupAnchorY, list); };
        } else {
            d.mode = r.tool;
            // Read once, while the menu is being built; the hover action shows this number.
            d.cost = mBoard ? buildModeCost(*mBoard, r.tool) : 0;
            const auto mode = static_cast<eBuildingMode>(r.tool);
            d.action = [this, mode]() { setTool(mode); };
        }
        out.push_back(std::move(d));
    }
    return out;
}

eWidget* eGameMenu::createButtonGrid(int m, const std::vector<eBuildButtonData>& buttons) {
    auto* const grid = new eWidget(window());
    const int places[4][2] = {{0, 0}, {35 * m, 0}, {0, 28 * m}, {35 * m, 28 * m}};
    for(size_t i = 0; i < buttons.size(); i++) {
        const eBuildButtonData& d = buttons[i];
        // Four places exist, so a fifth or later button shares the last one: i = 5 goes to place
        // 3.
        const int place = static_cast<int>(i < 4 ? i : 3);
        eButton* made[2] = {nullptr, nullptr};
        const eInterfacePictures sets[2] = {d.greekPictures, d.atlanteanPictures};
        // One description can make a Greek and an Atlantean button on the same place with the same
        // action. Both go into one record, and a missing picture set leaves its half null.
        for(int k = 0; k < 2; k++) {
            if(!sets[k]) continue;
            eButton* const b = eButton::createButtonFromTextures(menuPictures(*this, sets[k]),
                                                                 window(), grid);
            b->move(places[place][0], places[place][1]);
            b->setPressAction(d.action);
            // Copies for the hover actions, because d refers to the caller's vector, which does
            // not live as long as the buttons.
            const std::string name = d.name;
            const int cost = d.cost;
            const int slot = d.slot;
            b->setMouseEnterAction([this, name, cost, slot]() {
                mNameLabel->setText(name);
                showCost(cost, slot);
            });
            b->setMouseLeaveAction([this, slot]() {
                mNameLabel->setText("");
                showCost(0, slot);
            });
            made[k] = b;
        }
        auto record = std::make_unique<eBuildMenuButton>(d.mode, made[0], made[1], d.entries, mBoard);
        // No city is known yet; updateForViewedCity repeats this with the real one.
        record->update(-1, mEditor);
        mBuildButtons.push_back(std::move(record));
    }
    grid->setNoPadding();
    grid->fitContent();
    return grid;
}

void eGameMenu::openBuildPopup(int anchorX, int anchorY, const std::vector<eBuildEntry>& entries) {
    if(!mBoard) return;
    const eCityId city = mGameWidget ? mGameWidget->viewedCity() : -1;
    // The same ownership rule as for the tabs, checked again at the click; the editor passes
    // regardless.
    if(cityOwner(*mBoard, city) != mBoard->activePlayerId() && !mEditor) return;
    std::vector<eBuildButton*> rows;
    for(const eBuildEntry& e : entries) {
        if(mEditor || mBoard->isBuildingAvailable(city, static_cast<eBuildingMode>(e.mode))) {
            rows.push_back(createBuildButton(*this, e));
        }
    }
    // With nothing to build no popup appears, and one that is already open stays.
    if(rows.empty()) return;
    auto* const popup = new eBuildWidget(window());
    popup->setPadding(defaultPadding(interfaceScale()));
    // The first row's height stands for all, with a quarter of it as the gap: a height of 20 puts
    // the rows at 0, 25 and 50.
    const int h = rows.front()->height();
    for(size_t i = 0; i < rows.size(); i++) {
        popup->addWidget(rows[i]);
        rows[i]->move(0, static_cast<int>(i) * (h + h / 4));
    }
    popup->fitContent();
    // The popup belongs to the top-most ancestor; its bottom-right corner
    // lies on the anchor.
    int x = anchorX - popup->width();
    int y = anchorY - popup->height();
    // The loop turns menu coordinates into those of the top-most ancestor by adding each offset on
    // the way up. A popup of 100 by 80 on anchor (-5, 300), in a menu at (900, 0) whose parents
    // lie at 0, lands at (795, 220).
    eWidget* top = this;
    for(eWidget* w = this; w; w = w->parent()) {
        x += w->x();
        y += w->y();
        top = w;
    }
    popup->move(x, y);
    top->addWidget(popup);
    // The old popup closes only now that the new one is certain to appear, and before mPopup is
    // set, as closePopup would otherwise delete the new one.
    closePopup();
    mPopup = popup;
}
