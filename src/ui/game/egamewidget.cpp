// The game view as an object: construction, the board's callbacks, the
// children, the restored view state, the digit textures, the dialogs and
// episode screens, and the autosave.

#include "ui/game/egamewidget.h"

#include <SDL2/SDL.h>

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "audio/emusic.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "text/egametexts.h"
#include "text/emessagetype.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "textures/etexture.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/edialogs.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/efilewidget.h"
#include "ui/efonts.h"
#include "ui/eframedbutton.h"
#include "ui/eframedwidget.h"
#include "ui/elabel.h"
#include "ui/game/earmymenu.h"
#include "ui/game/eenlistforcesdialog.h"
#include "ui/evaluewidgets.h"
#include "ui/game/eeventwidget.h"
#include "ui/game/egamemenu.h"
#include "ui/game/eminimap.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/etopbarwidget.h"
#include "ui/game/eworldwidget.h"

eGameWidget::eGameWidget(eMainWindow* window) : eMainWidget(window) {}

// In the city editor this also rebuilds the plans and erases the buildings, so deleting the view
// changes the board.
eGameWidget::~eGameWidget() { setBoard(nullptr); }

void eGameWidget::refresh() {
    eWidget::refresh();
    updateDigitTextures();
}

double eGameWidget::scale() const { return interfaceScale(); }

// The old board is detached before the new one is attached, and each callback installed below has
// its counterpart among the resets. The callbacks capture this, so one left behind could call into
// a view that is gone: a callback added to one list belongs in the other too.
void eGameWidget::setBoard(eGameBoard* board) {
    eGameBoard* const held = mBoard.get();
    if(board == held) return;
    if(held) {
        if(mCityEditor) {
            // The buildings laid out in the city editor go back into the
            // plans before they are erased.
            held->rebuildCityPlans();
            held->eraseAllBuildings();
            held->clearPendingDeletes();
        }
        held->setEventHandler({});
        held->setRequestsChanged({});
        held->setTileVisible({});
        held->setAvailableBuildingsChanged({});
        held->setMessageHandler({});
        held->setShowTip({});
        held->setEpisodeFinished({});
        held->setNewYearReached({});
        held->setEnlistForcesCallback({});
    }
    mBoard = board;
    // The centre tile belonged to the board held before.
    mCentreTile = nullptr;
    if(!board) return;
    board->setEventHandler([this](eEvent e, eEventData& data) { handleBoardEvent(e, data); });
    board->setRequestsChanged([this]() {
        // setBoard runs before initialize, so the board may call back while there is no menu yet.
        if(!mGameMenu) return;
        if(eOverviewDataWidget* const overview = mGameMenu->overviewDataWidget()) {
            overview->rebuildEntries();
        }
    });
    board->setTileVisible([this](eTile* tile) { return isTileVisible(tile); });
    board->setAvailableBuildingsChanged([this]() {
        if(mGameMenu) mGameMenu->updateForViewedCity();
    });
    board->setMessageHandler([this](eEventData& data, eMessageType& message) {
        showMessage(data, message, false);
    });
    board->setShowTip([this](const ePlayerCityTarget& target, const std::string& text) {
        showTip(target, text);
    });
    board->setEpisodeFinished([this]() { showEpisodeComplete(); });
    board->setNewYearReached([this]() { autosave(); });
    board->setEnlistForcesCallback(
        [this](eEnlistedForces& forces, std::vector<eCityId>& cityIds,
               std::vector<std::string>& names, std::vector<eHeroType>& heroTypes,
               std::function<void(eEnlistedForces&, eResourceType)>& action,
               std::vector<eResourceType>& resources) {
            openEnlistForcesDialog(forces, cityIds, names, heroTypes, action, resources);
        });
    board->updateMusicMode();
    updateMiniMapsView();
    updateEdgeAltitudes();
    updateAltitudeRange();
}

// Turns the mini-map's centre into fractions of the board as seen in its current direction. Turned
// a quarter, a board of 80 x 100 shows 50 columns and 160 rows; at a tile size of 2 that is 100
// wide and, with half a tile size per row, 160 high, so a centre at x 25 gives 0.25.
void eGameWidget::followMiniMap(eMiniMap* miniMap) {
    const eGameBoard* const board = mBoard.get();
    if(!board) return;
    const int r = board->rotation();
    const int wr = r == 0 || r == 2 ? board->width() : board->height() / 2;
    const int hr = r == 0 || r == 2 ? board->height() : board->width() * 2;
    const int s = miniMap->tileSize();
    const double w = static_cast<double>(wr) * s;
    const double h = static_cast<double>((hr * s) / 2);
    // A board of one row has no columns when turned: no fraction then.
    setViewFraction(w == 0 ? 0.0 : miniMap->centerX() / w, h == 0 ? 0.0 : miniMap->centerY() / h);
}

