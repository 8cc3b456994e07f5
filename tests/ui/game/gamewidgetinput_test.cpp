// The game view's keys, mouse buttons, drags, brush, selections, orders
// and wheel, each handler driven as the window's dispatch drives it.
#include <algorithm>
#include <set>
#include <tuple>

#include <SDL2/SDL.h>

#include "app/egameviewsettings.h"
#include "audio/esounds.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/markers/ebanner.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "characters/actions/etriremeaction.h"
#include "characters/boats/etrireme.h"
#include "characters/echaracterfactory.h"
#include "characters/soldiers/esoldierbanner.h"
#include "gamewidgetinputtestutil.h"
#include "support/agorapalacetestutil.h"
#include "support/audiorecorder.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eframedbutton.h"
#include "ui/emainmenu.h"
#include "ui/game/egamemainmenu.h"
#include "ui/game/einfowidget.h"
#include "ui/game/eworldwidget.h"
#include "../widgetsearch.h"

namespace {

using GameViewInput = eGameViewInputTest;

// ---- keys ----

TEST_F(GameViewInput, KeysByScancode) {
    // R: a new variant, the flip and the next rotation.
    mView->setPreviewTime(149);
    EXPECT_TRUE(key(SDL_SCANCODE_R));
    EXPECT_EQ(mView->previewTime(), 150);
    EXPECT_TRUE(mView->previewFlipped());
    EXPECT_EQ(mView->previewRotation(), 1);
    key(SDL_SCANCODE_R);
    EXPECT_EQ(mView->previewTime(), 300);
    key(SDL_SCANCODE_R);
    key(SDL_SCANCODE_R);
    EXPECT_EQ(mView->previewRotation(), 0);
    EXPECT_FALSE(mView->previewFlipped());

    // Speeds stay within 0..5 and the time step follows them.
    struct eSpeedCase {
        int key;
        int from;
        int to;
    };
    for(const eSpeedCase& c :
        {eSpeedCase{SDL_SCANCODE_RIGHTBRACKET, 5, 5}, eSpeedCase{SDL_SCANCODE_KP_PLUS, 1, 2},
         eSpeedCase{SDL_SCANCODE_LEFTBRACKET, 0, 0}, eSpeedCase{SDL_SCANCODE_KP_MINUS, 3, 2}}) {
        eGameViewSettings s = mView->viewSettings();
        s.speedIndex = c.from;
        s.timeStep = -1;
        mView->restoreViewSettings(s);
        key(c.key);
        EXPECT_EQ(mView->speedIndex(), c.to) << c.key;
        EXPECT_EQ(mView->timeStep(), mView->speeds()[static_cast<size_t>(c.to)]) << c.key;
    }

    // Arrows scroll 35 pixels against their direction.
    for(const auto& [k, ddx, ddy] : std::vector<std::tuple<int, int, int>>{
            {SDL_SCANCODE_RIGHT, -35, 0}, {SDL_SCANCODE_LEFT, 35, 0},
            {SDL_SCANCODE_DOWN, 0, -35}, {SDL_SCANCODE_UP, 0, 35}}) {
        const int dx = mView->dx();
        const int dy = mView->dy();
        key(k);
        EXPECT_EQ(mView->dx() - dx, ddx) << k;
        EXPECT_EQ(mView->dy() - dy, ddy) << k;
    }

    // Ctrl+F2 stores, F2 goes there, F5 does nothing.
    frame();
    eTile* const centre = mView->centreTile();
    ASSERT_NE(centre, nullptr);
    key(SDL_SCANCODE_F2, true);
    ASSERT_EQ(mView->bookmarks().count(2), 1u);
    mView->setDx(mView->dx() - 700);
    const int dx = mView->dx();
    key(SDL_SCANCODE_F5);
    EXPECT_EQ(mView->dx(), dx);
    key(SDL_SCANCODE_F2);
    EXPECT_EQ(mView->centreTileOfView(), centre);

    // P pauses; an unknown key is taken too.
    key(SDL_SCANCODE_P);
    EXPECT_TRUE(mView->paused());
    key(SDL_SCANCODE_P);
    EXPECT_FALSE(mView->paused());
    EXPECT_TRUE(key(SDL_SCANCODE_Q));

    // While a dialog is open nothing runs, and every key is still taken.
    mView->showQuestion("q", "text", [] {});
    ASSERT_TRUE(mView->dialogOpen());
    const int time = mView->previewTime();
    EXPECT_TRUE(key(SDL_SCANCODE_R));
    EXPECT_TRUE(key(SDL_SCANCODE_P));
    EXPECT_TRUE(key(SDL_SCANCODE_ESCAPE));
    EXPECT_EQ(mView->previewTime(), time);
    EXPECT_FALSE(mView->paused());
    EXPECT_TRUE(findWidgets<eGameMainMenu>(mView).empty());
}

TEST_F(GameViewInput, EscapeOpensTheMenuAndQuitLeavesForTheMainMenu) {
    // A message box on show blocks the menu.
    eEventData record(2, -1, 0);
    eMessageType message;
    message.title = "m";
    mView->showMessage(record, message, false);
    ASSERT_NE(mView->messageBox(), nullptr);
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(findWidgets<eGameMainMenu>(mView).empty());

    // Without it: 320 x 360, centred, closable with a right click.
    mTexts.set(1, 4, "Save").set(1, 3, "Load").set(1, 5, "Leave");
    languageTexts["resume_game"] = "Resume";
    makeView();
    key(SDL_SCANCODE_ESCAPE);
    auto menus = findWidgets<eGameMainMenu>(mView);
    ASSERT_EQ(menus.size(), 1u);
    eGameMainMenu* const menu = menus[0];
    EXPECT_EQ(menu->width(), 320);
    EXPECT_EQ(menu->height(), 360);
    EXPECT_EQ(menu->x(), 480);
    EXPECT_EQ(menu->y(), 180);
    ASSERT_TRUE(menu->resumeAction() && menu->saveAction() && menu->loadAction() &&
                menu->quitAction());
    // Four framed buttons without underline, centred, with equal gaps of
    // (height - buttons) / 5 above, between and below them.
    ASSERT_EQ(menu->buttons().size(), 4u);
    const std::string texts[4] = {"Resume", "Save", "Load", "Leave"};
    int sum = 0;
    for(const eFramedButton* b : menu->buttons()) sum += b->height();
    const int gap = (360 - sum) / 5;
    int y = gap;
    for(size_t i = 0; i < 4; i++) {
        const eFramedButton* const b = menu->buttons()[i];
        EXPECT_EQ(b->text(), texts[i]) << i;
        EXPECT_FALSE(b->underlineOnHover()) << i;
        EXPECT_EQ(b->x(), (320 - b->width()) / 2) << i;
        EXPECT_EQ(b->y(), y) << i;
        y += b->height() + gap;
    }
    eWidget::dispatchMousePress(mView, mouseAt(10, 10, eMouseButton::right));
    eWidget::dispatchMouseRelease(mView, mouseAt(10, 10, eMouseButton::right));
    mWindow.runDeferredCalls();
    EXPECT_TRUE(findWidgets<eGameMainMenu>(mView).empty());

    // Resume deletes the menu.
    key(SDL_SCANCODE_ESCAPE);
    findWidgets<eGameMainMenu>(mView).at(0)->resumeAction()();
    mWindow.runDeferredCalls();
    EXPECT_TRUE(findWidgets<eGameMainMenu>(mView).empty());

    // Quit: the kept view leaves its board, it and the world screen go,
    // the main menu comes.
    mWindow.setGameWidget(mView);
    auto* const world = new eWorldWidget(&mWindow);
    mWindow.setWorldWidget(world);
    key(SDL_SCANCODE_ESCAPE);
    findWidgets<eGameMainMenu>(mView).at(0)->quitAction()();
    EXPECT_EQ(mView->board(), nullptr);
    EXPECT_EQ(mWindow.gameWidget(), nullptr);
    EXPECT_EQ(mWindow.worldWidget(), nullptr);
    EXPECT_NE(dynamic_cast<eMainMenu*>(mWindow.currentWidget()), nullptr);
    EXPECT_TRUE(mView->deletePending());
    mWindow.runDeferredCalls();
    mView = nullptr;
    // Without a kept view (a view that is current but not kept) quit still
    // leaves for a new main menu.
    makeView();
    ASSERT_EQ(mWindow.gameWidget(), nullptr);
    key(SDL_SCANCODE_ESCAPE);
    findWidgets<eGameMainMenu>(mView).at(0)->quitAction()();
    EXPECT_NE(dynamic_cast<eMainMenu*>(mWindow.currentWidget()), nullptr);
    mWindow.runDeferredCalls();
    mView = nullptr;
}

TEST_F(GameViewInput, EscapeWaitsForTheWorkersFirst) {
    build(eBuildingMode::fountain, 30, 20);
    road(32, 40, 20);
    auto* const b = dynamic_cast<ePatrolBuildingBase*>(at(30, 20)->building().get());
    ASSERT_NE(b, nullptr);
    b->setPatrolGuides({{38, 20}});
    // The guided path task waits in a paused pool.
    mBoard->threadPool().setPaused(true);
    mView->setSelectedObject(b);
    EXPECT_TRUE(mView->guidePathThrough().empty());
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(mView->guidePathThrough().empty());
    EXPECT_EQ(findWidgets<eGameMainMenu>(mView).size(), 1u);
}

TEST_F(GameViewInput, EscapeDoesNothingInTheEditor) {
    mBoard->setEditorMode(true);
    makeView();
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(findWidgets<eGameMainMenu>(mView).empty());
}

// ---- wheel ----

TEST_F(GameViewInput, WheelStepsTheZoomAfterFourEventsWithinTheEnabledSizes) {
    const auto wheel = [this](int dy) {
        eMouseWheelEvent e;
        e.dy = dy;
        return mView->mouseWheelEvent(e);
    };
    mView->setZoom(1);
    for(int sum : {1, 2, 3, 4}) {
        wheel(1);
        EXPECT_EQ(mView->wheelSteps(), sum);
        EXPECT_EQ(mView->zoom(), 1);
    }
    EXPECT_TRUE(wheel(1));
    EXPECT_EQ(mView->wheelSteps(), 0);
    EXPECT_EQ(mView->zoom(), 2);
    // Four up, then one down: the down event decides, and steps out.
    for(int i = 0; i < 4; i++) wheel(1);
    wheel(-1);
    EXPECT_EQ(mView->zoom(), 1);

    // Size 2 disabled: from 1 the next larger is 3.
    eSettings s = mWindow.settings();
    s.mediumTextures = false;
    mWindow.setTextureSizes(s);
    for(int i = 0; i < 5; i++) wheel(1);
    EXPECT_EQ(mView->zoom(), 3);
    for(int i = 0; i < 5; i++) wheel(1);
    EXPECT_EQ(mView->zoom(), 3);

    // One size: the sum only resets.
    s.tinyTextures = false;
    s.smallTextures = false;
    s.mediumTextures = false;
    s.largeTextures = true;
    mWindow.setTextureSizes(s);
    for(int i = 0; i < 5; i++) wheel(-1);
    EXPECT_EQ(mView->wheelSteps(), 0);
    EXPECT_EQ(mView->zoom(), 3);
}

// ---- press ----

TEST_F(GameViewInput, PressClosesThePopupPlaysTheButtonSoundAndNotesTheDrag) {
    eAudioRecorder rec;
    eSounds sounds;
    sounds.loadButtonSound();
    auto* const popup = new eWidget(&mWindow);
    mView->gameMenu()->addWidget(popup);
    mView->gameMenu()->setPopup(popup);

    moveTo(42, 20, 0);
    pressOn(42, 20, eMouseButton::left);
    EXPECT_EQ(mView->gameMenu()->popup(), nullptr);
    EXPECT_TRUE(popup->deletePending());
    EXPECT_TRUE(mView->leftPressed());
    EXPECT_FALSE(mView->movedSincePress());
    EXPECT_EQ(mView->pressX(), 42);
    EXPECT_EQ(mView->pressY(), 20);
    EXPECT_EQ(mView->pressPixelX(), pxOf(42, 20));
    EXPECT_EQ(mView->pressedButtons(), eMouseButton::left);
    releaseOn(42, 20, eMouseButton::left);
    EXPECT_EQ(mView->pressX(), -1);
    EXPECT_EQ(mView->pressY(), -1);
    EXPECT_FALSE(mView->leftPressed());

    // Left and right click, the middle one does not.
    pressOn(42, 20, eMouseButton::middle);
    releaseOn(42, 20, eMouseButton::middle);
    pressOn(42, 20, eMouseButton::right);
    releaseOn(42, 20, eMouseButton::right);
    ASSERT_EQ(rec.fSounds.size(), 2u);
    for(const auto& s : rec.fSounds) EXPECT_EQ(s.set, &sounds.family(eSoundFamily::button));
}

TEST_F(GameViewInput, ALeftPressOverAnOpenPanelDoesNothingAndItsReleaseBuildsNothing) {
    rightClick(30, 20);  // an empty tile: no panel
    EXPECT_EQ(mView->infoWidget(), nullptr);
    build(eBuildingMode::fountain, 30, 20);
    rightClick(30, 20);
    ASSERT_NE(mView->infoWidget(), nullptr);
    const int money = mBoard->boardPlayer(0)->treasury();
    mView->gameMenu()->setBuildMode(eBuildingMode::commonHousing);
    moveTo(50, 30, 0);
    pressOn(50, 30, eMouseButton::left);
    EXPECT_FALSE(mView->leftPressed());
    EXPECT_EQ(mView->pressX(), -1);
    moveTo(60, 40, eMouseButton::left);
    releaseOn(60, 40, eMouseButton::left);
    // Nothing was packed from (-1, -1) to the mouse.
    EXPECT_EQ(typeAt(50, 30), 0);
    EXPECT_EQ(typeAt(10, 10), 0);
    EXPECT_EQ(mBoard->boardPlayer(0)->treasury(), money);
}

TEST_F(GameViewInput, RightPressDismissesInPriorityOrderThenOpensThePanelOfTheTile) {
    build(eBuildingMode::fountain, 30, 20);
    road(40, 48, 20);
    rightClick(44, 20);
    ASSERT_NE(mView->infoWidget(), nullptr);
    mView->setSelectedObject(
        dynamic_cast<ePatrolBuildingBase*>(at(30, 20)->building().get()));
    ASSERT_NE(mView->selectedObject(), nullptr);
    mView->gameMenu()->setBuildMode(eBuildingMode::road);

    // The panel only; then the build mode; then the guide editing.
    pressOn(44, 20, eMouseButton::right);
    EXPECT_EQ(mView->infoWidget(), nullptr);
    EXPECT_EQ(mView->gameMenu()->buildMode(), eBuildingMode::road);
    EXPECT_NE(mView->selectedObject(), nullptr);
    releaseOn(44, 20, eMouseButton::right);
    pressOn(44, 20, eMouseButton::right);
    EXPECT_EQ(mView->gameMenu()->buildMode(), eBuildingMode::none);
    EXPECT_NE(mView->selectedObject(), nullptr);
    releaseOn(44, 20, eMouseButton::right);
    pressOn(44, 20, eMouseButton::right);
    EXPECT_EQ(mView->selectedObject(), nullptr);
    EXPECT_EQ(mView->guidePanel(), nullptr);
    EXPECT_EQ(mView->infoWidget(), nullptr);
    releaseOn(44, 20, eMouseButton::right);

    // A selection waits for the release's order: no panel.
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, mBoard.get());
    banner->setCityId(0);
    mBoard->selectSoldierBanner(banner.get());
    pressOn(44, 20, eMouseButton::right);
    EXPECT_EQ(mView->infoWidget(), nullptr);
    mBoard->clearSelectedSoldierBanners();
    releaseOn(44, 20, eMouseButton::right);

