// The resource button: what it offers, its chooser and its size.
#include <gtest/gtest.h>

#include <map>

#include <SDL2/SDL_scancode.h>

#include "support/gametextsfill.h"

#include "ui/editor/eresourcebutton.h"
#include "editordialogdisplay.h"

namespace {

using R = eResourceType;

// The name of each type a resource button can offer: game text 23 at this
// index.
const std::map<int32_t, int> kResourceNameIndex = {
    {R::none, 0},       {R::urchin, 1},       {R::fish, 2},     {R::meat, 3},
    {R::cheese, 4},     {R::carrots, 5},      {R::onions, 6},   {R::wheat, 7},
    {R::oranges, 8},    {R::grapes, 12},      {R::olives, 13},  {R::wine, 21},
    {R::oliveOil, 20},  {R::fleece, 14},      {R::wood, 9},     {R::bronze, 10},
    {R::marble, 11},    {R::armor, 18},       {R::sculpture, 19}, {R::orichalc, 17},
    {R::blackMarble, 16}, {R::horse, 15},     {R::chariot, 22}, {R::drachmas, 23},
    {R::food, 25}};

// The twenty goods are the single bits from 1 to 0x80000 (bit 19), so rising bit order is also the
// expected chooser order. The loop ends when the bit reaches 0x100000, well inside int32_t.
std::vector<eResourceType> goods() {
    std::vector<eResourceType> all;
    for(int32_t bit = 1; bit <= 0x80000; bit <<= 1) all.emplace_back(bit);
    return all;
}

// Calls offeredTypes() directly with a mask and two flags, so the order is checked without a
// window or a chooser.
TEST(ResourceButton, OfferedTypesInChooserOrderWithTheirNames) {
    struct eCase {
        const char* name;
        int32_t mask;
        bool anyFood;
        bool none;
        std::vector<eResourceType> offered;
    };
    std::vector<eResourceType> withExtras = goods();
    withExtras.insert(withExtras.begin(), R::none);
    withExtras.push_back(R::food);
    std::vector<eResourceType> tribute = goods();
    tribute.insert(tribute.begin(), R::drachmas);
    // 0xfffff is the twenty goods. 0x8fffff adds bit 23 for drachmas, which still come first.
    // 0x3f0000 is bits 16 to 21: horses and chariots lie above the goods, yet are expected before
    // orichalc and black marble. With mask 0 just the two flags contribute entries.
    const eCase cases[] = {
        {"the twenty goods, rising", 0xfffff, false, false, goods()},
        {"none first, any food last", 0xfffff, true, true, withExtras},
        {"drachmas before the goods", 0x8fffff, false, false, tribute},
        {"horses and chariots after sculpture", 0x3f0000, false, false,
         {R::armor, R::sculpture, R::horse, R::chariot, R::orichalc, R::blackMarble}},
        {"nothing but the extras", 0, true, true, {R::none, R::food}},
    };
    for(const eCase& c : cases) {
        // Adds the case name to a failure message, since all cases share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eResourceButton::offeredTypes(c.mask, c.anyFood, c.none), c.offered);
    }
    // Every type offered has its name in the shipped texts.
    eGameTextsFill texts;
    for(const auto& [type, index] : kResourceNameIndex) {
        // The text carries its own index, so a type that reads the wrong entry fails with the
        // index it used: fleece must give "name14".
        texts.set(23, index, "name" + std::to_string(index));
        EXPECT_EQ(eResourceType::name(type), "name" + std::to_string(index)) << type;
    }
}

// Puts a resource button on a screen driven by simulated input and records what its action
// reports.
class ResourceButtonOnDisplay : public eEditorDialogOnDisplayTest {
protected:
    // Offers the twenty basic goods without "none" or any food. With withAction false the button
    // gets an empty action, and a choice leaves mChosen untouched.
    eResourceButton* addButton(bool withAction = true) {
        auto* const b = new eResourceButton(&window());
        eResourceButton::eAction action;
        if(withAction) action = [this](eResourceType t) { mChosen.push_back(t); };
        b->initialize(action, R::allBasic, false, false);
        mScreen->addWidget(b);
        // Keeps the button clear of the point 5, 5, where a test presses the right button to close
        // the chooser.
        b->move(200, 200);
        return b;
    }