// The game menu comes first because its width decides that of the top bar, and the zoom comes
// last, when the mini-maps that follow the view exist. The army and terrain menus share the game
// menu's corner and start hidden.
void eGameWidget::initialize() {
    eGameBoard* const board = mBoard.get();
    mEditorMode = board && board->editorMode();
    updateDigitTextures();

    mGameMenu = new eGameMenu(window());
    mGameMenu->initialize(board, [this]() { showEpisodeIntroduction(); });
    addWidget(mGameMenu);
    mGameMenu->align(eAlignment::right | eAlignment::top);
    mGameMenu->setGameWidget(this);
    mGameMenu->eventList()->setTileCallback([this](eTile* tile) {
        if(tile) viewTile(tile);
    });
    mGameMenu->setModeAction([this]() { setSelectedObject(nullptr); });
    eMiniMap* const menuMap = mGameMenu->miniMap();
    menuMap->setChangeAction([this, menuMap]() { followMiniMap(menuMap); });

    mArmyMenu = new eArmyMenu(window());
    mArmyMenu->initialize(board);
    addWidget(mArmyMenu);
    mArmyMenu->align(eAlignment::right | eAlignment::top);
    mArmyMenu->hide();
    eMiniMap* const armyMap = mArmyMenu->miniMap();
    armyMap->setChangeAction([this, armyMap]() { followMiniMap(armyMap); });

    mTopBar = new eTopBarWidget(window());
    // Leaves the corner to the menu: a view of 1,920 with a menu of 200 gives a bar of 1,720.
    mTopBar->setWidth(width() - mGameMenu->width());
    mTopBar->initialize();
    mTopBar->setBoard(board);
    mTopBar->setGameWidget(this);
    addWidget(mTopBar);
    mTopBar->setY(0);

    mTerrainEditMenu = new eTerrainEditMenu(window());
    mTerrainEditMenu->initialize(this, board);
    addWidget(mTerrainEditMenu);
    mTerrainEditMenu->align(eAlignment::right | eAlignment::top);
    mTerrainEditMenu->hide();
    eMiniMap* const editMap = mTerrainEditMenu->miniMap();
    editMap->setChangeAction([this, editMap]() { followMiniMap(editMap); });

    if(mEditorMode) createEditorChildren();
    createCityInfoBox();

    const eSettings& settings = window() ? window()->settings() : currentSettings;
    const std::vector<int> sizes = settings.availableSizes();
    setZoom(sizes.empty() ? 1 : sizes.front());
}

// Built from the inside out, since each container takes its size from children already fitted:
// labels, price row, column, box. The texts here are placeholders that give the first sizes;
// showCityInfo fills in the city for sale.
void eGameWidget::createCityInfoBox() {
    const int W = padding();
    mCityInfoBox = new eFramedWidget(window());
    mCityInfoBox->setType(1);

    auto* const column = new eWidget(window());
    column->setNoPadding();
    mCityNameLabel = new eLabel("City Placeholder", window());
    mCityNameLabel->fitContent();

    auto* const priceRow = new eWidget(window());
    priceRow->setNoPadding();
    auto* const money = new eLabel(window());
    money->setNoPadding();
    if(const eInterfaceTextures* const t = interfaceTexturesOfSize(resolution().uiSize())) {
        money->setTexture(t->storBaysIcon185);
    }
    money->fitContent();
    mCityPriceLabel = new eLabel("99999", window());
    mCityPriceLabel->setNoPadding();
    mCityPriceLabel->fitContent();
    priceRow->addWidget(money);
    priceRow->addWidget(mCityPriceLabel);
    priceRow->stackHorizontally(W);
    priceRow->fitContent();

    mCityBuyButton = new eFramedButton(gameText(44, 5), window());
    mCityBuyButton->setRenderBackground(false);
    mCityBuyButton->disableUnderline();
    mCityBuyButton->fitContent();

    column->addWidget(mCityNameLabel);
    column->addWidget(priceRow);
    column->addWidget(mCityBuyButton);
    column->stackVertically(W);
    column->fitContent();
    for(eWidget* const child : column->children()) child->align(eAlignment::hcenter);

    mCityInfoBox->addWidget(column);
    column->move(W, W);
    // Leaves a margin of W on each side: a column of 200 x 90 with a W of 10 gives a box of 220 x
    // 110.
    mCityInfoBox->resize(column->width() + 2 * W, column->height() + 2 * W);
    addWidget(mCityInfoBox);
    mCityInfoBox->move((areaWidth() - mCityInfoBox->width()) / 2,
                       (height() - topBarHeight() - mCityInfoBox->height()) / 2);
    mCityInfoBox->hide();
}