    // Then the tile's panel.
    pressOn(44, 20, eMouseButton::right);
    EXPECT_NE(mView->infoWidget(), nullptr);
    releaseOn(44, 20, eMouseButton::right);
}

TEST_F(GameViewInput, RightClickOnWalkersAndBuildings) {
    eAudioRecorder rec;
    eSounds sounds;
    eSoundVector* const fountainSound = sounds.buildingSound(16);
    ASSERT_NE(fountainSound, nullptr);
    fountainSound->addFile("/nonexistent/fountain.wav");
    road(40, 44, 20);
    build(eBuildingMode::fountain, 50, 30);
    const auto put = [this](eCharacterType type, int x, int y) {
        const auto c = createCharacter(type, mBoard.get());
        c->setCityId(0);
        at(x, y)->characters().push_back(c);
        return c;
    };
    // A trailer, a walker without hit points and a dying walker count as
    // none: the road's panel. A live walker on a road (passable) opens the
    // character panel; one on a fountain the fountain's, with its sound.
    put(eCharacterType::trailer, 40, 20);
    put(eCharacterType::sheep, 41, 20)->setHp(0);
    put(eCharacterType::sheep, 42, 20)->setActionTypeValue(eCharacterActionType::die);
    put(eCharacterType::sheep, 43, 20);
    put(eCharacterType::sheep, 50, 30);
    struct eCase {
        const char* what;
        int x;
        int y;
        bool panel;
        bool sound;
    };
    for(const eCase& c : {eCase{"trailer", 40, 20, true, false}, eCase{"no hp", 41, 20, true, false},
                          eCase{"dying", 42, 20, true, false}, eCase{"walker", 43, 20, true, false},
                          eCase{"on a fountain", 50, 30, true, true},
                          eCase{"empty", 60, 30, false, false}}) {
        const size_t sounds0 = rec.fSounds.size();
        rightClick(c.x, c.y);
        EXPECT_EQ(mView->infoWidget() != nullptr, c.panel) << c.what;
        EXPECT_EQ(rec.fSounds.size(), sounds0 + (c.sound ? 1 : 0)) << c.what;
        if(mView->infoWidget()) rightClick(c.x, c.y);  // closes it
        mWindow.runDeferredCalls();
    }
    // Only the character panel lists walkers: the stand-in panels are alike,
    // so the walker's case is told apart by the fountain's missing sound.

    // Another player's fountain: its sound only.
    mWorld.setCityPlayer(1, 1);
    mBoard->addBoardCity(1);
    at(51, 30)->characters().clear();
    at(50, 30)->characters().clear();
    at(50, 30)->setCityId(1);
    const size_t sounds0 = rec.fSounds.size();
    rightClick(50, 30);
    EXPECT_EQ(mView->infoWidget(), nullptr);
    ASSERT_EQ(rec.fSounds.size(), sounds0 + 1);  // no button sound is loaded
    EXPECT_EQ(rec.fSounds.back().set, fountainSound);
    // In the editor it opens.
    mBoard->setEditorMode(true);
    makeView();
    centre();
    rightClick(50, 30);
    EXPECT_NE(mView->infoWidget(), nullptr);
}

