/*
 * Checks eSettingsMenu: its column layout, the choice of a resolution within the display's limits,
 * the full screen switch and the texture size boxes. makeMenu builds a menu whose two actions
 * append to mAccepted and mFullscreen, and the tests find widgets by text or type and click them.
 * A menu keeps its initial settings apart from the edited ones. A resolution or a box reaches the
 * outside only through OK, while the full screen action fires at each click on the mode button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/gametextsfill.h"
#include "support/tempprogramfolder.h"
#include "text/egametexts.h"
#include "ui/eframedbutton.h"
#include "ui/eframedwidget.h"
#include "ui/esettingsmenu.h"
#include "uitestutil.h"
#include "widgetsearch.h"
#include "widgettestutil.h"

namespace {

// A settings menu of 1280 x 720 (interface size 1) with its two actions
// recorded, over a program folder holding the packs a test writes.
class SettingsMenu : public testing::Test {
protected:
    SettingsMenu() {
        mTexts.set(42, 1, "Windowed").set(42, 2, "Full screen");
        auto& ui = eGameTextures::interfaceTextures[1];
        fillSolid(ui.okButton, mCanvas.renderer(), 30, 20, 3);
        fillSolid(ui.panelingButton407, mCanvas.renderer(), 12, 12, 4);
        languageTexts["tiny_textures"] = "Tiny";
        languageTexts["small_textures"] = "Small";
        languageTexts["medium_textures"] = "Medium";
        languageTexts["large_textures"] = "Large";
    }
    // languageTexts is shared beyond this fixture, so the keys added above are taken out again and
    // other tests do not find them.
    ~SettingsMenu() override {
        for(const char* key : {"tiny_textures", "small_textures", "medium_textures",
                               "large_textures"}) {
            languageTexts.erase(key);
        }
    }

    // Size and limits are set before initialize so that the layout has them. The default limits
    // leave even 2560x1440 open to a click. The menu returned stays owned by mMenus, so a test may
    // hold several at once and deletes none.
    eSettingsMenu* makeMenu(const eSettings& settings, const eDisplayLimits& limits = {}) {
        auto* const menu = new eSettingsMenu(&mWindow, settings);
        menu->resize(1280, 720);
        menu->setDisplayLimits(limits);
        menu->initialize([this](const eSettings& s) { mAccepted.push_back(s); },
                         [this](bool on) { mFullscreen.push_back(on); });
        mMenus.emplace_back(menu);
        return menu;
    }
    static eFramedButton* resolutionButton(eSettingsMenu* menu, const std::string& name) {
        return findWithText<eFramedButton>(menu, name);
    }

    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eTempProgramFolder mFolder;
    eMainWindow mWindow;
    std::vector<eSettings> mAccepted;
    std::vector<bool> mFullscreen;
    // Declared last and so destroyed first, while the window, textures and texts are still there.
    std::vector<std::unique_ptr<eSettingsMenu>> mMenus;
};

TEST_F(SettingsMenu, ColumnsAndResolutionButtonsAtInterfaceSizeOne) {
    eSettingsMenu* const menu = makeMenu(eSettings());
    auto* const frame = findWidgets<eFramedWidget>(menu).at(0);
    EXPECT_EQ(frame->width(), 660);
    EXPECT_EQ(frame->height(), 540);
    EXPECT_EQ(frame->x(), (1280 - 660) / 2);
    eWidget* const inner = frame->children().at(0);
    EXPECT_EQ(inner->x(), 20);
    EXPECT_EQ(inner->width(), 620);
    ASSERT_GE(inner->children().size(), 3u);
    const int xs[] = {0, 233, 446};
    const int widths[] = {213, 183, 183};
    for(int i = 0; i < 3; i++) {
        EXPECT_EQ(inner->children()[static_cast<size_t>(i)]->x(), xs[i]) << i;
        EXPECT_EQ(inner->children()[static_cast<size_t>(i)]->width(), widths[i]) << i;
    }
    eWidget* const column2 = inner->children()[1];
    for(const eResolution& r : displayResolutions) {
        eFramedButton* const b = resolutionButton(menu, r.name());
        ASSERT_NE(b, nullptr) << r.name();
        // The column leaves 10 on each side of a button: 183 - 2 * 10 = 163.
        EXPECT_EQ(b->width(), 163);
        EXPECT_EQ(b->x(), 10);
        // The buttons are spread over the second and third columns, and none may reach below the
        // column's end.
        EXPECT_TRUE(b->parent() == column2 || b->parent() == inner->children()[2]);
        EXPECT_LE(b->y() + b->height(), column2->height()) << r.name();
    }
    // The first button opens column 2 and the default resolution is marked.
    EXPECT_EQ(resolutionButton(menu, "800x600")->parent(), column2);
    EXPECT_EQ(resolutionButton(menu, "800x600")->y(), 0);
    // Style 2 marks the chosen resolution and 0 the others.
    EXPECT_EQ(resolutionButton(menu, "1280x720")->colourStyle(), 2);
    EXPECT_EQ(resolutionButton(menu, "800x600")->colourStyle(), 0);

    // The OK button sits 2d in from the frame's bottom right.
    auto* const ok = findWidgets<eOkButton>(menu).at(0);
    EXPECT_EQ(ok->x(), 660 - 30 - 20);
    EXPECT_EQ(ok->y(), 540 - 20 - 20);
}

TEST_F(SettingsMenu, SelectingResolutionsKeepsOneMarkedAndAppliesOnlyOnOk) {
    eSettings odd;
    // Not in displayResolutions, so no button is marked until one is clicked.
    odd.resolution = eResolution(1000, 700);
    eSettingsMenu* const menu = makeMenu(odd);
    for(const eResolution& r : displayResolutions) {
        EXPECT_EQ(resolutionButton(menu, r.name())->colourStyle(), 0) << r.name();
    }
    clickLeft(resolutionButton(menu, "1920x1080"));
    clickLeft(resolutionButton(menu, "2560x1440"));
    EXPECT_EQ(resolutionButton(menu, "1920x1080")->colourStyle(), 0);
    EXPECT_EQ(resolutionButton(menu, "2560x1440")->colourStyle(), 2);
    // Clicks change the edited copy only: nothing is accepted yet and the initial size still reads
    // 1000 x 700.
    EXPECT_TRUE(mAccepted.empty());
    EXPECT_EQ(menu->initialSettings().resolution, eResolution(1000, 700));

    clickLeft(findWidgets<eOkButton>(menu).at(0));
    ASSERT_EQ(mAccepted.size(), 1u);
    EXPECT_EQ(mAccepted[0].resolution.width(), 2560);
    EXPECT_EQ(mAccepted[0].resolution.height(), 1440);
    // The accepted resolution also carries its interface size, 3 at 2560 x 1440.
    EXPECT_EQ(mAccepted[0].resolution.uiSize(), 3);
}

// On a 1366 x 768 display with a panel: a window up to 1366 x 736, full
// screen up to the whole display.
TEST_F(SettingsMenu, SizesTheDisplayCannotShowAreDimmedAndGiveWayOnASwitchOfMode) {
    const eDisplayLimits laptop(1366, 736, 1366, 768);
    eSettingsMenu* const menu = makeMenu(eSettings(), laptop);
    // Both sides have to fit, an equal one included. In a window 1366x768 fails on 768 > 736,
    // though its width fits; in full screen it passes.
    const auto expectOffered = [&](int width, int height) {
        for(const eResolution& r : displayResolutions) {
            EXPECT_EQ(resolutionButton(menu, r.name())->isEnabled(),
                      r.width() <= width && r.height() <= height)
                    << r.name();
        }
    };
    expectOffered(1366, 736);
    // A dimmed size answers no click.
    clickLeft(resolutionButton(menu, "1366x768"));
    EXPECT_EQ(menu->editedSettings().resolution.name(), "1280x720");
    EXPECT_EQ(resolutionButton(menu, "1366x768")->colourStyle(), 0);
    EXPECT_EQ(resolutionButton(menu, "1280x720")->colourStyle(), 2);

    // Full screen offers the display's own size; the chosen one fits and
    // stays.
    auto* const mode = findWithText<eFramedButton>(menu, "Windowed");
    ASSERT_NE(mode, nullptr);
    // The pointer is kept for the click back, because the label changes to Full screen and a
    // search for Windowed would then fail.
    clickLeft(mode);
    expectOffered(1366, 768);
    EXPECT_EQ(menu->editedSettings().resolution.name(), "1280x720");
    clickLeft(resolutionButton(menu, "1366x768"));
    EXPECT_EQ(menu->editedSettings().resolution.name(), "1366x768");

    // Back in a window, the display's size is too tall: the largest of the
    // list that fits takes its place.
    clickLeft(mode);
    expectOffered(1366, 736);
    EXPECT_EQ(menu->editedSettings().resolution.name(), "1280x720");
    EXPECT_EQ(resolutionButton(menu, "1280x720")->colourStyle(), 2);
    EXPECT_EQ(resolutionButton(menu, "1366x768")->colourStyle(), 0);
    // One call for each click, made before OK; the resolution that changed with the second click
    // is handed over only by OK.
    EXPECT_EQ(mFullscreen, (std::vector<bool>{true, false}));
    clickLeft(findWidgets<eOkButton>(menu).at(0));
    ASSERT_EQ(mAccepted.size(), 1u);
    EXPECT_EQ(mAccepted[0].resolution.name(), "1280x720");
    EXPECT_FALSE(mAccepted[0].fullscreen);
}

// A menu opened with a size the display cannot show (the window moved to a
// smaller display) keeps it chosen, dimmed, until the player chooses another.
TEST_F(SettingsMenu, OpenedWithATooLargeSizeKeepsItChosen) {
    eSettings large;
    large.resolution = eResolution(1920, 1080);
    eSettingsMenu* const menu = makeMenu(large, eDisplayLimits(1366, 768, 1366, 768));
    eFramedButton* const chosen = resolutionButton(menu, "1920x1080");
    // Dimmed and marked are separate states: this button answers no click but is still the choice.
    EXPECT_FALSE(chosen->isEnabled());
    EXPECT_EQ(chosen->colourStyle(), 2);
    clickLeft(resolutionButton(menu, "1600x900"));
    // 1600x900 is too large as well, so the click changes nothing and no smaller size is put in.
    EXPECT_EQ(menu->editedSettings().resolution.name(), "1920x1080");
    clickLeft(resolutionButton(menu, "1366x768"));
    EXPECT_EQ(menu->editedSettings().resolution.name(), "1366x768");
    EXPECT_EQ(chosen->colourStyle(), 0);
}

TEST_F(SettingsMenu, FullScreenTogglesAtOnceAndBack) {
    eSettingsMenu* const menu = makeMenu(eSettings());
    auto* const button = findWithText<eFramedButton>(menu, "Windowed");
    ASSERT_NE(button, nullptr);
    clickLeft(button);
    EXPECT_EQ(button->text(), "Full screen");
    // The new label may give another width, so the button has to be centred again.
    EXPECT_EQ(button->x(), (button->parent()->width() - button->width()) / 2);
    clickLeft(button);
    EXPECT_EQ(button->text(), "Windowed");
    EXPECT_EQ(mFullscreen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(mAccepted.empty());
}

TEST_F(SettingsMenu, SizeWithoutItsPackShowsOnlyTheLabel) {
    // The packs are in place before the menu is built. They bring out boxes 1 and 3, small and
    // large; tiny and medium have none.
    mFolder.write("i30.e", "pack");
    mFolder.write("i60.e", "pack");
    eSettingsMenu* const menu = makeMenu(eSettings());
    const auto boxes = findWidgets<eCheckBox>(menu);
    ASSERT_EQ(boxes.size(), 4u);
    const bool visible[] = {false, true, false, true};
    for(size_t i = 0; i < 4; i++) {
        EXPECT_EQ(boxes[i]->isVisible(), visible[i]) << i;
        // A hidden box keeps its state: a missing pack does not switch the size off.
        EXPECT_TRUE(boxes[i]->isChecked());
        const eWidget* const row = boxes[i]->parent();
        ASSERT_EQ(row->children().size(), 2u);
        // The label stays, gap d after the box.
        EXPECT_EQ(row->children()[1]->x(), 10 + boxes[i]->width());
    }
    EXPECT_NE(findWithText<eLabel>(menu, "Tiny"), nullptr);

    // Every size off is accepted as it stands.
    clickLeft(boxes[1]);
    clickLeft(boxes[3]);
    eSettings off = eSettings();
    // Tiny and medium have hidden boxes, so they are off from the start, and the two clicks below
    // turn off the rest.
    off.tinyTextures = false;
    off.mediumTextures = false;
    eSettingsMenu* const second = makeMenu(off);
    const auto boxes2 = findWidgets<eCheckBox>(second);
    EXPECT_FALSE(boxes2[0]->isChecked());
    clickLeft(boxes2[1]);
    clickLeft(boxes2[3]);
    clickLeft(findWidgets<eOkButton>(second).at(0));
    ASSERT_EQ(mAccepted.size(), 1u);
    for(int size = 0; size < 4; size++) EXPECT_FALSE(mAccepted[0].sizeEnabled(size)) << size;
    // The clicks in the first menu changed its edited settings alone; its initial ones still have
    // the size on.
    EXPECT_FALSE(menu->editedSettings().smallTextures);
    EXPECT_TRUE(menu->initialSettings().smallTextures);
}

TEST_F(SettingsMenu, CheckBoxShowsTheFourPictures) {
    const auto& pictures = eGameTextures::interfaceTextures[1].panelingButton407;
    eCheckBox box(&mWindow);
    EXPECT_EQ(box.padding(), 0);
    // Picture 1 is the unchecked box and 3 the same under the pointer; the box is checked only
    // after the click below.
    EXPECT_EQ(box.texture(), pictures.getTexture(1));
    EXPECT_EQ(box.hoverTexture(), pictures.getTexture(3));
    // Without an action the click still has to change the box.
    box.setCheckAction(nullptr);
    clickLeft(&box);
    EXPECT_TRUE(box.isChecked());
}

} // namespace
