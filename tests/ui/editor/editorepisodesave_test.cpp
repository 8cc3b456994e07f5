// What the editor's event and goal lists make of an episode, saved and
// read back: the saved form holds, a damaged pack is refused whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaigntestworld.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisodegoal.h"
#include "campaign/worldtestbytes.h"
#include "events/eeventtrigger.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"
#include "support/tempprogramfolder.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/ecitybutton.h"
#include "ui/editor/eepisodegoalselectionwidget.h"
#include "ui/editor/eeventselectionwidget.h"
#include "ui/editor/eeventwidgetbase.h"
#include "ui/editor/etriggerselectionwidget.h"
#include "ui/elabeledwidget.h"
#include "episodeeditortestutil.h"

namespace {

// A campaign of the campaign tests' world whose first parent-city episode
// the editor fills.
class EditorEpisodeSaveTest : public eEpisodeEditorTest {
protected:
    // The board gets its size before the test world is added, and both are done before a test
    // opens a panel, so the panels built on episode 0 find a finished board and its cities.
    EditorEpisodeSaveTest() {
        mCampaign.create("Edited");
        mCampaign.parentBoard->resize(8, 8);
        addCampaignTestWorld(mCampaign);
    }
    ~EditorEpisodeSaveTest() override {
        // The dialogs hold events of the campaign's board.
        mScreen->deleteChildrenLater();
        // deleteChildrenLater only queues the deletion. The queue has to run here, because
        // mCampaign is destroyed right after this body while the window belongs to the base class
        // and outlives it.
        mWindow.runDeferredCalls();
    }

    eEpisode& episode() { return *mCampaign.parentEpisodes[0]; }

    // Adds an event of every kind to the list, each panel closed again.
    void addEveryKind(eEventSelectionWidget* list) {
        // The index is both the entry picked and the place of the new event in the list, which
        // starts empty. The tests build on that when they address fixed places such as 4 or 7.
        for(size_t i = 0; i < eEventSelectionWidget::kinds().size(); i++) {
            clickLeft(list->addRowButton());
            // A fatal assertion inside pick returns from pick alone; the wrapper makes this
            // function stop as well instead of clicking on in an unknown state.
            ASSERT_NO_FATAL_FAILURE(pick(static_cast<int>(i)));
            // Without a panel on top, closeTop would take away the list itself and the next click
            // would go to a dead button.
            ASSERT_NE(top<eEventWidgetBase>(), nullptr);
            closeTop();
        }
    }
    // The value buttons of the panel's row captioned caption.
    static std::vector<eValueButton*> row(eWidget* panel, const std::string& caption) {
        return captionedRowControls<eValueButton>(panel, caption);
    }
    // Edits the panel of row i: counts, delays, points and the period with
    // minimums above their maximums, the last city as the first of the
    // city range.
    void editPanel(eEventSelectionWidget* list, size_t i) {
        clickLeft(list->list()->rows().at(i)->textButton());
        auto* const panel = top<eEventWidgetBase>();
        ASSERT_NE(panel, nullptr);
        // One table serves panels with different rows: the inner loop ends at the shorter of the
        // buttons found and the values given. For "44:361" it enters 60 as the minimum and then 20
        // as the maximum.
        const struct {
            const char* caption;
            std::vector<int> values;
        } edits[] = {{"44:361", {60, 20}}, {"44:362", {4, 2}}, {"8:9", {3, 1}},
                     {"8:5", {5}},         {"8:45", {12}},     {"period:", {400, 90}},
                     {"repeat:", {3}},     {"44:368", {4}}};
        for(const auto& e : edits) {
            const auto buttons = row(panel, e.caption);
            for(size_t k = 0; k < buttons.size() && k < e.values.size(); k++) {
                ASSERT_NO_FATAL_FAILURE(enter(buttons[k], e.values[k]));
            }
        }
        // A panel without a city row is left as it is. Where there is one, the first button is the
        // lower end of the range, and entry 3 gives city id 3.
        const auto cities = findWidgets<eCityButton>(panel);
        if(!cities.empty()) {
            clickLeft(cities[0]);
            ASSERT_NO_FATAL_FAILURE(pick(3));
        }
        closeTop();
    }
    // The episode's saved form.
    std::string saved(const eEpisode& e) {
        return worldBytes([&](eWriteStream& dst) { e.write(dst); });
    }

