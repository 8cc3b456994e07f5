// The editor's episode lists: rows, their operations, choosers and marks,
// driven through the widgets' handlers on a window without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "events/egameevent.h"
#include "ui/edialogs.h"
#include "ui/editor/echoosecitydialog.h"
#include "ui/editor/ecitybutton.h"
#include "ui/editor/eeditorsettingsmenu.h"
#include "ui/editor/eepisodeswidget.h"
#include "ui/editor/eepisodewidget.h"
#include "ui/eeventbackground.h"
#include "ui/elabel.h"
#include "editorwidgettestutil.h"

namespace {

// An event of a type the event factory does not know: an episode holding
// one writes, but its copy cannot be read back.
class eEpisodesTestUnknownEvent : public eGameEvent {
public:
    explicit eEpisodesTestUnknownEvent(eGameBoard* board) : eGameEvent(0, 999, 0, board) {}
    void trigger() override {}
    std::string longName() const override { return "unknown"; }
};

// Calls the handlers directly, with press and release at the same point inside the widget, so no
// hit testing by the window is involved. Callers run endFrame() before they look for the chooser.
void eEpisodesTestRightClick(eWidget* w) {
    w->mousePressEvent(mouseAt(1, 1, eMouseButton::right));
    w->mouseReleaseEvent(mouseAt(1, 1, eMouseButton::right));
}

// A new campaign (one parent-city episode, four colonies) whose lists are
// 800 x 400; the texts of groups 195 and 278 read "G:I".
class EpisodesWidget : public eEditorWidgetTest {
protected:
    // The texts have to be in place before a list is built, because the expectations compare what
    // the widgets show with these references. Only indices 0 to 99 of each group are filled.
    // "none" is what a city button without a city shows, and "failed" is searched for in the
    // message after a failed copy.
    EpisodesWidget() {
        for(const int group : {195, 278, 5}) {
            for(int i = 0; i < 100; i++) mTexts.set(group, i, textRef(group, i));
        }
        languageTexts["none"] = "none";
        languageTexts["copy_episode_n"] = "Copy episode %1";
        languageTexts["episode_copy_failed"] = "failed";
        mCampaign->create("Lists");
    }
    // deleteChildrenLater() only queues the deletion, and runDeferredCalls() carries it out. Both
    // run in the destructor's body, while the members still exist: the lists' callbacks capture
    // this fixture and its vectors.
    ~EpisodesWidget() override {
        mScreen->deleteChildrenLater();
        mWindow.runDeferredCalls();
    }

    // Builds the list on whatever campaign mCampaign holds at the time of the call, so a test that
    // swaps the campaign needs a new list afterwards. Without padding the 800 pixels divide into
    // four columns of exactly 200. All lists of a test report into the same two vectors.
    eEpisodesWidget* list(bool colony) {
        auto* const w = make<eEpisodesWidget>();
        w->setNoPadding();
        w->resize(800, 400);
        w->initialize(colony, mCampaign, [this](int i) { mSelected.push_back(i); },
                      [this](int i) { mOpened.push_back(i); });
        return w;
    }
    // n parent-city episodes, episode k with colonyFollows k % 2 and the
    // title "Ek".
    void parents(int n) {
        while(static_cast<int>(mCampaign->parentEpisodes.size()) < n) mCampaign->addParentEpisode();
        // The loop above only adds episodes, so n counts from the one a new campaign already has:
        // parents(3) adds two and leaves the flags 0, 1, 0. A campaign that already holds more
        // than n keeps the surplus untouched.
        for(int k = 0; k < n; k++) {
            mCampaign->parentEpisodes[static_cast<size_t>(k)]->colonyFollows = k % 2;
            mCampaign->parentEpisodes[static_cast<size_t>(k)]->title = "E" + std::to_string(k);
        }
    }
    // Gives the titles in list order, which is how the tests see insertions and removals. An
    // inserted episode shows up as an empty string.
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for(const auto& e : mCampaign->parentEpisodes) t.push_back(e->title);
        return t;
    }
    // The row's column buttons: second, settings and mark (parent rows).
    static eFramedButton* columnButton(eEpisodeWidget* row, size_t column) {
        // Each column is a wrapper whose first child is the button. Child 0 of a row is its number
        // label, so a parent row has its second button at 1, settings at 2 and mark at 3, while a
        // colony row has board, city, settings and mark at 1 to 4. A child that is not a framed
        // button gives null.
        return dynamic_cast<eFramedButton*>(row->children().at(column)->children().at(0));
    }
    // Right press on row i's second-column button, then entry `entry`.
    void listOperation(eEpisodesWidget* l, int i, int entry) {
        // The row is looked up before the operation, since the operation may rebuild the list and
        // leave earlier row pointers stale. The first endFrame() brings up the chooser, the second
        // lets the chosen change take effect.
        eEpisodesTestRightClick(columnButton(l->rows().at(static_cast<size_t>(i)), 1));
        endFrame();
        // A fatal failure returns only from this helper, which is why the caller wraps its own
        // call in the same macro.
        ASSERT_NO_FATAL_FAILURE(pick(entry));
        endFrame();
    }

