/*
 * Drives a main window from screen to screen and checks which screen is current, which ones are
 * kept for reuse and which are marked for deletion. Clicks and direct calls on the window change
 * the current screen at once, while deletions wait for the deferred calls, so much is checked
 * before the frame is ended. The game view and the world screen can outlive a screen change, and
 * several tests follow how long each is kept and when it lets go of its board. Loading screens
 * move on only when painted, which a helper does frame by frame. Settings are followed through the
 * window, the global copy and the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "board/boardtestutil.h"
#include "campaign/ecampaign.h"
#include "support/homecampaign.h"
#include "support/sdltestutil.h"
#include "support/tempprogramfolder.h"
#include "ui/editor/echoosegameeditmenu.h"
#include "ui/efilewidget.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/eloadingwidget.h"
#include "ui/epainter.h"
#include "ui/emainmenu.h"
#include "ui/erosterofleaders.h"
#include "ui/esettingsmenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eworldwidget.h"

namespace {

// The screen flow without a window: every screen is built, sized and made
// current; deleted screens go at the end of each "frame".
class ScreenFlow : public testing::Test {
protected:
    static void SetUpTestSuite() { startFontLibrary(); }

    // Applying settings changes the global currentSettings, so the value from before the test is
    // kept and put back in TearDown. The three static widget pointers outlive a test too: one left
    // over from an earlier test could point to a widget that is gone.
    void SetUp() override {
        mSavedSettings = currentSettings;
        installTestFont(mFolder);
        eWidget::sKeyboardGrabber = nullptr;
        eWidget::sPressedWidget = nullptr;
        eWidget::sHoveredWidget = nullptr;
    }
    void TearDown() override {
        currentSettings = mSavedSettings;
    }

    // Widgets marked for deletion are still readable until this runs. Check deletePending() of a
    // dropped screen before calling it, not after.
    void endFrame() { mWindow.runDeferredCalls(); }

    // Gives null when the current screen is of another type, so the result also tells which screen
    // is shown.
    template <typename T>
    T* current() {
        return dynamic_cast<T*>(mWindow.currentWidget());
    }

    eSettings mSavedSettings;
    // Declared before the window, so the folder is there when the window is built and goes only
    // after the window is destroyed.
    eTempProgramFolder mFolder;
    eMainWindow mWindow;
};

// menuLoaded() goes by the folders in the save root: exactly one makes its name the leader and
// opens the main menu, while none or two open the roster and leave the name empty.
TEST_F(ScreenFlow, StartUpLeadsToTheMainMenuOnlyWithOneLeader) {
    struct eCase {
        std::vector<std::string> folders;
        std::vector<std::string> files;
        bool mainMenu;
        std::string leader;
    };
    const std::vector<eCase> cases = {
        {{}, {}, false, ""},
        {{"Kyra"}, {}, true, "Kyra"},
        // A file in the save root is no leader.
        {{"Kyra"}, {"notes.et"}, true, "Kyra"},
        {{"Kyra", "Timon"}, {}, false, ""},
    };
    for(const eCase& c : cases) {
        eTempProgramFolder folder;
        installTestFont(folder);
        for(const std::string& f : c.folders) {
            std::filesystem::create_directories(folder.root() + "Save/" + f);
        }
        for(const std::string& f : c.files) folder.write("Save/" + f, "x");
        // Each case needs a fresh window, because a leader name that is already set leads to the
        // main menu even with two folders.
        eMainWindow window;
        window.showMenuLoading();
        auto* loading = dynamic_cast<eMenuLoadingWidget*>(window.currentWidget());
        ASSERT_NE(loading, nullptr);
        EXPECT_FALSE(loading->showPictures());
        EXPECT_EQ(loading->width(), 1280);
        // Called directly in place of painting the loading screen to its end, so no textures have
        // to be loaded here.
        window.menuLoaded();
        EXPECT_EQ(dynamic_cast<eMainMenu*>(window.currentWidget()) != nullptr, c.mainMenu)
            << c.folders.size();
        EXPECT_EQ(dynamic_cast<eRosterOfLeaders*>(window.currentWidget()) != nullptr, !c.mainMenu);
        EXPECT_EQ(window.leaderName(), c.leader);
        window.runDeferredCalls();
    }
}

// A left click in the middle of target, dispatched from root.
void click(eWidget* root, eWidget* target) {
    eMouseEvent e;
    e.x = target->width() / 2;
    e.y = target->height() / 2;
    // Adds the offset of the target and of each parent below root, turning the target's own
    // coordinates into root's. A 100x40 button at (30, 50) in a box at (200, 100) is clicked at
    // (50+30+200, 20+50+100) = (280, 170). Root's own position is left out.
    for(eWidget* w = target; w && w != root; w = w->parent()) {
        e.x += w->x();
        e.y += w->y();
    }
    e.button = eMouseButton::left;
    e.buttons = eMouseButton::left;
    eWidget::dispatchMousePress(root, e);
    // On release no button is held any more, while e.button still names the left one as the button
    // that changed.
    e.buttons = 0;
    eWidget::dispatchMouseRelease(root, e);
}

TEST_F(ScreenFlow, MainMenuButtonsLeadToTheirScreens) {
    // The five buttons of the box, top to bottom, then the leader button.
    const auto buttons = [](eMainMenu* menu) {
        std::vector<eWidget*> b;
        // The box is found by its shape: the last child of the menu that has children of its own.
        // The leader button is the menu's last child, so a widget added after it, such as the file
        // dialog, would take its place in this list.
        for(eWidget* c : menu->children()) {
            if(!c->children().empty()) b = c->children();
        }
        b.push_back(menu->children().back());
        return b;
    };
    mWindow.setLeaderName("Kyra");
    // Index 1, the load button, is tested apart below, since it opens a dialog on the menu and
    // does not replace the current screen. Indices 0 and 2 lead to the same type of screen.
    const std::vector<std::pair<int, std::function<bool(eMainWindow&)>>> cases = {
        {0, [](eMainWindow& w) {
             auto* m = dynamic_cast<eChooseGameEditMenu*>(w.currentWidget());
             return m && m->width() == 1280;
         }},
        {2, [](eMainWindow& w) { return dynamic_cast<eChooseGameEditMenu*>(w.currentWidget()); }},
        {3, [](eMainWindow& w) {
             auto* m = dynamic_cast<eSettingsMenu*>(w.currentWidget());
             return m && m->editedSettings().resolution == w.settings().resolution;
         }},
        {4, [](eMainWindow& w) { return w.quit(); }},
        {5, [](eMainWindow& w) { return dynamic_cast<eRosterOfLeaders*>(w.currentWidget()); }},
    };
    for(const auto& [index, check] : cases) {
        SCOPED_TRACE(index);
        // The window is shared by the cases and the quit button leaves its flag set, so it is
        // cleared before each one.
        mWindow.setQuit(false);
        mWindow.showMainMenu();
        endFrame();
        auto* menu = current<eMainMenu>();
        ASSERT_NE(menu, nullptr);
        const std::vector<eWidget*> b = buttons(menu);
        // Guards the indexing below: five buttons of the box and the leader button.
        ASSERT_EQ(b.size(), 6u);
        click(menu, b[static_cast<size_t>(index)]);
        EXPECT_TRUE(check(mWindow));
        endFrame();
    }

    // Load: the file dialog of the leader's folder, centred over the menu.
    mWindow.showMainMenu();
    auto* menu = current<eMainMenu>();
    click(menu, buttons(menu)[1]);
    // The dialog is added as the menu's last child, and the menu stays the current screen beneath
    // it.
    auto* dialog = dynamic_cast<eFileWidget*>(menu->children().back());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->folder(), mWindow.saveDirectory());
    EXPECT_EQ(dialog->x(), (menu->width() - dialog->width()) / 2);
    EXPECT_EQ(dialog->y(), (menu->height() - dialog->height()) / 2);
    EXPECT_EQ(mWindow.currentWidget(), menu);
    endFrame();
}

// Two leader folders would otherwise open the roster; a name set beforehand decides instead.
TEST_F(ScreenFlow, AKnownLeaderGoesStraightToTheMainMenu) {
    std::filesystem::create_directories(mFolder.root() + "Save/Kyra");
    std::filesystem::create_directories(mFolder.root() + "Save/Timon");
    mWindow.setLeaderName("Timon");
    mWindow.menuLoaded();
    EXPECT_NE(current<eMainMenu>(), nullptr);
    EXPECT_EQ(mWindow.leaderName(), "Timon");
}

TEST_F(ScreenFlow, WorldScreenAndBackReuseTheGameView) {
    auto board = makeTestBoard(10, 10);
    eGameViewSettings view;
    // Differs from the paused defaults passed later, so a view that took over the new state would
    // show.
    view.speedIndex = 3;
    view.timeStep = 50;
    mWindow.showGameWidget(board.get(), view);
    eGameWidget* game = current<eGameWidget>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(mWindow.gameWidget(), game);
    EXPECT_EQ(mWindow.board(), board.get());
    EXPECT_EQ(game->board(), board.get());
    EXPECT_EQ(game->speedIndex(), 3);
    EXPECT_EQ(game->width(), 1280);

    // The game view opens the world screen and keeps itself.
    auto* world = new eWorldWidget(&mWindow);
    // The window must know the world screen as its kept one before it becomes current; that is
    // what lets it survive the way back to the city below.
    mWindow.setWorldWidget(world);
    mWindow.setCurrentWidget(world);
    endFrame();
    EXPECT_FALSE(game->deletePending());

    // Back to the city: the same view; the view state passed is ignored.
    for(int i = 0; i < 2; i++) {
        // A null board asks for the game view already kept. The second round shows that the world
        // screen, too, comes back unharmed.
        mWindow.showGameWidget(nullptr, eGameViewSettings::pausedDefaults());
        endFrame();
        EXPECT_EQ(mWindow.currentWidget(), game);
        EXPECT_EQ(game->speedIndex(), 3);
        EXPECT_FALSE(game->paused());
        mWindow.setCurrentWidget(world);
        endFrame();
        EXPECT_FALSE(world->deletePending());
    }

    // Another board gets a new view with the state given; the old one goes.
    auto other = makeTestBoard(8, 8);
    mWindow.showGameWidget(other.get(), eGameViewSettings::pausedDefaults());
    eGameWidget* second = current<eGameWidget>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, game);
    EXPECT_TRUE(second->paused());
    EXPECT_TRUE(game->deletePending());
    // The old view lets go of its board at once, not only when it is deleted at the end of the
    // frame.
    EXPECT_EQ(game->board(), nullptr);
    EXPECT_EQ(mWindow.board(), other.get());
    // The world screen stays kept until the kept screens are dropped.
    EXPECT_EQ(mWindow.worldWidget(), world);
    endFrame();
    // Leaving the current game view for the main menu keeps it: the world
    // screen, not current, goes.
    mWindow.showMainMenu();
    EXPECT_EQ(mWindow.gameWidget(), second);
    EXPECT_EQ(mWindow.worldWidget(), nullptr);
    endFrame();
    EXPECT_FALSE(second->deletePending());
    // The next screen change drops it.
    mWindow.showRoster();
    EXPECT_EQ(mWindow.gameWidget(), nullptr);
    // The boards are locals of this test and go before the fixture's window does, so no view may
    // hold on to them by then.
    EXPECT_EQ(second->board(), nullptr);
    EXPECT_TRUE(second->deletePending());
    endFrame();
}

TEST_F(ScreenFlow, MainMenuReleasesTheCampaignAndGameLoadingDropsKeptScreens) {
    mWindow.setCampaign(std::make_shared<eCampaign>());
    auto board = makeTestBoard(6, 6);
    mWindow.showGameWidget(board.get(), {});
    auto* world = new eWorldWidget(&mWindow);
    mWindow.setWorldWidget(world);
    mWindow.setCurrentWidget(world);
    endFrame();

    // Stays false to the end: the loading screen is never painted here, so it never finishes and
    // never calls back.
    bool done = false;
    mWindow.showGameLoading([&done]() { done = true; });
    auto* loading = current<eGameLoadingWidget>();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->showPictures());
    EXPECT_EQ(loading->stepCount(), eGameLoadingWidget::stepCountFor(mWindow.settings()));
    // The game view, not current, is dropped; the world screen was current
    // and stays kept until the next drop.
    EXPECT_EQ(mWindow.gameWidget(), nullptr);
    EXPECT_EQ(mWindow.worldWidget(), world);
    EXPECT_FALSE(world->deletePending());
    // The loading screen leaves the campaign in place; it is the main menu that releases it.
    EXPECT_NE(mWindow.campaign(), nullptr);
    endFrame();

    mWindow.showMainMenu();
    // The loading screen was current this time, so nothing spares the world screen any longer.
    EXPECT_TRUE(world->deletePending());
    EXPECT_EQ(mWindow.worldWidget(), nullptr);
    EXPECT_EQ(mWindow.campaign(), nullptr);
    EXPECT_NE(current<eMainMenu>(), nullptr);
    EXPECT_FALSE(done);
    endFrame();
}

// Paints the current loading screen until it hands over to another screen
// (at most ten frames).
void finishLoading(eMainWindow& window) {
    ePainter painter(nullptr);
    for(int i = 0; i < 10; i++) {
        eWidget* const screen = window.currentWidget();
        // The base type covers both the start-up and the game loading screen. If ten frames are
        // not enough, the loop just ends and the caller's check for a game view fails.
        if(!dynamic_cast<eLoadingWidget*>(screen)) return;
        screen->paintTree(painter);
        window.runDeferredCalls();
    }
}

// Follows one campaign from its introduction into the game and back in from the autosave. The
// local pointer keeps the first campaign alive after the main menu has released it from the
// window, so the board checked at the end belongs to a second, loaded campaign.
TEST_F(ScreenFlow, EpisodeIntroductionProceedsToThePausedGameViewAndLoadResumesIt) {
    mWindow.setLeaderName("Kyra");
    auto campaign = homeCityCampaign("Flow", 20, 20);
    mWindow.showEpisodeIntroduction(campaign);
    EXPECT_EQ(mWindow.campaign(), campaign);
    ASSERT_NE(current<eEpisodeIntroductionWidget>(), nullptr);
    endFrame();

    // Proceed: the episode starts, the replay autosave is written, the game
    // loading screen leads to the paused game view on the episode's board.
    mWindow.replayAutosave();
    EXPECT_TRUE(mFolder.exists("Save/Kyra/autosave replay.et"));
    ASSERT_NE(current<eGameLoadingWidget>(), nullptr);
    finishLoading(mWindow);
    eGameWidget* game = current<eGameWidget>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->paused());
    EXPECT_EQ(game->board(), campaign->parentBoard.get());
    EXPECT_EQ(mWindow.board(), campaign->parentBoard.get());

    // Loading the autosave from the main menu opens a new game view on the
    // loaded campaign's board.
    mWindow.showMainMenu();
    endFrame();
    EXPECT_EQ(mWindow.campaign(), nullptr);
    ASSERT_TRUE(mWindow.loadGame(mWindow.saveDirectory() + "autosave replay.et"));
    finishLoading(mWindow);
    eGameWidget* loaded = current<eGameWidget>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, game);
    ASSERT_NE(mWindow.campaign(), nullptr);
    EXPECT_EQ(loaded->board(), mWindow.campaign()->parentBoard.get());
    EXPECT_TRUE(loaded->paused());
    endFrame();
}

TEST_F(ScreenFlow, WithoutACampaignTheEpisodeScreensOnlyDropKeptScreens) {
    auto board = makeTestBoard(6, 6);
    mWindow.showGameWidget(board.get(), {});
    // This world screen is only made current, not handed over as the kept one. The game view is
    // then not current and falls to the next drop.
    mWindow.setCurrentWidget(new eWorldWidget(&mWindow));
    mWindow.startNextEpisode();
    EXPECT_EQ(mWindow.gameWidget(), nullptr);
    EXPECT_NE(mWindow.currentWidget(), nullptr);
    mWindow.showCampaignEnd();
    // With neither a campaign in the window nor one passed in, no new screen is opened and the
    // world screen stays current.
    mWindow.showEpisodeIntroduction(nullptr);
    EXPECT_NE(dynamic_cast<eWorldWidget*>(mWindow.currentWidget()), nullptr);
    endFrame();
}

TEST_F(ScreenFlow, ApplyingSettings) {
    struct eCase {
        std::string name;
        std::vector<std::string> packs;
        eSettings settings;
        // Sizes are numbered by texture flag: 0 tiny, 1 small, 2 medium, 3 large.
        std::vector<int> sizes;  // enabled after applying
        bool reload;            // start-up loading screen, else main menu
    };
    eSettings noSizes;
    noSizes.tinyTextures = noSizes.smallTextures = noSizes.mediumTextures =
        noSizes.largeTextures = false;
    eSettings noSizesLarger = noSizes;
    noSizesLarger.resolution = eResolution(1920, 1080);
    eSettings fullscreen;
    fullscreen.fullscreen = true;
    fullscreen.largeTextures = false;
    // With every size off, one is switched on: with i30.e and i45.e present it is 1, with i45.e
    // and i60.e it is 2, and with no pack it is 1. A choice that leaves some sizes on is kept as
    // it is, even though only i15.e is there. The one case that reloads also changes the
    // resolution; full screen and fewer sizes alone go to the main menu.
    const std::vector<eCase> cases = {
        {"all off, small pack", {"i30.e", "i45.e"}, noSizes, {1}, false},
        {"all off, medium first", {"i45.e", "i60.e"}, noSizesLarger, {2}, true},
        {"all off, no pack", {}, noSizes, {1}, false},
        {"full screen alone", {"i15.e"}, fullscreen, {0, 1, 2}, false},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        eTempProgramFolder folder;
        installTestFont(folder);
        // Empty files will do, since only the presence of a pack counts here.
        for(const std::string& p : c.packs) folder.write(p, "");
        eMainWindow window;
        window.applySettings(c.settings);
        // The corrected sizes, not the ones passed in, must reach three places: the window's
        // settings, the global copy and the settings file, which is read back below.
        EXPECT_EQ(window.settings().availableSizes(), c.sizes);
        EXPECT_EQ(currentSettings.availableSizes(), c.sizes);
        EXPECT_EQ(window.settings().fullscreen, c.settings.fullscreen);
        EXPECT_EQ(currentSettings.resolution.name(), c.settings.resolution.name());
        eSettings written;
        readSettings(written);
        EXPECT_EQ(written.availableSizes(), c.sizes);
        EXPECT_EQ(written.fullscreen, c.settings.fullscreen);
        EXPECT_EQ(dynamic_cast<eMenuLoadingWidget*>(window.currentWidget()) != nullptr, c.reload);
        EXPECT_EQ(dynamic_cast<eMainMenu*>(window.currentWidget()) != nullptr, !c.reload);
        window.runDeferredCalls();
    }
}

// Only the window's own copy changes. The global settings and the file follow when settings are
// applied, as in the test above.
TEST_F(ScreenFlow, FullscreenSwitchAloneWritesNothing) {
    mWindow.setFullscreen(true);
    EXPECT_TRUE(mWindow.settings().fullscreen);
    EXPECT_FALSE(currentSettings.fullscreen);
    EXPECT_FALSE(mFolder.exists("settings.txt"));
}

} // namespace
