/*
 * Builds the episode introduction page in its types 0 to 3 and the defeat screen without showing a
 * real window, then checks their layout, texts and reactions to clicks. The fixture fills the
 * static texture container and the game texts first, since the pages take their pictures and
 * captions from there. The tests then walk the widget tree by child index or search it by text,
 * and click the buttons found. Clicks act on shared fixture state: the campaign's difficulty, the
 * player's treasury and a counter raised by the proceed callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/worldtestutil.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "support/gametextsfill.h"
#include "ui/ebutton.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/eepisodelostwidget.h"
#include "ui/eframedbutton.h"
#include "ui/eframedlabel.h"
#include "ui/escrollwidget.h"
#include "uitestutil.h"
#include "widgetsearch.h"
#include "widgettestutil.h"

namespace {

// A campaign whose current parent-city episode plays on a board of the
// world test base: the human player 1 owns cities 0 and 1, with a shared
// treasury.
class EpisodeScreens : public testing::Test {
protected:
    // The captions set here are the ones the tests search for, such as "Go on" and "Set aside", so
    // a change has to be made in both places.
    EpisodeScreens() {
        mTexts.set(44, 219, "Difficulty:").set(62, 5, "Begin").set(62, 2, "Go on");
        mTexts.set(62, 1, "Defeat").set(62, 0, "Victory").set(13, 1, "Right click");
        mTexts.set(194, 61, "Set aside");
        // Container 1 belongs to the interface size these pages are drawn at; the tests compare
        // the widgets' textures with its members by pointer.
        auto& ui = eGameTextures::interfaceTextures[1];
        fillSolid(ui.upButton, mCanvas.renderer(), 10, 12, 3);
        fillSolid(ui.downButton, mCanvas.renderer(), 10, 12, 3);
        fillSolid(ui.proceedButton, mCanvas.renderer(), 30, 20, 3);
        fillSolid(ui.panelingButton407, mCanvas.renderer(), 12, 12, 4);
        ui.episodeIntroPicture = pixelTexture(mCanvas.renderer(), 0xff204060u);
        ui.defeatPicture = pixelTexture(mCanvas.renderer(), 0xff600000u);

        mWorld.world.setActivePlayerId(1);
        mWorld.world.cities()[0]->setHome(true);
        mWorld.addCity(0, 1);
        mWorld.addCity(1, 1);
        // A city of another player, beside the two that share the treasury.
        mWorld.addCity(2, 2);
        mWorld.board->addBoardPlayer(1)->setTreasury(1000);
        mCampaign->title = "The campaign";
        auto episode = std::make_shared<eParentCityEpisode>();
        episode->title = "First episode";
        // A plain pointer: the board stays owned by mWorld, which outlives the pages.
        episode->board = mWorld.board.get();
        mCampaign->parentEpisodes.push_back(episode);
    }

    // The size is set before initialize, which lays the page out from it. All pages share one
    // counter, and the page goes into mPages so that it lives until the test ends.
    eEpisodeIntroductionWidget* makePage(int type, int height,
                                         std::vector<std::shared_ptr<eEpisodeGoal>> goals) {
        auto* const page = new eEpisodeIntroductionWidget(&mWindow);
        page->resize(1280, height);
        page->initialize(mCampaign, "Heading", "The [b]text", goals, [this]() { mProceeds++; },
                         type);
        mPages.emplace_back(page);
        return page;
    }
    // The amount set aside so far is left at its default, so the goal starts unmet for a positive
    // requirement.
    static std::shared_ptr<eEpisodeGoal> setAsideGoal(eResourceType resource, int required) {
        auto goal = std::make_shared<eEpisodeGoal>();
        goal->type = static_cast<int>(eEpisodeGoalType::setAside);
        goal->target = static_cast<int>(resource);
        goal->required = required;
        return goal;
    }
    eBoardPlayer* player() { return mWorld.board->boardPlayer(1); }

    // Members are destroyed in reverse order. The canvas comes first so that its renderer outlives
    // the textures made with it.
    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eMainWindow mWindow;
    eWorldTestBase mWorld;
    std::shared_ptr<eCampaign> mCampaign = std::make_shared<eCampaign>();
    int mProceeds = 0;
    // Declared last and so destroyed first, while the window, the world and the textures that the
    // pages refer to still exist.
    std::vector<std::unique_ptr<eWidget>> mPages;
};

TEST_F(EpisodeScreens, PageMeasuresFollowTheWindowHeight) {
    // The margin grows by 7.5 per interface size and is rounded down: 7.5 gives 7, 22.5 gives 22.
    EXPECT_EQ(eEpisodeIntroductionWidget::margin(0), 7);
    EXPECT_EQ(eEpisodeIntroductionWidget::margin(1), 15);
    EXPECT_EQ(eEpisodeIntroductionWidget::margin(2), 22);
    EXPECT_EQ(eEpisodeIntroductionWidget::margin(3), 30);

    eEpisodeIntroductionWidget* const page = makePage(0, 720, {});
    EXPECT_EQ(page->texture(), eGameTextures::interfaceTextures[1].episodeIntroPicture);
    ASSERT_EQ(page->children().size(), 1u);
    eWidget* const frame = page->children()[0];
    // The frame is as wide as the window is high, and two thirds of that in height: 720 gives 720
    // x 480.
    EXPECT_EQ(frame->width(), 720);
    EXPECT_EQ(frame->height(), 480);
    EXPECT_EQ(frame->x(), (1280 - 720) / 2);
    EXPECT_EQ(frame->y(), (720 - 480) / 2);
    eWidget* const inner = frame->children().at(0);
    EXPECT_EQ(inner->x(), 15);
    EXPECT_EQ(inner->width(), 720 - 30);
    EXPECT_EQ(inner->height(), 480 - 30);

    // heading, subtitle, goals box, scroller, bottom row, m apart; no goals
    // leave a box 2m high; the column fills the inner area exactly.
    ASSERT_EQ(inner->children().size(), 5u);
    eWidget* const goalsBox = inner->children()[2];
    EXPECT_EQ(goalsBox->height(), 30);
    // y is where the next child has to start. After the last child it includes one gap of 15 too
    // many, which is taken off before the comparison with the inner height.
    int y = 0;
    for(eWidget* child : inner->children()) {
        EXPECT_EQ(child->y(), y);
        y += child->height() + 15;
    }
    EXPECT_EQ(y - 15, inner->height());
    auto* const subtitle = dynamic_cast<eLabel*>(inner->children()[1]);
    EXPECT_EQ(subtitle->text(), "First episode");
    EXPECT_NE(dynamic_cast<eTextScroller*>(inner->children()[3]), nullptr);
}

TEST_F(EpisodeScreens, DifficultyStaysWithinItsRange) {
    // Set to something other than hero first, so that the hero found below must come from building
    // the page.
    mCampaign->setDifficulty(eDifficulty::beginner);
    eEpisodeIntroductionWidget* const page = makePage(0, 720, {});
    EXPECT_EQ(mCampaign->difficulty, eDifficulty::hero);
    auto* const label = findWithText<eLabel>(page, "  Difficulty:  hero");
    ASSERT_NE(label, nullptr);
    auto* const up = findWidgets<eUpButton>(page).at(0);
    auto* const down = findWidgets<eDownButton>(page).at(0);
    // Starts at hero. The second "up" at olympian and the second "down" at beginner must change
    // nothing: the ends hold and do not wrap round.
    const std::vector<std::pair<eButton*, std::string>> steps = {
        {up, "titan"},     {up, "olympian"}, {up, "olympian"}, {down, "titan"},
        {down, "hero"},    {down, "mortal"}, {down, "beginner"}, {down, "beginner"},
        {up, "mortal"},
    };
    // Matches steps by index. The label and the campaign are checked separately, so neither can
    // change without the other.
    const eDifficulty expected[] = {
        eDifficulty::titan,  eDifficulty::olympian, eDifficulty::olympian,
        eDifficulty::titan,  eDifficulty::hero,     eDifficulty::mortal,
        eDifficulty::beginner, eDifficulty::beginner, eDifficulty::mortal};
    for(size_t i = 0; i < steps.size(); i++) {
        clickLeft(steps[i].first);
        EXPECT_EQ(label->text(), "  Difficulty:  " + steps[i].second) << i;
        EXPECT_EQ(mCampaign->difficulty, expected[i]) << i;
    }
    // Building the page again starts at hero again.
    makePage(0, 720, {});
    EXPECT_EQ(mCampaign->difficulty, eDifficulty::hero);

    // The button belongs to the first page, which mPages still keeps alive after the second was
    // built.
    clickLeft(findWidgets<eProceedButton>(page).at(0));
    EXPECT_EQ(mProceeds, 1);
}

TEST_F(EpisodeScreens, GoalRowsShowMetAndUnmet) {
    auto met = std::make_shared<eEpisodeGoal>();
    met->type = static_cast<int>(eEpisodeGoalType::population);
    met->required = 10;
    met->value = 10;
    // A copy that differs in its value alone: 10 of 10 is met, 9 of 10 is not, which puts the
    // limit exactly at equality.
    auto unmet = std::make_shared<eEpisodeGoal>(*met);
    unmet->value = 9;
    eEpisodeIntroductionWidget* const page = makePage(2, 720, {met, unmet});
    EXPECT_EQ(page->texture(), nullptr);
    // The path down is page, frame, inner column, goals box at index 2, then the list with one row
    // per goal.
    eWidget* const inner = page->children()[0]->children()[0];
    eWidget* const list = inner->children()[2]->children().at(0);
    ASSERT_EQ(list->children().size(), 2u);
    const auto& pictures = eGameTextures::interfaceTextures[1].panelingButton407;
    auto* const metIcon = dynamic_cast<eLabel*>(list->children()[0]->children()[0]);
    auto* const unmetIcon = dynamic_cast<eLabel*>(list->children()[1]->children()[0]);
    EXPECT_EQ(metIcon->texture(), pictures.getTexture(0));
    EXPECT_EQ(unmetIcon->texture(), pictures.getTexture(1));
    EXPECT_EQ(list->children()[1]->y(), list->children()[0]->height());
    // The box adds a margin of 15 above and below the list.
    EXPECT_EQ(inner->children()[2]->height(), list->height() + 30);

    clickLeft(findWithText<eFramedButton>(page, "Go on"));
    EXPECT_EQ(mProceeds, 1);
}

TEST_F(EpisodeScreens, SetAsideCountsTheTreasuryOnceAndRecordsWhatWasTaken) {
    // Two cities share the treasury of 1000: 1500 is more than it holds.
    auto tooMuch = setAsideGoal(eResourceType::drachmas, 1500);
    auto enough = setAsideGoal(eResourceType::drachmas, 600);
    eEpisodeIntroductionWidget* const page = makePage(1, 720, {tooMuch, enough});
    const auto buttons = findWidgets<eFramedButton>(page);
    // Only the goal of 600 gets a button. Were the 1000 counted once per city, 2000 would cover
    // the 1500 too and there would be two.
    ASSERT_EQ(buttons.size(), 1u);
    eFramedButton* const button = buttons[0];
    EXPECT_EQ(button->text(), "Set aside");
    EXPECT_EQ(button->x() + button->width(), button->parent()->width());
    EXPECT_NE(findWithText<eLabel>(page, "Right click"), nullptr);

    clickLeft(button);
    // 1000 - 600 leaves 400, and the goal records the same 600, which meets it.
    EXPECT_EQ(player()->treasury(), 400);
    EXPECT_EQ(enough->value, 600);
    EXPECT_TRUE(enough->met());
    EXPECT_FALSE(button->isVisible());
    // The icon is the first child of the button's row; it changes to the met picture on the open
    // page, without a rebuild.
    auto* const icon = dynamic_cast<eLabel*>(button->parent()->children()[0]);
    EXPECT_EQ(icon->texture(), eGameTextures::interfaceTextures[1].panelingButton407.getTexture(0));
    EXPECT_FALSE(tooMuch->met());

    // A met goal offers no button; the other types never do.
    eEpisodeIntroductionWidget* const again = makePage(1, 720, {enough});
    EXPECT_TRUE(findWidgets<eFramedButton>(again).empty());
    // This goal is unmet and its 10 could be paid from the remaining 400, so the button is missing
    // because of the page type.
    eEpisodeIntroductionWidget* const intro = makePage(0, 720, {setAsideGoal(eResourceType::drachmas, 10)});
    EXPECT_TRUE(findWidgets<eFramedButton>(intro).empty());
}

TEST_F(EpisodeScreens, CampaignWonHasNoGoalsAndTheCampaignAsSubtitle) {
    eEpisodeIntroductionWidget* const page = makePage(3, 600, {});
    EXPECT_EQ(page->texture(), eGameTextures::interfaceTextures[1].episodeIntroPicture);
    eWidget* const frame = page->children()[0];
    EXPECT_EQ(frame->height(), 400);
    EXPECT_EQ(frame->width(), 600);
    eWidget* const inner = frame->children()[0];
    // One child fewer than on the other pages: there is no goals box, so the indices after the
    // subtitle shift down by one.
    ASSERT_EQ(inner->children().size(), 4u);
    EXPECT_EQ(dynamic_cast<eLabel*>(inner->children()[1])->text(), "The campaign");
    clickLeft(findWithText<eFramedButton>(page, "Go on"));
    EXPECT_EQ(mProceeds, 1);
}

TEST_F(EpisodeScreens, LostScreenButtonSitsAtTwoThirds) {
    auto* const lost = new eEpisodeLostWidget(&mWindow);
    // Handed to mPages at once, so the screen is freed even if a later check ends the test.
    mPages.emplace_back(lost);
    lost->resize(1280, 720);
    lost->initialize([this]() { mProceeds++; });
    EXPECT_EQ(lost->texture(), eGameTextures::interfaceTextures[1].defeatPicture);
    auto* const title = findWidgets<eFramedLabel>(lost).at(0);
    EXPECT_EQ(title->text(), "Defeat");
    EXPECT_EQ(title->type(), 1);
    auto* const button = findWithText<eFramedButton>(lost, "Go on");
    ASSERT_NE(button, nullptr);
    // Two thirds of the height of 720, measured to the button's top edge and not to its middle.
    EXPECT_EQ(button->y(), 480);
    EXPECT_EQ(button->x(), (1280 - button->width()) / 2);
    clickLeft(button);
    EXPECT_EQ(mProceeds, 1);
}

} // namespace
