// The episode settings menu as a row of the episode list opens it, on a
// real window at every resolution the settings offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/esettings.h"
#include "campaign/ecampaign.h"
#include "text/egametexts.h"
#include "ui/editor/eeditorsettingsmenu.h"
#include "ui/editor/eepisodeswidget.h"
#include "ui/editor/eepisodewidget.h"
#include "editordialogdisplay.h"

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

} // namespace
