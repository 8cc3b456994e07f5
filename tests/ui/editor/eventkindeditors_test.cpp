/*
 * Drives the editors for god attacks, invasions, god quests and god disasters, and checks that
 * what is clicked or typed reaches the event at once. Each test creates an event on a small shared
 * board, opens an editor on it with initialize() and then compares the control's text with the
 * event's value. The event holds the state: an editor opened later on the same event shows what an
 * earlier one stored. Padding is read before initialize(), because some editors set it to 0 there
 * after using it for their layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "events/egodevents.h"
#include "events/egodquestevents.h"
#include "events/einvasionevent.h"
#include "support/charactertestutil.h"
#include "ui/ebuttonslist.h"
#include "ui/editor/egodattackeventwidget.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/egoddisastereventwidget.h"
#include "ui/editor/egodquesteventwidget.h"
#include "ui/editor/egodselectionwidget.h"
#include "ui/editor/eherobutton.h"
#include "ui/editor/einvasioneventwidget.h"
#include "ui/elineedit.h"
#include "ui/enumlineedit.h"
#include "ui/evaluewidgets.h"
#include "editorwidgettestutil.h"

namespace {

class EventKindEditors : public eEditorWidgetTest {
protected:
    // The editor's controls: the first widget of type T under it.
    template <typename T>
    static T* control(eWidget* editor, size_t i = 0) {
        // at() throws when the editor has no such control, so the test fails there instead of
        // going on with a bad pointer.
        return findWidgets<T>(editor).at(i);
    }
    // Each child a padding p below the previous one, from y = 0.
    static void expectStacked(eWidget* editor, int p) {
        // The padding comes in as an argument because the editor's own is already 0 by then. With
        // heights 30 and 20 and a padding of 5, the children must stand at 0 and 35.
        int y = 0;
        for(const eWidget* c : editor->children()) {
            EXPECT_EQ(c->y(), y);
            y += c->height() + p;
        }
    }

    // Events get the bare pointer to this board. As a fixture member it outlives the events, which
    // are local to the test bodies.
    std::shared_ptr<eGameBoard> mBoard = makeCharacterTestBoard(4, 4);
};

TEST_F(EventKindEditors, GodAttackWritesItsOrderAndReplacesItsGods) {
    auto event = makeSelfRef<eGodAttackEvent>(0, 0, mBoard.get());
    event->gods = {4, 13, 2};
    // Points at the last of the three gods, so that the removals below can push the index out of
    // range.
    event->nextGodIndex = 2;
    event->random = true;
    auto* const panel = make<eWidget>();
    panel->resize(600, 400);
    auto* const editor = make<eGodAttackEventWidget>();
    const int p = editor->padding();
    editor->initialize(panel, event.get());
    EXPECT_EQ(editor->padding(), 0);
    ASSERT_EQ(editor->children().size(), 2u);
    expectStacked(editor, p);
    int w = 0;
    int h = 0;
    // With its padding gone, the editor must be exactly as large as its own size hint.
    editor->sizeHint(w, h);
    EXPECT_EQ(editor->width(), w);
    EXPECT_EQ(editor->height(), h);

    auto* const order = control<eSwitchButton>(editor);
    EXPECT_EQ(order->text(), "random");
    EXPECT_FALSE(order->underlineOnHover());
    clickLeft(order);
    EXPECT_EQ(order->text(), "iterative");
    EXPECT_FALSE(event->random);
    clickLeft(order);
    EXPECT_TRUE(event->random);

    auto* const choices = dynamic_cast<eFramedButton*>(editor->children()[1]);
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->text(), textRef(44, 360));
    clickLeft(choices);
    const auto dialogs = findWidgets<eGodSelectionWidget>(mScreen);
    ASSERT_EQ(dialogs.size(), 1u);
    eGodSelectionWidget* const dialog = dialogs[0];
    EXPECT_EQ(dialog->width(), 600);
    EXPECT_EQ(dialog->height(), 400);
    // The dialog takes the panel's 600 x 400 and is centred on the 1280 x 720 screen, at 340, 160.
    EXPECT_EQ(dialog->x(), (1280 - 600) / 2);
    EXPECT_EQ(dialog->y(), (720 - 400) / 2);
    EXPECT_EQ(dialog->selection(), (std::vector<int>{4, 13, 2}));

    // Three gods left of four keep the next god's index; two reset it.
    auto* const list = dynamic_cast<eButtonsListWidget*>(dialog->children().at(0));
    clickLeft(list->addRowButton());
    ASSERT_NO_FATAL_FAILURE(pick(7));
    EXPECT_EQ(event->gods, (std::vector<int>{4, 13, 2, 7}));
    // The index is kept as long as it lies inside the list, whichever god stands there: at 2 it
    // means god 2 in {4, 13, 2, 7} and god 7 in {13, 2, 7}. In {2, 7} it would be past the end, so
    // it returns to 0.
    EXPECT_EQ(event->nextGodIndex, 2);
    clickLeft(list->rows()[0]->removeButton());
    EXPECT_EQ(event->gods, (std::vector<int>{13, 2, 7}));
    EXPECT_EQ(event->nextGodIndex, 2);
    clickLeft(list->rows()[0]->removeButton());
    EXPECT_EQ(event->gods, (std::vector<int>{2, 7}));
    EXPECT_EQ(event->nextGodIndex, 0);
}

TEST_F(EventKindEditors, InvasionSwitchesBetweenItsOwnCountAndTheCitysStrength) {
    auto event = makeSelfRef<eInvasionEvent>(0, 0, mBoard.get());
    auto* const editor = make<eInvasionEventWidget>();
    const int p = editor->padding();
    editor->initialize(event.get());
    // Unlike the god attack and god quest editors, this one keeps its padding, so its size is the
    // button's plus p on both sides.
    EXPECT_EQ(editor->padding(), p);
    auto* const force = control<eSwitchButton>(editor);
    EXPECT_EQ(force->x(), 0);
    EXPECT_EQ(editor->width(), force->width() + 2 * p);
    EXPECT_EQ(editor->height(), force->height() + 2 * p);
    EXPECT_TRUE(editor->hardcoded());
    EXPECT_EQ(force->text(), "hardcoded");
    EXPECT_FALSE(force->underlineOnHover());
    clickLeft(force);
    EXPECT_EQ(force->text(), "automatic");
    EXPECT_FALSE(editor->hardcoded());
    EXPECT_FALSE(event->useCount());

    // An event derived from the city opens on "automatic".
    auto* const again = make<eInvasionEventWidget>();
    // A second editor on the same event shows that the choice is read from the event and not
    // remembered by the first widget.
    again->initialize(event.get());
    EXPECT_EQ(control<eSwitchButton>(again)->text(), "automatic");
    clickLeft(control<eSwitchButton>(again));
    EXPECT_TRUE(event->useCount());
}

TEST_F(EventKindEditors, GodQuestDerivesItsHeroUntilOneIsPickedByHand) {
    auto event = makeSelfRef<eGodQuestEvent>(0, 0, mBoard.get());
    auto* const editor = make<eGodQuestEventWidget>();
    const int p = editor->padding();
    editor->initialize(event.get());
    EXPECT_EQ(editor->padding(), 0);
    ASSERT_EQ(editor->children().size(), 3u);
    expectStacked(editor, p);
    EXPECT_EQ(editor->event(), event.get());
    // Captions of the god, quest and hero rows.
    for(size_t i = 0; i < 3; i++) {
        // Text indices in the order of the rows; each row starts with its caption label.
        const int caption[] = {391, 357, 267};
        auto* const label = dynamic_cast<eLabel*>(editor->children()[i]->children().at(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), textRef(44, caption[i]));
    }
    auto* const god = control<eGodButton>(editor);
    auto* const quest = control<eSwitchButton>(editor);
    eHeroButton* const hero = editor->heroButton();
    ASSERT_NE(hero, nullptr);
    // A new quest: Tesk's first, for Jason.
    EXPECT_EQ(god->text(), textRef(157, 0));
    // The button counts quests from 1 while the event counts from 0, so "1" here is quest 0 and
    // the click below leads to quest 1.
    EXPECT_EQ(quest->text(), "1");
    EXPECT_EQ(hero->text(), textRef(163, 2));

    clickLeft(quest);
    EXPECT_EQ(event->quest(), 1);
    EXPECT_EQ(hero->text(), textRef(163, 3));
    // The hero's number and its text index are separate: hero 5 shows text 3 of group 163.
    EXPECT_EQ(event->hero(), 5);

    // Achilles by hand stays until the god changes: Athena's second quest
    // is Bellerophon's.
    clickLeft(hero);
    ASSERT_NO_FATAL_FAILURE(pick(0));
    // The pick overrides the derived hero but leaves god and quest alone.
    EXPECT_EQ(event->hero(), 0);
    EXPECT_EQ(event->god(), 13);
    clickLeft(god);
    ASSERT_NO_FATAL_FAILURE(pick(4));
    EXPECT_EQ(event->god(), 4);
    // Changing the god keeps quest 1 and derives the hero anew, so the hand-picked hero 0 gives
    // way to 2.
    EXPECT_EQ(event->hero(), 2);
    EXPECT_EQ(hero->text(), textRef(163, 7));
}

TEST_F(EventKindEditors, GodDisasterDurationTakesZeroToNineThousandNineHundredNinetyNine) {
    auto event = makeSelfRef<eGodDisasterEvent>(0, 0, mBoard.get());
    auto* const editor = make<eGodDisasterEventWidget>();
    const int p = editor->padding();
    editor->initialize(event.get());
    eWidget* const row = editor->children().at(0);
    EXPECT_EQ(editor->width(), row->width() + 2 * p);
    EXPECT_EQ(dynamic_cast<eLabel*>(row->children().at(0))->text(), textRef(44, 356));
    auto* const duration = control<eValueButton>(editor);
    // A new event starts at 180, and the button shows it without any input.
    EXPECT_EQ(duration->text(), "180");
    EXPECT_FALSE(duration->underlineOnHover());
    // 0 is taken; a number over the bound comes back as 9999.
    const struct {
        int typed;
        int stored;
    } cases[] = {{0, 0}, {12000, 9999}};
    // The cases build on each other: the second opens with the 0 stored by the first.
    for(const auto& c : cases) {
        clickLeft(duration);
        // The open number field holds the keyboard, which is how the test gets at it without
        // knowing the dialog around it.
        auto* const edit = dynamic_cast<eNumLineEdit*>(eWidget::sKeyboardGrabber);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), std::to_string(event->duration()));
        edit->setValue(c.typed);
        // The last widget beside the field confirms the number. The deferred calls then run before
        // the results are read and before the next case opens a field of its own.
        clickLeft(edit->parent()->children().back());
        mWindow.runDeferredCalls();
        EXPECT_EQ(event->duration(), c.stored);
        EXPECT_EQ(duration->text(), std::to_string(c.stored));
    }
}

} // namespace