// Field by field the counterpart of restoreViewSettings: a field added to one must be added to the
// other, or it is lost between saving and loading.
eGameViewSettings eGameWidget::viewSettings() const {
    eGameViewSettings s;
    s.paused = mPaused;
    s.speedIndex = mSpeedIndex;
    s.timeStep = mTimeStep;
    s.dx = mDx;
    s.dy = mDy;
    s.zoom = mZoom;
    const eGameBoard* const board = mBoard.get();
    s.rotation = board ? board->rotation() : 0;
    s.bookmarks = mBookmarks;
    return s;
}

void eGameWidget::restoreViewSettings(const eGameViewSettings& settings) {
    // togglePause also adds or removes the pause label, which a plain assignment would leave out
    // of step.
    if(settings.paused != mPaused) togglePause();
    mSpeedIndex = settings.speedIndex;
    mTimeStep = settings.timeStep;
    // Zoom and direction come before the offsets: setZoom moves the offsets to keep the view's
    // centre, and setDx and setDy clamp to the bounds then in force, so offsets set earlier would
    // not survive.
    setZoom(settings.zoom);
    if(eGameBoard* const board = mBoard.get()) {
        // Set on the board directly and not through the view's setRotation, which would scroll to
        // keep the centre tile; the saved offsets already belong to this direction. The rotate
        // buttons are therefore told separately below.
        board->setRotation(settings.rotation);
        board->setDirectionChanged(true);
    }
    setDx(settings.dx);
    setDy(settings.dy);
    if(mGameMenu && mGameMenu->rotateButton()) {
        mGameMenu->rotateButton()->setOrientation(settings.rotation);
    }
    if(mTerrainEditMenu && mTerrainEditMenu->rotateButton()) {
        mTerrainEditMenu->rotateButton()->setOrientation(settings.rotation);
    }
    mBookmarks = settings.bookmarks;
}

// Clearing first keeps a repeated refresh from appending a second set. Each zoom gets ten entries
// in order, with or without a font, so that the index is the digit: mDigitTextures[2][7] is the 7
// at 30 points.
void eGameWidget::updateDigitTextures() {
    mDigitTextures.clear();
    SDL_Renderer* const renderer = window() ? window()->renderer() : nullptr;
    for(int z = 0; z < 4; z++) {
        // Without a renderer there is nothing to render into: the entries
        // stay empty textures.
        TTF_Font* const font = renderer ? fontForSize(10 * (z + 1)) : nullptr;
        auto& digits = mDigitTextures[z];
        for(int d = 0; d < 10; d++) {
            auto texture = std::make_shared<eTexture>();
            if(font) texture->loadText(renderer, std::to_string(d), 0, font, 0, eAlignment::left);
            digits.push_back(texture);
        }
    }
}

void eGameWidget::openDialog(eWidget* dialog) {
    addWidget(dialog);
    dialog->move((areaWidth() - dialog->width()) / 2,
                 (height() - dialog->height() - topBarHeight()) / 2);
    if(eMainWindow* const w = window()) w->showEventDialog(dialog, true);
}

void eGameWidget::openEnlistForcesDialog(
    eEnlistedForces& forces, std::vector<eCityId>& cityIds, std::vector<std::string>& names,
    std::vector<eHeroType>& heroTypes,
    std::function<void(eEnlistedForces&, eResourceType)>& action,
    std::vector<eResourceType>& resources) {
    eMainWindow* const w = window();
    eWorldWidget* const world = w ? w->worldWidget() : nullptr;
    // True only with a world screen, so world can be used below without another test; otherwise,
    // also without a window, the dialog opens on the view.
    const bool onWorld = world && w->currentWidget() == world;
    eWidget* dialog = nullptr;
    if(cityIds.empty()) {
        // No city of the player can raise forces: say so, nothing goes.
        auto* const message = new eMessageWidget(window());
        message->initialize(gameText(5, 190), gameText(5, 191));
        dialog = message;
    } else {
        auto* const enlist = new eEnlistForcesDialog(window());
        enlist->initialize(forces, cityIds, names, heroTypes, action, resources);
        dialog = enlist;
    }
    if(onWorld) world->openDialog(dialog);
    else openDialog(dialog);
}