    // Some tests replace this halfway; list() and parents() then work on the new campaign.
    std::shared_ptr<eCampaign> mCampaign = std::make_shared<eCampaign>();
    // Row indices in the order the lists reported them, counted from 0.
    std::vector<int> mSelected;
    std::vector<int> mOpened;
};

TEST_F(EpisodesWidget, HeaderAndRowsStandInColumnsOfAQuarter) {
    parents(3);
    eEpisodesWidget* const p = list(false);
    eEpisodesWidget* const c = list(true);
    const int col = 200;
    for(eEpisodesWidget* const l : {p, c}) {
        SCOPED_TRACE(l->colony());
        const auto& captions = l->header()->children();
        ASSERT_EQ(captions.size(), 4u);
        for(size_t k = 0; k < 4; k++) {
            EXPECT_EQ(captions[k]->x(), static_cast<int>(k) * col);
            EXPECT_EQ(captions[k]->width(), col);
        }
        // The colony list keeps its second caption in place but hidden, so the other captions
        // stand at the same positions in both lists.
        EXPECT_EQ(captions[1]->isVisible(), !l->colony());
        EXPECT_EQ(l->container()->y(), l->header()->height());
        EXPECT_EQ(l->container()->width(), 800);
        const auto& rows = l->rows();
        ASSERT_EQ(rows.size(), l->colony() ? 4u : 3u);
        for(size_t i = 0; i < rows.size(); i++) {
            auto* const number = dynamic_cast<eLabel*>(rows[i]->children().at(0));
            ASSERT_NE(number, nullptr);
            // Indices count from 0 but the label counts from 1, so row 0 reads "1.".
            EXPECT_EQ(number->text(), std::to_string(i + 1) + ".");
            if(i > 0) {
                EXPECT_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() + 5);
            }
            EXPECT_EQ(rows[i]->markButton()->text(), "");
        }
    }
    const std::vector<std::string> parentCaptions = {"195:9", "195:2", "195:10", "195:21"};
    const std::vector<std::string> colonyCaptions = {"195:12", "195:2", "195:49", "195:48"};
    for(size_t k = 0; k < 4; k++) {
        EXPECT_EQ(dynamic_cast<eLabel*>(p->header()->children()[k])->text(), parentCaptions[k]);
        EXPECT_EQ(dynamic_cast<eLabel*>(c->header()->children()[k])->text(), colonyCaptions[k]);
    }
    // Parent row: number C wide, then three columns of C.
    eEpisodeWidget* const row = p->rows()[0];
    ASSERT_EQ(row->children().size(), 4u);
    EXPECT_EQ(row->children()[0]->width(), col);
    EXPECT_EQ(row->children()[1]->x(), col);
    // The second button shows the episode's flag: 0 reads 195:14 and 1 reads 195:15. Episode 2 has
    // flag 0 as well, yet reads 195:50, because the last row offers to append instead.
    EXPECT_EQ(columnButton(row, 1)->text(), "195:14");
    EXPECT_EQ(columnButton(row, 1)->tooltip(), "278:12");
    EXPECT_EQ(columnButton(p->rows()[1], 1)->text(), "195:15");
    EXPECT_EQ(columnButton(p->rows()[1], 1)->tooltip(), "278:11");
    EXPECT_EQ(columnButton(p->rows()[2], 1)->text(), "195:50");
    EXPECT_EQ(columnButton(p->rows()[2], 1)->tooltip(), "278:13");
    EXPECT_EQ(columnButton(row, 2)->text(), "195:13");
    EXPECT_EQ(columnButton(row, 2)->tooltip(), "278:15");
    EXPECT_EQ(row->markButton()->tooltip(), "278:16");
    // Colony row: number fitted, the board column making up C, then the
    // city, settings and mark columns.
    eEpisodeWidget* const crow = c->rows()[0];
    ASSERT_EQ(crow->children().size(), 5u);
    // The number's width depends on its text, so only the sum of the two widths is fixed.
    EXPECT_EQ(crow->children()[0]->width() + crow->children()[1]->width(), col);
    EXPECT_EQ(columnButton(crow, 1)->text(), "195:20");
    EXPECT_EQ(columnButton(crow, 1)->tooltip(), "278:14");
    EXPECT_NE(dynamic_cast<eCityButton*>(columnButton(crow, 2)), nullptr);
    EXPECT_EQ(crow->markButton()->tooltip(), "278:17");
}

