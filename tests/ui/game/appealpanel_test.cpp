// The appeal advisor: one button per commemorative kind and per honoured
// god, their names and counts, the order of the buttons, the clicks that
// show the monuments in turn, and when the list is built again.
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "advisorpanels2testutil.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "characters/gods/egodtype.h"
#include "text/egametexts.h"
#include "ui/game/eappealdatawidget.h"
#include "ui/game/emonumentbutton.h"
#include "ui/game/eviewmodebutton.h"
#include "../widgetsearch.h"

namespace {

// Every test works on page 10 of the advisor menu: it puts monuments on the board, calls refresh()
// and then reads the buttons. Texts not set here are expected as their group and number, such as
// 133:5, so the tests do not depend on real wording.
class AppealPanel : public eAdvisorTextsTest {
protected:
    AppealPanel() : eAdvisorTextsTest({133}) {
        // Text 3 serves a group of one monument and text 4 a larger group; the placeholders show
        // whether count and name reach the right form.
        mTexts.set(133, 3, "one [commemorative_monument]");
        mTexts.set(133, 4, "[amount] of [commemorative_monument]");
    }
    // The body runs before mBuildings and the inherited board are destroyed, so the window lets go
    // of its widget and finishes its deferred calls while the monuments still exist.
    ~AppealPanel() override {
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
    }

    // The cast gives null if page 10 holds another widget type, and the callers use the result
    // without a check, so the page order of the menu matters here.
    eAppealDataWidget* panel() const { return dynamic_cast<eAppealDataWidget*>(menu()->pages()[10].panel); }
    // A refreshing paint, then the frame's deferred deletions.
    void refresh() {
        // A count of zero makes the next paint one that looks at the list, however many paints
        // came before.
        panel()->setPaintCount(0);
        ePainter painter(nullptr);
        panel()->paintTree(painter);
        // Once a refresh has rebuilt the list, button pointers taken before it may only be
        // compared, not used.
        mWindow.runDeferredCalls();
    }
    std::vector<eMonumentButton*> buttons() const {
        std::vector<eMonumentButton*> out;
        // Each child gives one entry, and a child of another type would show up as null, so the
        // size also counts strays.
        for(eWidget* const w : panel()->monumentsWidget()->children()) {
            out.push_back(dynamic_cast<eMonumentButton*>(w));
        }
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for(eMonumentButton* const b : buttons()) out.push_back(b->text());
        return out;
    }
    // A commemorative of the kind in city 0 centred on cell (x, y).
    eBuilding* commemorative(int kind, int x = 40, int y = 120) {
        return keep(makeSelfRef<eCommemorative>(kind, mBoard.get(), 0), x, y);
    }
    eBuilding* godMonument(eGodType god, int x = 40, int y = 120) {
        return keep(makeSelfRef<eGodMonument>(god, 0, mBoard.get(), 0), x, y);
    }
    // mBuildings holds the owning reference and the returned pointer lives only as long as that
    // entry. Clearing the vector is how tests remove monuments.
    eBuilding* keep(std::shared_ptr<eBuilding> b, int x, int y) {
        b->setCentreTile(mBoard->tileAtCell(x, y));
        mBuildings.push_back(b);
        return b.get();
    }
    static std::string god(eGodType g) { return gameText(157, godTextIndex(g)); }

