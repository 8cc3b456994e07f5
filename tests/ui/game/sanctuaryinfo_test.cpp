/*
 * Tests the panel that opens on a sanctuary or pyramid, both through its widgets and through the
 * free functions that choose its texts and bar values. The fixture builds a one-piece sanctuary
 * and opens the panel on it; tests then find buttons by their text, click them and read the
 * message line or the monument's state. What the panel offers depends on progress and on enemy
 * cities, so enemies() is called before open(). Texts a test has not set read as group and index,
 * like 59:25.
 */
#include <gtest/gtest.h>

#include "app/enumbers.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/gods/egodtype.h"
#include "infopaneltestutil.h"
#include "ui/editor/echoosecitydialog.h"
#include "ui/eframedbutton.h"
#include "ui/eprogressbar.h"
#include "ui/game/esanctuaryinfowidget.h"

namespace {

class SanctuaryInfo : public eInfoPanelTest {
protected:
    SanctuaryInfo() {
        makeBoard(30, 30);
        makeView();
        // Players 0 and 1 get different teams, so the cities that enemies() hands to player 1 are
        // hostile to the board's own city.
        mWorld.setPlayerTeam(0, 0);
        mWorld.setPlayerTeam(1, 1);
        mTexts.set(157, 12, "Hera");
    }
    // A sanctuary of Hera (god text index 12) with one piece of five
    // stages, done of them as asked, needing 12 wood and 1 marble.
    std::shared_ptr<eSanctuary> sanctuary(int stagesDone, int stages = 5) {
        auto s = createSanctuary(eBuildingType::sanctuaryHera, 4, 4, mBoard.get(), 0);
        mKeep.push_back(s);
        std::vector<eSanctCost> costs(static_cast<size_t>(stages));
        // The first stage alone has a cost and the others stay zero, so the total is the same for
        // any stage count. The count must be at least 1 for this element to exist.
        costs[0] = {12, 1, 0, 0, 0};
        auto part = makeSelfRef<eSanctBuilding>(costs, mBoard.get(), eBuildingType::templeTile,
                                                1, 1, 0);
        part->setMonument(s.get());
        part->setStagesDone(stagesDone);
        s->addPart(part);
        mKeep.push_back(part);
        return s;
    }
    eSanctuaryInfoWidget* open(eMonument* m) {
        // The new panel is built before the old one is destroyed. After this line, widget pointers
        // taken from the old panel dangle, so buttons have to be looked up again.
        mPanel = std::make_unique<eSanctuaryInfoWidget>(&mWindow, mView, false, false);
        mPanel->initialize(m);
        return mPanel.get();
    }
    eFramedButton* button(const std::string& text) const {
        return findWithText<eFramedButton>(mPanel.get(), text);
    }
    // The message line: the first label of the action area.
    eLabel* message() const {
        eWidget* const area = mPanel->centralWidget()->children().back();
        return dynamic_cast<eLabel*>(area->children().front());
    }
    // Hands cities from index 2 upward to player 1: a count of 2 covers cities 2 and 3. The
    // players are synced once, after the last city is added.
    void enemies(int count) {
        for(int i = 0; i < count; i++) {
            mWorld.setCityPlayer(2 + i, 1);
            mBoard->addBoardCity(2 + i);
        }
        mBoard->syncPlayers();
    }