TEST_F(EpisodesWidget, ListOperationsChangeTheCampaignAndRebuildTheRows) {
    struct eCase {
        const char* name;
        int count;
        int row;
        int entry;  // 0 end here, 1 insert before, 2 remove
        std::vector<std::string> titles;
    };
    // Ending at row 1 of five takes out E1 to E3 and keeps the last episode, so E4 follows E0. On
    // the last row nothing lies in between, and all five stay.
    const eCase cases[] = {
        {"end here on row 1 of 5", 5, 1, 0, {"E0", "E4"}},
        {"end here on the last row", 5, 4, 0, {"E0", "E1", "E2", "E3", "E4"}},
        {"insert before row 2", 5, 2, 1, {"E0", "E1", "", "E2", "E3", "E4"}},
        {"remove row 3", 5, 3, 2, {"E0", "E1", "E2", "E4"}},
        {"remove the only episode is refused", 1, 0, 2, {"E0"}},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh campaign, as the previous one changed its episodes and
        // parents() cannot shrink the list.
        mCampaign = std::make_shared<eCampaign>();
        mCampaign->create("Lists");
        parents(c.count);
        eEpisodesWidget* const l = list(false);
        // Marks row 0 by its text alone, without a click or a report. The mark then serves as a
        // probe: rows built anew have lost it, untouched rows still carry it.
        l->rows().at(0)->markButton()->setText("x");
        ASSERT_NO_FATAL_FAILURE(listOperation(l, c.row, c.entry));
        EXPECT_EQ(titles(), c.titles);
        ASSERT_EQ(l->rows().size(), c.titles.size());
        // Rebuilt rows start unmarked; a refused removal rebuilds nothing.
        EXPECT_EQ(l->markedRow(), c.count == 1 ? 0 : -1);
        EXPECT_EQ(columnButton(l->rows().back(), 1)->text(), "195:50");
        if(c.entry == 1) {
            // The new episode takes the index of the clicked row and pushes that row's episode
            // down by one. It must already point at the campaign's own boards.
            const auto& added = *mCampaign->parentEpisodes[static_cast<size_t>(c.row)];
            EXPECT_EQ(added.colonyFollows, 0);
            EXPECT_EQ(added.board, mCampaign->parentBoard.get());
            EXPECT_EQ(added.worldBoard, &mCampaign->worldBoard);
        }
        // The list goes before the next round replaces the campaign it was built on; the deletion
        // is deferred, hence the endFrame().
        l->deleteLater();
        endFrame();
    }
}

TEST_F(EpisodesWidget, AppendAddsARowAndTheFormerLastShowsItsFlag) {
    parents(2);
    // The flag is set while the row is still last and hides it behind 195:50. Once another episode
    // follows, the same flag has to appear as 195:15.
    mCampaign->parentEpisodes[1]->colonyFollows = 1;
    eEpisodesWidget* const l = list(false);
    eEpisodesTestRightClick(columnButton(l->rows()[1], 1));
    endFrame();
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserTexts(chooser()), (std::vector<std::string>{"195:50", "195:17", "195:18"}));
    // Closes the chooser without a choice, so the campaign still has two episodes when the left
    // click appends the third.
    escape();
    clickLeft(columnButton(l->rows()[1], 1));
    endFrame();
    ASSERT_EQ(mCampaign->parentEpisodes.size(), 3u);
    ASSERT_EQ(l->rows().size(), 3u);
    // The rows are fetched from the list again, because appending rebuilt them.
    EXPECT_EQ(columnButton(l->rows()[1], 1)->text(), "195:15");
    EXPECT_EQ(columnButton(l->rows()[2], 1)->text(), "195:50");
}

TEST_F(EpisodesWidget, TheColonyFollowsToggleFlipsInPlace) {
    parents(2);
    eEpisodesWidget* const l = list(false);
    eEpisodeWidget* const row = l->rows()[0];
    // Row 0 of two is used because the last row's button would append. Holding on to the pointer
    // is sound only because a toggle leaves the rows standing, which the last expectation checks.
    eFramedButton* const toggle = columnButton(row, 1);
    clickLeft(toggle);
    EXPECT_EQ(mCampaign->parentEpisodes[0]->colonyFollows, 1);
    EXPECT_EQ(toggle->text(), "195:15");
    EXPECT_EQ(toggle->tooltip(), "278:11");
    clickLeft(toggle);
    EXPECT_EQ(mCampaign->parentEpisodes[0]->colonyFollows, 0);
    EXPECT_EQ(toggle->text(), "195:14");
    EXPECT_EQ(l->rows()[0], row) << "not rebuilt";
}