void eGameWidget::autosave() {
    // The workers must be done first, or the save could read the board while they are still busy
    // with it.
    if(eGameBoard* const board = mBoard.get()) board->waitForWorkers();
    // The name is appended without a separator, so saveDirectory has to end in one.
    if(eMainWindow* const w = window()) w->saveGame(w->saveDirectory() + "autosave history.et");
}

void eGameWidget::addEpisodeScreen(eWidget* screen) {
    addWidget(screen);
    // The terms reduce to areaWidth() less the screen's width, which centres the screen on the
    // board area: view 1,920, area 1,720 and screen 1,000 give (1,920 - 1,000 - 200) / 2 = 360
    // right of x().
    screen->move(x() + (width() - screen->width() - (width() - areaWidth())) / 2,
                 (height() - screen->height()) / 2);
}

// Unlike the introduction, this screen is not shown as an event dialog: mDialogOpen keeps keys and
// game time stopped, and the screen's action leads on to the next episode. Campaign, episode and
// board may each be absent; empty texts and an empty goal list then take their place.
void eGameWidget::showEpisodeComplete() {
    mDialogOpen = true;
    eMainWindow* const w = window();
    const std::shared_ptr<eCampaign> campaign = w ? w->campaign() : nullptr;
    const eEpisode* const episode = campaign ? campaign->currentEpisode() : nullptr;
    if(campaign) playNarration(campaign->episodeVoiceFile(false), &eMusic::missionVictoryList);
    eGameBoard* const board = mBoard.get();
    static const std::vector<std::shared_ptr<eEpisodeGoal>> noGoals;
    auto* const screen = new eEpisodeIntroductionWidget(w);
    screen->resize(width(), height());
    screen->initialize(campaign, gameText(62, 0), episode ? episode->completion : std::string(),
                       board ? board->goals() : noGoals,
                       [w]() {
                           if(w) w->startNextEpisode();
                       },
                       2);
    addEpisodeScreen(screen);
}

// Each call builds a new screen, which removes itself through its own action. That action uses
// deleteLater and not delete, because it is handed to the screen and still running when it asks
// for the deletion.
void eGameWidget::showEpisodeIntroduction() {
    eMainWindow* const w = window();
    const std::shared_ptr<eCampaign> campaign = w ? w->campaign() : nullptr;
    const eEpisode* const episode = campaign ? campaign->currentEpisode() : nullptr;
    eGameBoard* const board = mBoard.get();
    static const std::vector<std::shared_ptr<eEpisodeGoal>> noGoals;
    auto* const screen = new eEpisodeIntroductionWidget(w);
    screen->resize(width(), height());
    screen->initialize(campaign, campaign ? campaign->title : std::string(),
                       episode ? episode->introduction : std::string(),
                       board ? board->goals() : noGoals, [screen]() { screen->deleteLater(); },
                       1);
    addEpisodeScreen(screen);
    if(w) w->showEventDialog(screen, true);
}

// Shared by saving and loading: accept is given the chosen path and answers whether it worked. The
// closing action takes the dialog out of the view at once but deletes it later, since that action
// was handed to the dialog itself and may still be running in it.
void eGameWidget::openFileDialog(const std::string& title, const std::string& failure,
                                 const std::function<bool(const std::string&)>& accept) {
    eMainWindow* const w = window();
    auto* const dialog = new eFileWidget(w);
    dialog->setFailureMessage(failure);
    dialog->initialize(title, w ? w->saveDirectory() : std::string(), accept,
                       [this, dialog]() {
                           removeWidget(dialog);
                           dialog->deleteLater();
                       });
    addWidget(dialog);
    // Centred on the whole view, side menu included, unlike openDialog, which uses the board area.
    dialog->move((width() - dialog->width()) / 2, (height() - dialog->height()) / 2);
    if(w) w->showEventDialog(dialog, true);
}

void eGameWidget::openSaveDialog() {
    eMainWindow* const w = window();
    // Without a window the call answers false, the same as a failed save, so the dialog stays open
    // with its message.
    openFileDialog(gameText(1, 4), languageText("save_failed"), [w](const std::string& path) { return w && w->saveGame(path); });
}

void eGameWidget::openLoadDialog() {
    eMainWindow* const w = window();
    // Captures the window and not the view, so the call does not depend on this view outliving the
    // load.
    openFileDialog(gameText(1, 3), languageText("load_failed"), [w](const std::string& path) { return w && w->loadGame(path); });
}
