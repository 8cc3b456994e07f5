// The episode settings menu as a row of the episode list opens it, on a
// real window at every resolution the settings offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/esettings.h"
#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/echeckablebutton.h"
#include "ui/editor/eeditorsettingsmenu.h"
#include "ui/editor/eepisodeswidget.h"
#include "ui/editor/eepisodewidget.h"
#include "editordialogdisplay.h"
#include "../textfit.h"

namespace {

using EditorSettingsMenuOnDisplay = eEditorDialogOnDisplayTest;

// The first episode's nine entries stand one under the other inside the
// menu's frame, half a padding apart at least: where half the window's
// height is short for them at a large interface size (1440 x 900, 1600 x
// 900) the menu grows instead of piling them over one another and over
// its frame.
TEST_F(EditorSettingsMenuOnDisplay, TheEntriesStandApartInsideTheMenuAtEveryResolution) {
    auto campaign = std::make_shared<eCampaign>();
    campaign->create("Menu");
    atResolutions(window(), mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        auto* const list = new eEpisodesWidget(&window());
        list->resize(800, 300);
        mScreen->addWidget(list);
        list->initialize(false, campaign, {}, {});
        ASSERT_EQ(list->rows().size(), 1u);
        auto* const settings = findWithText<eFramedButton>(list->rows()[0], gameText(195, 13));
        ASSERT_NE(settings, nullptr);
        mInput->click(settings);
        auto* const menu = top<eEditorSettingsMenu>();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->children().size(), 9u);
        EXPECT_EQ(menu->width(), res.width() / 2);
        EXPECT_GE(menu->height(), res.height() * 2 / 3);
        EXPECT_LE(menu->height(), res.height());
        const int gap = menu->padding() / 2;
        int free = 0;
        for(const eWidget* const entry : menu->children()) {
            EXPECT_GE(entry->y(), free + gap) << "entry " << entry->y();
            free = entry->y() + entry->height();
        }
        EXPECT_LE(free + gap, menu->height());
        if(res.width() == 1280 && res.height() == 720) {
            EXPECT_EQ(menu->height(), 480) << "room enough: the size the row gave";
            paintScreen("editorsettingsmenu");
        }
        mInput->key(SDL_SCANCODE_ESCAPE);
        EXPECT_EQ(topDialog(), nullptr);
        list->deleteLater();
        mInput->frames(1);
    });
}

// A city's available buildings, opened by the player through the menu and
// the city list: the 27 check boxes stand in touching columns inside the
// dialog, 2 paddings from its edges, and their texts one padding inside its
// border, at every resolution the settings offer. Where the menu's size is
// short for the columns the dialog grows, within the window (800 x 600: as
// high as the window; 1600 x 900: wider than half the window).
TEST_F(EditorSettingsMenuOnDisplay, TheAvailableBuildingsFitTheirDialogAtEveryResolution) {
    auto campaign = std::make_shared<eCampaign>();
    campaign->create("Buildings");
    auto home = createWorldCity();
    home->setCityId(0);
    home->setName("Home");
    campaign->worldBoard.addCity(home);
    campaign->parentBoard->addBoardCity(0);
    std::set<int> shotSizes;
    atResolutions(window(), mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        mScreen->resize(res.width(), res.height());
        auto* const list = new eEpisodesWidget(&window());
        list->resize(800, 300);
        mScreen->addWidget(list);
        list->initialize(false, campaign, {}, {});
        ASSERT_EQ(list->rows().size(), 1u);
        auto* const settings = findWithText<eFramedButton>(list->rows()[0], gameText(195, 13));
        ASSERT_NE(settings, nullptr);
        mInput->click(settings);
        auto* const menu = top<eEditorSettingsMenu>();
        ASSERT_NE(menu, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickText(gameText(44, 44)));
        ASSERT_NO_FATAL_FAILURE(clickText("Home"));
        auto* const dialog = top<eFramedWidget>();
        ASSERT_NE(dialog, nullptr);
        const auto boxes = findWidgets<eCheckableButton>(dialog);
        ASSERT_EQ(boxes.size(), 27u);
        const int p = dialog->padding();
        EXPECT_TRUE(dialog->height() == res.height() * 2 / 3 || dialog->height() == res.height()) << dialog->height();
        EXPECT_GE(dialog->width(), res.width() / 2);
        // The columns touch.
        for(size_t i = 1; i < boxes.size(); i++) {
            if(boxes[i]->x() != boxes[i - 1]->x()) {
                EXPECT_EQ(boxes[i]->x(), boxes[i - 1]->x() + boxes[i - 1]->width());
            }
        }
        int right = 0;
        for(const eCheckableButton* const b : boxes) {
            EXPECT_GE(b->x(), 2 * p) << b->text();
            EXPECT_GE(b->y(), 2 * p) << b->text();
            EXPECT_LE(b->y() + b->height(), dialog->height() - 2 * p) << b->text();
            right = std::max(right, b->x() + b->width());
        }
        EXPECT_LE(right + 2 * p, dialog->width()) << "the last column runs past the dialog's border";
        // Only as wide as the columns need.
        EXPECT_TRUE(dialog->width() == res.width() / 2 || right + 2 * p == dialog->width()) << dialog->width();
        const SDL_Point at = positionIn(dialog, nullptr);
        EXPECT_GE(at.x, 0);
        EXPECT_GE(at.y, 0);
        EXPECT_LE(at.x + dialog->width(), res.width());
        EXPECT_LE(at.y + dialog->height(), res.height());
        expectTextsFit(dialog, res.width(), res.height(), "available buildings", {},
                       eTextInkRules{mDisplay.renderer(), p, 1});
        if(shotSizes.insert(res.uiSize()).second) {
            saveAtResolution(mDisplay.renderer(), *mScreen, "editor_available_buildings_" + res.name(), res);
        }
        while(topDialog()) {
            mInput->key(SDL_SCANCODE_ESCAPE);
            mInput->frames(1);
        }
        list->deleteLater();
        mInput->frames(1);
    });
}

} // namespace