TEST_F(EpisodesWidget, CopyEntriesFollowListPositionsAndCopyOrClear) {
    parents(3);
    auto& episodes = mCampaign->parentEpisodes;
    // Row 0 gets values the copy must bring over, and row 1 a goal the copy must remove, so that a
    // mere merge would fail.
    episodes[0]->friendlyGods[0] = {4};
    episodes[0]->colonyFollows = 1;
    episodes[1]->colonyFollows = 0;
    episodes[1]->goals.push_back(std::make_shared<eEpisodeGoal>());
    eEpisodesWidget* const l = list(false);
    eFramedButton* const toggle = columnButton(l->rows()[1], 1);
    eEpisodesTestRightClick(columnButton(l->rows()[1], 2));
    endFrame();
    ASSERT_NE(chooser(), nullptr);
    // The entry for the episode at position k reads 195:(34 + k), and the row's own episode is
    // left out: from row 1 that gives 34 and 36, with 35 missing. 195:44 is the clear entry and
    // comes last.
    EXPECT_EQ(chooserTexts(chooser()), (std::vector<std::string>{"195:34", "195:36", "195:44"}));
    ASSERT_NO_FATAL_FAILURE(pick(0));
    EXPECT_EQ(episodes[1]->friendlyGods, episodes[0]->friendlyGods);
    EXPECT_TRUE(episodes[1]->goals.empty());
    EXPECT_EQ(episodes[1]->colonyFollows, 1);
    // The copy changed the flag from 0 to 1 in the campaign, but the button was built with 0 and
    // is not refreshed.
    EXPECT_EQ(toggle->text(), "195:14") << "the row keeps what it showed";

    eEpisodesTestRightClick(columnButton(l->rows()[1], 2));
    endFrame();
    // Indexing alone creates the entry, so there is something to clear. Both changes are made
    // while the chooser is open, so the clear must act on the episode as it is at the time of the
    // pick.
    episodes[1]->availableBuildings[0];
    episodes[1]->maxSanctuaries[0] = 3;
    ASSERT_NO_FATAL_FAILURE(pick(2));
    EXPECT_TRUE(episodes[1]->friendlyGods.empty());
    EXPECT_TRUE(episodes[1]->availableBuildings.empty());
    EXPECT_TRUE(episodes[1]->maxSanctuaries.empty());
    EXPECT_EQ(episodes[0]->friendlyGods.size(), 1u);
}

TEST_F(EpisodesWidget, ACopyThatCannotBeReadBackSaysSo) {
    parents(2);
    auto& episodes = mCampaign->parentEpisodes;
    episodes[0]->events[0].push_back(
            std::make_shared<eEpisodesTestUnknownEvent>(mCampaign->parentBoard.get()));
    // Gives the target content of its own, so the test can tell a cleared episode from one left as
    // it was.
    episodes[1]->friendlyGods[0] = {2};
    eEpisodesWidget* const l = list(false);
    eEpisodesTestRightClick(columnButton(l->rows()[1], 2));
    endFrame();
    ASSERT_NO_FATAL_FAILURE(pick(0));
    const auto messages = findWidgets<eMessageWidget>(mScreen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(findWithText<eLabel>(messages[0], "failed"), nullptr);
    EXPECT_TRUE(episodes[1]->events.empty()) << "cleared, not half copied";
    EXPECT_TRUE(episodes[1]->friendlyGods.empty());
    episodes[0]->events.clear();
}

TEST_F(EpisodesWidget, CopyEntriesPastTheTenthHaveTextsOfTheirOwn) {
    parents(12);
    eEpisodesWidget* const l = list(false);
    eEpisodesTestRightClick(columnButton(l->rows()[0], 2));
    endFrame();
    ASSERT_NE(chooser(), nullptr);
    const auto texts = chooserTexts(chooser());
    // Eleven other episodes and the clear entry make twelve. Position 1 reads 195:35 and position
    // 9 reads 195:43; position 10 would reach 195:44, which is the clear entry, so from there the
    // text is composed with the number counted from 1, "Copy episode 11".
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "195:35");
    EXPECT_EQ(texts[8], "195:43");
    EXPECT_EQ(texts[9], "Copy episode 11");
    EXPECT_EQ(texts[10], "Copy episode 12");
    EXPECT_EQ(texts[11], "195:44");
    // A single episode offers only the clear entry.
    escape();
    mCampaign = std::make_shared<eCampaign>();
    mCampaign->create("Lists");
    eEpisodesWidget* const one = list(false);
    eEpisodesTestRightClick(columnButton(one->rows()[0], 2));
    endFrame();
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserTexts(chooser()), (std::vector<std::string>{"195:44"}));
}