    std::unique_ptr<eSanctuaryInfoWidget> mPanel;
};

TEST_F(SanctuaryInfo, UnderConstructionListsWhatBlocksItAndHalts) {
    mTexts.set(178, 23, "[god] at [percent_complete]");
    mTexts.set(178, 26, "[amount] marble").set(178, 31, "[amount] wood");
    const auto s = sanctuary(2);
    ASSERT_EQ(s->progress(), 40);
    s->setDeliveriesStopped(true);
    open(s.get());
    EXPECT_EQ(texts(mPanel.get()),
              (std::vector<std::string>{t(178, 2), t(69, 4), t(132, 130), t(178, 0), "Hera at 40%",
                                        "178:25\n1 marble\n12 wood", t(132, 113)}));
    EXPECT_EQ(mPanel->width(), 660);
    // The halt button flips the flag and its text, twice back.
    eFramedButton* const halt = button(t(132, 113));
    ASSERT_NE(halt, nullptr);
    clickLeft(halt);
    EXPECT_FALSE(s->deliveriesStopped());
    EXPECT_EQ(halt->text(), t(132, 112));
    // The two texts can differ in width, so the button has to be centred anew when its text
    // changes.
    EXPECT_EQ(halt->x(), (halt->parent()->width() - halt->width()) / 2);
    clickLeft(halt);
    EXPECT_TRUE(s->deliveriesStopped());
    EXPECT_EQ(halt->text(), t(132, 113));
}

TEST_F(SanctuaryInfo, MaterialsTextNamesEachMissingMaterial) {
    const auto s = sanctuary(0);
    EXPECT_EQ(monumentMaterialsText(s.get()), "178:25\n178:26\n178:31");
    // 12 - 11 leaves 1 wood, which takes text 178:30 instead of 178:31. The marble is fully
    // stored, so its line disappears.
    s->stored().wood = 11;
    s->stored().marble = 1;
    EXPECT_EQ(monumentMaterialsText(s.get()), "178:25\n178:30");
    s->stored().wood = 12;
    EXPECT_EQ(monumentMaterialsText(s.get()), t(178, 36));
}

TEST_F(SanctuaryInfo, BarsAndRefusalIndexes) {
    // The help bar shows the elapsed share of this period: 20000 of 250000 is 8 percent. The value
    // is held between 5 and 100, so 0 gives 5, and 300000, which would be 120, gives 100.
    eNumbers::god_help_period_i = 250000;
    EXPECT_EQ(sanctuaryHelpBarValue(20000), 8);
    EXPECT_EQ(sanctuaryHelpBarValue(0), 5);
    EXPECT_EQ(sanctuaryHelpBarValue(300000), 100);
    EXPECT_EQ(sanctuaryAttackBarValue(0.5), 50);
    EXPECT_EQ(sanctuaryAttackBarValue(0.0), 5);
    EXPECT_EQ(sanctuaryAttackBarValue(3.0), 100);
    EXPECT_EQ(sanctuaryRefusedAttackText(0.5), 21);
    EXPECT_EQ(sanctuaryRefusedAttackText(0.1), 19);
    EXPECT_EQ(sanctuaryRefusedAttackText(2.0), 24);
    EXPECT_EQ(pyramidInfoText(127), 114);
    EXPECT_EQ(pyramidInfoText(150), 122);
    EXPECT_EQ(pyramidInfoText(180), 128);
    EXPECT_EQ(pyramidInfoText(126), -1);
}

TEST_F(SanctuaryInfo, FinishedWithoutEnemiesAsksForHelpOnly) {
    const auto s = sanctuary(5);
    ASSERT_EQ(s->progress(), 100);
    s->setTimeSinceHelp(20000);
    open(s.get());
    EXPECT_EQ(mPanel->titleLabel()->text(), buildingName(s.get()));
    const auto bars = findWidgets<eProgressBar>(mPanel.get());
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->value(), 8);
    EXPECT_EQ(button(t(156, 27)), nullptr);
    EXPECT_TRUE(shows(mPanel.get(), " 132:78 132:92 132:106"));
    eFramedButton* const help = button(t(132, 22));
    ASSERT_NE(help, nullptr);
    // The help column stands centred.
    eWidget* const row = help->parent()->parent();
    EXPECT_EQ(row->x(), (row->parent()->width() - row->width()) / 2);

    // Too soon: C + 52; no need: C + 38; the god away: C + 52 unasked.
    clickLeft(help);
    EXPECT_EQ(message()->text(), t(132, 64));
    EXPECT_EQ(message()->colourStyle(), 2);
    // A long wait removes the first ground for refusal, so the lack of need shows. With C at 12
    // the indexes are 12 + 52 = 64 and 12 + 38 = 50.
    s->setTimeSinceHelp(10000000);
    clickLeft(help);
    EXPECT_EQ(message()->text(), t(132, 50));
    s->setGodAway(true);
    // The wait is made long again, so the 64 below comes from the god being away and not from
    // asking too soon.
    s->setTimeSinceHelp(10000000);
    clickLeft(help);
    EXPECT_EQ(message()->text(), t(132, 64));
    // The action area keeps its bottom at the central widget's bottom.
    eWidget* const area = message()->parent();
    EXPECT_EQ(area->y() + area->height(), mPanel->centralWidget()->height());
}