TEST_F(GameViewInput, ALeftPressEditsTheGuidesOfTheSelectedBuilding) {
    build(eBuildingMode::fountain, 30, 20);
    road(32, 40, 20);
    click(30, 20);
    ePatrolBuildingBase* const b = mView->selectedObject();
    ASSERT_NE(b, nullptr);
    using eGuides = std::vector<std::pair<int, int>>;
    pressOn(35, 20, eMouseButton::left);
    releaseOn(35, 20, eMouseButton::left);
    pressOn(38, 20, eMouseButton::left);
    releaseOn(38, 20, eMouseButton::left);
    EXPECT_EQ(b->patrolGuides(), (eGuides{{35, 20}, {38, 20}}));
    // A press on a guide removes it; one on neither changes nothing.
    pressOn(35, 20, eMouseButton::left);
    releaseOn(35, 20, eMouseButton::left);
    pressOn(50, 30, eMouseButton::left);
    releaseOn(50, 30, eMouseButton::left);
    EXPECT_EQ(b->patrolGuides(), (eGuides{{38, 20}}));
    // Clicks do not select other buildings meanwhile.
    build(eBuildingMode::fountain, 60, 30);
    click(60, 30);
    EXPECT_EQ(mView->selectedObject(), b);
    // The preview follows once the task is handed back.
    mBoard->waitForWorkers();
    EXPECT_FALSE(mView->guidePathThrough().empty());
    EXPECT_NE(std::find(mView->guidePathThrough().begin(), mView->guidePathThrough().end(),
                        at(38, 20)),
              mView->guidePathThrough().end());
}