    // One entry per call of the action, in order, so its size also counts the calls.
    std::vector<eResourceType> mChosen;
};

TEST_F(ResourceButtonOnDisplay, ChooserInColumnsOfEightAndAChoiceRefitsAndCalls) {
    eResourceButton* const b = addButton();
    EXPECT_FALSE(b->underlineOnHover());
    // The button starts at none although its chooser does not offer it.
    EXPECT_EQ(b->resource(), R::none);
    EXPECT_EQ(b->text(), "none");
    // Setting the value from code relabels and refits the button but does not call the action;
    // that is left to a choice in the chooser.
    b->setResource(R::fish);
    EXPECT_EQ(b->text(), "fish");
    EXPECT_EQ(b->width(), fittedSize("fish").x);
    EXPECT_TRUE(mChosen.empty());

    mInput->click(b);
    auto* const chooser = top<eChooseButton>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(centredInParent(chooser));
    const auto buttons = findWidgets<eFramedButton>(chooser);
    ASSERT_EQ(buttons.size(), 20u);
    std::vector<std::string> expected;
    for(const eResourceType t : goods()) expected.push_back(eResourceType::name(t));
    EXPECT_EQ(entries(chooser), expected);
    // Columns of 8, 8 and 4.
    std::map<int, int> perColumn;
    // Entries in one column share their x, and the map sorts by x, so the counts come out from
    // left to right: 20 entries make 8, 8 and 4.
    for(const eFramedButton* e : buttons) perColumn[e->x()]++;
    std::vector<int> columns;
    for(const auto& [x, n] : perColumn) columns.push_back(n);
    EXPECT_EQ(columns, (std::vector<int>{8, 8, 4}));
    paintScreen("resource_chooser");

    ASSERT_NO_FATAL_FAILURE(clickText("black marble"));
    EXPECT_EQ(b->resource(), R::blackMarble);
    EXPECT_EQ(b->text(), "black marble");
    EXPECT_EQ(b->width(), fittedSize("black marble").x);
    EXPECT_EQ(mChosen, std::vector<eResourceType>{R::blackMarble});
    // Choosing an entry also closes the chooser.
    EXPECT_TRUE(dialogs().empty());

    // The shown entry chosen again still calls; the chooser is a new one.
    mInput->click(b);
    EXPECT_NE(top<eChooseButton>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(clickText("black marble"));
    EXPECT_EQ(mChosen.size(), 2u);

    // Escape or a right press: nothing changes, nothing is called.
    for(const bool escape : {true, false}) {
        mInput->click(b);
        if(escape) mInput->key(SDL_SCANCODE_ESCAPE);
        else mInput->click(5, 5, SDL_BUTTON_RIGHT);
        // Lets a frame pass after the input before the open dialogs are checked.
        mInput->frames(1);
        EXPECT_TRUE(dialogs().empty());
        EXPECT_EQ(b->resource(), R::blackMarble);
        // Still the two calls from the two choices above.
        EXPECT_EQ(mChosen.size(), 2u);
    }
}

TEST_F(ResourceButtonOnDisplay, WithoutActionOrWithAValueOutsideTheList) {
    // An empty action is skipped; the label still changes.
    eResourceButton* const silent = addButton(false);
    mInput->click(silent);
    ASSERT_NO_FATAL_FAILURE(clickText("wood"));
    EXPECT_EQ(silent->resource(), R::wood);
    EXPECT_EQ(silent->text(), "wood");

    // A stored value that names no single good (a damaged file) shows an
    // empty label and stays until a choice.
    eResourceButton* const b = addButton();
    // 3 is 1 | 2, two goods at once, so no name matches it.
    b->setResource(3);
    EXPECT_EQ(b->resource(), 3);
    EXPECT_EQ(b->text(), "");
    mInput->click(b);
    // The odd value does not alter the offer: the same twenty goods are listed.
    EXPECT_EQ(entries(top<eChooseButton>()).size(), 20u);
    mInput->key(SDL_SCANCODE_ESCAPE);
    mInput->frames(1);
    EXPECT_EQ(b->resource(), 3);
    // Neither setResource() nor a cancelled chooser calls the action, and the choice on the silent
    // button had none to call.
    EXPECT_TRUE(mChosen.empty());
}

} // namespace
