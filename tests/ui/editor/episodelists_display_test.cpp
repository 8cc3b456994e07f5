// The event list of a city, the settings panel of an event, a trigger's
// list and the goal list with its editor, on a real window, played as a
// scenario author would with the program's own texts.
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include <memory>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "events/eeventtrigger.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"
#include "events/einvasionevent.h"
#include "ui/editor/eepisodegoalselectionwidget.h"
#include "ui/editor/eepisodegoalwidget.h"
#include "ui/editor/eeventselectionwidget.h"
#include "ui/editor/eeventwidgetbase.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/epyramidbutton.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/editor/etriggerselectionwidget.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/evaluewidgets.h"
#include "editordialogdisplay.h"
#include "editorwidgettestutil.h"

namespace {

// Opens the episode dialogs over the base fixture's screen and edits one episode of city 0. The
// dialogs change the episode's events and goals directly, so the tests read results from mEpisode
// as well as from the widgets.
class EpisodeListsOnDisplay : public eEditorDialogOnDisplayTest {
protected:
    void SetUp() override {
        eEditorDialogOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        // The world is filled before the board is made on it, and the episode then gets plain
        // pointers to both, which the fixture keeps alive.
        makeWorld({"Aster", "Belos", "Corin"});
        mBoard = makeSelfRef<eGameBoard>(&mWorld);
        mBoard->resize(8, 8);
        mEpisode.board = mBoard.get();
        mEpisode.worldBoard = &mWorld;
        mInput->frames(1);
    }
    void TearDown() override {
        if(IsSkipped() || !mScreen) return;
        // The order matters: the dialogs work on the episode's events and goals, so they go first.
        // Deletion is only queued here, the deferred calls carry it out, and the episode is
        // cleared after that, before the base takes down the window.
        mScreen->deleteChildrenLater();
        window().runDeferredCalls();
        mEpisode.clear();
        eEditorDialogOnDisplayTest::TearDown();
    }

    // The value buttons of the panel's row captioned caption.
    static std::vector<eValueButton*> row(eWidget* panel, const std::string& caption) {
        // Empty when no row has the caption; callers that use at(0) then fail with an exception
        // instead of reading past the end.
        return captionedRowControls<eValueButton>(panel, caption);
    }
    // The player types the digits of a number into a value button.
    void type(eValueButton* button, const std::vector<SDL_Scancode>& digits) {
        // Callers pass the digits one by one, so {2, 5} enters 25. The number dialog must have
        // closed again afterwards, since the next call clicks a button beneath it.
        ASSERT_NE(button, nullptr);
        mInput->click(button);
        ASSERT_NO_FATAL_FAILURE(enterNumber(digits));
    }
    // A right press where no dialog is: the top one closes.
    void closeTop() {
        // The corner lies outside the centred dialogs. The extra frame lets the closing finish
        // before a test asks for the top dialog.
        mInput->click(5, 5, SDL_BUTTON_RIGHT);
        mInput->frames(1);
    }
    static eLabel* description(eEpisodeGoalWidget* editor) {
        // Follows the editor's layout: the description is the first child of its first child. A
        // change of that layout gives null here or a wrong label.
        return dynamic_cast<eLabel*>(editor->children().at(0)->children().at(0));
    }
    std::string describe(const std::shared_ptr<eEpisodeGoal>& g) {
        // Builds the expected text from the goal's present values, so the comparisons test whether
        // a label was renewed, not how it is worded.
        return goalDescription(g.get(), mBoard.get());
    }