// ---- move ----

TEST_F(GameViewInput, BrushShapes) {
    struct eCase {
        int kind;
        int size;
        size_t count;
    };
    for(const eCase& c : {eCase{1, 1, 1}, eCase{1, 5, 41}, eCase{2, 6, 36}, eCase{2, 2, 4},
                          eCase{0, 4, 0}}) {
        EXPECT_EQ(mView->brushTilesAround(50, 30, c.kind, c.size).size(), c.count)
            << c.kind << "/" << c.size;
    }
    // A square of 2 reaches towards lower x and y.
    std::set<std::pair<int, int>> covered;
    for(const eTile* t : mView->brushTilesAround(50, 30, 2, 2)) covered.insert({t->x(), t->y()});
    EXPECT_EQ(covered, (std::set<std::pair<int, int>>{{49, 29}, {49, 30}, {50, 29}, {50, 30}}));
    // The diamond is listed by screen row, left to right.
    const auto d = mView->brushTilesAround(50, 30, 1, 2);
    ASSERT_EQ(d.size(), 5u);
    std::vector<std::pair<int, int>> order;
    for(const eTile* t : d) order.push_back({t->x(), t->y()});
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{
                         {49, 30}, {50, 29}, {50, 30}, {50, 31}, {51, 30}}));
    // At the top corner (0, 0) only the existing diamond tiles: y <= x.
    const auto corner = mView->brushTilesAround(0, 0, 1, 3);
    std::set<std::pair<int, int>> cornerSet;
    for(const eTile* t : corner) cornerSet.insert({t->x(), t->y()});
    EXPECT_EQ(cornerSet, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, -1}}));
}

