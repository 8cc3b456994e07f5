// The tribute editor, the trade goods editor with its rows and the
// water-trade partner list of a world city, on a real window.
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include "ui/ebutton.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/editor/etradeeditwidget.h"
#include "ui/editor/etraderesourcebutton.h"
#include "ui/editor/etributesettingswidget.h"
#include "ui/editor/ewatertradewidget.h"
#include "ui/enumlineedit.h"
#include "ui/evaluewidgets.h"
#include "editordialogdisplay.h"

namespace {

using R = eResourceType;

// The helpers create the dialogs and boil the trade records down to values that compare with ==.
// Nothing here deletes an editor made with new, so its pointer is used only while the dialog is
// open.
class TradeEditorsOnDisplay : public eEditorDialogOnDisplayTest {
protected:
    // No resize here: the editor takes its size from its content, so it is initialized before it
    // is shown. The check is an EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value.
    eTributeSettingsWidget* openTribute(const std::shared_ptr<eWorldCity>& city, bool demanded) {
        auto* const editor = new eTributeSettingsWidget(&window());
        editor->initialize(city, demanded);
        EXPECT_TRUE(showCentredDialog(&window(), editor));
        return editor;
    }
    // The editor gets the address of the caller's vector and writes its changes there, so the list
    // must outlive the dialog. The fixed size of 480 x 400 is what the layout checks count from.
    eTradeEditWidget* openTrade(std::vector<eResourceTrade>& list) {
        auto* const editor = new eTradeEditWidget(&window());
        editor->resize(480, 400);
        editor->initialize(&list);
        EXPECT_TRUE(showCentredDialog(&window(), editor));
        return editor;
    }
    static eResourceTrade trade(eResourceType type, int max, std::map<int, int> used = {}) {
        eResourceTrade t;
        t.type = type;
        t.max = max;
        t.used = std::move(used);
        return t;
    }
    // Keeps the order and leaves out the used map, which allUnused covers. A failed comparison
    // then prints plain number pairs.
    static std::vector<std::pair<int32_t, int>> records(const std::vector<eResourceTrade>& list) {
        std::vector<std::pair<int32_t, int>> r;
        for(const eResourceTrade& t : list) r.emplace_back(t.type.value(), t.max);
        return r;
    }
    // True for an empty list too, so the tests compare the records beside it.
    static bool allUnused(const std::vector<eResourceTrade>& list) {
        for(const eResourceTrade& t : list) {
            if(!t.used.empty()) return false;
        }
        return true;
    }
};

TEST_F(TradeEditorsOnDisplay, TributeEditorsWriteAmountAndResourceAndGrowWithTheName) {
    const auto city = createWorldCity();
    struct eCase {
        bool demanded;
        std::string amount;
    };
    // Both passes work on one city. The second still expects 100 drachmas after the first has
    // stored 1 black marble as tribute, so a write to the wrong side shows up when the demand
    // editor opens.
    for(const eCase& c : {eCase{false, "500"}, eCase{true, "100"}}) {
        SCOPED_TRACE(c.demanded);
        eTributeSettingsWidget* const editor = openTribute(city, c.demanded);
        EXPECT_EQ(editor->type(), 1);
        const int p = editor->padding();
        ASSERT_EQ(editor->children().size(), 1u);
        eWidget* const inner = editor->children()[0];
        // The inner widget is inset by 2p on every side, which makes the outer size the inner one
        // plus 4p: with p = 10, an inner width of 200 gives 240.
        EXPECT_EQ(inner->x(), 2 * p);
        EXPECT_EQ(inner->y(), 2 * p);
        EXPECT_EQ(editor->width(), inner->width() + 4 * p);
        EXPECT_EQ(editor->height(), inner->height() + 4 * p);
        auto* const amount = findWidgets<eValueButton>(editor).at(0);
        auto* const resource = findWidgets<eResourceButton>(editor).at(0);
        EXPECT_EQ(amount->text(), c.amount);
        EXPECT_EQ(resource->text(), "drachmas");
        EXPECT_EQ(resource->x(), amount->width());
        EXPECT_EQ(resource->offered().size(), 21u);
        if(!c.demanded) paintScreen("tribute_editor");

        // A longer name widens the editor; its top-left corner stays.
        const int x = editor->x();
        // Position and width are taken before the click, as choosing a name lays the open editor
        // out again.
        const int y = editor->y();
        const int width = editor->width();
        mInput->click(resource);
        // A fatal failure inside the helper ends only the helper. The wrapper ends the test as
        // well, before it goes on with the wrong dialog on top.
        ASSERT_NO_FATAL_FAILURE(clickText("black marble"));
        EXPECT_EQ(top<eTributeSettingsWidget>(), editor);
        EXPECT_EQ(inner->width(), amount->width() + resource->width());
        EXPECT_EQ(editor->width(), inner->width() + 4 * p);
        EXPECT_GT(editor->width(), width);
        EXPECT_EQ(editor->x(), x);
        EXPECT_EQ(editor->y(), y);

        // The amount is typed into the number dialog and clamped to 1-9999.
        mInput->click(amount);
        // Zero lies below the range and comes back as 1, on the button and in the city alike.
        ASSERT_NO_FATAL_FAILURE(enterNumber({SDL_SCANCODE_0}));
        EXPECT_EQ(amount->text(), "1");
        const eResourceType type = c.demanded ? city->demandType() : city->tributeType();
        const int count = c.demanded ? city->demandCount() : city->tributeCount();
        EXPECT_EQ(type, R::blackMarble);
        EXPECT_EQ(count, 1);
        mInput->key(SDL_SCANCODE_ESCAPE);
        mInput->frames(1);
        EXPECT_TRUE(dialogs().empty());
    }
    // Each editor wrote only its own tribute.
    EXPECT_EQ(city->tributeType(), R::blackMarble);
    EXPECT_EQ(city->demandType(), R::blackMarble);
}

TEST_F(TradeEditorsOnDisplay, TradeRowsAddChangeAndRemoveRewriteTheList) {
    // The used entries of wine and fish act as markers: a rewrite of the list empties them, so
    // they tell whether one has happened. The limits 150 and 0 lie on either side of the range
    // that typing allows.
    std::vector<eResourceTrade> list{trade(R::wine, 10, {{0, 4}}), trade(R::fish, 150, {{1, 2}}),
                                     trade(R::wood, 0)};
    eTradeEditWidget* const editor = openTrade(list);
    const int p = editor->padding();
    EXPECT_EQ(editor->type(), 1);
    // Three rows in record order; a limit outside 1-99 is shown as it is.
    ASSERT_EQ(editor->rows().size(), 3u);
    std::vector<std::string> limits;
    for(const eTradeResourceButton* r : editor->rows()) limits.push_back(r->valueButton()->text());
    EXPECT_EQ(limits, (std::vector<std::string>{"10", "150", "0"}));
    EXPECT_EQ(editor->rows()[1]->resourceButton()->text(), "fish");
    eWidget* const content = editor->listWidget()->parent();
    EXPECT_EQ(content->x(), 2 * p);
    EXPECT_EQ(content->width(), 480 - 4 * p);
    // A row: limit, good, remove, left to right without gaps, the remove
    // button centred vertically; rows centred and stacked, "add" under them.
    eTradeResourceButton* const first = editor->rows()[0];
    // The remove button is reached by its place among the row's children, so this index depends on
    // the order limit, good, remove.
    eWidget* const remove = first->children()[2];
    EXPECT_EQ(first->resourceButton()->x(), first->valueButton()->width());
    EXPECT_EQ(remove->x(), first->resourceButton()->x() + first->resourceButton()->width());
    EXPECT_EQ(remove->y(), (first->height() - remove->height()) / 2);
    EXPECT_EQ(first->width(), remove->x() + remove->width());
    EXPECT_EQ(first->x(), (editor->listWidget()->width() - first->width()) / 2);
    EXPECT_EQ(editor->rows()[1]->y(), first->height());
    EXPECT_EQ(editor->addButton()->y(), editor->listWidget()->height());
    EXPECT_EQ(editor->addButton()->x(), (content->width() - editor->addButton()->width()) / 2);
    EXPECT_EQ(editor->addButton()->text(), "Add");
    // Nothing was written by opening.
    EXPECT_FALSE(allUnused(list));

    // Add: marble with 12, below the others; the add button moves down.
    const int addY = editor->addButton()->y();
    mInput->click(editor->addButton());
    ASSERT_EQ(editor->rows().size(), 4u);
    EXPECT_GT(editor->addButton()->y(), addY);
    EXPECT_EQ(editor->rows()[3]->y(), editor->rows()[2]->y() + editor->rows()[2]->height());
    // The new record goes to the end, and 150 and 0 pass through the rewrite unchanged: limits
    // that nobody typed are not clamped.
    EXPECT_EQ(records(list), (std::vector<std::pair<int32_t, int>>{
                                 {R::wine, 10}, {R::fish, 150}, {R::wood, 0}, {R::marble, 12}}));
    EXPECT_TRUE(allUnused(list));
    paintScreen("trade_editor");

    // A limit typed into a row (clamped to 1-99) rewrites every record.
    list[0].used[3] = 9;
    mInput->click(editor->rows()[2]->valueButton());
    // The typed 200 becomes 99, while the 150 of fish stays, since its row was not edited.
    ASSERT_NO_FATAL_FAILURE(enterNumber({SDL_SCANCODE_2, SDL_SCANCODE_0, SDL_SCANCODE_0}));
    EXPECT_EQ(records(list), (std::vector<std::pair<int32_t, int>>{
                                 {R::wine, 10}, {R::fish, 150}, {R::wood, 99}, {R::marble, 12}}));
    EXPECT_TRUE(allUnused(list));

    // A longer name widens its row; the others stay where they are.
    eTradeResourceButton* const second = editor->rows()[1];
    // Two unrelated coordinates share this point: the x of the row above and the y of the row
    // below the one that is about to grow.
    const SDL_Point before{editor->rows()[0]->x(), editor->rows()[2]->y()};
    const int width = second->width();
    mInput->click(second->resourceButton());
    ASSERT_NO_FATAL_FAILURE(clickText("black marble"));
    EXPECT_GT(second->width(), width);
    eWidget* const secondRemove = second->children()[2];
    EXPECT_EQ(secondRemove->x(), second->resourceButton()->x() + second->resourceButton()->width());
    EXPECT_EQ(editor->rows()[0]->x(), before.x);
    EXPECT_EQ(editor->rows()[2]->y(), before.y);
    EXPECT_EQ(list[1].type, R::blackMarble);

    // Removing the second of four keeps the others in order and closes the
    // gap; the add button moves up with them.
    eTradeResourceButton* const third = editor->rows()[2];
    const int addBefore = editor->addButton()->y();
    mInput->click(secondRemove);
    ASSERT_EQ(editor->rows().size(), 3u);
    EXPECT_EQ(records(list), (std::vector<std::pair<int32_t, int>>{
                                 {R::wine, 10}, {R::wood, 99}, {R::marble, 12}}));
    EXPECT_EQ(editor->rows()[1], third);
    EXPECT_EQ(third->y(), editor->rows()[0]->height());
    EXPECT_LT(editor->addButton()->y(), addBefore);
    EXPECT_EQ(editor->addButton()->y(), editor->listWidget()->height());
    // rows() is down to three right after the click; the widget's children are counted after one
    // more frame.
    mInput->frames(1);
    EXPECT_EQ(editor->listWidget()->children().size(), 3u);
}

TEST_F(TradeEditorsOnDisplay, WaterTradePartnersAreOneSidedAscendingAndOnce) {
    makeWorld({"Argos", "Thebes", "Delphi", "Pylos", "Sikyon"});
    // City ids follow the order of the names: Argos 0, Thebes 1, Delphi 2, Pylos 3, Sikyon 4.
    const auto a = mWorld.city(0);
    // Set as 4, then 2, yet the rows start as Delphi, Sikyon, because the set hands its ids out in
    // ascending order.
    a->setTrade(true, 4);
    a->setTrade(true, 2);
    auto* const list = new eWaterTradeWidget(&window());
    list->resize(660, 540);
    // The first function supplies the current partners, the second adds one and the third removes
    // one. All three work on city 0 alone, which is what keeps the trade one-sided.
    fillCityButtonsList(
        list, [a]() { return std::vector<eCityId>(a->waterTrade().begin(), a->waterTrade().end()); },
        [a](eCityId id) { a->setTrade(true, id); }, [a](eCityId id) { a->setTrade(false, id); },
        &mWorld);
    ASSERT_TRUE(showCentredDialog(&window(), list));
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Delphi", "Sikyon"}));

    // Adding Thebes: only A's set changes.
    mInput->click(list->addRowButton());
    // Cities that are already partners, Delphi and Sikyon, are left out of the choice.
    EXPECT_EQ(entries(top<eChooseButton>()), (std::vector<std::string>{"Argos", "Thebes", "Pylos"}));
    ASSERT_NO_FATAL_FAILURE(clickText("Thebes"));
    EXPECT_EQ(a->waterTrade(), (std::set<int>{1, 2, 4}));
    EXPECT_TRUE(mWorld.city(1)->waterTrade().empty());
    // The new row is appended, so the rows run 2, 4, 1 while the set runs 1, 2, 4. The removals
    // below depend on this difference.
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Delphi", "Sikyon", "Thebes"}));
    paintScreen("water_trade");

    // The row of Sikyon removes Sikyon, though the ascending ids put Thebes
    // second now.
    clickInList(list, list->list()->rows()[1]->removeButton());
    EXPECT_EQ(a->waterTrade(), (std::set<int>{1, 2}));
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Delphi", "Thebes"}));
    clickInList(list, list->list()->rows()[1]->removeButton());
    EXPECT_EQ(a->waterTrade(), std::set<int>{2});

    // Added twice, a partner is kept once.
    a->setTrade(true, 2);
    EXPECT_EQ(a->waterTrade(), std::set<int>{2});
}

} // namespace
