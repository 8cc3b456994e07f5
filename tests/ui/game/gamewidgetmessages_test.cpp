/*
 * Checks how the game view shows messages, tips, the pause label and questions. The fixture sets
 * up a small board and a view, and the tests raise records through the view's show calls, then
 * read the result from the widgets, the message queue and the tip list. One message box is open at
 * a time and later messages wait in the queue, so a test steps through them by closing the box and
 * running the window's deferred calls. The board's date and the owners of cities change between
 * those steps, to tell what is settled when a message is raised from what is settled when its box
 * opens.
 */
#include <gtest/gtest.h>

#include "board/eeventdata.h"
#include "characters/echaracter.h"
#include "text/emessagetype.h"
#include "ui/ebutton.h"
#include "ui/edialogs.h"
#include "ui/eflatbutton.h"
#include "ui/eframedlabel.h"
#include "ui/emessagebox.h"
#include "../widgetsearch.h"
#include "gamewidgettestutil.h"

namespace {

// A walker for the go-to actions of message boxes.
class eMessageTestCharacter : public eCharacter {
public:
    explicit eMessageTestCharacter(eGameBoard* board) : eCharacter(board, 17) {}
};

class GameViewMessages : public eGameViewTest {
protected:
    GameViewMessages() {
        makeBoard(60, 120);
        // City 1 goes to player 1, so the tests have a city that is not the viewing player's;
        // messages and tips for it must not appear.
        mWorld.setCityPlayer(1, 1);
        mBoard->addBoardCity(1);
        makeView();
    }
    static eMessageType message(const std::string& title, const std::string& text = "body") {
        eMessageType m;
        m.title = title;
        m.text = text;
        return m;
    }
    // Closes the box on show with its own close.
    void closeBox() {
        // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_NE(mView->messageBox(), nullptr);
        mView->messageBox()->close();
        mWindow.runDeferredCalls();
    }
    // The offsets that centre the view on the tile.
    std::pair<int, int> offsetsFor(eTile* tile) {
        // Moves the view to the tile, reads the offsets and puts the old ones back. Because
        // nothing stays changed, a comparison with offsets() holds whichever argument is evaluated
        // first.
        const int dx = mView->dx();
        const int dy = mView->dy();
        mView->viewTile(tile);
        const std::pair<int, int> o{mView->dx(), mView->dy()};
        mView->setDx(dx);
        mView->setDy(dy);
        return o;
    }
    std::pair<int, int> offsets() const { return {mView->dx(), mView->dy()}; }
    std::string shownTitle() const {
        eMessageBox* const box = mView->messageBox();
        // The title is the first child of the box's first child. No box and no label there both
        // give an empty string, so tests that need the difference check messageBox() itself.
        if(!box) return "";
        auto* const title = dynamic_cast<eLabel*>(box->children()[0]->children()[0]);
        return title ? title->text() : "";
    }
};

TEST_F(GameViewMessages, QueuedMessagesComeInArrivalOrderAndFirstGoesFirst) {
    // The first argument chooses who is addressed: 2 goes by the player in the third, 1 by the
    // city in the second, and 0 is for anyone.
    eEventData record(2, -1, 0);
    mView->showMessage(record, message("one"), false);
    EXPECT_EQ(shownTitle(), "one");
    mView->showMessage(record, message("two"), false);
    mView->showMessage(record, message("three"), false);
    // The last argument puts the message at the head of the queue but does not replace the box on
    // show: "one" stays open and the queue becomes urgent, two, three.
    mView->showMessage(record, message("urgent"), true);
    ASSERT_EQ(mView->messageQueue().size(), 3u);
    EXPECT_EQ(mView->messageQueue()[0].title, "urgent");
    for(const char* next : {"urgent", "two", "three"}) {
        ASSERT_NO_FATAL_FAILURE(closeBox());
        EXPECT_EQ(shownTitle(), next);
    }
    ASSERT_NO_FATAL_FAILURE(closeBox());
    EXPECT_EQ(mView->messageBox(), nullptr);
    EXPECT_TRUE(mView->messageQueue().empty());
}

TEST_F(GameViewMessages, MessagesForOthersAreDroppedAndNeverStallTheQueue) {
    // Another player's, and a city of another player's.
    eEventData other(2, -1, 1);
    mView->showMessage(other, message("theirs"), false);
    eEventData otherCity(1, 1);
    mView->showMessage(otherCity, message("theirs"), false);
    // With no box open an accepted message would have opened at once, so a null box means both
    // were dropped.
    EXPECT_EQ(mView->messageBox(), nullptr);
    // Anyone's and the player's own city's are shown.
    eEventData anyone(0, -1);
    mView->showMessage(anyone, message("anyone"), false);
    EXPECT_EQ(shownTitle(), "anyone");
    eEventData own(1, 0);
    mView->showMessage(own, message("own"), false);
    // Only "own" waits behind the open "anyone"; a count of 1 also shows that neither foreign
    // message was queued.
    EXPECT_EQ(mView->messageQueue().size(), 1u);

    // A queued message whose city changed hands meanwhile is passed over:
    // the one behind it opens.
    eEventData willGo(1, 2);
    mWorld.setCityPlayer(2, 0);
    // City 2 is still the player's here, so the message is accepted, and it is placed ahead of
    // "own". The owner is looked at again when its turn comes, after the city has gone to player
    // 1.
    mView->showMessage(willGo, message("lost"), true);
    mWorld.setCityPlayer(2, 1);
    ASSERT_EQ(mView->messageQueue().size(), 2u);
    ASSERT_NO_FATAL_FAILURE(closeBox());
    EXPECT_EQ(shownTitle(), "own");
    EXPECT_TRUE(mView->messageQueue().empty());
}

TEST_F(GameViewMessages, TheBoxIsDatedWhenShownAndSitsOverTheBoardArea) {
    mWindow.setLeaderName("Kyra");
    eEventData record(2, -1, 0);
    mBoard->setDate(eDate(3, 2, -1400));
    mView->showMessage(record, message("first"), false);
    // A message that opens at once has the date and the leader's name written into the caller's
    // own record.
    EXPECT_EQ(record.date, eDate(3, 2, -1400));
    EXPECT_EQ(record.playerName, "Kyra");
    // Half the view wide (its content sets its height), centred at the
    // bottom, then moved over the board area.
    eMessageBox* const box = mView->messageBox();
    EXPECT_EQ(box->width(), 640);
    const int menu = mView->width() - mView->areaWidth();
    // Centred in the window the box would start at 320; half the side strip's width to the left of
    // that is the centre of the board area.
    EXPECT_EQ(box->x(), (1280 - 640) / 2 - menu / 2);
    EXPECT_EQ(box->y(), 720 - box->height() - menu / 10);

    eEventData waiting(2, -1, 0);
    mView->showMessage(waiting, message("second"), false);
    // The date moves on while "second" is still queued, so its box can only show the new date if
    // it is dated on opening.
    mBoard->setDate(eDate(9, 5, -1399));
    ASSERT_NO_FATAL_FAILURE(closeBox());
    // The record raised stays as it was; the queued copy is dated when its
    // box opens.
    EXPECT_EQ(waiting.date, eDate(1, 0, -1500));
    EXPECT_EQ(shownTitle(), "second");
    // The date line of the box shown now gives the date of its opening.
    bool dated = false;
    for(const eLabel* l : findWidgets<eLabel>(mView->messageBox())) {
        // rfind from position 0 tests for a prefix, as the label may hold more text after the
        // date.
        dated |= l->text().rfind(eDate(9, 5, -1399).toString(), 0) == 0;
    }
    EXPECT_TRUE(dated);
}

TEST_F(GameViewMessages, TheGoToActionFollowsALiveCharacterElseTheTile) {
    mTexts.set(12, 1, "Go there");
    eTile* const start = mBoard->tileAtCell(30, 60);
    eTile* const moved = mBoard->tileAtCell(40, 90);
    eTile* const recordTile = mBoard->tileAtCell(25, 50);
    auto walker = makeSelfRef<eMessageTestCharacter>(mBoard.get());
    walker->changeTile(start);

    eEventData record(2, -1, 0);
    record.character = walker.get();
    record.tile = recordTile;
    mView->showMessage(record, message("walker"), false);
    auto goTo = findWidgets<eExclamationButton>(mView->messageBox());
    ASSERT_EQ(goTo.size(), 1u);
    // The walker moves after the box has opened, so the button must look up its tile at the click,
    // not when the box was made.
    walker->changeTile(moved);
    clickLeft(goTo[0]);
    EXPECT_EQ(offsets(), offsetsFor(moved));
    // Once the walker is gone, the record's tile.
    walker->changeTile(nullptr);
    walker.reset();
    mBoard->clearPendingDeletes();
    clickLeft(goTo[0]);
    EXPECT_EQ(offsets(), offsetsFor(recordTile));
    ASSERT_NO_FATAL_FAILURE(closeBox());

    eEventData tileOnly(2, -1, 0);
    tileOnly.tile = start;
    mView->showMessage(tileOnly, message("tile"), false);
    goTo = findWidgets<eExclamationButton>(mView->messageBox());
    ASSERT_EQ(goTo.size(), 1u);
    clickLeft(goTo[0]);
    EXPECT_EQ(offsets(), offsetsFor(start));
    ASSERT_NO_FATAL_FAILURE(closeBox());

    // With neither a character nor a tile there is nowhere to go, and the box has no go-to button
    // at all.
    eEventData nowhere(2, -1, 0);
    mView->showMessage(nowhere, message("nowhere"), false);
    EXPECT_TRUE(findWidgets<eExclamationButton>(mView->messageBox()).empty());
}

TEST_F(GameViewMessages, TheReasonPhraseIsFilledOnce) {
    struct eCase {
        std::string reason;
        std::string body;
        std::string expected;
    };
    // In the first case only the first placeholder is replaced and the second stays in the text as
    // written; in the third the body has no placeholder, so the reason goes unused.
    const eCase cases[] = {
        {"the harvest failed", "Because [reason_phrase], and [reason_phrase].",
         "Because the harvest failed, and [reason_phrase]."},
        {"", "Because [reason_phrase].", "Because no reason at all."},
        {"ignored", "No placeholder.", "No placeholder."},
    };
    for(const eCase& c : cases) {
        eEventData record(2, -1, 0);
        record.reason = c.reason;
        eReasonMessage m{message("t", c.body), "no reason at all"};
        mView->showReasonMessage(record, m, false);
        ASSERT_NE(mView->messageBox(), nullptr);
        bool found = false;
        for(const eLabel* l : findWidgets<eLabel>(mView->messageBox())) found |= l->text() == c.expected;
        EXPECT_TRUE(found) << c.expected;
        ASSERT_NO_FATAL_FAILURE(closeBox());
    }
}

TEST_F(GameViewMessages, TipsShowOnceForTheirTargetAndNameTheCityWithTwoCities) {
    mView->showTip(ePlayerCityTarget(1, 0), "Build roads");
    mView->showTip(ePlayerCityTarget(1, 0), "Build roads");
    ASSERT_EQ(mView->tips().size(), 1u);
    // One city of the player: the bare text.
    EXPECT_EQ(mView->tips()[0].button->text(), "Build roads");
    // Someone else's city and player are not shown.
    mView->showTip(ePlayerCityTarget(1, 1), "Build roads");
    mView->showTip(ePlayerCityTarget(2, -1, 1), "Build roads");
    EXPECT_EQ(mView->tips().size(), 1u);

    // With a second city the text starts with the city's name; the same
    // text for another city is another tip.
    mWorld.setCityPlayer(2, 0);
    mBoard->addBoardCity(2);
    mView->showTip(ePlayerCityTarget(1, 2), "Build roads");
    ASSERT_EQ(mView->tips().size(), 2u);
    EXPECT_EQ(mView->tips()[1].button->text(), "Corinth: Build roads");
    // The tip keeps the bare text apart from the button's prefixed one.
    EXPECT_EQ(mView->tips()[1].text, "Build roads");
    // Kind 2 compares the player, other kinds only the text.
    mView->showTip(ePlayerCityTarget(2, 5, 0), "Pay");
    mView->showTip(ePlayerCityTarget(2, 6, 0), "Pay");
    mView->showTip(ePlayerCityTarget(0, 1), "Any");
    mView->showTip(ePlayerCityTarget(0, 2), "Any");
    // The two "Pay" tips name the same player and count as one, as do the two "Any" tips, whose
    // cities differ: 2 + 1 + 1 = 4.
    ASSERT_EQ(mView->tips().size(), 4u);
    // Tip buttons sit over the board area.
    const eFlatButton* const b = mView->tips()[0].button;
    EXPECT_EQ(b->x(), (mView->areaWidth() - b->width()) / 2);
    EXPECT_EQ(b->padding(), 0);
}

TEST_F(GameViewMessages, ATipLasts200FramesAndAClickEndsItAtTheNext) {
    frame();
    const int shownAt = mView->frameCount();
    mView->showTip(ePlayerCityTarget(0, -1), "long");
    mView->showTip(ePlayerCityTarget(0, -1), "short");
    // Both buttons are fetched before the click, because removing a tip shifts the places in the
    // list.
    eFlatButton* const longButton = mView->tips()[0].button;
    eFlatButton* const shortButton = mView->tips()[1].button;
    EXPECT_EQ(mView->tips()[0].expiry, shownAt + 200);
    clickLeft(shortButton);
    frame();
    ASSERT_EQ(mView->tips().size(), 1u);
    EXPECT_EQ(mView->tips()[0].text, "long");
    // The remaining tip moves up into the first place.
    EXPECT_EQ(longButton->y(), 5 * mView->padding());
    while(mView->frameCount() < shownAt + 200) frame();
    // At a count of exactly shownAt + 200 the tip is still there; it goes on the following frame.
    EXPECT_EQ(mView->tips().size(), 1u);
    frame();
    EXPECT_TRUE(mView->tips().empty());
}

TEST_F(GameViewMessages, TipsStackUnderThePauseLabelOrFromTheTop) {
    mTexts.set(13, 2, "Paused");
    const int p = mView->padding();
    mView->showTip(ePlayerCityTarget(0, -1), "a");
    mView->showTip(ePlayerCityTarget(0, -1), "b");
    const eFlatButton* const a = mView->tips()[0].button;
    const eFlatButton* const b = mView->tips()[1].button;
    EXPECT_EQ(a->y(), 5 * p);
    // The second tip starts two paddings below the bottom edge of the first.
    EXPECT_EQ(b->y(), 5 * p + 2 * p + a->height());

    mView->togglePause();
    EXPECT_TRUE(mView->paused());
    eFramedLabel* const label = mView->pauseLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type(), 1);
    EXPECT_EQ(label->text(), "     Paused     ");
    EXPECT_EQ(label->padding(), (10 * 3) / 2);
    EXPECT_EQ(label->y(), mView->topBarHeight() + 2 * label->padding());
    EXPECT_EQ(label->x(), (mView->areaWidth() - label->width()) / 2);
    // Pausing restacks the tips already on show, so the first one now starts below the label
    // instead of at five paddings.
    EXPECT_EQ(a->y(), label->y() + label->height() + 2 * p);