TEST_F(GameViewInput, TheTerrainBrushGrowsOnceEachTileWhileTheLeftButtonIsHeld) {
    mView->terrainEditMenu()->show();
    mView->terrainEditMenu()->setTool(1032);
    mView->terrainEditMenu()->setBrush(2, 2);
    moveTo(35, 20, 0);
    // The hover tiles are those around the tile under the pointer.
    moveTo(40, 20, 0);
    EXPECT_EQ(mView->brushHoverTiles().size(), 4u);
    EXPECT_EQ(mView->brushHoverTiles().back(), at(40, 20));
    pressOn(40, 20, eMouseButton::left);
    EXPECT_EQ(mView->brushTiles(), mView->brushHoverTiles());
    moveTo(42, 20, eMouseButton::left);  // around (42, 20): four more
    EXPECT_EQ(mView->brushTiles().size(), 8u);
    moveTo(43, 20, eMouseButton::left);  // around (43, 20): two more
    EXPECT_EQ(mView->brushTiles().size(), 10u);
    // The view moved by a key under the held brush: what comes under it.
    const int hoverX = mView->hoverX();
    key(SDL_SCANCODE_LEFT);
    ASSERT_NE(mView->hoverX(), hoverX);
    EXPECT_GT(mView->brushTiles().size(), 10u);
    const size_t held = mView->brushTiles().size();
    moveTo(43, 20, 0);  // not held: no more
    moveTo(44, 20, 0);
    EXPECT_EQ(mView->brushTiles().size(), held);
    // Beyond the board area the brush gathers nothing under the side menu.
    mView->mouseMoveEvent(mouse(mView->width() - 5, 300, 0, eMouseButton::left));
    for(const eTile* const t : mView->brushTiles()) EXPECT_TRUE(mView->tileInSight(t->x(), t->y()));
}

