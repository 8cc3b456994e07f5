/*
 * Builds the main menu from texts, a background picture and six actions, then checks its layout,
 * its mouse handling and its look on the display. The menu has two children in a fixed order, the
 * box of five buttons and then the leader button, and the tests reach both by index. Texts, leader
 * name, resolution and picture are put in place before a menu is initialized, because the expected
 * labels and positions depend on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gametextsfill.h"
#include "ui/eframedbutton.h"
#include "ui/emainmenu.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace {

// Texts for the five buttons, and a background picture per interface size.
class MainMenu : public testing::Test {
protected:
    MainMenu() {
        mTexts.set(1, 1, "Play").set(1, 3, "Load").set(287, 3, "Editor");
        mTexts.set(2, 0, "Settings").set(1, 5, "Quit");
    }
    void setPicture(int uiSize, int w, int h) {
        eGameTextures::interfaceTextures[static_cast<size_t>(uiSize)].mainMenuPicture =
            makeTestTexture(mCanvas.renderer(), w, h, [](int, int) { return 0xff204060u; });
    }
    // A menu of the window's size with actions that note their names.
    eMainMenu* makeMenu() {
        const eResolution res = mWindow.settings().resolution;
        auto* const menu = new eMainMenu(&mWindow);
        menu->resize(res.width(), res.height());
        const auto note = [this](const std::string& name) {
            // The name is captured by value because the action runs long after note() has
            // returned; a reference would dangle by then.
            return [this, name]() { mLog.push_back(name); };
        };
        menu->initialize(note("play"), note("load"), note("editor"), note("settings"),
                         note("quit"), note("leader"));
        // The fixture owns the menu from here on, so callers must not delete the pointer. mMenus
        // is declared last and is therefore destroyed before the window the menus were built with.
        mMenus.emplace_back(menu);
        return menu;
    }

    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eMainWindow mWindow;
    std::vector<std::string> mLog;
    std::vector<std::unique_ptr<eMainMenu>> mMenus;
};

TEST_F(MainMenu, BoxAndLeaderButtonFollowTheInterfaceScale) {
    struct Case {
        eResolution resolution;
        int pictureWidth; // 0: no picture
        int boxWidth;
        int boxHeight;
        int margin;
    };
    // Box and margin double from 1280 x 720 to 2560 x 1440, while the picture counts at its real
    // width. In the first case the box lies at x (1280 - 660) / 2 = 310 and y (720 - 540) / 2 =
    // 90.
    const std::vector<Case> cases = {
        {eResolution(1280, 720), 800, 660, 540, 30},
        {eResolution(2560, 1440), 1600, 1320, 1080, 60},
        {eResolution(2560, 1440), 0, 1320, 1080, 60},
    };
    mWindow.setLeaderName("Ann");
    for(const auto& c : cases) {
        mWindow.applyResolution(c.resolution);
        const int uiSize = c.resolution.uiSize();
        if(c.pictureWidth) setPicture(uiSize, c.pictureWidth, 600);
        else eGameTextures::interfaceTextures[static_cast<size_t>(uiSize)].mainMenuPicture = nullptr;
        eMainMenu* const menu = makeMenu();
        const int w = c.resolution.width();
        const int h = c.resolution.height();
        ASSERT_EQ(menu->children().size(), 2u);
        const eWidget* const box = menu->children()[0];
        EXPECT_EQ(box->width(), c.boxWidth);
        EXPECT_EQ(box->height(), c.boxHeight);
        EXPECT_EQ(box->x(), (w - c.boxWidth) / 2);
        EXPECT_EQ(box->y(), (h - c.boxHeight) / 2);

        std::vector<std::string> texts;
        int heights = 0;
        for(eWidget* child : box->children()) {
            auto* const b = dynamic_cast<eFramedButton*>(child);
            ASSERT_NE(b, nullptr);
            texts.push_back(b->text());
            EXPECT_TRUE(b->renderBackground());
            EXPECT_FALSE(b->underlineOnHover());
            EXPECT_EQ(b->x(), (c.boxWidth - b->width()) / 2);
            heights += b->height();
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"Play", "Load", "Editor", "Settings", "Quit"}));
        // Five buttons leave six equal gaps, one above each and one below the last. If the heights
        // added up to 240 in a box of 540, the first button would start at (540 - 240) / 6 = 50.
        EXPECT_EQ(box->children()[0]->y(), (c.boxHeight - heights) / 6);

        auto* const leader = dynamic_cast<eFramedButton*>(menu->children()[1]);
        ASSERT_NE(leader, nullptr);
        EXPECT_EQ(leader->text(), "Ann");
        // The leader button hangs on the picture's left edge, not on the window's: (1280 - 800) /
        // 2 + 30 = 270. A missing picture counts as width 0, which puts the button right of the
        // middle, at 2560 / 2 + 60 = 1340.
        EXPECT_EQ(leader->x(), (w - c.pictureWidth) / 2 + c.margin);
        EXPECT_EQ(leader->y(), c.margin);
    }
}

TEST_F(MainMenu, BackgroundTakesMouseEventsNotKeysOrTheWheel) {
    setPicture(1, 800, 600);
    eMainMenu* const menu = makeMenu();
    EXPECT_EQ(menu->texture(), eGameTextures::interfaceTextures[1].mainMenuPicture);

    // Between the buttons: the menu itself takes the press, nothing fires.
    eWidget::dispatchMousePress(menu, mouseAt(5, 700, eMouseButton::left));
    EXPECT_EQ(eWidget::sPressedWidget, menu);
    eWidget::dispatchMouseRelease(menu, mouseAt(5, 700, eMouseButton::left));
    EXPECT_TRUE(mLog.empty());
    EXPECT_TRUE(menu->mouseMoveEvent(mouseAt(5, 700)));
    EXPECT_TRUE(menu->mouseEnterEvent(mouseAt(5, 700)));
    EXPECT_TRUE(menu->mouseLeaveEvent(mouseAt(5, 700)));
    // False means the menu did not use the event, unlike the mouse events above.
    EXPECT_FALSE(menu->keyPressEvent(keyAt(5, 700, 40)));
    EXPECT_FALSE(menu->mouseWheelEvent(wheelAt(5, 700, 1)));

    // A click on the quit button fires its action on the release; an empty
    // leader name still gives a clickable button of 2 x padding.
    const eWidget* const box = menu->children()[0];
    const eWidget* const quit = box->children()[4];
    // A child's position is relative to its parent, while the events are given in the menu's
    // coordinates, so the offsets of box and button are added up. The extra 1 moves the point
    // inside the button's edge.
    const int qx = box->x() + quit->x() + 1;
    const int qy = box->y() + quit->y() + 1;
    eWidget::dispatchMousePress(menu, mouseAt(qx, qy, eMouseButton::left));
    eWidget::dispatchMouseRelease(menu, mouseAt(qx, qy, eMouseButton::left));
    EXPECT_EQ(mLog, std::vector<std::string>{"quit"});
    const eWidget* const leader = menu->children()[1];
    EXPECT_EQ(leader->width(), 2 * leader->padding());
    EXPECT_EQ(leader->height(), 2 * leader->padding());
    eWidget::dispatchMousePress(menu, mouseAt(leader->x() + 1, leader->y() + 1, eMouseButton::left));
    eWidget::dispatchMouseRelease(menu, mouseAt(leader->x() + 1, leader->y() + 1, eMouseButton::left));
    EXPECT_EQ(mLog, (std::vector<std::string>{"quit", "leader"}));
}

class MainMenuOnDisplay : public eOnDisplayTest {
protected:
    eGameTextsFill mTexts;
};

TEST_F(MainMenuOnDisplay, ScreenShowsTheButtonsOverThePicture) {
    mTexts.set(1, 1, "Play").set(1, 3, "Load").set(287, 3, "Editor");
    mTexts.set(2, 0, "Settings").set(1, 5, "Quit");
    mDisplay.window().setLeaderName("Leader");
    eMainMenu menu(&mDisplay.window());
    menu.resize(1280, 720);
    menu.initialize({}, {}, {}, {}, {}, {});
    paintAndSave(menu, "main_menu");
    const auto pixels = readTargetPixels(mDisplay.renderer(), nullptr, 1280, 720);
    // The background picture, centred at its size (640 x 480 at the small
    // interface), and the framed buttons' eight border pieces.
    EXPECT_NE(pixels[300 * 1280 + 640], 0xff000000u);
    // Pixels are indexed as y * 1280 + x. The picture covers x 320 to 959 and y 120 to 599, so
    // (640, 300) above lies inside it, and (300, 100) here is 20 pixels outside on both axes.
    EXPECT_EQ(pixels[100 * 1280 + 300], 0xff000000u);
    EXPECT_EQ(panelingMarks(348, 355).size(), 8u);
}

} // namespace