TEST_F(SanctuaryInfo, OneEnemyIsAttackedAtOnceTwoOpenTheCityChoice) {
    enemies(1);
    const auto s = sanctuary(5);
    open(s.get());
    eFramedButton* const attack = button(t(156, 27));
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(findWidgets<eProgressBar>(mPanel.get()).size(), 2u);
    // Read before the click, since the refusal text depends on the readiness at that moment and an
    // attack could change it.
    const double readiness = s->helpAttackReadiness();
    clickLeft(attack);
    const std::string said = message()->text();
    EXPECT_EQ(said.rfind("Hera 59:", 0), 0u) << said;
    // Either outcome passes: colour style 2 marks a refusal, whose text follows from the
    // readiness; otherwise the text must be 59:25.
    if(message()->colourStyle() == 2) {
        EXPECT_EQ(said, "Hera " + t(59, sanctuaryRefusedAttackText(readiness)));
    } else {
        EXPECT_EQ(said, "Hera " + t(59, 25));
    }
    EXPECT_TRUE(findWidgets<eChooseCityDialog>(mView).empty());

    enemies(2);
    const auto other = sanctuary(5);
    open(other.get());
    clickLeft(button(t(156, 27)));
    const auto dialogs = findWidgets<eChooseCityDialog>(mView);
    ASSERT_EQ(dialogs.size(), 1u);
    // Only the enemy cities are offered.
    EXPECT_NE(findWithText<eFramedButton>(dialogs[0], "Corinth"), nullptr);
    EXPECT_NE(findWithText<eFramedButton>(dialogs[0], "Delos"), nullptr);
    EXPECT_EQ(findWithText<eFramedButton>(dialogs[0], "Athens"), nullptr);
    // The choice is answered on the panel.
    clickLeft(findWithText<eFramedButton>(dialogs[0], "Delos"));
    EXPECT_EQ(message()->text().rfind("Hera 59:", 0), 0u);
    // Runs what the answer deferred before the next search, which expects exactly one dialog in
    // the view.
    mWindow.runDeferredCalls();
    // A choice made after the panel has gone sends the god all the same
    // and says nothing.
    clickLeft(button(t(156, 27)));
    const auto later = findWidgets<eChooseCityDialog>(mView);
    ASSERT_EQ(later.size(), 1u);
    // The dialog is found under the view, not the panel, so it outlives the panel, and its answer
    // must not reach for the destroyed message line.
    mPanel.reset();
    clickLeft(findWithText<eFramedButton>(later[0], "Corinth"));
    mWindow.runDeferredCalls();
}

TEST_F(SanctuaryInfo, ASanctuaryWithoutPlayerIsNeverReady) {
    // Player -1 leaves city 0 without a player. The readiness is then exactly 0.0, which the
    // attack bar, the last one, shows as its floor of 5.
    mWorld.setCityPlayer(0, -1);
    mBoard->syncPlayers();
    enemies(1);
    const auto s = sanctuary(5);
    EXPECT_EQ(s->helpAttackReadiness(), 0.0);
    open(s.get());
    const auto bars = findWidgets<eProgressBar>(mPanel.get());
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.back()->value(), 5);
}

TEST_F(SanctuaryInfo, FinishedPyramidNamesItsGodTwice) {
    mTexts.set(132, 122, "[god] and [god] and [god]");
    // Type number 150 leads to text index 122 in pyramidInfoText(), so the template set above is
    // the one this panel fills in.
    const auto pyramid = makeSelfRef<ePyramid>(mBoard.get(), static_cast<eBuildingType>(150), 4, 4, 0);
    mKeep.push_back(pyramid);
    auto part = makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>(1), mBoard.get(),
                                            eBuildingType::templeTile, 1, 1, 0);
    part->setMonument(pyramid.get());
    part->setStagesDone(1);
    pyramid->addPart(part);
    mKeep.push_back(part);
    open(pyramid.get());
    const std::string god = t(157, godTextIndex(pyramidGodType(static_cast<eBuildingType>(150))));
    // Two of the template's three placeholders are replaced; the third stays as written.
    EXPECT_EQ(texts(mPanel.get()),
              (std::vector<std::string>{buildingName(pyramid.get()),
                                        god + " and " + god + " and [god]"}));
}

}  // namespace