TEST_F(GameViewInput, MiddleDragPansAndKeepsTheHoverTile) {
    moveTo(42, 20, 0);
    const int hoverX = mView->hoverX();
    const int dx = mView->dx();
    const int dy = mView->dy();
    pressOn(42, 20, eMouseButton::left);
    const int pressPixelX = mView->pressPixelX();
    const int pressPixelY = mView->pressPixelY();
    mView->mousePressEvent(mouse(500, 400, eMouseButton::middle, 3));
    EXPECT_EQ(mView->panX(), 500);
    mView->mouseMoveEvent(mouse(480, 390, 0, 3));
    EXPECT_EQ(mView->dx(), dx - 20);
    EXPECT_EQ(mView->dy(), dy - 10);
    EXPECT_EQ(mView->pressPixelX(), pressPixelX - 20);
    EXPECT_EQ(mView->pressPixelY(), pressPixelY - 10);
    EXPECT_EQ(mView->panX(), 480);
    EXPECT_EQ(mView->panY(), 390);
    EXPECT_EQ(mView->hoverX(), hoverX);
    EXPECT_TRUE(mView->viewChanged());
    // A middle release answers false; with a dialog open it is taken.
    EXPECT_FALSE(mView->mouseReleaseEvent(mouse(480, 390, eMouseButton::middle, 1)));
    EXPECT_EQ(mView->pressedButtons(), eMouseButton::left);
    mView->showQuestion("q", "text", [] {});
    EXPECT_TRUE(mView->mouseReleaseEvent(mouse(480, 390, eMouseButton::middle, 1)));
}

