/*
 * Exercises the game view as a whole widget: attaching to and leaving a board, building its child
 * widgets, restoring saved view settings, placing dialogs, and saving and loading a campaign.
 * Simple cases run on a bare board, while the campaign fixture puts the view on the parent board
 * of a started campaign and registers both with the window. Tests reach the view from the game's
 * side by calling the callbacks that setBoard installed on the board. File work and widget
 * deletion are put off until runDeferredCalls, so many checks come in pairs, before and after that
 * call. languageTexts is shared state, so a test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/egameviewsettings.h"
#include "app/esavedgame.h"
#include "audio/emusic.h"
#include "board/eeventdata.h"
#include "buildings/ebuilding.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "events/eenlistedforces.h"
#include "support/audiorecorder.h"
#include "text/egametexts.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/efilewidget.h"
#include "ui/eframedbutton.h"
#include "ui/eframedlabel.h"
#include "ui/elineedit.h"
#include "ui/game/earmymenu.h"
#include "ui/game/eenlistforcesdialog.h"
#include "ui/game/egamemainmenu.h"
#include "ui/game/egamemenu.h"
#include "ui/game/eminimap.h"
#include "ui/game/etopbarwidget.h"
#include "ui/game/eworldwidget.h"
#include "../widgetsearch.h"
#include "gamewidgettestutil.h"

namespace {

class GameView : public eGameViewTest {};

TEST_F(GameView, ANewViewStartsAtItsInitialValues) {
    eGameWidget view(&mWindow);
    EXPECT_EQ(view.board(), nullptr);
    EXPECT_EQ(view.speedIndex(), 1);
    // The step matches the index: entry 1 of the speeds below is 10. The highest index is 5
    // because there are six entries, even though the last two are both 100.
    EXPECT_EQ(view.timeStep(), 10);
    EXPECT_EQ(view.speeds(), (std::array<int, 6>{2, 10, 25, 50, 100, 100}));
    EXPECT_EQ(view.maxSpeedIndex(), 5);
    EXPECT_EQ(view.zoom(), 1);
    EXPECT_EQ(view.tileW(), 60);
    EXPECT_EQ(view.tileH(), 30);
    // A value of -1 stands for "none yet" here, as it does for the mouse and press positions
    // below.
    EXPECT_EQ(view.viewedCity(), -1);
    EXPECT_TRUE(view.viewChanged());
    EXPECT_TRUE(view.bookmarks().empty());
    EXPECT_FALSE(view.paused());
    EXPECT_FALSE(view.dialogOpen());
    EXPECT_TRUE(view.showElevation());
    EXPECT_EQ(view.mouseX(), -1);
    EXPECT_EQ(view.pressPixelX(), -1);
    EXPECT_EQ(view.pressX(), -1);
    EXPECT_EQ(view.viewMode(), 0);
    EXPECT_EQ(view.centreTile(), nullptr);
    EXPECT_EQ(view.gameMenu(), nullptr);
    EXPECT_TRUE(view.children().empty());
}

// Which of the board's nine interface callbacks are set; the message
// handler always is (the board keeps a no-op), so it is asked by a call.
int callbacksSet(const eGameBoard& b) {
    // Double negation turns each callback into 0 or 1, so the sum is the number that are set: 8 on
    // an attached board, 0 on a detached one.
    return !!b.eventHandler() + !!b.requestsChanged() + !!b.tileVisible() +
           !!b.availableBuildingsChanged() + !!b.showTip() + !!b.episodeFinished() +
           !!b.newYearReached() + !!b.enlistForces();
}

TEST_F(GameView, SetBoardInstallsTheCallbacksOnceAndNullEmptiesThem) {
    makeBoard(10, 10);
    makeView(false);
    EXPECT_EQ(mView->board(), mBoard.get());
    EXPECT_EQ(callbacksSet(*mBoard), 8);
    // The installed tile test is the view's.
    EXPECT_FALSE(mBoard->tileVisible()(nullptr));

    // The same board again changes nothing: a callback set since stays.
    bool sentinel = false;
    // The replacement goes in after the first setBoard. If setting the same board installed the
    // callbacks again, it would be overwritten and the flag would stay false.
    mBoard->setShowTip([&sentinel](const ePlayerCityTarget&, const std::string&) { sentinel = true; });
    mView->setBoard(mBoard.get());
    mBoard->showTip()(ePlayerCityTarget(0, -1), "x");
    EXPECT_TRUE(sentinel);

    mView->setBoard(nullptr);
    EXPECT_EQ(mView->board(), nullptr);
    EXPECT_EQ(callbacksSet(*mBoard), 0);
    // The message handler no longer reaches the view.
    eEventData record(0, -1);
    eMessageType message;
    // Calling the handler must still work after detaching, because the board falls back to a
    // no-op; a handler still bound to the view could open a message box.
    mBoard->messageHandler()(record, message);
    EXPECT_EQ(mView->messageBox(), nullptr);

    // Another board gets them; the first stays empty.
    auto other = makeSelfRef<eGameBoard>(&mWorld);
    other->resize(4, 4);
    mView->setBoard(other.get());
    EXPECT_EQ(callbacksSet(*other), 8);
    EXPECT_EQ(callbacksSet(*mBoard), 0);
    // The board is local to this test while the view belongs to the fixture, so the view lets go
    // of it before it is destroyed.
    mView->setBoard(nullptr);
}

TEST_F(GameView, AnExpiredBoardCountsAsNone) {
    makeBoard(10, 10);
    makeView();
    // Dropping the fixture's reference must be enough to end the board, so the view may not keep
    // it alive itself. Its board() then gives null instead of a stale pointer.
    mBoard.reset();
    EXPECT_EQ(mView->board(), nullptr);
    // Nothing that needs the board does anything, and detaching is safe.
    mView->setRotation(2);
    mView->viewTile(nullptr);
    EXPECT_EQ(mView->centreTileOfView(), nullptr);
    mView->setBoard(nullptr);
    frame();
}

TEST_F(GameView, InitializeBuildsTheChildrenAndTheHiddenCityBox) {
    makeBoard(20, 40);
    makeView();
    EXPECT_FALSE(mView->editorMode());
    ASSERT_NE(mView->gameMenu(), nullptr);
    ASSERT_NE(mView->armyMenu(), nullptr);
    ASSERT_NE(mView->topBar(), nullptr);
    ASSERT_NE(mView->terrainEditMenu(), nullptr);
    EXPECT_TRUE(mView->gameMenu()->isVisible());
    EXPECT_FALSE(mView->armyMenu()->isVisible());
    EXPECT_FALSE(mView->terrainEditMenu()->isVisible());
    // The game menu on the right edge, the top bar left of it.
    EXPECT_EQ(mView->gameMenu()->x() + mView->gameMenu()->width(), 1280);
    EXPECT_EQ(mView->gameMenu()->y(), 0);
    EXPECT_EQ(mView->topBar()->width(), 1280 - mView->gameMenu()->width());
    EXPECT_EQ(mView->topBar()->y(), 0);
    EXPECT_EQ(mView->topBar()->height(), 12 * 2);
    EXPECT_EQ(mView->topBar()->board(), mBoard.get());
    EXPECT_EQ(mView->topBar()->gameWidget(), mView);
    EXPECT_EQ(mView->gameMenu()->gameWidget(), mView);
    EXPECT_EQ(mView->gameMenu()->miniMap()->board(), mBoard.get());

    eFramedWidget* const box = mView->cityInfoBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->type(), 1);
    // The box is centred in what the menu and the top bar leave over. With the bar at 24 pixels, a
    // box 200 high would get y = (720 - 24 - 200) / 2 = 248.
    EXPECT_EQ(box->x(), (1280 - mView->gameMenu()->width() - box->width()) / 2);
    EXPECT_EQ(box->y(), (720 - mView->topBar()->height() - box->height()) / 2);
    EXPECT_EQ(mView->cityNameLabel()->text(), "City Placeholder");
    EXPECT_EQ(mView->cityPriceLabel()->text(), "99999");
    EXPECT_FALSE(mView->cityBuyButton()->renderBackground());
    EXPECT_FALSE(mView->cityBuyButton()->underlineOnHover());

    // Outside the editor no editor button exists.
    EXPECT_TRUE(findWidgets<eFramedButton>(mView).size() == 1u);

    // The zoom of the first enabled size: tiny is enabled by default.
    EXPECT_EQ(mView->zoom(), 0);
    EXPECT_EQ(mView->tileW(), 30);
    EXPECT_EQ(mView->tileH(), 15);
}

TEST_F(GameView, InitializeTakesTheFirstEnabledSize) {
    eSettings settings = mWindow.settings();
    // With the first two sizes off, index 2 is the first one left. The sizes must be set before
    // makeView, since the zoom is chosen while the view is initialized.
    settings.tinyTextures = false;
    settings.smallTextures = false;
    mWindow.setTextureSizes(settings);
    makeBoard(10, 10);
    makeView();
    EXPECT_EQ(mView->zoom(), 2);
    EXPECT_EQ(mView->tileW(), 90);
    EXPECT_EQ(mView->tileH(), 45);
}

TEST_F(GameView, DigitTexturesHoldTenDigitsPerZoom) {
    makeBoard(4, 4);
    makeView();
    const auto& digits = mView->digitTextures();
    // The outer key is the zoom index 0 to 3, and each zoom has its own ten digits, 40 textures in
    // all.
    ASSERT_EQ(digits.size(), 4u);
    for(int z = 0; z < 4; z++) {
        ASSERT_EQ(digits.count(z), 1u);
        EXPECT_EQ(digits.at(z).size(), 10u);
    }
    // Refreshing makes them anew.
    const eTexture* const before = digits.at(0).at(0).get();
    mView->refresh();
    EXPECT_NE(mView->digitTextures().at(0).at(0).get(), before);
}

TEST_F(GameView, RestoringTogglesThePauseOnlyWhenItDiffersAndKeepsTheTimeStep) {
    mTexts.set(13, 2, "Paused");
    makeBoard(30, 60);
    makeView();
    eGameViewSettings settings;
    settings.paused = true;
    settings.speedIndex = 4;
    settings.timeStep = 7; // not entry 4 of the speeds: kept as stored
    settings.zoom = 1;
    settings.rotation = 2;
    settings.dx = -200;
    settings.dy = -100;
    settings.bookmarks = {{1, {3, 4}}, {4, {5, 6}}};
    mView->restoreViewSettings(settings);
    EXPECT_TRUE(mView->paused());
    eFramedLabel* const label = mView->pauseLabel();
    ASSERT_NE(label, nullptr);
    // The label pads the word with five spaces on each side, so the expected string has to include
    // them.
    EXPECT_EQ(label->text(), "     Paused     ");
    EXPECT_EQ(mView->speedIndex(), 4);
    // Entry 4 of the speeds is 100. A restore that derived the step from the index would give 100
    // here instead of the stored 7.
    EXPECT_EQ(mView->timeStep(), 7);
    EXPECT_EQ(mView->zoom(), 1);
    EXPECT_EQ(mBoard->rotation(), 2);
    EXPECT_TRUE(mBoard->directionChanged());
    EXPECT_EQ(mView->dx(), -200);
    EXPECT_EQ(mView->dy(), -100);
    EXPECT_EQ(mView->bookmarks(), settings.bookmarks);
    // The rotation was set by the restore and not by a click, so both menus' rotate buttons have
    // to be brought in line with the board.
    EXPECT_EQ(mView->gameMenu()->rotateButton()->orientation(), 2);
    EXPECT_EQ(mView->terrainEditMenu()->rotateButton()->orientation(), 2);
    // Reading the settings back gives exactly what was restored, the odd time step included, so
    // saving a restored view loses nothing.
    EXPECT_EQ(mView->viewSettings(), settings);

    // The same pause state again leaves the label alone.
    mView->restoreViewSettings(settings);
    // An unconditional toggle would have ended the pause here. The same pointer also shows that
    // the label was not taken down and built again.
    EXPECT_EQ(mView->pauseLabel(), label);
    settings.paused = false;
    mView->restoreViewSettings(settings);
    EXPECT_FALSE(mView->paused());
    EXPECT_EQ(mView->pauseLabel(), nullptr);
    // The view forgets the label at once, but the widget itself lives until the deferred calls
    // run. That is why it can still be asked here and must not be touched after the next line.
    EXPECT_TRUE(label->deletePending());
    mWindow.runDeferredCalls();
}

TEST_F(GameView, DetachingInTheCityEditorTurnsBuildingsIntoPlansAndErasesThem) {
    // Each text is set to its own key so that the button can be found by a known label. This has
    // to happen before makeView creates the buttons.
    for(const char* key : {"settings", "editor", "conditions", "restore", "city_editor"}) {
        languageTexts[key] = key;
    }
    makeBoard(20, 20);
    // Editor mode is set on the board first, because the view builds its editor buttons while it
    // is being made.
    mBoard->setEditorMode(true);
    makeView();
    auto* const cityEditor = findWithText<eFramedButton>(mView, "city_editor");
    ASSERT_NE(cityEditor, nullptr);
    clickLeft(cityEditor);
    ASSERT_TRUE(mView->cityEditor());
    EXPECT_TRUE(mView->gameMenu()->editor());

    ASSERT_TRUE(mBoard->placeBuilding(
        8, 0, 9, 1,
        [this]() {
            return makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::timberMill, 2, 2, 0);
        },
        0, 0, true));
    // The city is fetched from the board and kept, since the view no longer gives access to the
    // board once it is detached.
    eBoardCity* const city = mBoard->boardCity(0);
    ASSERT_EQ(city->buildings().size(), 1u);

    mView->setBoard(nullptr);
    EXPECT_EQ(callbacksSet(*mBoard), 0);
    // The one mill leaves the city's list of standing buildings and comes back as one entry of one
    // district in the plan, with its type kept.
    EXPECT_TRUE(city->buildings().empty());
    ASSERT_EQ(city->plan().districts().size(), 1u);
    ASSERT_EQ(city->plan().districts()[0].buildings.size(), 1u);
    EXPECT_EQ(city->plan().districts()[0].buildings[0].type, eBuildingType::timberMill);
    // The texts are shared by the whole test program, so the keys are taken out again for the
    // tests that follow.
    for(const char* key : {"settings", "editor", "conditions", "restore", "city_editor"}) {
        languageTexts.erase(key);
    }
}

TEST_F(GameView, OpenDialogCentresOverTheBoardAreaBelowTheTopBar) {
    makeBoard(10, 10);
    makeView();
    auto* const dialog = new eWidget(&mWindow);
    dialog->resize(300, 200);
    mView->openDialog(dialog);
    const int menu = mView->gameMenu()->width();
    // The menu's width is taken off first. A menu 200 wide would give x = (1280 - 200 - 300) / 2 =
    // 390.
    EXPECT_EQ(dialog->x(), (1280 - menu - 300) / 2);
    EXPECT_EQ(dialog->y(), (720 - 200 - mView->topBar()->height()) / 2);
    // Shown as a closable event dialog over the view.
    ASSERT_NE(dialog->parent(), nullptr);
    // There is one widget between the dialog and the view, the frame that makes it closable, so
    // the view is the grandparent.
    EXPECT_EQ(dialog->parent()->parent(), mView);
}

TEST_F(GameView, TheEnlistDialogOpensOnTheWorldScreenWhenThatIsCurrent) {
    makeBoard(10, 10);
    makeView();
    mWindow.setGameWidget(mView);
    eEnlistedForces forces;
    std::vector<eCityId> ids{0};
    std::vector<std::string> names{"Athens"};
    std::vector<eHeroType> heroes;
    std::function<void(eEnlistedForces&, eResourceType)> action;
    std::vector<eResourceType> resources;
    // On the game view while it is current.
    mBoard->enlistForces()(forces, ids, names, heroes, action, resources);
    auto onView = findWidgets<eEnlistForcesDialog>(mView);
    ASSERT_EQ(onView.size(), 1u);

    auto* const world = new eWorldWidget(&mWindow);
    world->resize(1280, 720);
    mWindow.setWorldWidget(world);
    mWindow.setCurrentWidget(world);
    mBoard->enlistForces()(forces, ids, names, heroes, action, resources);
    EXPECT_EQ(findWidgets<eEnlistForcesDialog>(world).size(), 1u);
    // The first dialog is still open on the view, so a count of one means that the second call
    // added nothing there.
    EXPECT_EQ(findWidgets<eEnlistForcesDialog>(mView).size(), 1u);
    // The view becomes current again before the kept screens are dropped, so the world screen is
    // not the one on display when that happens.
    mWindow.setCurrentWidget(mView);
    mWindow.dropKeptWidgets();
    mWindow.runDeferredCalls();
    mWindow.setGameWidget(nullptr);
}

// A game view on the parent board of a started campaign.
class GameViewCampaign : public eGameViewTest {
protected:
    // The board is attached before initialize, so the children are built with a board to show. The
    // view is registered both as the current screen and as the game widget: the first is what a
    // load replaces, the second is how the destructor finds the view afterwards.
    GameViewCampaign() {
        mCampaign = std::make_shared<eCampaign>();
        mCampaign->create("Test");
        mCampaign->title = "The Test";
        mCampaign->parentEpisodes[0]->introduction = "Found a city.";
        mCampaign->parentEpisodes[0]->completion = "Well done.";
        mWindow.setCampaign(mCampaign);
        mView = new eGameWidget(&mWindow);
        mView->setBoard(mCampaign->parentBoard.get());
        mView->resize(1280, 720);
        mView->initialize();
        mWindow.setCurrentWidget(mView);
        mWindow.setGameWidget(mView);
        mWindow.setBoard(mCampaign->parentBoard.get());
    }
    // Both pointers are read before they are cleared. If a test loaded a game, the view is no
    // longer current and is reached only as the game widget, so it is deleted here; while it is
    // still current, that call is skipped. The deferred calls run in this body because the
    // campaign and the window are destroyed only after it.
    ~GameViewCampaign() override {
        // A load lets the view go as a kept screen: it goes here.
        eGameWidget* const kept = mWindow.gameWidget();
        eWidget* const current = mWindow.currentWidget();
        mWindow.setGameWidget(nullptr);
        mWindow.setCurrentWidget(nullptr);
        if(kept && kept != current) kept->deleteLater();
        mWindow.runDeferredCalls();
    }

    std::shared_ptr<eCampaign> mCampaign;
};

TEST_F(GameViewCampaign, TheAutosaveIsTheHistoryFileOverwrittenEachYear) {
    // Calls the callback directly, as the board does when a year begins, so no game time has to
    // pass.
    mCampaign->parentBoard->newYearReached()();
    const std::string path = mWindow.saveDirectory() + "autosave history.et";
    ASSERT_TRUE(std::filesystem::exists(path));
    eGameViewSettings view;
    std::shared_ptr<eCampaign> loaded;
    ASSERT_TRUE(loadGameFile(path, view, loaded));
    EXPECT_EQ(view, mView->viewSettings());

    // The next year writes the same file again, with the view as it is.
    mView->togglePause();
    mCampaign->parentBoard->newYearReached()();
    ASSERT_TRUE(loadGameFile(path, view, loaded));
    EXPECT_TRUE(view.paused);
    int files = 0;
    for(const auto& e : std::filesystem::directory_iterator(mWindow.saveDirectory())) {
        (void)e;
        files++;
    }
    // Two saves leave one entry in the folder, so neither a numbered copy nor a leftover temporary
    // file is allowed.
    EXPECT_EQ(files, 1);
}

TEST_F(GameViewCampaign, EpisodeCompleteHoldsTheViewAndPlaysTheVictoryOrOnePiece) {
    mTexts.set(62, 0, "Victory");
    eAudioRecorder recorder;
    eMusic music;
    // No voice file can be opened here: one mission-victory piece, once.
    music.missionVictoryList().addFile("victory1.mp3");
    mCampaign->parentBoard->episodeFinished()();
    EXPECT_TRUE(mView->dialogOpen());
    auto screens = findWidgets<eEpisodeIntroductionWidget>(mView);
    ASSERT_EQ(screens.size(), 1u);
    // This screen sits directly on the view, without the closable frame that the repeated
    // introduction gets, and dialogOpen stays set.
    EXPECT_EQ(screens[0]->parent(), mView);
    EXPECT_EQ(screens[0]->width(), 1280);
    // Shifting the full-width screen left by half the menu centres it on the board area. With a
    // menu 200 wide, x is -100 and the middle lies at 640 - 100 = 540, half of the remaining 1080.
    EXPECT_EQ(screens[0]->x(), -mView->gameMenu()->width() / 2);
    ASSERT_EQ(recorder.fMusic.size(), 1u);
    EXPECT_EQ(recorder.fMusic[0].list, &music.missionVictoryList());
    EXPECT_FALSE(recorder.fMusic[0].loop);
    // The first recorded music call is the halt, so the running music stops before the victory
    // piece starts.
    EXPECT_EQ(recorder.fMusicCalls.front(), "halt");
    // Nothing in the view clears it.
    frame();
    EXPECT_TRUE(mView->dialogOpen());
}

TEST_F(GameViewCampaign, TheIntroductionAgainIsAClosableDialogThatKeepsTimeRunning) {
    mView->showEpisodeIntroduction();
    auto screens = findWidgets<eEpisodeIntroductionWidget>(mView);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_NE(screens[0]->parent(), mView);
    EXPECT_EQ(screens[0]->parent()->parent(), mView);
    // Unlike the end of an episode, reading the introduction again does not set the flag, and that
    // is what lets time run on.
    EXPECT_FALSE(mView->dialogOpen());
}

TEST_F(GameViewCampaign, SaveAndLoadDialogsTakeOnlyABareName) {
    mTexts.set(1, 4, "Save").set(1, 3, "Load");
    mView->openSaveDialog();
    auto dialogs = findWidgets<eFileWidget>(mView);
    ASSERT_EQ(dialogs.size(), 1u);
    eFileWidget* const save = dialogs[0];
    EXPECT_EQ(save->titleLabel()->text(), "Save");
    EXPECT_EQ(save->folder(), mWindow.saveDirectory());
    // The list covers the empty name, the two dot names, and names holding either kind of slash. A
    // refused name leaves the dialog open, so the same dialog serves for every entry.
    for(const char* bad : {"", ".", "..", "/", "\\", "../escape", "a/b"}) {
        save->nameEdit()->setText(bad);
        clickLeft(save->acceptButton());
        EXPECT_FALSE(save->deletePending()) << bad;
    }
    // Joined to the save folder, "../escape" would land one level up, directly in Save, so that is
    // where a stray file would show.
    EXPECT_FALSE(std::filesystem::exists(mFolder.root() + "Save/escape.et"));
    // The dialog goes at once; the game is written after the frame.
    save->nameEdit()->setText("first");
    clickLeft(save->acceptButton());
    // Accepting only hides the dialog. The file is written and the widget freed when the deferred
    // calls run, so the existence check has to come after them.
    EXPECT_FALSE(save->isVisible());
    mWindow.runDeferredCalls();
    EXPECT_TRUE(findWidgets<eFileWidget>(mView).empty());
    EXPECT_TRUE(std::filesystem::exists(mWindow.saveDirectory() + "first.et"));

    mView->openLoadDialog();
    dialogs = findWidgets<eFileWidget>(mView);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->titleLabel()->text(), "Load");
    // Only "first" has been saved in this folder; a row for one of the refused names would make
    // the count larger.
    EXPECT_EQ(dialogs[0]->rows().size(), 1u);
    dialogs[0]->nameEdit()->setText("..");
    clickLeft(dialogs[0]->acceptButton());
    EXPECT_FALSE(dialogs[0]->deletePending());
    // The dialog goes in the frame of the click; after it the game loads
    // through the loading screen, the view is let go and the dialog freed.
    int freed = 0;
    // The dialog cannot be asked whether it still exists once it is gone. This child is destroyed
    // along with it and counts that in freed, so a final 1 means the dialog was freed exactly
    // once.
    auto* const watch = new eCountedWidget(&mWindow, freed);
    watch->hide();
    dialogs[0]->addWidget(watch);
    dialogs[0]->nameEdit()->setText("first");
    clickLeft(dialogs[0]->acceptButton());
    EXPECT_FALSE(dialogs[0]->isVisible());
    // The click alone does not change the screen. The load replaces it in the deferred calls,
    // after the frame that handled the click.
    EXPECT_EQ(mWindow.currentWidget(), mView);
    mWindow.runDeferredCalls();
    EXPECT_NE(mWindow.currentWidget(), mView);
    EXPECT_EQ(freed, 1);
    // mView may still be searched here: the load only took it off the screen, and the fixture's
    // destructor deletes it.
    EXPECT_TRUE(findWidgets<eFileWidget>(mView).empty());
}

TEST_F(GameViewCampaign, AFailedSaveOrLoadKeepsTheDialogOpenWithAMessage) {
    // The whole table is copied and put back at the end, which also restores any texts these two
    // keys had before.
    const auto savedLanguage = languageTexts;
    languageTexts["save_failed"] = "not saved";
    languageTexts["load_failed"] = "not loaded";
    namespace fs = std::filesystem;
    // The leader's folder is a file: nothing can be written into it.
    std::string folder = mWindow.saveDirectory();
    // The save folder's path ends in a separator. Without it the same path can name a plain file.
    folder.pop_back();
    // Only the parent folders are created, which leaves the last name free for the file that
    // blocks the save.
    fs::create_directories(fs::path(folder).parent_path());
    { std::ofstream(folder) << "in the way"; }
    mView->openSaveDialog();
    eFileWidget* const save = findWidgets<eFileWidget>(mView).at(0);
    EXPECT_EQ(save->messageLabel(), nullptr);
    save->nameEdit()->setText("game");
    clickLeft(save->acceptButton());
    mWindow.runDeferredCalls();
    EXPECT_FALSE(save->deletePending());
    // The click hid the dialog before the save was tried, so after the failure it has to be shown
    // again, with the name still open to change.
    EXPECT_TRUE(save->isVisible());
    ASSERT_NE(save->messageLabel(), nullptr);
    EXPECT_EQ(save->messageLabel()->text(), "not saved");
    EXPECT_TRUE(save->messageLabel()->isVisible());
    // The save dialog has to be closed and freed first, or the search for the load dialog below
    // could find this one at index 0.
    clickLeft(save->cancelButton());
    mWindow.runDeferredCalls();

    // A damaged file is not loaded: the dialog and the game stay.
    fs::remove(folder);
    fs::create_directories(folder);
    { std::ofstream(mWindow.saveDirectory() + "damaged.et") << "not a saved game"; }
    mView->openLoadDialog();
    eFileWidget* const load = findWidgets<eFileWidget>(mView).at(0);
    load->nameEdit()->setText("damaged");
    clickLeft(load->acceptButton());
    mWindow.runDeferredCalls();
    EXPECT_FALSE(load->deletePending());
    ASSERT_NE(load->messageLabel(), nullptr);
    EXPECT_EQ(load->messageLabel()->text(), "not loaded");
    EXPECT_EQ(mWindow.currentWidget(), mView);
    // The window still holds the same campaign object, so a load that fails must not replace the
    // running game before the file has been read.
    EXPECT_EQ(mWindow.campaign(), mCampaign);
    languageTexts = savedLanguage;
}

TEST_F(GameViewCampaign, TheMenusSaveTakesOnlyABareNameAndCancelKeepsTheMenu) {
    namespace fs = std::filesystem;
    // Escape opens the main menu, and its second button, index 1, opens the save dialog. This is a
    // different way in than openSaveDialog, so the name check is tested here again.
    eKeyPressEvent escape;
    escape.key = SDL_SCANCODE_ESCAPE;
    mView->keyPressEvent(escape);
    eGameMainMenu* const menu = findWidgets<eGameMainMenu>(mView).at(0);
    clickLeft(menu->buttons().at(1));
    eFileWidget* const save = findWidgets<eFileWidget>(mView).at(0);
    EXPECT_EQ(save->folder(), mWindow.saveDirectory());
    // Names that would leave the leader's folder write nothing anywhere.
    for(const char* bad : {"../x", "a/b"}) {
        save->nameEdit()->setText(bad);
        clickLeft(save->acceptButton());
        EXPECT_FALSE(save->deletePending()) << bad;
    }
    // "../x" would end as x.et and "a/b" as b.et, so the whole test folder is searched for both
    // names and for temporary files. Collecting paths instead of a count makes a failure print
    // where the file went.
    std::vector<std::string> written;
    for(const auto& entry : fs::recursive_directory_iterator(mFolder.root())) {
        const std::string name = entry.path().filename().string();
        if(name == "x.et" || name == "b.et" || name.find(".tmp") != std::string::npos) {
            written.push_back(entry.path().string());
        }
    }
    EXPECT_EQ(written, std::vector<std::string>{});
    // Cancel closes the file dialog; the menu stays open beneath it.
    clickLeft(save->cancelButton());
    mWindow.runDeferredCalls();
    EXPECT_TRUE(findWidgets<eFileWidget>(mView).empty());
    ASSERT_EQ(findWidgets<eGameMainMenu>(mView).size(), 1u);
    // A bare name is saved in the leader's folder.
    clickLeft(menu->buttons().at(1));
    eFileWidget* const again = findWidgets<eFileWidget>(mView).at(0);
    // The name "x" was refused above only because of its "../" part; on its own it is accepted.
    again->nameEdit()->setText("x");
    clickLeft(again->acceptButton());
    mWindow.runDeferredCalls();
    EXPECT_TRUE(findWidgets<eFileWidget>(mView).empty());
    EXPECT_TRUE(fs::exists(mWindow.saveDirectory() + "x.et"));
}

} // namespace
