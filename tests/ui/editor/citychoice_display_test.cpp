// The city button, the city choice it opens and the add action of city
// lists, on a real window.
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL2/SDL_scancode.h>

#include "ui/ebuttonslist.h"
#include "ui/editor/echoosecitydialog.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/ecitybutton.h"
#include "ui/editor/ewatertradewidget.h"
#include "editordialogdisplay.h"

namespace {

// Each test puts its widgets on the fixture's window, drives them with simulated input and reads
// back both the button's state and the cities reported to its callback.
class CityChoiceOnDisplay : public eEditorDialogOnDisplayTest {
protected:
    // A city button on the screen, initialized on the world.
    eCityButton* addButton(bool withIds, const eCityButton::eFilter& filter = {}) {
        auto* const b = new eCityButton(&window());
        // The filter goes in before initialize, because the width is expected to follow the
        // accepted cities from the start and to stay fixed afterwards.
        b->setFilter(filter);
        // The callback captures the fixture and appends to mChosen, so the button must not report
        // a choice after the fixture is gone.
        b->initialize(&mWorld, [this](const std::shared_ptr<eWorldCity>& c) { mChosen.push_back(c); },
                      withIds);
        mScreen->addWidget(b);
        b->move(100, 100);
        return b;
    }

    // One entry per reported choice, in order and with repeats kept, so its size tells how often
    // the callback ran.
    std::vector<std::shared_ptr<eWorldCity>> mChosen;
};

TEST_F(CityChoiceOnDisplay, ButtonIsSizedOnceByTheCitiesItsFilterAccepts) {
    makeWorld({"Ai", "Corinthos Megale", "Sparta"});
    struct eCase {
        bool withIds;
        bool dropLongest;
        std::string sizedBy;
    };
    // City 1 has the longest name. The filter of the third case rejects it, which leaves "Ai" and
    // "Sparta", so "Sparta" sets the width. With ids shown, the " [1]" suffix counts towards the
    // width too.
    const eCase cases[] = {{false, false, "Corinthos Megale"},
                           {true, false, "Corinthos Megale [1]"},
                           {false, true, "Sparta"}};
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.sizedBy);
        eCityButton::eFilter filter;
        if(c.dropLongest) filter = [](const std::shared_ptr<eWorldCity>& city) { return city->cityId() != 1; };
        eCityButton* const b = addButton(c.withIds, filter);
        EXPECT_EQ(b->text(), "None");
        EXPECT_EQ(b->city(), nullptr);
        EXPECT_FALSE(b->underlineOnHover());
        EXPECT_FALSE(b->renderBackground());
        EXPECT_EQ(b->width(), fittedSize(c.sizedBy).x);
        // A city shown later keeps the size; the action is not called.
        b->setCity(mWorld.city(0));
        EXPECT_EQ(b->text(), c.withIds ? "Ai [0]" : "Ai");
        EXPECT_EQ(b->width(), fittedSize(c.sizedBy).x);
        EXPECT_TRUE(mChosen.empty());
        b->deleteLater();
    }
}

TEST_F(CityChoiceOnDisplay, ChoosingACityShowsItCallsOnceAndCloses) {
    std::vector<std::string> names;
    for(int i = 0; i < 10; i++) names.push_back("City" + std::to_string(i));
    makeWorld(names);
    eCityButton* const b = addButton(true);
    mInput->click(b);
    auto* const dialog = top<eChooseCityDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(centredInParent(dialog));
    // Ten cities with ids: eight in the first column, two in the second.
    const auto buttons = findWidgets<eFramedButton>(dialog);
    ASSERT_EQ(buttons.size(), 10u);
    EXPECT_EQ(buttons[0]->text(), "City0 [0]");
    // Index 7 is the eighth and last button of the first column; index 8 starts the second column
    // level with index 0.
    EXPECT_EQ(buttons[7]->x(), buttons[0]->x());
    EXPECT_GT(buttons[8]->x(), buttons[0]->x());
    EXPECT_EQ(buttons[8]->y(), buttons[0]->y());
    paintScreen("city_choice");

    // A fatal failure inside a helper only leaves that helper, so the wrapper is what stops the
    // test before it reads a choice that was not made.
    ASSERT_NO_FATAL_FAILURE(clickText("City8 [8]"));
    EXPECT_EQ(b->text(), "City8 [8]");
    EXPECT_EQ(b->city(), mWorld.city(8));
    ASSERT_EQ(mChosen.size(), 1u);
    EXPECT_EQ(mChosen[0], mWorld.city(8));
    EXPECT_TRUE(dialogs().empty());

    // The city already shown is chosen again: still reported.
    mInput->click(b);
    ASSERT_NO_FATAL_FAILURE(clickText("City8 [8]"));
    EXPECT_EQ(mChosen.size(), 2u);

    // Escape and a right press close the choice without a change.
    for(const bool escape : {true, false}) {
        mInput->click(b);
        ASSERT_NE(top<eChooseCityDialog>(), nullptr);
        if(escape) mInput->key(SDL_SCANCODE_ESCAPE);
        else mInput->click(5, 5, SDL_BUTTON_RIGHT);
        // The close is checked only after a frame has run, not straight after the key or the
        // press.
        mInput->frames(1);
        EXPECT_TRUE(dialogs().empty());
        EXPECT_EQ(mChosen.size(), 2u);
        EXPECT_EQ(b->city(), mWorld.city(8));
    }
}