    // Pausing twice removes the label again; the tips go back up.
    mView->togglePause();
    EXPECT_FALSE(mView->paused());
    EXPECT_EQ(mView->pauseLabel(), nullptr);
    // The label is only marked for deletion here and can still be read; the deferred calls
    // therefore run last.
    EXPECT_TRUE(label->deletePending());
    EXPECT_EQ(a->y(), 5 * p);
    mWindow.runDeferredCalls();
}

TEST_F(GameViewMessages, AQuestionHoldsTheViewUntilAnswered) {
    for(const bool accept : {true, false}) {
        int accepted = 0;
        mView->showQuestion("Title", "Really?", [&accepted]() { accepted++; });
        EXPECT_TRUE(mView->dialogOpen());
        auto questions = findWidgets<eQuestionWidget>(mView);
        ASSERT_EQ(questions.size(), 1u);
        eQuestionWidget* const q = questions[0];
        EXPECT_EQ(q->parent(), mView);
        // Centred across the board area, but down the full height of the window.
        EXPECT_EQ(q->x(), (mView->areaWidth() - q->width()) / 2);
        EXPECT_EQ(q->y(), (720 - q->height()) / 2);
        frame();
        EXPECT_TRUE(mView->dialogOpen());
        if(accept) clickLeft(findWidgets<eAcceptButton>(q).at(0));
        else clickLeft(findWidgets<eCancelButton>(q).at(0));
        // The view is free as soon as the button is clicked, before the deferred calls. Those
        // still have to run before the next round, which expects to find exactly one question.
        EXPECT_FALSE(mView->dialogOpen());
        EXPECT_EQ(accepted, accept ? 1 : 0);
        mWindow.runDeferredCalls();
    }
    // An accept action that does nothing still ends the question.
    mView->showQuestion("Title", "Really?", {});
    clickLeft(findWidgets<eAcceptButton>(mView).at(0));
    EXPECT_FALSE(mView->dialogOpen());
}

TEST_F(GameViewMessages, TheBoardsCallbacksReachTheView) {
    eEventData record(2, -1, 0);
    eMessageType m = message("from the board");
    // Goes through the handlers held by the board instead of calling the view, so it fails if the
    // view has not connected itself to them.
    mBoard->messageHandler()(record, m);
    EXPECT_EQ(shownTitle(), "from the board");
    mBoard->showTip()(ePlayerCityTarget(2, -1, 0), "tip");
    EXPECT_EQ(mView->tips().size(), 1u);
}

} // namespace