TEST_F(EpisodesWidget, SelectingMarksOneRowOfTheListAndReportsIt) {
    parents(3);
    eEpisodesWidget* const l = list(false);
    clickLeft(l->rows()[0]->markButton());
    clickLeft(l->rows()[2]->markButton());
    EXPECT_EQ(mSelected, (std::vector<int>{0, 2}));
    EXPECT_EQ(l->rows()[0]->markButton()->text(), "");
    EXPECT_EQ(l->rows()[2]->markButton()->text(), "x");
    EXPECT_EQ(l->markedRow(), 2);
    // With -1 no row keeps its mark, so row 2 loses its own too.
    l->clearMarks(-1);
    EXPECT_EQ(l->markedRow(), -1);
}

TEST_F(EpisodesWidget, ColonyRowsOpenTheirBoardAndChooseOnlyColonies) {
    for(int k = 0; k < 3; k++) {
        auto city = std::make_shared<eWorldCity>(k);
        city->setName("C" + std::to_string(k));
        city->setType(k == 1 ? eWorldCityType::colony : eWorldCityType::foreignCity);
        mCampaign->worldBoard.addCity(city);
    }
    // Set before the list is built, so that row 2's button starts with the city's name.
    mCampaign->colonyEpisodes[2]->worldCity = mCampaign->worldBoard.city(1);
    eEpisodesWidget* const l = list(true);
    clickLeft(columnButton(l->rows()[3], 1));
    // The board button reports through the second callback, with the row's index.
    EXPECT_EQ(mOpened, (std::vector<int>{3}));
    auto* const none = dynamic_cast<eCityButton*>(columnButton(l->rows()[0], 2));
    auto* const chosen = dynamic_cast<eCityButton*>(columnButton(l->rows()[2], 2));
    ASSERT_NE(none, nullptr);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(none->text(), "none");
    EXPECT_EQ(chosen->text(), "C1");
    clickLeft(none);
    endFrame();
    const auto dialog = findWidgets<eChooseCityDialog>(mScreen);
    ASSERT_EQ(dialog.size(), 1u);
    const auto offered = findWidgets<eFramedButton>(dialog[0]);
    std::vector<std::string> names;
    for(eFramedButton* const b : offered) names.push_back(b->text());
    // C1 is offered although the episode in row 2 already uses it. The names are counted rather
    // than compared as a whole, as the search returns every framed button of the dialog.
    EXPECT_EQ(std::count(names.begin(), names.end(), "C1"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "C0"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "C2"), 0);
    clickLeft(findWithText<eFramedButton>(dialog[0], "C1"));
    endFrame();
    EXPECT_EQ(mCampaign->colonyEpisodes[0]->worldCity, mCampaign->worldBoard.city(1));
    // The colony rows have no list chooser.
    eEpisodesTestRightClick(columnButton(l->rows()[0], 2));
    endFrame();
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(EpisodesWidget, SettingsOpenTheMenuWithTheCampaignEntriesOnlyForTheFirstParent) {
    mTexts.set(54, 9, "54:9");
    parents(2);
    eEpisodesWidget* const p = list(false);
    eEpisodesWidget* const c = list(true);
    struct eCase {
        eEpisodesWidget* list;
        size_t row;
        size_t entries;
    };
    for(const eCase& k : {eCase{p, 0, 9}, eCase{p, 1, 6}, eCase{c, 0, 6}}) {
        eEpisodeWidget* const row = k.list->rows()[k.row];
        // Settings is the second to last column in both kinds of row: child 2 of 4 for a parent,
        // child 3 of 5 for a colony.
        clickLeft(columnButton(row, row->children().size() - 2));
        endFrame();
        const auto menus = findWidgets<eEditorSettingsMenu>(mScreen);
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus[0]->width(), 640);
        EXPECT_EQ(menus[0]->height(), 480);
        EXPECT_EQ(menus[0]->type(), 1);
        EXPECT_EQ(menus[0]->children().size(), k.entries);
        // The menu has to be closed before the next case, which again expects to find exactly one.
        escape();
    }
}

} // namespace