    eCampaign mCampaign;
};

// Drives the editor from an empty list to nested templates and goals, then writes the episode,
// reads it into a fresh one and writes that again.
TEST_F(EditorEpisodeSaveTest, EveryKindAsTheEditorMakesItSavesReadsBackAndSavesTheSameBytes) {
    auto* const list = showCityEventList(&mWindow, &episode(), 0, 700, 500);
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(addEveryKind(list));
    const size_t kinds = eEventSelectionWidget::kinds().size();
    ASSERT_EQ(episode().events[0].size(), kinds);
    // Edited panels: an invasion, a request, an earthquake, a military
    // change.
    for(const size_t i : {4u, 5u, 13u, 8u}) ASSERT_NO_FATAL_FAILURE(editPanel(list, i));
    // The order of the bounds is left as typed: the minimum is still 60 after 20 was entered as
    // the maximum, and the period's maximum is 90 although its minimum was entered as 400.
    const auto invasion = episode().events[0][4];
    EXPECT_EQ(dynamic_cast<eCountEventValue*>(invasion.get())->minCount(), 60);
    EXPECT_EQ(invasion->delayYearsMin(), 3);
    EXPECT_EQ(invasion->periodMax(), 90);
    EXPECT_EQ(dynamic_cast<eCityEventValue*>(invasion.get())->minCityId(), 3);

    // Templates of every kind in the god quest's second trigger, one of
    // them edited.
    clickLeft(list->list()->rows()[7]->textButton());
    const auto templateButtons = findWidgets<eFramedButton>(top<eEventWidgetBase>());
    ASSERT_FALSE(templateButtons.empty());
    // The trigger list opens from the last framed button of the panel. A button added behind it
    // would break this step, which the cast below then shows.
    clickLeft(templateButtons.back());
    auto* const triggers = top<eTriggerSelectionWidget>();
    ASSERT_NE(triggers, nullptr);
    clickLeft(findWidgets<eButtonsListWidget>(triggers).at(0)->rows().at(1)->textButton());
    auto* const templates = top<eEventSelectionWidget>();
    ASSERT_NE(templates, nullptr);
    // The templates of a trigger are edited in the same widget type as the city's events, so the
    // helpers work on this inner list unchanged.
    ASSERT_NO_FATAL_FAILURE(addEveryKind(templates));
    ASSERT_NO_FATAL_FAILURE(editPanel(templates, 4));
    const auto trigger = episode().events[0][7]->triggers()[1];
    ASSERT_EQ(trigger->events().size(), kinds);
    // Closes the template list, the trigger list and the event panel in that order; the city's
    // event list stays open below the goals.
    closeTop();
    closeTop();
    closeTop();

    // A goal of every offered kind.
    auto* const goals = showEpisodeGoalList(&mWindow, &episode(), 600, 450);
    const size_t offered = eEpisodeGoalSelectionWidget::offeredKinds().size();
    for(size_t i = 0; i < offered; i++) {
        clickLeft(goals->addRowButton());
        ASSERT_NO_FATAL_FAILURE(pick(static_cast<int>(i)));
        closeTop();
    }
    ASSERT_EQ(episode().goals.size(), offered);

    const std::string bytes = saved(episode());
    eParentCityEpisode read;
    // The boards are lent to the new episode before it reads, so that its events are made on the
    // same board and look up the same cities as the originals.
    read.board = episode().board;
    read.worldBoard = episode().worldBoard;
    auto src = worldReader(bytes);
    read.read(src);
    // The fixups run after the whole read, and the failure check follows them, so trouble in
    // either step is caught.
    src.handleFixups();
    ASSERT_FALSE(src.failed()) << src.error();
    // Bytes left over would mean that reading and writing disagree about the layout even though
    // nothing was reported.
    EXPECT_EQ(src.remaining(), 0);
    ASSERT_EQ(read.events[0].size(), kinds);
    for(size_t i = 0; i < kinds; i++) {
        EXPECT_EQ(read.events[0][i]->type(), episode().events[0][i]->type());
        EXPECT_EQ(read.events[0][i]->delayText(), episode().events[0][i]->delayText());
    }
    ASSERT_EQ(read.events[0][7]->triggers()[1]->events().size(), kinds);
    EXPECT_EQ(read.events[0][7]->triggers()[1]->events()[4]->branch(), 2);
    EXPECT_EQ(read.goals.size(), offered);
    // The checks above sample types, delays and sizes; equal bytes cover the rest of what is
    // saved, including values no line here names.
    EXPECT_EQ(saved(read), bytes);
}

TEST_F(EditorEpisodeSaveTest, TheEndsOfEachCountRowReadBackAndOnePastThemDoNot) {
    for(const auto& k : eEventSelectionWidget::kinds()) {
        const auto e = createGameEvent(0, k.type, 0, mCampaign.parentBoard.get());
        auto* const count = dynamic_cast<eCountEventValue*>(e.get());
        // Kinds that carry no count are passed over.
        if(!count) continue;
        SCOPED_TRACE(k.type);
        const int lowest = lowestCount(*e);
        const int highest = highestCount(*e);
        // The range is widened to take in n before n is set, so that a count one outside the
        // limits can be written at all: for n = lowest - 1 it becomes lowest - 1 to highest. The
        // reading event is freshly made and has not had its range widened.
        const auto readsBack = [&](int n) {
            count->setCountRange(std::min(n, lowest), std::max(n, highest));
            count->setCount(n);
            const std::string bytes = worldBytes([&](eWriteStream& dst) { e->write(dst); });
            const auto r = createGameEvent(0, k.type, 0, mCampaign.parentBoard.get());
            auto src = worldReader(bytes);
            testing::internal::CaptureStdout();
            r->read(src);
            testing::internal::GetCapturedStdout();
            return !src.failed();
        };
        EXPECT_TRUE(readsBack(lowest));
        EXPECT_TRUE(readsBack(highest));
        // A limit already at -99999, or at 99999 for the upper end, is not tried one step further.
        if(lowest > -99999) {
            EXPECT_FALSE(readsBack(lowest - 1));
        }
        if(highest < 99999) {
            EXPECT_FALSE(readsBack(highest + 1));
        }
    }
}

namespace {
class EditorEpisodePackTest : public EditorEpisodeSaveTest {
protected:
    // Built after the base class has set up the campaign and removed before the base destructor
    // runs, so just the packs written and read in the test bodies use this folder.
    eTempProgramFolder mFolder;
};
} // namespace

TEST_F(EditorEpisodePackTest, ADamagedPackIsRefusedWholeWithTheReadersMessage) {
    auto* const list = showCityEventList(&mWindow, &episode(), 0, 700, 500);
    ASSERT_NO_FATAL_FAILURE(addEveryKind(list));
    closeTop();
    auto* const goals = showEpisodeGoalList(&mWindow, &episode(), 600, 450);
    clickLeft(goals->addRowButton());
    ASSERT_NO_FATAL_FAILURE(pick(10));
    closeTop();
    // Two closes, one for the goal's panel and one for the goal list.
    closeTop();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(mCampaign.writePack());
    testing::internal::GetCapturedStdout();
    const std::string path = "Adventures/Edited/Edited.epak";
    const std::string pack = mFolder.read(path);
    {
        // The undamaged pack has to load first; otherwise the refusals below could have a cause
        // other than the damage.
        eCampaign whole;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(whole.readPack("Edited"));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(whole.parentEpisodes[0]->events[0].size(), eEventSelectionWidget::kinds().size());
    }

    // Cut short, and a set-aside goal without a good (which the editor
    // never leaves).
    episode().goals[0]->target = 0;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(mCampaign.writePack());
    testing::internal::GetCapturedStdout();
    // This pack is complete in form and holds a single bad value. The save accepts it, so it is
    // the reader that must object.
    const std::string noGood = mFolder.read(path);
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {{"cut short", pack.substr(0, pack.size() * 2 / 3), "Invalid file"},
                 {"no good", noGood, "goal good 0 unknown"}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mFolder.write(path, c.bytes);
        // A new campaign for each case, so the empty state checked below cannot come from an
        // earlier read.
        eCampaign r;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(r.readPack("Edited"));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // The data before the damage was readable, yet neither a board nor an episode may remain
        // from it.
        EXPECT_EQ(r.parentBoard, nullptr);
        EXPECT_TRUE(r.parentEpisodes.empty());
    }
}

} // namespace
