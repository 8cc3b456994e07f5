#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/egamedirectory.h"
#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "support/sdltestutil.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/emainmenu.h"
#include "ui/epainter.h"
#include "ui/erosterofleaders.h"
#include "ui/escrollwidget.h"
#include "ui/esettingsmenu.h"
#include "ui/textfit.h"
#include "ui/widgetsearch.h"
#include "ui/widgettestutil.h"
#include "firstrunfolder.h"
#include "programondisplay.h"

namespace fs = std::filesystem;

namespace {

// A first run of the game as the start script lays it out: the generated
// packs, the font and the shipped data in the program's folder, a stand-in
// of the older game with its DATA folder, no leader yet. The main loop runs
// the frames; the player's clicks and keys go through the widget tree and
// the loop's event handling.
class FreshRunOnDisplay : public eProgramOnDisplayTest {
protected:
    // No leader, no campaign: the folder as the start script lays it out.
    void prepareFolder() override {}

    // Paints the current screen into the back buffer (readable until it is
    // presented).
    void paint() {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        screen()->paintTree(painter);
    }
    std::vector<uint32_t> pixels(const SDL_Rect& rect) {
        std::vector<uint32_t> px(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
        SDL_RenderReadPixels(mDisplay.renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, px.data(),
                             rect.w * 4);
        return px;
    }
    // Whether the widget draws something of its own: the pixels of its
    // rectangle change when it is hidden. Its text must not be empty.
    void expectDrawn(eWidget* w, const std::string& what) {
        ASSERT_NE(w, nullptr) << what;
        const SDL_Point p = positionIn(w, screen());
        const SDL_Rect rect{p.x, p.y, w->width(), w->height()};
        paint();
        const auto shown = pixels(rect);
        w->setVisible(false);
        paint();
        const auto hidden = pixels(rect);
        w->setVisible(true);
        int changed = 0;
        for(size_t i = 0; i < shown.size(); i++) changed += shown[i] != hidden[i];
        EXPECT_GT(changed, 20) << what;
    }
    template <typename T>
    void expectTextDrawn(int group, int index) {
        const std::string& text = gameText(group, index);
        EXPECT_NE(text, "") << group << ", " << index;
        expectDrawn(findWithText<T>(screen(), text), text);
    }
    void screenshot(const std::string& name) {
        paint();
        saveScreenshot(mDisplay.renderer(), name);
        expectTextsFit(screen(), 1280, 720, name);
        SDL_RenderPresent(mDisplay.renderer());
    }
    // A left click in the middle of the widget, dispatched from the screen;
    // a widget inside the content of a scroll widget is found through it.
    void click(eWidget* target, eScrollWidget* scroll = nullptr) {
        ASSERT_NE(target, nullptr);
        SDL_Point p = positionIn(target, scroll ? scroll->content() : screen());
        if(scroll) {
            const SDL_Point s = positionIn(scroll, screen());
            p.x += s.x;
            p.y += s.y - scroll->scrollOffset();
        }
        eMouseEvent e;
        e.x = p.x + target->width() / 2;
        e.y = p.y + target->height() / 2;
        e.button = eMouseButton::left;
        e.buttons = eMouseButton::left;
        eWidget* const root = screen();
        eWidget::dispatchMousePress(root, e);
        e.buttons = 0;
        eWidget::dispatchMouseRelease(root, e);
        mLoop->runFrame();
    }
    void key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        mLoop->handleEvent(e);
    }
    // Types a name whose first letter is a capital.
    void type(const std::vector<SDL_Scancode>& letters) {
        for(size_t i = 0; i < letters.size(); i++) {
            if(i == 0) key(SDL_SCANCODE_LSHIFT, true);
            key(letters[i], true);
            key(letters[i], false);
            if(i == 0) key(SDL_SCANCODE_LSHIFT, false);
        }
        mLoop->runFrame();
    }
};

TEST_F(FreshRunOnDisplay, ANewPlayerNamesALeaderAndReachesTheMainMenuAndTheSettings) {
    window().showMenuLoading();
    for(int i = 0; i < 100 && !dynamic_cast<eRosterOfLeaders*>(screen()); i++) {
        mLoop->runFrame();
    }
    ASSERT_NE(dynamic_cast<eRosterOfLeaders*>(screen()), nullptr);
    // The roster of a first run: its title and its three buttons are
    // written; there is no leader to go back to.
    screenshot("fresh_run_roster");
    expectTextDrawn<eLabel>(292, 3);
    for(int i = 0; i < 3; i++) expectTextDrawn<eFramedButton>(292, i);
    EXPECT_EQ(findWithText<eFramedButton>(screen(), gameText(292, 4)), nullptr);

    // New: the name dialog, with the typing going to its line.
    ASSERT_NO_FATAL_FAILURE(click(findWithText<eFramedButton>(screen(), gameText(292, 0))));
    expectTextDrawn<eLabel>(44, 374);
    type({SDL_SCANCODE_K, SDL_SCANCODE_Y, SDL_SCANCODE_R, SDL_SCANCODE_A});
    screenshot("fresh_run_name");
    const auto proceeds = findWidgets<eProceedButton>(screen());
    ASSERT_EQ(proceeds.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(click(proceeds.front()));
    EXPECT_TRUE(fs::is_directory(saveRootDirectory() + "Kyra"));

    // Back on the roster: choose the new leader and enter.
    ASSERT_NE(dynamic_cast<eRosterOfLeaders*>(screen()), nullptr);
    const auto lists = findWidgets<eScrollWidget>(screen());
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(click(findWithText<eButton>(lists.front()->content(), "Kyra"), lists.front()));
    ASSERT_NO_FATAL_FAILURE(click(findWithText<eFramedButton>(screen(), gameText(292, 2))));
    ASSERT_NE(dynamic_cast<eMainMenu*>(screen()), nullptr);
    EXPECT_EQ(window().leaderName(), "Kyra");
    screenshot("fresh_run_main_menu");
    for(const auto& [group, index] : {std::pair{1, 1}, {1, 3}, {287, 3}, {2, 0}, {1, 5}}) {
        expectTextDrawn<eFramedButton>(group, index);
    }

    ASSERT_NO_FATAL_FAILURE(click(findWithText<eFramedButton>(screen(), gameText(2, 0))));
    ASSERT_NE(dynamic_cast<eSettingsMenu*>(screen()), nullptr);
    screenshot("fresh_run_settings");
    expectTextDrawn<eFramedButton>(42, 1);
    const std::string small = languageText("small_textures");
    EXPECT_NE(small, "");
    expectDrawn(findWithText<eLabel>(screen(), small), small);
}

} // namespace
