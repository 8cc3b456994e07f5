/*
 * Checks which widgets eMainWindow owns, when it frees them and how its event dialogs close, on a
 * window that is not opened. Widgets built from a small template write their name to a log when
 * destroyed, so a test can compare what was freed and in which order. Replaced screens and closed
 * dialogs are only marked at first and freed when the deferred calls run, so the tests end a frame
 * before they read the log. The last test does try to open the window and expects a failure that
 * leaves the settings untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL2/SDL.h>

#include "app/emainwindow.h"
#include "campaign/ecampaign.h"
#include "support/tempprogramfolder.h"
#include "ui/epainter.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eworldwidget.h"

namespace {

// Screens and dialogs that note their destruction by name.
template <typename Base>
class eNoted : public Base {
public:
    // The log is kept by reference and written in the destructor, so it has to outlive the widget.
    eNoted(eMainWindow* window, std::vector<std::string>& log, std::string name)
        : Base(window), mLog(log), mName(std::move(name)) {}
    // This body runs before the base destructor frees the children, so a parent's name comes
    // before those of its children.
    ~eNoted() override { mLog.push_back(mName); }

private:
    std::vector<std::string>& mLog;
    std::string mName;
};
using eNotedWidget = eNoted<eWidget>;
using eNotedGame = eNoted<eGameWidget>;
using eNotedWorld = eNoted<eWorldWidget>;

class MainWindow : public testing::Test {
protected:
    void SetUp() override {
        eWidget::sKeyboardGrabber = nullptr;
        eWidget::sPressedWidget = nullptr;
        eWidget::sHoveredWidget = nullptr;
    }

    // One frame's end as the main loop has it.
    void endFrame() { mWindow.runDeferredCalls(); }

    // A screen the size of the window, made current.
    eWidget* showScreen(const std::string& name) {
        // The window takes the screen over; the caller must not delete it.
        auto* w = new eNotedWidget(&mWindow, mDeleted, name);
        w->resize(mWindow.settings().resolution.width(), mWindow.settings().resolution.height());
        mWindow.setCurrentWidget(w);
        return w;
    }

    // Declared before the window so that it is destroyed after it: the window's destructor still
    // deletes screens, and they write their names here.
    std::vector<std::string> mDeleted;
    eMainWindow mWindow;
};

TEST_F(MainWindow, InitialState) {
    const eSettings& s = mWindow.settings();
    EXPECT_EQ(s.availableSizes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.resolution.name(), "1280x720");
    EXPECT_FALSE(mWindow.quit());
    EXPECT_EQ(mWindow.currentWidget(), nullptr);
    EXPECT_EQ(mWindow.campaign(), nullptr);
    EXPECT_EQ(mWindow.renderer(), nullptr);

    eTempProgramFolder folder;
    mWindow.setLeaderName("Kyra");
    // The path is made of the program folder, ../Save/ and the leader name with a closing slash.
    EXPECT_EQ(mWindow.saveDirectory(), folder.bin() + "../Save/Kyra/");
}

TEST_F(MainWindow, ReplacedScreenGoesAfterTheDeferredCallsKeptScreensNever) {
    eWidget* first = showScreen("first");
    showScreen("second");
    // The old screen is still usable until the frame ends.
    EXPECT_TRUE(first->deletePending());
    EXPECT_TRUE(mDeleted.empty());
    endFrame();
    EXPECT_EQ(mDeleted, (std::vector<std::string>{"first"}));

    auto* game = new eNotedGame(&mWindow, mDeleted, "game");
    auto* world = new eNotedWorld(&mWindow, mDeleted, "world");
    // Registering a screen as the game or world widget makes it a kept one: being replaced as the
    // current screen no longer marks it for deletion.
    mWindow.setGameWidget(game);
    mWindow.setWorldWidget(world);
    // The first switch replaces "second", which is not kept and goes at the frame's end. The
    // switches between game and world free neither.
    mWindow.setCurrentWidget(game);
    mWindow.setCurrentWidget(world);
    mWindow.setCurrentWidget(game);
    endFrame();
    EXPECT_EQ(mDeleted, (std::vector<std::string>{"first", "second"}));

    // The current kept screen stays kept; the other one goes.
    mWindow.dropKeptWidgets();
    EXPECT_EQ(mWindow.gameWidget(), game);
    // The window lets go of the pointer at once, while the widget itself lives until the frame
    // ends.
    EXPECT_EQ(mWindow.worldWidget(), nullptr);
    endFrame();
    EXPECT_EQ(mDeleted, (std::vector<std::string>{"first", "second", "world"}));
    // The game screen is replaced here but still kept, so the log stays at three names. Dropping
    // the kept widgets again, now that it is no longer current, frees it.
    showScreen("menu");
    endFrame();
    EXPECT_EQ(mDeleted.size(), 3u);
    mWindow.dropKeptWidgets();
    EXPECT_EQ(mWindow.gameWidget(), nullptr);
    endFrame();
    EXPECT_EQ(mDeleted, (std::vector<std::string>{"first", "second", "world", "game"}));
}

TEST_F(MainWindow, ShutDownDeletesTheCurrentAndKeptScreens) {
    // The log lives outside the block because the window writes to it while being destroyed at the
    // block's end.
    std::vector<std::string> deleted;
    {
        eMainWindow window;
        auto* screen = new eNotedWidget(&window, deleted, "screen");
        screen->addWidget(new eNotedWidget(&window, deleted, "child"));
        window.setCurrentWidget(screen);
        window.setGameWidget(new eNotedGame(&window, deleted, "game"));
        window.setWorldWidget(new eNotedWorld(&window, deleted, "world"));
        window.setCampaign(std::make_shared<eCampaign>());
        // A widget handed to deferred deletion is still freed, after the
        // screens.
        auto* const closed = new eNotedWidget(&window, deleted, "closed");
        screen->addWidget(closed);
        // No frame ends before the window goes, so the deletion is still outstanding at shutdown.
        // The name must appear once and last, which shows that the screen does not free this
        // widget along with "child".
        closed->deleteLater();
    }
    EXPECT_EQ(deleted, (std::vector<std::string>{"screen", "child", "game", "world", "closed"}));
}

TEST_F(MainWindow, EventDialogClosesOnEscapeAndRightPressOnlyWhenClosable) {
    enum class eInput { escape, otherKey, rightPress, leftPress };
    struct eCase {
        bool closable;
        eInput input;
        bool withAction;
        bool closed;
    };
    // Each row runs on a fresh screen. The third one repeats the closing escape with an action,
    // which must run without keeping the dialog open.
    const eCase cases[] = {
        {true, eInput::escape, false, true},
        {true, eInput::rightPress, false, true},
        {true, eInput::escape, true, true},
        {true, eInput::otherKey, false, false},
        {true, eInput::leftPress, false, false},
        {false, eInput::escape, false, false},
        {false, eInput::rightPress, false, false},
    };
    for(const auto& c : cases) {
        eWidget* screen = showScreen("screen");
        endFrame();  // the previous case's screen goes
        // The previous screen has just logged its widgets, so the log is emptied to hold this case
        // alone.
        mDeleted.clear();
        auto* behind = new eNotedWidget(&mWindow, mDeleted, "behind");
        behind->resize(100, 100);
        screen->addWidget(behind);
        auto* dialog = new eNotedWidget(&mWindow, mDeleted, "dialog");
        dialog->resize(200, 100);
        int actions = 0;
        // Left empty unless the case has an action, so closing also has to work with an empty
        // function.
        std::function<void()> action;
        if(c.withAction) action = [&]() { actions++; };
        mWindow.showEventDialog(dialog, c.closable, action);

        // The dialog is not put on the screen directly: showEventDialog places a background the
        // size of the screen between them, as the screen's last child.
        eWidget* background = dialog->parent();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->parent(), screen);
        EXPECT_EQ(screen->children().back(), background);
        EXPECT_EQ(background->width(), 1280);
        EXPECT_EQ(background->height(), 720);

        eKeyPressEvent key;
        key.x = 10;
        key.y = 10;
        key.key = c.input == eInput::escape ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_A;
        eMouseEvent press;
        press.x = 10;
        press.y = 10;
        press.button = c.input == eInput::rightPress ? eMouseButton::right : eMouseButton::left;
        press.buttons = press.button;
        if(c.input == eInput::escape || c.input == eInput::otherKey) {
            // The key counts as handled in each of these cases, even when the dialog stays open.
            EXPECT_TRUE(eWidget::dispatchKeyPress(screen, key));
        } else {
            eWidget::dispatchMousePress(screen, press);
            // Swallowed: nothing behind the background reacts.
            EXPECT_EQ(eWidget::sPressedWidget, background);
            // The release completes the click before the frame's end, when a closed background is
            // freed.
            eWidget::dispatchMouseRelease(screen, press);
        }
        endFrame();
        // A closed background takes its dialog with it, whatever the action.
        const std::vector<std::string> gone =
            c.closed ? std::vector<std::string>{"dialog"} : std::vector<std::string>{};
        // An open dialog must leave the log empty, so this also shows that "behind" was not
        // deleted.
        EXPECT_EQ(mDeleted, gone) << static_cast<int>(c.input);
        EXPECT_EQ(actions, c.closed && c.withAction ? 1 : 0);
        // The background may have been freed by now, so its pointer is just compared and never
        // followed.
        const bool backgroundThere = std::find(screen->children().begin(),
                                               screen->children().end(),
                                               background) != screen->children().end();
        EXPECT_EQ(backgroundThere, !c.closed) << static_cast<int>(c.input);
    }
}

TEST_F(MainWindow, BackgroundGoesAtTheFirstPaintWithoutItsDialog) {
    eWidget* screen = showScreen("screen");
    auto* dialog = new eNotedWidget(&mWindow, mDeleted, "dialog");
    // A null parent means the current screen, as the child count below shows.
    mWindow.showEventDialog(dialog, false, {}, nullptr);
    eWidget* background = dialog->parent();
    // There is no renderer; painting matters here for its side effect, the background's check for
    // its dialog.
    ePainter painter(nullptr);
    screen->paintTree(painter);
    endFrame();
    EXPECT_EQ(screen->children().size(), 1u);

    // The dialog deletes itself; the next paint takes the background.
    dialog->deleteLater();
    endFrame();
    EXPECT_EQ(mDeleted, (std::vector<std::string>{"dialog"}));
    // Losing the dialog does not remove the background by itself; it stays an empty child until
    // the next paint.
    EXPECT_EQ(screen->children().size(), 1u);
    screen->paintTree(painter);
    EXPECT_TRUE(screen->children().empty());
    // The paint takes the background out of the screen at once but defers its deletion, so the
    // pointer may still be read until the frame ends.
    EXPECT_TRUE(background->deletePending());
    endFrame();
}

TEST_F(MainWindow, EventDialogOverAGivenParentOrNoScreen) {
    auto* dialog = new eNotedWidget(&mWindow, mDeleted, "dialog");
    // Without a current screen nothing is shown.
    mWindow.showEventDialog(dialog, true);
    // The dialog was not taken over, so it is still the caller's and can be used again below.
    EXPECT_EQ(dialog->parent(), nullptr);

    eWidget* screen = showScreen("screen");
    auto* panel = new eNotedWidget(&mWindow, mDeleted, "panel");
    panel->resize(300, 200);
    screen->addWidget(panel);
    // The dialog is a child of the panel already: it moves to the background.
    panel->addWidget(dialog);
    mWindow.showEventDialog(dialog, true, {}, panel);
    // One child is left in the panel: the background, which now holds the dialog. It has the
    // panel's size, not the window's.
    ASSERT_EQ(panel->children().size(), 1u);
    eWidget* background = panel->children()[0];
    EXPECT_EQ(dialog->parent(), background);
    EXPECT_EQ(background->width(), 300);
    EXPECT_EQ(background->height(), 200);
}

TEST_F(MainWindow, OpeningFailsWithoutARenderer) {
    // The dummy video driver opens windows but has no renderer.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // A copy of the global settings, to show that a failed opening leaves them as they were.
    const eSettings saved = currentSettings;
    eSettings s;
    // Differs from the initial 1280x720, so settings applied too early would be noticed.
    s.resolution = eResolution(1024, 768);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(mWindow.initMainWindow(s));
    const std::string out = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 tests for a prefix; the SDL error text that follows is
    // left open.
    EXPECT_EQ(out.rfind("Renderer could not be created! SDL Error: ", 0), 0u) << out;
    EXPECT_EQ(mWindow.window(), nullptr);
    EXPECT_EQ(mWindow.renderer(), nullptr);
    // Nothing was applied.
    EXPECT_EQ(mWindow.settings().resolution.name(), "1280x720");
    EXPECT_EQ(currentSettings.resolution.name(), saved.resolution.name());
    // Balances the call at the top, as SDL counts how often a subsystem was initialised.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}
