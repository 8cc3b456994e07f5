/*
 * Draws the settings, roster, name, episode introduction and defeat screens with real text sizes
 * and checks what only such a drawing can show: heights, columns, border pieces and pixels. A test
 * first prepares the state its screen reads, such as files, texts or a campaign, then initializes
 * the screen, paints it and searches the widget tree or the painted target. The pixel and border
 * checks read the target, so they concern the screen painted last. The final test also follows
 * date goals from the introduction page to the started board.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "support/gametextsfill.h"
#include "support/homecampaign.h"
#include "text/egametexts.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/eepisodelostwidget.h"
#include "ui/eframedbutton.h"
#include "ui/elineedit.h"
#include "ui/enamewidget.h"
#include "ui/erosterofleaders.h"
#include "ui/escrollwidget.h"
#include "ui/esettingsmenu.h"
#include "uitestutil.h"
#include "widgetsearch.h"
#include "widgettestutil.h"

namespace {

// The menu screens drawn with the real font over plain test pictures; each
// saves a screenshot in the build folder.
class MenuScreensOnDisplay : public eOnDisplayTest {
protected:
    void SetUp() override {
        eOnDisplayTest::SetUp();
        // A skip or fatal failure in the base SetUp() only leaves that function, so it has to be
        // tested for here before going on. TearDown() still runs in that case, and erasing keys
        // that were not added does nothing.
        if(IsSkipped() || HasFatalFailure()) return;
        mTexts.set(42, 1, "Windowed").set(42, 2, "Full screen");
        mTexts.set(292, 0, "New").set(292, 1, "Delete").set(292, 2, "Choose");
        mTexts.set(292, 3, "Leaders").set(292, 4, "Back");
        mTexts.set(44, 219, "Difficulty:").set(62, 5, "Begin").set(62, 2, "Go on");
        mTexts.set(62, 1, "You have been defeated").set(13, 8, "Names").set(13, 5, "Done");
        mTexts.set(21, 76, "Mediumlength");
        for(const char* key : kSizeKeys) languageTexts[key] = key;
    }
    void TearDown() override {
        for(const char* key : kSizeKeys) languageTexts.erase(key);
    }

    static constexpr const char* kSizeKeys[] = {"tiny_textures", "small_textures",
                                                "medium_textures", "large_textures"};

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
};

TEST_F(MenuScreensOnDisplay, SettingsMenuFillsTwoColumnsOfResolutions) {
    // The pack has to be there before the menu is built, since the check boxes shown depend on
    // which packs exist.
    mDisplay.folder().write("i30.e", "pack");
    eSettingsMenu menu(&mDisplay.window(), mDisplay.window().settings());
    menu.resize(1280, 720);
    menu.initialize({}, {});
    paintAndSave(menu, "settings_menu");
    // Framed buttons and the check box (checked: image 407) from the sheet.
    EXPECT_EQ(panelingMarks(348, 355).size(), 8u);
    EXPECT_EQ(panelingMarks(407, 410).count(407), 1u);

    eWidget* const inner = findWidgets<eFramedWidget>(&menu).at(0)->children().at(0);
    eWidget* const column2 = inner->children().at(1);
    eWidget* const column3 = inner->children().at(2);
    int inColumn3 = 0;
    // Every resolution must have its button, and both columns are held to the height of column2. A
    // button taller than twice its padding has room for real text; with such heights the list no
    // longer fits one column and has to run on into column3.
    for(const eResolution& r : displayResolutions) {
        auto* const b = findWithText<eFramedButton>(&menu, r.name());
        ASSERT_NE(b, nullptr);
        EXPECT_GT(b->height(), 2 * b->padding());
        EXPECT_LE(b->y() + b->height(), column2->height());
        if(b->parent() == column3) inColumn3++;
    }
    EXPECT_GT(inColumn3, 0);
    // Only the small size has its pack: one check box shows.
    int shown = 0;
    // Boxes are counted by visibility, as being in the widget tree does not mean that a box is
    // shown.
    for(eCheckBox* box : findWidgets<eCheckBox>(&menu)) shown += box->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(MenuScreensOnDisplay, RosterListsTheLeaders) {
    mDisplay.folder().write("Save/Alexandra/a.et", "save");
    mDisplay.folder().write("Save/Bion/b.et", "save");
    mDisplay.window().setLeaderName("Bion");
    eRosterOfLeaders roster(&mDisplay.window());
    roster.resize(1280, 720);
    roster.initialize({}, {});
    paintAndSave(roster, "roster_of_leaders");
    EXPECT_EQ(panelingMarks(348, 355).size(), 8u);
    auto* const area = findWidgets<eScrollWidgetComplete>(&roster).at(0);
    // The search is limited to the scrolled content, so that it can only find the list entry and
    // not the current leader's name elsewhere on the screen.
    auto* const bion = findWithText<eButton>(area->scrollWidget()->content(), "Bion");
    ASSERT_NE(bion, nullptr);
    EXPECT_GT(bion->height(), 0);
    EXPECT_NE(findWithText<eFramedButton>(&roster, "Back"), nullptr);
    const SDL_Point title = positionIn(findWithText<eLabel>(&roster, "Leaders"), &roster);
    // (720 - 400) / 2 = 160 is the top of an area 400 high centred on the screen. The title's y is
    // taken relative to the roster, because a label's own y counts from its parent.
    EXPECT_GT(title.y, (720 - 400) / 2);
}

TEST_F(MenuScreensOnDisplay, NameDialogFieldIsOneAndAHalfSamplesWide) {
    eWidget screen(&mDisplay.window());
    screen.resize(1280, 720);
    auto* const dialog = new eNameWidget(&mDisplay.window());
    dialog->initialize("Ann", {"Ann", "Bion"}, {}, "Your name", true);
    screen.addWidget(dialog);
    dialog->move(200, 200);
    paintAndSave(screen, "name_dialog");

    eLabel sample(gameText(21, 76), &mDisplay.window());
    int w = 0;
    int h = 0;
    sample.sizeHint(w, h);
    auto* const edit = findWidgets<eLineEdit>(dialog).at(0);
    // The width follows the sample text, not the name being edited. Multiplying before dividing
    // keeps the half: a sample of 91 with padding 5 gives 101 * 3 / 2 = 151, whereas 101 * (3 / 2)
    // would give 101.
    EXPECT_EQ(edit->width(), (w + 2 * edit->padding()) * 3 / 2);
    EXPECT_EQ(edit->height(), h + 2 * edit->padding());
}

TEST_F(MenuScreensOnDisplay, EpisodePageAndLostScreen) {
    auto campaign = std::make_shared<eCampaign>();
    campaign->title = "The long campaign";
    auto episode = std::make_shared<eParentCityEpisode>();
    episode->title = "A city by the sea";
    campaign->parentEpisodes.push_back(episode);
    eEpisodeIntroductionWidget page(&mDisplay.window());
    page.resize(1280, 720);
    std::string text;
    for(int i = 0; i < 60; i++) text += "Many words of the episode's long introduction. ";
    page.initialize(campaign, "The long campaign", text, {}, {}, 0);
    paintAndSave(page, "episode_introduction");
    // The column fills the inner area exactly, real text heights included.
    eWidget* const inner = page.children().at(0)->children().at(0);
    const eWidget* const last = inner->children().back();
    // Equality is asked for, not just a fit: a gap below the last child or an overflow by one
    // pixel, for instance from rounding, fails here.
    EXPECT_EQ(last->y() + last->height(), inner->height());

    eEpisodeLostWidget lost(&mDisplay.window());
    lost.resize(1280, 720);
    lost.initialize({});
    paintAndSave(lost, "episode_lost");
    const auto pixels = readTargetPixels(mDisplay.renderer(), nullptr, 1280, 720);
    // The defeat picture, centred at its own size, and its framed button.
    EXPECT_NE(pixels[360 * 1280 + 640], 0xff000000u);
    EXPECT_EQ(pixels[5 * 1280 + 5], 0xff000000u);
    EXPECT_EQ(panelingMarks(348, 355).size(), 8u);
}

TEST_F(MenuScreensOnDisplay, EpisodeIntroductionShowsTheDatesTheStartWillSet) {
    mTexts.set(194, 37, "Survive until [finish_date].").set(194, 38, "Reach every goal before [finish_date].");
    mTexts.set(25, 1, "February").set(25, 3, "April").set(20, 0, "BC").set(20, 1, "AD");
    const auto campaign = homeCityCampaign("The long campaign", 8, 8);
    ASSERT_EQ(campaign->parentEpisodes.size(), 1u);
    const auto episode = campaign->parentEpisodes[0];
    ASSERT_EQ(episode->board, campaign->parentBoard.get());
    episode->title = "A city by the sea";
    // Months count from 0, so 3 is April, in line with the month texts set above; a negative year
    // is BC.
    episode->date = eDate(10, 3, -1400);
    // Date goals hold spans of days, months and years from the start.
    const auto dateGoal = [](eEpisodeGoalType type, int days, int months, int years) {
        auto g = std::make_shared<eEpisodeGoal>();
        g->type = static_cast<int>(type);
        g->target = days;
        g->secondary = months;
        g->required = years;
        return g;
    };
    // Years and months are added before days. For the third goal, nine months from 10 April 1400
    // BC lead to 10 January 1399 BC, and 25 days more to 35 January, which is 4 February. Adding
    // the days first would give 5 May and then 5 February. Years BC run backwards, so two years
    // after 1400 BC is 1398 BC.
    episode->goals = {dateGoal(eEpisodeGoalType::surviveUntil, 0, 0, 0),
                      dateGoal(eEpisodeGoalType::deadline, 0, 0, 2),
                      dateGoal(eEpisodeGoalType::deadline, 25, 9, 0)};

    eMainWindow& window = mDisplay.window();
    // The window builds the page itself here, so the goal texts come from the campaign and not
    // from arguments of the test.
    window.showEpisodeIntroduction(campaign);
    auto* const page = dynamic_cast<eEpisodeIntroductionWidget*>(window.currentWidget());
    ASSERT_NE(page, nullptr);
    paintAndSave(*page, "episode_introduction_dates");
    // A span of nothing ends on the start date, two years two years later;
    // nine months and 25 days carry into the next year.
    const std::vector<std::string> expected = {"Survive until 10  April  1400  BC.",
                                               "Reach every goal before 10  April  1398  BC.",
                                               "Reach every goal before 4  February  1399  BC."};
    for(const std::string& text : expected) {
        auto* const label = findWithText<eLabel>(page, text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_GT(label->width(), 0) << text;
    }
    // The episode's own goals keep their spans; the board's copies, once
    // the episode starts, read as the page did.
    EXPECT_EQ(episode->goals[1]->required, 2);
    // Starting turns the spans into dates on the board's own copies. Had the page written its
    // dates into the episode's goals, this call would take those dates for spans and add them to
    // the start date again. The copies keep the order of the goals, which the comparison by index
    // relies on.
    episode->board->startEpisode(*episode, nullptr);
    ASSERT_EQ(episode->board->goals().size(), expected.size());
    for(size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(episode->board->goals()[i]->text(false, false, *episode->board), expected[i]);
    }
}

} // namespace