TEST_F(CityChoiceOnDisplay, AWorldWithoutCitiesShowsNoneAndAnEmptyChoice) {
    eCityButton* const b = addButton(false);
    EXPECT_EQ(b->text(), "None");
    EXPECT_EQ(b->width(), fittedSize("None").x);
    mInput->click(b);
    auto* const dialog = top<eChooseCityDialog>();
    ASSERT_NE(dialog, nullptr);
    // The dialog still opens when there is nothing to choose; it just has no entries, and Escape
    // must close it without a callback.
    EXPECT_TRUE(dialog->children().empty());
    mInput->key(SDL_SCANCODE_ESCAPE);
    mInput->frames(1);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(mChosen.empty());
}

TEST_F(CityChoiceOnDisplay, CityListsOfferOnlyUnlistedCitiesAndRemoveTheRowsCity) {
    makeWorld({"Argos", "Thebes", "Delphi", "Pylos"});
    // The ids are deliberately out of order: the rows must follow this vector (2, then 0), not the
    // order of the world's cities.
    std::vector<eCityId> listed{2, 0};
    std::vector<eCityId> removed;
    auto* const list = new eWaterTradeWidget(&window());
    list->resize(400, 300);
    // The three callbacks capture the local vectors by reference, so both vectors must live as
    // long as the list can be clicked. The list keeps its contents in listed and asks for them
    // through the first callback.
    fillCityButtonsList(
        list, [&]() { return listed; }, [&](eCityId id) { listed.push_back(id); },
        [&](eCityId id) {
            removed.push_back(id);
            // The id must be present in listed, since erasing end() is undefined. It is here,
            // because the rows are built from the same vector.
            listed.erase(std::find(listed.begin(), listed.end(), id));
        },
        &mWorld);
    ASSERT_TRUE(showCentredDialog(&window(), list));
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Delphi", "Argos"}));

    // Listed cities are not offered; the choice appends its row.
    mInput->click(list->addRowButton());
    auto* const chooser = top<eChooseCityDialog>();
    ASSERT_NE(chooser, nullptr);
    // Ids 2 and 0 are taken, so 1 and 3 remain, in the order of the world.
    EXPECT_EQ(entries(chooser), (std::vector<std::string>{"Thebes", "Pylos"}));
    ASSERT_NO_FATAL_FAILURE(clickText("Pylos"));
    EXPECT_EQ(listed, (std::vector<eCityId>{2, 0, 3}));
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Delphi", "Argos", "Pylos"}));

    // Removing the second row removes the city it shows.
    clickInList(list, list->list()->rows()[1]->removeButton());
    // The second row shows Argos, whose id is 0. Getting 0 rather than 1 proves that the callback
    // receives the city's id and not the row's index.
    EXPECT_EQ(removed, std::vector<eCityId>{0});
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Delphi", "Pylos"}));

    // Every city listed: the choice offers none.
    listed = {0, 1, 2, 3};
    mInput->click(list->addRowButton());
    ASSERT_NE(top<eChooseCityDialog>(), nullptr);
    EXPECT_TRUE(top<eChooseCityDialog>()->children().empty());
    mInput->key(SDL_SCANCODE_ESCAPE);
    mInput->frames(1);
    EXPECT_EQ(top<eWaterTradeWidget>(), list);
}

} // namespace