    std::shared_ptr<eGameBoard> mBoard;
    eParentCityEpisode mEpisode;
};

TEST_F(EpisodeListsOnDisplay, AnInvasionAddedEditedClosedAndReopened) {
    auto* list = showCityEventList(&window(), &mEpisode, 0, 640, 480);
    ASSERT_NE(list, nullptr);
    mInput->frames(1);
    EXPECT_TRUE(centredInParent(list));
    EXPECT_TRUE(list->list()->rows().empty());

    mInput->click(list->addRowButton());
    ASSERT_NE(top<eChooseButton>(), nullptr);
    EXPECT_EQ(entries(top<eChooseButton>()).size(), 24u);
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(156, 2)));
    auto* const panel = top<eEventWidgetBase>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(centredInParent(panel));
    // The event joins city 0 as soon as its kind is chosen, before a value is set; the panel then
    // edits it in place.
    ASSERT_EQ(mEpisode.events[0].size(), 1u);
    const auto event = mEpisode.events[0][0];
    auto* const invasion = dynamic_cast<eInvasionEvent*>(event.get());
    ASSERT_NE(invasion, nullptr);

    // Count 25 to 40, two to three years, three months, ten days.
    const auto count = row(panel, gameText(44, 361));
    // A range has two buttons in its row, the lower bound first. Months and days below have a
    // single value, hence at(0).
    ASSERT_EQ(count.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(type(count[0], {SDL_SCANCODE_2, SDL_SCANCODE_5}));
    ASSERT_NO_FATAL_FAILURE(type(count[1], {SDL_SCANCODE_4, SDL_SCANCODE_0}));
    const auto years = row(panel, gameText(8, 9));
    ASSERT_EQ(years.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(type(years[0], {SDL_SCANCODE_2}));
    ASSERT_NO_FATAL_FAILURE(type(years[1], {SDL_SCANCODE_3}));
    ASSERT_NO_FATAL_FAILURE(type(row(panel, gameText(8, 5)).at(0), {SDL_SCANCODE_3}));
    ASSERT_NO_FATAL_FAILURE(type(row(panel, gameText(8, 45)).at(0), {SDL_SCANCODE_1, SDL_SCANCODE_0}));
    EXPECT_EQ(top<eEventWidgetBase>(), panel);
    // The pointers taken before typing are used again, which requires the panel to renew its
    // buttons' texts without replacing the buttons. Delays carry a plus sign, counts do not.
    EXPECT_EQ(count[0]->text(), "25");
    EXPECT_EQ(count[1]->text(), "40");
    EXPECT_EQ(years[0]->text(), "+2");
    EXPECT_EQ(years[1]->text(), "+3");
    EXPECT_EQ(row(panel, gameText(8, 45)).at(0)->text(), "+10");
    EXPECT_EQ(invasion->minCount(), 25);
    EXPECT_EQ(invasion->maxCount(), 40);
    EXPECT_EQ(event->delayYearsMin(), 2);
    EXPECT_EQ(event->delayYearsMax(), 3);
    EXPECT_EQ(event->delayMonths(), 3);
    EXPECT_EQ(event->delayDays(), 10);
    EXPECT_NE(findWithText<eSwitchButton>(panel, languageText("hardcoded")), nullptr);
    EXPECT_NE(findWithText<eFramedButton>(panel, languageText("triggers") + " (0)"), nullptr);
    paintScreen("event_settings");

    // Closed: the row keeps the text it was made with.
    closeTop();
    EXPECT_EQ(top<eEventSelectionWidget>(), list);
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"+0-0  +0  +0  |  " + gameText(156, 2)}));
    closeTop();
    EXPECT_TRUE(dialogs().empty());

    // Reopened: the new delays, and the panel shows the values.
    list = showCityEventList(&window(), &mEpisode, 0, 640, 480);
    mInput->frames(1);
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"+2-3  +3  +10  |  " + gameText(156, 2)}));
    clickInList(list, list->list()->rows()[0]->textButton());
    auto* const again = top<eEventWidgetBase>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(row(again, gameText(44, 361)).at(0)->text(), "25");
    EXPECT_EQ(row(again, gameText(8, 5)).at(0)->text(), "+3");
    // Opening an existing row edits that event; it must not add another.
    EXPECT_EQ(mEpisode.events[0].size(), 1u);
}

TEST_F(EpisodeListsOnDisplay, ATriggersListOpensTheListOfItsTemplates) {
    auto* const list = showCityEventList(&window(), &mEpisode, 0, 640, 480);
    mInput->frames(1);
    mInput->click(list->addRowButton());
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(156, 4)));
    auto* const panel = top<eEventWidgetBase>();
    ASSERT_NE(panel, nullptr);
    const auto quest = mEpisode.events[0].at(0);
    // The number in brackets is part of the button's text and counts the events under the
    // triggers, so the click finds the button only while there are none.
    ASSERT_NO_FATAL_FAILURE(clickText(languageText("triggers") + " (0)"));
    auto* const triggers = top<eTriggerSelectionWidget>();
    ASSERT_NE(triggers, nullptr);
    EXPECT_TRUE(centredInParent(triggers));
    auto* const rows = findWidgets<eButtonsListWidget>(triggers).at(0);
    ASSERT_EQ(rows->rows().size(), quest->triggers().size());
    EXPECT_EQ(rows->rows()[1]->textButton()->text(), "(0) " + quest->triggers()[1]->name());

    mInput->click(rows->rows()[1]->textButton());
    auto* const templates = top<eEventSelectionWidget>();
    ASSERT_NE(templates, nullptr);
    // Branches are one higher than the trigger's index here: row 1, the second trigger, opens
    // templates of branch 2, and the event added to them takes the same branch.
    EXPECT_EQ(templates->branch(), 2);
    mInput->click(templates->addRowButton());
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(156, 3)));
    ASSERT_NE(top<eEventWidgetBase>(), nullptr);
    closeTop();
    EXPECT_EQ(top<eEventSelectionWidget>(), templates);
    // The new event belongs to the trigger alone; the city's own list must still hold just the
    // quest, as checked further down.
    ASSERT_EQ(quest->triggers()[1]->events().size(), 1u);
    const auto earthquake = quest->triggers()[1]->events()[0];
    EXPECT_EQ(earthquake->type(), 27);
    EXPECT_EQ(earthquake->branch(), 2);
    EXPECT_EQ(rowTexts(templates), (std::vector<std::string>{earthquake->delayText()}));
    EXPECT_EQ(mEpisode.events[0].size(), 1u);
    paintScreen("trigger_events");
    // Four dialogs stacked: list, panel, triggers, templates.
    EXPECT_EQ(dialogs().size(), 4u);
}

