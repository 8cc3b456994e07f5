/*
 * Checks how a message box turns an event record into texts, answer buttons and a close action,
 * mostly by reading the widget tree it builds and clicking in it. The fixture fills the textures
 * and texts, `open` makes a box whose close action adds to a counter, and small finders pick out
 * its parts by child position or by type. Closing only marks a box as pending deletion; it goes
 * when the window's deferred calls run, so the loops that close a box run them before the next
 * round. The last test measures a goods row and paints a box on the display fixture instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/eeventdata.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodtype.h"
#include "events/egameevent.h"
#include "support/gametextsfill.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/emessagebox.h"
#include "ui/game/eboardcityswitchbutton.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace {

// The SDL scancode of Escape. Its neighbour 40, Return, serves below as a key the box must swallow
// without closing.
constexpr int escapeKey = 41;

// Nationality 2 goes with the texts the fixture sets for "Spartan" and "a Spartan army", which the
// placeholder test expects. The leader may stay empty, since only that test reads it.
std::shared_ptr<eWorldCity> worldCity(const std::string& name, const std::string& leader = "") {
    auto c = std::make_shared<eWorldCity>(3);
    c->setName(name);
    c->setLeader(leader);
    c->setNationality(2);
    return c;
}

// The finders rely on the order in which the box adds its children, so a new child placed before
// the panel or after the answer row breaks them rather than the box itself.
class MessageBox : public testing::Test {
protected:
    // Runs after the members are built, so the canvas already has a renderer to fill textures
    // with. The two buttons get real sizes here, which the corner check on the OK button depends
    // on.
    MessageBox() {
        auto& ui = eGameTextures::interfaceTextures[1];
        fillSolid(ui.okButton, mCanvas.renderer(), 30, 20, 3);
        fillSolid(ui.exclamationButton, mCanvas.renderer(), 12, 12, 3);
        mTexts.set(162, 0, "a small").set(162, 1, "a fair").set(162, 2, "a large");
        // The placeholder stands here twice on purpose: the bribe button is expected to fill just
        // the first, so an amount of 300 reads "Pay 300 or [bribe_amount]".
        mTexts.set(44, 281, "Pay [bribe_amount] or [bribe_amount]");
        mTexts.set(44, 282, "Fight").set(44, 283, "Surrender");
        mTexts.set(44, 209, "Accept").set(44, 210, "Refuse").set(44, 211, "Later");
        mTexts.set(44, 212, "No").set(44, 275, "Dispatch");
        mTexts.set(37, 2, "Spartan").set(37, 24, "a Spartan army");
        mTexts.set(98, 0, "goods");
    }

    // A box as the game view makes it: 640 wide, 240 high.
    eMessageBox* open(const eEventData& ed, const std::string& text,
                      const std::function<void()>& view = {}, const std::string& title = "T") {
        auto* const box = new eMessageBox(&mWindow);
        mRoot.addWidget(box);
        // The size has to be set before `initialize`, which lays the texts out for it: in a box
        // 640 wide the body wraps at 640 - 80 = 560.
        box->resize(640, 240);
        // The close action counts into mClosed, so a test can tell one close from two. An empty
        // `view` is passed on as it is and means a box without the view row.
        box->initialize(nullptr, ed, view, [this]() { mClosed++; }, {title, text, "", ""});
        return box;
    }
    // Child 0 of the box holds the title and child 1 is the panel with the date line, the body and
    // the rows below it.
    static eWidget* panel(eMessageBox* box) { return box->children()[1]; }
    static eLabel* titleLabel(eMessageBox* box) {
        return dynamic_cast<eLabel*>(box->children()[0]->children()[0]);
    }
    // The body: the panel's child after the date line and the view row.
    static eLabel* body(eMessageBox* box, bool viewRow = false) {
        return dynamic_cast<eLabel*>(panel(box)->children()[viewRow ? 2 : 1]);
    }
    // Null is a meaningful result here: a box that waits for an answer has no OK button.
    static eOkButton* okButton(eMessageBox* box) {
        for(eWidget* c : box->children()) {
            if(auto* const ok = dynamic_cast<eOkButton*>(c)) return ok;
        }
        return nullptr;
    }
    // The answer row's framed buttons by text, hidden ones included.
    static std::vector<eFramedButton*> answers(eMessageBox* box) {
        std::vector<eFramedButton*> result;
        // The answer row is taken to be the last child of the box. On a box without such a row
        // this looks through the children of whatever stands last.
        for(eWidget* c : box->children().back()->children()) {
            auto* const b = dynamic_cast<eFramedButton*>(c);
            // The city switch is kept out because it would shift the positions the tests count on,
            // such as `buttons[0]` for accept. Hidden buttons stay in, so a test has to ask for
            // their visibility itself.
            if(b && !dynamic_cast<eBoardCitySwitchButton*>(c)) result.push_back(b);
        }
        return result;
    }
    static eBoardCitySwitchButton* citySwitch(eMessageBox* box) {
        for(eWidget* c : box->children().back()->children()) {
            if(auto* const s = dynamic_cast<eBoardCitySwitchButton*>(c)) return s;
        }
        return nullptr;
    }

    // The order matters: mRoot is built from the address of mWindow, so it must come after it, and
    // since members are destroyed in reverse it is gone before the window it points to.
    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eMainWindow mWindow;
    eWidget mRoot{&mWindow};
    // Counts over all boxes of one test. Each test starts with a new fixture and so at 0, but a
    // loop that expects 1 in every round has to set it back itself.
    int mClosed = 0;
};

TEST_F(MessageBox, PlainMessageHasOkInTheCornerAndClosesOnEscapeOrRightClick) {
    // One round for each way out: 0 is Escape, 1 a right press on the box, 2 a click on OK.
    for(const int way : {0, 1, 2}) {
        eEventData ed(0, 0);
        eMessageBox* const box = open(ed, "Nothing to answer.");
        const int p = box->padding();
        ASSERT_EQ(p, 10);
        EXPECT_EQ(box->type(), 1);
        EXPECT_TRUE(box->closable());
        eOkButton* const ok = okButton(box);
        ASSERT_NE(ok, nullptr);
        // The button is placed from the far corner, so its own size does not matter: in a box 640
        // wide its right edge lies at 640 - 15 = 625.
        EXPECT_EQ(ok->x() + ok->width(), box->width() - 15);
        EXPECT_EQ(ok->y() + ok->height(), box->height() - 15);

        // Other keys and buttons are swallowed without closing.
        EXPECT_TRUE(box->keyPressEvent(keyAt(0, 0, 40)));
        EXPECT_TRUE(box->mousePressEvent(mouseAt(0, 0, eMouseButton::left)));
        EXPECT_EQ(mClosed, 0);
        if(way == 0) {
            EXPECT_TRUE(box->keyPressEvent(keyAt(0, 0, escapeKey)));
        } else if(way == 1) {
            EXPECT_TRUE(box->mousePressEvent(mouseAt(0, 0, eMouseButton::right)));
        } else {
            clickLeft(ok);
        }
        EXPECT_EQ(mClosed, 1);
        EXPECT_TRUE(box->deletePending());
        // A second close does not run the close action again.
        box->close();
        EXPECT_EQ(mClosed, 1);
        // The box is deleted here, so neither `box` nor `ok` may be used after this line.
        mWindow.runDeferredCalls();
        mClosed = 0;
    }
}

// Shown over a screen, a closable box closes through its background (a
// right press beside it, Escape over the background) the way its own
// controls close it: its close action runs once, and the box goes.
TEST_F(MessageBox, ClosingThroughTheBackgroundRunsTheBoxsCloseAction) {
    for(const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        auto* const screen = new eWidget(&mWindow);
        screen->resize(1280, 720);
        mWindow.setCurrentWidget(screen);
        // Finishes whatever the change of screen put off, so that the check for an empty screen at
        // the end of the round sees only what the box left behind.
        mWindow.runDeferredCalls();
        eMessageBox* const box = open(eEventData(0, 0), "Nothing to answer.");
        ASSERT_TRUE(box->closable());
        // `open` has put the box under mRoot. It must leave that parent before the window places
        // it under a background of its own, or two parents would list the same widget.
        mRoot.removeWidget(box);
        // At 400, 300 and 640 by 240 the box leaves the point 10, 10 uncovered, so the press sent
        // there meets the background and not the box.
        box->move(400, 300);
        mWindow.showEventDialog(box, box->closable());
        eWidget* const background = box->parent();
        ASSERT_NE(background, screen);
        EXPECT_EQ(background->parent(), screen);
        // Outside the box, over the background.
        if(escape) {
            EXPECT_TRUE(eWidget::dispatchKeyPress(screen, keyAt(10, 10, escapeKey)));
        } else {
            eWidget::dispatchMousePress(screen, mouseAt(10, 10, eMouseButton::right));
            eWidget::dispatchMouseRelease(screen, mouseAt(10, 10, eMouseButton::right));
        }
        EXPECT_EQ(mClosed, 1);
        // Box and background have to go together; a background left behind would stay as a child
        // of the screen and fail the check that it is empty.
        EXPECT_TRUE(box->deletePending());
        EXPECT_TRUE(background->deletePending());
        mWindow.runDeferredCalls();
        EXPECT_TRUE(screen->children().empty());
        mClosed = 0;
    }
    // Takes the last screen out of the window and runs what that puts off while the window and its
    // canvas still exist.
    mWindow.setCurrentWidget(nullptr);
    mWindow.runDeferredCalls();
}

TEST_F(MessageBox, AnyChoiceRemovesOkAndTheBoxWaitsForAnAnswer) {
    eEventData ed(0, 0);
    // For this kind the first choice becomes the fight button and the second the bribe, each shown
    // only if the record carries it. Surrender depends on neither.
    ed.boxKind = 1;
    ed.bribeAmount = 300;
    std::vector<std::string> log;
    ed.firstChoice = [&] { log.push_back("fight"); };
    ed.secondChoice = [&] { log.push_back("bribe"); };
    eMessageBox* const box = open(ed, "An army comes.");
    EXPECT_FALSE(box->closable());
    EXPECT_EQ(okButton(box), nullptr);
    EXPECT_TRUE(box->keyPressEvent(keyAt(0, 0, escapeKey)));
    EXPECT_TRUE(box->mousePressEvent(mouseAt(0, 0, eMouseButton::right)));
    EXPECT_EQ(mClosed, 0);
    EXPECT_FALSE(box->deletePending());

    // Fight, the bribe with only its first placeholder filled, surrender
    // (always there, without an action it only closes).
    const auto buttons = answers(box);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->text(), "Fight");
    EXPECT_EQ(buttons[1]->text(), "Pay 300 or [bribe_amount]");
    EXPECT_EQ(buttons[2]->text(), "Surrender");
    EXPECT_FALSE(buttons[0]->underlineOnHover());
    clickLeft(buttons[1]);
    // Only the action of the clicked button ran, and the box then closed by itself, although
    // Escape and a right press had no effect on it.
    EXPECT_EQ(log, std::vector<std::string>{"bribe"});
    EXPECT_EQ(mClosed, 1);
    EXPECT_TRUE(box->deletePending());
    mWindow.runDeferredCalls();

    // Without a first and second choice only the surrender is offered.
    eEventData bare(0, 0);
    bare.boxKind = 1;
    bare.thirdChoice = [&] { log.push_back("surrender"); };
    eMessageBox* const second = open(bare, "");
    const auto only = answers(second);
    ASSERT_EQ(only.size(), 1u);
    clickLeft(only[0]);
    EXPECT_EQ(log.back(), "surrender");
}

TEST_F(MessageBox, GiftSizeByLotsAndOnlyForGoodsWithAUnitSize) {
    struct Case {
        eResourceType type;
        int amount;
        std::string expected;
    };
    // The wood amounts lie on both sides of the step to a large gift and agree with whole lots of
    // 8: 23 / 8 = 2 is fair, 24 / 8 = 3 is large. Amounts below a full lot still count as small.
    // Three sculptures are already large, and a type without a unit size leaves the placeholder as
    // it stands.
    const Case cases[] = {
        {eResourceType::wood, 4, "a small"},    {eResourceType::wood, 8, "a small"},
        {eResourceType::wood, 16, "a fair"},    {eResourceType::wood, 23, "a fair"},
        {eResourceType::wood, 24, "a large"},   {eResourceType::wood, 80, "a large"},
        {eResourceType::drachmas, 1000, "a fair"}, {eResourceType::sculpture, 3, "a large"},
        {eResourceType::none, 100, "[gift_size]"},
    };
    for(const Case& c : cases) {
        eEventData ed(0, 0);
        ed.resourceType = c.type;
        ed.amount = c.amount;
        eMessageBox* const box = open(ed, "[gift_size]");
        EXPECT_EQ(body(box)->text(), c.expected) << c.amount;
        box->close();
        mWindow.runDeferredCalls();
    }
}

TEST_F(MessageBox, PlaceholdersInTableOrderAndWithoutTheirValues) {
    eEventData ed(0, 0);
    ed.playerName = "[amount]";
    ed.amount = 12;
    ed.worldCity = worldCity("Sparta", "Leonidas");
    ed.boxKind = 5;
    // One field serves several placeholders, chosen by the kind: [time_until_attack] for kind 5
    // here, [time_allotted] for kind 4 and [travel_time] for kind 6 in the tests below.
    ed.time = 7;
    // A value holding a later placeholder is filled again by the later
    // step; "[rival_city_name]" falls back to the world city in the body
    // but stays in the title; "[time_allotted]" belongs to kind 4 only.
    eMessageBox* const box = open(
        ed, "[player_name] [city_name] [leader_name] [nationality] [a_foreign_army] "
            "[time_until_attack] [rival_city_name] [time_allotted]",
        {}, "[city_name] [rival_city_name]");
    EXPECT_EQ(body(box)->text(), "12 Sparta Leonidas Spartan a Spartan army 7 Sparta [time_allotted]");
    EXPECT_EQ(titleLabel(box)->text(), "Sparta [rival_city_name]");

    // Without a world city its placeholders stay.
    eEventData none(0, 0);
    eMessageBox* const second = open(none, "[city_name] [time_until_attack]", {}, "[city_name]");
    EXPECT_EQ(body(second)->text(), "[city_name] [time_until_attack]");
    EXPECT_EQ(titleLabel(second)->text(), "[city_name]");
}

TEST_F(MessageBox, GrantSwitchStartsAtTheLowestIdAndFollowsTheCounts) {
    eEventData ed(0, 0);
    ed.boxKind = 2;
    ed.worldCity = worldCity("Sparta");
    ed.resourceType = eResourceType::wood;
    ed.amount = 16;
    std::vector<int> chosen;
    // City 5 is written first, so starting at "Two" shows that the lowest id decides and not the
    // order given here.
    ed.cityNames = {{5, "Five"}, {2, "Two"}};
    // For a grant the count is what the city can take, and the label shows it capped by the gift:
    // 40 against an amount of 16 reads "16", 0 reads "0". At 0 the accept button is hidden too.
    ed.cityCounts = {{5, 0}, {2, 40}};
    ed.cityChoices = {{5, [&] { chosen.push_back(5); }}, {2, [&] { chosen.push_back(2); }}};
    ed.thirdChoice = [] {};
    eMessageBox* const box = open(ed, "Take them.");
    eBoardCitySwitchButton* const sw = citySwitch(box);
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->cityIds(), (std::vector<eCityId>{2, 5}));
    EXPECT_EQ(sw->text(), "Two");
    const auto buttons = answers(box);
    ASSERT_EQ(buttons.size(), 2u); // accept, refuse (no second choice)
    eFramedButton* const accept = buttons[0];
    EXPECT_EQ(accept->text(), "Accept");
    EXPECT_TRUE(accept->isVisible());
    // The goods row's count label: icon, amount, name, " / ", icon, count.
    eWidget* const goods = panel(box)->children().back();
    ASSERT_EQ(goods->children().size(), 7u);
    auto* const count = dynamic_cast<eLabel*>(goods->children()[5]);
    EXPECT_EQ(count->text(), "16");

    clickLeft(sw); // to city 5, which has no room
    EXPECT_EQ(sw->text(), "Five");
    EXPECT_FALSE(accept->isVisible());
    EXPECT_EQ(count->text(), "0");
    clickLeft(sw); // back to city 2
    EXPECT_TRUE(accept->isVisible());
    clickLeft(accept);
    // Accept runs the action of the city the switch shows at the moment of the click. Having
    // passed through city 5 on the way leaves no trace.
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(mClosed, 1);
}

TEST_F(MessageBox, DrachmasGrantedShowNoCountNoSwitchAndNoSecondButton) {
    eEventData ed(0, 0);
    ed.boxKind = 2;
    ed.worldCity = worldCity("Sparta");
    ed.amount = 500;
    int taken = 0;
    // With no cities in the record, accept runs this choice instead of a per-city one.
    ed.firstChoice = [&] { taken++; };
    // Set, yet it gets no button: the row must hold accept and refuse alone.
    ed.secondChoice = [] {};
    eMessageBox* const box = open(ed, "Gold.");
    EXPECT_EQ(citySwitch(box), nullptr);
    // Icon, amount and name only. The part that tells a city's room, which makes seven children in
    // the wood row above, is left out.
    EXPECT_EQ(panel(box)->children().back()->children().size(), 3u);
    const auto buttons = answers(box);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1]->text(), "Refuse");
    clickLeft(buttons[0]);
    EXPECT_EQ(taken, 1);
}

TEST_F(MessageBox, RequestOfOneCityOffersDispatchOnlyWithEnoughInStock) {
    // One below the 16 asked for, and exactly 16, which is already enough.
    for(const int stock : {15, 16}) {
        eEventData ed(0, 0);
        ed.boxKind = 4;
        ed.worldCity = worldCity("Sparta");
        ed.resourceType = eResourceType::wood;
        ed.amount = 16;
        ed.time = 6;
        ed.cityNames = {{1, "One"}};
        // The map that holds a city's room in a grant holds its stock in a request.
        ed.cityCounts = {{1, stock}};
        ed.cityChoices = {{1, [] {}}};
        eMessageBox* const box = open(ed, "Within [time_allotted] months.");
        EXPECT_EQ(body(box)->text(), "Within 6 months.");
        EXPECT_EQ(citySwitch(box), nullptr);
        const auto buttons = answers(box);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->text(), "Dispatch");
        // The button is built in both rounds and only hidden when the stock is short, so the row
        // has two entries either way. The refusal stays visible and keeps the box answerable.
        EXPECT_EQ(buttons[0]->isVisible(), stock >= 16);
        EXPECT_EQ(buttons[1]->text(), "No");
    }
}

TEST_F(MessageBox, DeferredFirstChoiceKeepsTheBoxOpenUntilItCloses) {
    eEventData ed(0, 0);
    ed.boxKind = 6;
    ed.worldCity = worldCity("Sparta");
    ed.time = 3;
    std::function<void()> closeLater;
    // Keeps the close function instead of calling it. With a deferred choice the click does not
    // close the box; that is left to whoever holds this function, who may call it late or not at
    // all.
    ed.deferredFirstChoice = [&](const std::function<void()>& close) { closeLater = close; };
    eMessageBox* const box = open(ed, "[travel_time] days away.");
    EXPECT_EQ(body(box)->text(), "3 days away.");
    const auto buttons = answers(box);
    ASSERT_EQ(buttons.size(), 1u);
    clickLeft(buttons[0]);
    ASSERT_TRUE(closeLater);
    EXPECT_FALSE(box->deletePending());
    EXPECT_EQ(mClosed, 0);
    closeLater();
    EXPECT_TRUE(box->deletePending());
    EXPECT_EQ(mClosed, 1);
    mWindow.runDeferredCalls();
    // Once the box is gone the handed function does nothing.
    closeLater();
    EXPECT_EQ(mClosed, 1);
}

TEST_F(MessageBox, AnswerKindsWithoutAWorldCityCanStillBeClosed) {
    // With a world city these kinds show answer buttons, as the tests above check. Without one the
    // choices set here get no buttons, so the box has to fall back to OK and Escape.
    for(const int kind : {2, 4, 6}) {
        eEventData ed(0, 0);
        ed.boxKind = kind;
        ed.firstChoice = [] {};
        ed.cityChoices = {{1, [] {}}};
        eMessageBox* const box = open(ed, "No city.");
        EXPECT_TRUE(box->closable()) << kind;
        EXPECT_NE(okButton(box), nullptr);
        box->keyPressEvent(keyAt(0, 0, escapeKey));
        EXPECT_TRUE(box->deletePending());
        mWindow.runDeferredCalls();
    }
}

// Whatever kind and choices a record carries, its box can be left: by an
// answer button it shows, or by OK, Escape and a right press. A record
// whose kind shows none of its choices (a plain message, goods shown, an
// invasion warning, a troops request holding only per-city actions) gets
// the OK button rather than locking the game.
TEST_F(MessageBox, EveryKindWithEveryChoiceCanBeLeft) {
    struct eChoices {
        const char* name;
        std::function<void(eEventData&)> set;
    };
    // Each entry sets one sort of choice on a fresh record, so a kind that shows only some of them
    // is also met with just those it does not show.
    const eChoices choices[] = {
        {"none", [](eEventData&) {}},
        {"first", [](eEventData& ed) { ed.firstChoice = [] {}; }},
        {"second", [](eEventData& ed) { ed.secondChoice = [] {}; }},
        {"third", [](eEventData& ed) { ed.thirdChoice = [] {}; }},
        {"deferred", [](eEventData& ed) { ed.deferredFirstChoice = [](const std::function<void()>&) {}; }},
        {"cities", [](eEventData& ed) {
             ed.cityNames = {{1, "Athens"}};
             // A count of 0 hides a button that depends on room or stock, so the box must offer
             // some other way out.
             ed.cityCounts = {{1, 0}};
             ed.cityChoices = {{1, [] {}}};
         }},
    };
    // Kinds 0 to 7 with six sets of choices, with and without a city, in two sorts of goods: 8 * 6
    // * 2 * 2 = 192 boxes.
    for(int kind = 0; kind <= 7; kind++) {
        for(const eChoices& c : choices) {
            for(const bool city : {false, true}) {
                for(const eResourceType goods : {eResourceType::drachmas, eResourceType::wood}) {
                    SCOPED_TRACE(std::to_string(kind) + " " + c.name + (city ? " city" : "") +
                                 (goods == eResourceType::wood ? " wood" : ""));
                    eEventData ed(0, 0);
                    ed.boxKind = kind;
                    ed.resourceType = goods;
                    ed.amount = 16;
                    if(city) ed.worldCity = worldCity("Sparta");
                    c.set(ed);
                    eMessageBox* const box = open(ed, "Any message.");
                    bool answer = false;
                    // A hidden button is no way out, so only visible ones count.
                    for(eFramedButton* const b : answers(box)) answer = answer || b->isVisible();
                    // Without a visible answer both conditions are needed: `closable` for Escape
                    // and the right press, and the OK button itself.
                    EXPECT_TRUE(answer || (box->closable() && okButton(box))) << box->children().size();
                    // Called directly because a box waiting for an answer ignores Escape and a
                    // right press, while the loop has to get rid of every box.
                    box->close();
                    mWindow.runDeferredCalls();
                }
            }
        }
    }
}

TEST_F(MessageBox, ViewRowOnlyWithAViewActionAndItLeavesTheBoxOpen) {
    eEventData ed(0, 0);
    eMessageBox* const without = open(ed, "x");
    // The date line and the body; an empty view action adds no row, not even a hidden one.
    EXPECT_EQ(panel(without)->children().size(), 2u);

    int viewed = 0;
    eMessageBox* const box = open(ed, "x", [&] { viewed++; });
    ASSERT_EQ(panel(box)->children().size(), 3u);
    eWidget* const row = panel(box)->children()[1];
    EXPECT_EQ(row->x(), 30);
    auto* const button = dynamic_cast<eExclamationButton*>(row->children()[0]);
    ASSERT_NE(button, nullptr);
    clickLeft(button);
    EXPECT_EQ(viewed, 1);
    EXPECT_FALSE(box->deletePending());
    // The view row takes position 1 and moves the body to 2. Its wrap width stays that of the
    // whole box, 640 - 80 = 560.
    EXPECT_EQ(body(box, true)->wrapWidth(), 640 - 80);
}

class MessageBoxOnDisplay : public eOnDisplayTest {};

TEST_F(MessageBoxOnDisplay, GoodsRowKeepsFourDigitWidths) {
    eGameTextsFill texts;
    texts.set(44, 209, "Accept").set(44, 210, "Refuse").set(98, 0, "goods");
    eMainWindow& window = mDisplay.window();
    auto* const box = new eMessageBox(&window);
    eWidget root(&window);
    root.resize(1280, 720);
    root.addWidget(box);
    box->resize(640, 240);
    // Measures the amount and count labels, children 1 and 5. The widths are copied out first
    // because the row is made anew for each call and deleted here.
    const auto widths = [&](int amount) {
        eWidget* const row = box->createResourceRow(eResourceType::wood, amount, 3, -1, nullptr);
        std::vector<int> w{row->children()[1]->width(), row->children()[5]->width()};
        delete row;
        return w;
    };
    // One digit and four must take the same room, so the rest of the row does not shift when a
    // switch of city changes the number.
    EXPECT_EQ(widths(1), widths(1000));

    eEventData ed(0, 0);
    ed.boxKind = 2;
    ed.worldCity = worldCity("Sparta");
    ed.resourceType = eResourceType::wood;
    ed.amount = 16;
    ed.cityNames = {{1, "Athens"}, {2, "Corinth"}};
    // The box opens on Athens, the lowest id, with room for 8 of the 16 offered, so the painted
    // row shows two different numbers.
    ed.cityCounts = {{1, 8}, {2, 40}};
    ed.cityChoices = {{1, [] {}}, {2, [] {}}};
    box->initialize(nullptr, ed, [] {}, {}, {"Gift from [city_name]", "They send [amount] [item].", "", ""});
    paintAndSave(*box, "message_box");
}

} // namespace