// ---- release: selection and orders ----

class GameViewSelection : public eGameViewInputTest {
protected:
    // An ally's banner shows its marker only while it reinforces.
    std::shared_ptr<eSoldierBanner> banner(eCityId city, int x, int y) {
        auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, mBoard.get());
        b->setCityId(city);
        b->setReinforcing(city != 0);
        b->setCurrentCityId(0);
        b->setCount(4);
        b->setHome(false);
        b->moveTo(x, y);
        mBanners.push_back(b);
        return b;
    }
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
};

TEST_F(GameViewSelection, ADragSelectsThePlayersBannersAndBoatsAClickReselects) {
    mWorld.setCityPlayer(1, 1);
    mBoard->addBoardCity(1);
    const auto mine = banner(0, 42, 20);
    const auto theirs = banner(1, 43, 21);
    const auto far = banner(0, 70, 40);
    ASSERT_EQ(at(42, 20)->soldierBanner(), mine.get());

    // Boats: the player's free one, another player's.
    const auto wharf = makeSelfRef<eTriremeWharf>(mBoard.get(), 0, 0);
    std::vector<std::shared_ptr<eCharacter>> boats;
    for(const eCityId city : {0, 1}) {
        const auto t = createCharacter(eCharacterType::trireme, mBoard.get());
        t->setCityId(city);
        t->setBoardCityId(0);
        t->changeTile(at(44, 20));
        t->setAction(makeSelfRef<eTriremeAction>(wharf.get(), t.get()));
        boats.push_back(t);
    }
    ASSERT_TRUE(dynamic_cast<eTrireme*>(boats[1].get())->isCommandable());

    ASSERT_EQ(at(43, 21)->soldierBanner(), theirs.get());
    moveTo(38, 20, 0);
    pressOn(38, 20, eMouseButton::left);
    moveTo(50, 20, eMouseButton::left);
    releaseOn(50, 20, eMouseButton::left);
    EXPECT_EQ(mBoard->selectedBanners(), (std::vector<eSoldierBanner*>{mine.get()}));
    EXPECT_EQ(mBoard->selectedCharacters(), (std::vector<eCharacter*>{boats[0].get()}));
    EXPECT_EQ(mView->pressX(), -1);

    // A click on the selected banner: emptied, then selected again.
    click(42, 20);
    EXPECT_EQ(mBoard->selectedBanners(), (std::vector<eSoldierBanner*>{mine.get()}));
    EXPECT_TRUE(mine->isSelected());
    EXPECT_TRUE(mBoard->selectedCharacters().empty());
    // Another player's banner is not taken by a click either.
    click(43, 21);
    EXPECT_TRUE(mBoard->selectedBanners().empty());
    (void)far;
    boats[0]->changeTile(nullptr);
    boats[1]->changeTile(nullptr);
}

TEST_F(GameViewSelection, TheRightReleaseOrdersTheSelectionToATileOfTheViewedCity) {
    const auto b = banner(0, 42, 20);
    click(42, 20);
    ASSERT_TRUE(b->isSelected());
    // A press elsewhere, released on the target: the banner goes there.
    moveTo(60, 30, 0);
    pressOn(60, 30, eMouseButton::right);
    releaseOn(60, 30, eMouseButton::right);
    ASSERT_NE(b->tile(), nullptr);
    EXPECT_LE(std::abs(b->tile()->x() - 60) + std::abs(b->tile()->y() - 30), 4);
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(mBoard->selectedBanners().size(), 1u);

    // A release without its press, or on another city's tile, orders nothing.
    eTile* const before = b->tile();
    moveTo(50, 20, 0);
    releaseOn(50, 20, eMouseButton::right);
    EXPECT_EQ(b->tile(), before);
    mWorld.setCityPlayer(1, 1);
    mBoard->addBoardCity(1);
    at(50, 20)->setCityId(1);
    pressOn(50, 20, eMouseButton::right);
    releaseOn(50, 20, eMouseButton::right);
    EXPECT_EQ(b->tile(), before);
}