TEST_F(EpisodeListsOnDisplay, TheGoalListWithASetAsideAndAMonumentGoalEdited) {
    const auto monument = std::make_shared<eEpisodeGoal>();
    monument->type = 14;
    monument->target = 150;
    monument->required = 100;
    // The goal is in the episode before the list opens, because the rows are made from the goals
    // present at that time.
    mEpisode.goals.push_back(monument);
    auto* const list = showEpisodeGoalList(&window(), &mEpisode, 640, 480);
    ASSERT_NE(list, nullptr);
    mInput->frames(1);
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{describe(monument)}));

    // A set-aside goal: marble at once, then 60 wheat.
    mInput->click(list->addRowButton());
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(194, 14)));
    auto* editor = top<eEpisodeGoalWidget>();
    ASSERT_NE(editor, nullptr);
    // Integer division: 1280 / 3 gives 426.
    EXPECT_EQ(editor->width(), 2 * 640 / 3);
    ASSERT_EQ(mEpisode.goals.size(), 2u);
    const auto aside = mEpisode.goals[1];
    EXPECT_EQ(aside->target, 0x8000);
    auto* const good = findWidgets<eResourceButton>(editor).at(0);
    EXPECT_EQ(good->text(), eResourceType::name(eResourceType(0x8000)));
    // The amount is entered before the good is changed, to show that choosing another good keeps
    // the 60 already set.
    ASSERT_NO_FATAL_FAILURE(type(findWidgets<eValueButton>(editor).at(0), {SDL_SCANCODE_6, SDL_SCANCODE_0}));
    mInput->click(good);
    ASSERT_NO_FATAL_FAILURE(clickText(eResourceType::name(eResourceType(0x1))));
    EXPECT_EQ(aside->target, 0x1);
    EXPECT_EQ(aside->required, 60);
    EXPECT_EQ(description(editor)->text(), describe(aside));
    closeTop();
    // The row was made after the editor opened: marble, no amount yet.
    const auto marble = [] {
        eEpisodeGoal g;
        g.type = 8;
        g.target = 0x8000;
        return g;
    }();
    EXPECT_EQ(rowTexts(list)[1], goalDescription(&marble, mBoard.get()));

    // The monument goal: Hera's member of its family, then any monument
    // three times.
    clickInList(list, list->list()->rows()[0]->textButton());
    editor = top<eEpisodeGoalWidget>();
    ASSERT_NE(editor, nullptr);
    auto* const god = findWidgets<eGodButton>(editor).at(0);
    EXPECT_TRUE(god->isVisible());
    mInput->click(god);
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(157, 12)));
    // Choosing a god moves the target within the same family of monuments, from 150 to 158, so the
    // goal's kind stays as it was.
    EXPECT_EQ(monument->target, 158);
    EXPECT_EQ(description(editor)->text(), describe(monument));
    mInput->click(findWidgets<ePyramidButton>(editor).at(0));
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(194, 39)));
    EXPECT_EQ(monument->target, -1);
    // With any monument allowed the target is -1 and the required number counts monuments, so the
    // former 100 is reset to 1. A god no longer applies and its button hides, while the amount
    // becomes editable.
    EXPECT_EQ(monument->required, 1);
    EXPECT_FALSE(god->isVisible());
    auto* const amount = findWidgets<eValueButton>(editor).at(0);
    EXPECT_TRUE(amount->isVisible());
    ASSERT_NO_FATAL_FAILURE(type(amount, {SDL_SCANCODE_3}));
    EXPECT_EQ(monument->required, 3);
    EXPECT_EQ(description(editor)->text(), describe(monument));
    paintScreen("goal_editor");
    // The first press closes the editor, the second the list under it.
    closeTop();
    closeTop();
    EXPECT_TRUE(dialogs().empty());
}

} // namespace