    std::vector<std::shared_ptr<eBuilding>> mBuildings;
};

TEST_F(AppealPanel, ItsButtonSetsTheAppealView) {
    ASSERT_EQ(panel()->viewModeButtons().size(), 1u);
    EXPECT_EQ(panel()->viewModeButton()->textLabel()->text(), "14:17");
    EXPECT_EQ(panel()->viewModeButton()->mode(), 23);
}

TEST_F(AppealPanel, WithoutMonumentsTheTextSaysSoAndNothingIsRebuilt) {
    EXPECT_TRUE(panel()->noMonumentsLabel()->isVisible());
    EXPECT_EQ(panel()->noMonumentsLabel()->text(), "133:2");
    // Where the column starts: the top of its viewport.
    EXPECT_EQ(panel()->noMonumentsLabel()->y(), panel()->monumentsScroll()->y());
    EXPECT_EQ(panel()->monumentsScroll()->content(), panel()->monumentsWidget());
    refresh();
    EXPECT_TRUE(buttons().empty());
    EXPECT_TRUE(panel()->noMonumentsLabel()->isVisible());
}

TEST_F(AppealPanel, EachKindIsNamedByItsOwnText) {
    // The index is the kind and the value its text number in group 133: kind 3 must read "one
    // 133:13".
    const int names[9] = {5, 7, 10, 13, 8, 11, 6, 9, 12};
    for(int kind = 0; kind < 9; kind++) {
        SCOPED_TRACE(kind);
        // Dropping the previous kind's monument leaves exactly one, so the singular form is
        // expected on each pass.
        mBuildings.clear();
        commemorative(kind);
        refresh();
        EXPECT_EQ(texts(), std::vector<std::string>{"one 133:" + std::to_string(names[kind])});
        EXPECT_FALSE(panel()->noMonumentsLabel()->isVisible());
    }
    // Other kinds get no button; the list is not empty, so no text either.
    for(const int kind : {-1, 9, 1000}) {
        SCOPED_TRACE(kind);
        // The kinds tried are one below the range, one above it and one far above it.
        mBuildings.clear();
        commemorative(kind);
        refresh();
        EXPECT_TRUE(buttons().empty());
        EXPECT_FALSE(panel()->noMonumentsLabel()->isVisible());
        EXPECT_EQ(commemorativeNameText(kind), -1);
    }
    mBuildings.clear();
    refresh();
    EXPECT_TRUE(panel()->noMonumentsLabel()->isVisible());
}

TEST_F(AppealPanel, CommemorativesComeFirstByKindThenGodsAscending) {
    // Added out of order, so the expected order can only come from sorting. The two of kind 3 and
    // the two of hera merge into one button each, which makes four buttons of six monuments.
    godMonument(eGodType::hera);
    commemorative(3);
    godMonument(eGodType::demeter);
    commemorative(0);
    godMonument(eGodType::hera);
    commemorative(3);
    refresh();
    EXPECT_EQ(texts(), (std::vector<std::string>{"one 133:5", "2 of 133:13", "one " + god(eGodType::demeter),
                                                 "2 of " + god(eGodType::hera)}));
    // Stacked in that order a spacing apart, each centred.
    const int g = panel()->spacing();
    int y = 0;
    for(eMonumentButton* const b : buttons()) {
        EXPECT_EQ(b->y(), y);
        EXPECT_EQ(b->x(), (panel()->monumentsWidget()->width() - b->width()) / 2);
        y += b->height() + g;
    }
    // y ends one spacing past the last button, so one is taken off: two buttons of height h would
    // leave y at 2h + 2g and need 2h + g.
    EXPECT_EQ(panel()->monumentsWidget()->height(), y - g);
}

TEST_F(AppealPanel, ClicksShowTheMonumentsOfAGroupInTurn) {
    eBuilding* const a = godMonument(eGodType::athena, 30, 150);
    eBuilding* const b = godMonument(eGodType::athena, 45, 200);
    eBuilding* const c = godMonument(eGodType::athena, 50, 250);
    refresh();
    ASSERT_EQ(texts(), std::vector<std::string>{"3 of " + god(eGodType::athena)});
    eMonumentButton* const button = buttons()[0];
    // The tiles keep the order in which the monuments were added, and the clicks below follow it.
    EXPECT_EQ(button->tiles(), (std::vector<eTile*>{a->centreTile(), b->centreTile(), c->centreTile()}));
    // The fourth click has no fourth tile and wraps to the first.
    for(eBuilding* const shown : {a, b, c, a}) {
        clickLeft(button);
        EXPECT_EQ(mView->centreTileOfView(), shown->centreTile());
    }
    // A second monument of the group rebuilds the buttons: the cycle starts
    // again at the first.
    godMonument(eGodType::athena, 35, 300);
    // The group grows from three tiles to four. From here on the buttons are fetched anew, because
    // the pointer held above belongs to the old list.
    refresh();
    ASSERT_EQ(texts(), std::vector<std::string>{"4 of " + god(eGodType::athena)});
    EXPECT_EQ(buttons()[0]->nextTile(), 0);
    clickLeft(buttons()[0]);
    EXPECT_EQ(mView->centreTileOfView(), a->centreTile());
}

TEST_F(AppealPanel, TheTextTurnsWhiteUnderTheMouse) {
    commemorative(2);
    refresh();
    eMonumentButton* const b = buttons().at(0);
    EXPECT_EQ(b->colourStyle(), 2);
    b->mouseEnterEvent(mouseAt(1, 1));
    EXPECT_EQ(b->colourStyle(), 0);
    b->mouseLeaveEvent(mouseAt(1, 1));
    EXPECT_EQ(b->colourStyle(), 2);
}

TEST_F(AppealPanel, AnUnchangedListKeepsItsButtons) {
    commemorative(1);
    refresh();
    const std::vector<eMonumentButton*> before = buttons();
    clickLeft(before.at(0));
    refresh();
    EXPECT_EQ(buttons(), before);
    // A rebuilt button would start at 0, so 1 shows that the click survived. With a single tile
    // the counter rests one past the end until the next click wraps it.
    EXPECT_EQ(before[0]->nextTile(), 1);
}

TEST_F(AppealPanel, AMonumentGoneIsAChangeEvenWhenAnotherTakesItsAddress) {
    // Two monuments made one after the other in the same memory.
    alignas(eCommemorative) unsigned char memory[sizeof(eCommemorative)];
    const auto makeAt = [&](int kind) {
        // The deleter only runs the destructor, because the memory is a local buffer that must not
        // be freed.
        std::shared_ptr<eCommemorative> m(new(memory) eCommemorative(kind, mBoard.get(), 0),
                                          [](eCommemorative* p) { p->~eCommemorative(); });
        // The object is not made by makeSelfRef here, so its self reference has to be set by hand.
        m->setSelfRef(m);
        m->setCentreTile(mBoard->tileAtCell(40, 180));
        return m;
    };
    auto first = makeAt(4);
    refresh();
    ASSERT_EQ(texts(), std::vector<std::string>{"one 133:8"});
    eMonumentButton* const old = buttons()[0];
    const eTile* const before = mView->centreTileOfView();
    first.reset();
    // Its button does nothing while the list is not yet rebuilt.
    clickLeft(old);
    EXPECT_EQ(mView->centreTileOfView(), before);

    // Kind, cell and address all equal the first monument's, so a comparison of plain pointers
    // would see no change.
    auto second = makeAt(4);
    ASSERT_EQ(static_cast<void*>(second.get()), static_cast<void*>(memory));
    refresh();
    ASSERT_EQ(buttons().size(), 1u);
    // The old button is deleted only after the paint that makes the new one, so the two cannot
    // share an address.
    EXPECT_NE(buttons()[0], old);
    clickLeft(buttons()[0]);
    EXPECT_EQ(mView->centreTileOfView(), mBoard->tileAtCell(40, 180));
    second.reset();
}

TEST_F(AppealPanel, EachCityOfThePlayerShowsItsOwnList) {
    // City 1 of the player on the lower half of the board.
    mWorld.setCityPlayer(1, 0);
    mBoard->addBoardCity(1);
    mBoard->syncPlayers();
    for(int c = 0; c < 80; c++) {
        // Rows 200 to 399 go to city 1: cell (40, 300) lies in it, while the default cell (40,
        // 120) stays outside.
        for(int r = 200; r < 400; r++) mBoard->tileAtCell(c, r)->setCityId(1);
    }
    commemorative(6);
    // Built directly, since commemorative() fixes the city to 0.
    mBuildings.push_back(makeSelfRef<eCommemorative>(7, mBoard.get(), 1));
    mBuildings.back()->setCentreTile(mBoard->tileAtCell(40, 300));
    refresh();
    ASSERT_EQ(texts(), std::vector<std::string>{"one 133:6"});
    mView->viewTile(mBoard->tileAtCell(40, 300));
    // The frame lets the view take up the city under its new centre; the panel must then list that
    // city's monuments.
    frame();
    ASSERT_EQ(mView->viewedCity(), 1);
    refresh();
    EXPECT_EQ(texts(), std::vector<std::string>{"one 133:9"});
}

} // namespace