TEST_F(GameViewSelection, AClickSelectsPatrolBuildingsAndAgorasOfThePlayer) {
    eAudioRecorder rec;
    // A fountain sends walkers; a vendor and a space stand for their agora.
    build(eBuildingMode::fountain, 30, 20);
    click(30, 20);
    EXPECT_EQ(mView->selectedObject(), at(30, 20)->building().get());
    EXPECT_EQ(mView->viewMode(), 1);
    mView->setSelectedObject(nullptr);

    const auto agora = placeTestAgora<eCommonAgora>(*mBoard, 50, 28, 0, 0);
    eTile* const spaceTile = agora->spaces().at(0)->centreTile();
    click(spaceTile->x(), spaceTile->y());
    EXPECT_EQ(mView->selectedObject(), agora.get());
    mView->setSelectedObject(nullptr);
    const eTile* const second = agora->spaces().at(1)->centreTile();
    ASSERT_TRUE(placeTestVendor<eFoodVendor>(*mBoard, second->x(), second->y(),
                                             eResourceType::food, 0));
    click(second->x(), second->y());
    EXPECT_EQ(mView->selectedObject(), agora.get());
    mView->setSelectedObject(nullptr);

    // A house is no patrol building; another player's fountain is not
    // selected.
    build(eBuildingMode::commonHousing, 70, 40);
    click(70, 40);
    EXPECT_EQ(mView->selectedObject(), nullptr);
    mWorld.setCityPlayer(1, 1);
    mBoard->addBoardCity(1);
    build(eBuildingMode::fountain, 80, 40);
    for(int x = 80; x <= 81; x++) {
        for(int y = 39; y <= 40; y++) at(x, y)->setCityId(1);
    }
    click(80, 40);
    EXPECT_EQ(mView->selectedObject(), nullptr);
}

TEST_F(GameViewSelection, TheEditorsRightReleaseDropsTheTilesMarkers) {
    mBoard->setEditorMode(true);
    makeView();
    centre();
    createBanner(1, at(50, 30), mBoard.get(), 3);
    createBanner(1, at(50, 30), mBoard.get(), 6);
    ASSERT_EQ(at(50, 30)->banners().size(), 2u);
    rightClick(50, 30);
    EXPECT_TRUE(at(50, 30)->banners().empty());
}

TEST_F(GameViewSelection, TilesInDragRectTakeTheStorageCellsBetweenTheCorners) {
    // Press and mouse over one tile: nothing.
    moveTo(38, 20, 0);
    pressOn(38, 20, eMouseButton::left);
    EXPECT_TRUE(mView->tilesInDragRect().empty());
    // A rectangle: columns and rows from the smaller up to the larger.
    moveTo(50, 24, eMouseButton::left);
    const auto tiles = mView->tilesInDragRect();
    ASSERT_FALSE(tiles.empty());
    int c0 = 0;
    int r0 = 0;
    int c1 = 0;
    int r1 = 0;
    int x = 0;
    int y = 0;
    mView->pixelToTile(std::min(mView->pressPixelX(), mView->mouseX()),
                       std::min(mView->pressPixelY(), mView->mouseY()), x, y);
    r0 = x + y;
    c0 = r0 / 2 - y;
    mView->pixelToTile(std::max(mView->pressPixelX(), mView->mouseX()),
                       std::max(mView->pressPixelY(), mView->mouseY()), x, y);
    r1 = x + y;
    c1 = r1 / 2 - y;
    ASSERT_EQ(tiles.size(), static_cast<size_t>((c1 - c0) * (r1 - r0)));
    EXPECT_EQ(tiles.front(), mBoard->tileAtCell(c0, r0));
    EXPECT_EQ(tiles.back(), mBoard->tileAtCell(c1 - 1, r1 - 1));
    // Tiles of another city are left out.
    mWorld.setCityPlayer(1, 1);
    mBoard->addBoardCity(1);
    tiles.front()->setCityId(1);
    EXPECT_EQ(mView->tilesInDragRect().size(), tiles.size() - 1);
}

} // namespace
