// The episode settings menu and its dialogs, driven through the widgets'
// handlers on a window without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/eavailablebuildings.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eworldcity.h"
#include "ui/echeckablebutton.h"
#include "ui/editor/edatebutton.h"
#include "ui/editor/eeditorsettingsmenu.h"
#include "ui/editor/eepisodegoalselectionwidget.h"
#include "ui/editor/eeventselectionwidget.h"
#include "ui/editor/egodselectionwidget.h"
#include "ui/editor/epyramidselectionwidget.h"
#include "ui/elabel.h"
#include "ui/evaluewidgets.h"
#include "episodeeditortestutil.h"

namespace {

// The menu of 640 x 480 over the test world of three cities (Alpha, Beta,
// Gamma), the board holding Gamma and Alpha in that order.
class EditorSettingsMenu : public eEpisodeEditorTest {
protected:
    EditorSettingsMenu() {
        // Gives the price entry a label, under which the tests look it up in the menu and expect
        // it in the entry list.
        mTexts.set(54, 9, "54:9");
        // City 2 goes in before city 0, so a list sorted by id would come out differently from one
        // in board order. Beta (1) stays off the board until a test adds it.
        mBoard->addBoardCity(2);
        mBoard->addBoardCity(0);
    }

    // The size is set before initialize because the entries are laid out from it there. Campaign,
    // episode and world go in by address, so what a dialog changes can be read back from the
    // fixture's members.
    eEditorSettingsMenu* menu(bool firstParent) {
        auto* const m = make<eEditorSettingsMenu>();
        m->resize(640, 480);
        m->initialize(firstParent, &mCampaign, &mEpisode, &mWorld);
        return m;
    }
    // Collects the labels of the direct children in child order. A child that is not a button is
    // skipped, and buttons nested deeper, as in the price columns, are not seen.
    static std::vector<std::string> texts(eWidget* w) {
        std::vector<std::string> t;
        for(eWidget* const c : w->children()) {
            if(auto* const b = dynamic_cast<eButton*>(c)) t.push_back(b->text());
        }
        return t;
    }
    // Presses the entry of the menu and then the city's button.
    void openCity(eEditorSettingsMenu* m, const std::string& entry, const std::string& city) {
        // Each click is followed by endFrame before the dialog it opens is looked up with top. On
        // return two dialogs are open, the city list and the city's own one above it, so a test
        // that wants to get back to the menu calls closeTop twice.
        clickLeft(findWithText<eFramedButton>(m, entry));
        endFrame();
        auto* const list = top<eFramedWidget>();
        // A failed ASSERT leaves just this helper, not the test that called it. The callers
        // therefore wrap openCity in ASSERT_NO_FATAL_FAILURE, which stops them before they use a
        // dialog that never opened.
        ASSERT_NE(list, nullptr);
        clickLeft(findWithText<eFramedButton>(list, city));
        endFrame();
    }

    eCampaign mCampaign;
};

TEST_F(EditorSettingsMenu, TheFirstParentEpisodeAlsoEditsTheCampaign) {
    const std::vector<std::string> always = {"44:162", "44:94", "44:45", "44:44", "44:378", "44:291"};
    eEditorSettingsMenu* const other = menu(false);
    EXPECT_EQ(other->type(), 1);
    EXPECT_EQ(texts(other), always);
    eEditorSettingsMenu* const first = menu(true);
    // The three campaign entries come before the six shared ones, which makes nine. The date entry
    // has no fixed label: it shows the campaign's current date.
    std::vector<std::string> all = {mCampaign.date.toString(), "44:39", "54:9"};
    all.insert(all.end(), always.begin(), always.end());
    EXPECT_EQ(texts(first), all);
    ASSERT_NE(dynamic_cast<eDateButton*>(first->children().at(0)), nullptr);
    // Centred, equal gaps above, between and below.
    int sum = 0;
    for(eWidget* const c : first->children()) {
        EXPECT_EQ(c->x(), (640 - c->width()) / 2);
        sum += c->height();
    }
    // Nine entries leave ten gaps, one above each and one below the last. The division rounds
    // down: if the heights summed to 303, the gap would be 177 / 10 = 17 and 7 pixels would be
    // left over.
    const int gap = (480 - sum) / 10;
    EXPECT_EQ(first->children().front()->y(), gap);
    EXPECT_EQ(first->children().at(1)->y(),
              gap + first->children().front()->height() + gap);
}

// A menu too short for its entries grows to hold them half a padding
// apart; their dialogs keep the size the menu was given.
TEST_F(EditorSettingsMenu, AMenuTooShortForItsEntriesGrowsToHoldThemApart) {
    auto* const m = make<eEditorSettingsMenu>();
    m->resize(640, 120);
    m->initialize(true, &mCampaign, &mEpisode, &mWorld);
    ASSERT_EQ(m->children().size(), 9u);
    const int gap = m->padding() / 2;
    ASSERT_GT(gap, 0);
    // Starts with the gap above the first entry; each entry then adds its height and the gap below
    // it, so nine entries count ten gaps.
    int needed = gap;
    for(eWidget* const c : m->children()) needed += c->height() + gap;
    // Makes sure that 120 really is too low for the entries. Otherwise the menu would have no
    // reason to grow and the height check below would say nothing about growing.
    ASSERT_GT(needed, 120);
    EXPECT_EQ(m->height(), needed);
    int y = gap;
    for(eWidget* const c : m->children()) {
        EXPECT_EQ(c->y(), y);
        y += c->height() + gap;
    }
    clickLeft(findWithText<eFramedButton>(m, "44:45"));
    endFrame();
    auto* const goals = top<eFramedWidget>();
    ASSERT_NE(goals, nullptr);
    // The goals dialog gets the 120 passed to resize, not the height the menu has grown to, so the
    // menu has to keep the given size apart from its own.
    EXPECT_EQ(goals->height(), 120);
}

// Opening the list of 44:44 or 44:378 is enough to make a record of available buildings for each
// city on the board, before a city is picked. The other three entries must leave the map alone.
TEST_F(EditorSettingsMenu, CityListsFollowTheBoardAndMakeRecordsOnlyWhereTheyShould) {
    eEditorSettingsMenu* const m = menu(false);
    struct eCase {
        const char* entry;
        bool records;
    };
    for(const eCase c : {eCase{"44:162", false}, eCase{"44:94", false}, eCase{"44:44", true},
                         eCase{"44:378", true}, eCase{"44:291", false}}) {
        SCOPED_TRACE(c.entry);
        // The map is emptied for each case, so records made by an earlier entry cannot be counted
        // for a later one.
        mEpisode.availableBuildings.clear();
        clickLeft(findWithText<eFramedButton>(m, c.entry));
        endFrame();
        auto* const list = top<eFramedWidget>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->width(), 640);
        EXPECT_EQ(list->height(), 480);
        EXPECT_EQ(texts(list), (std::vector<std::string>{"Gamma", "Alpha"}));
        EXPECT_EQ(mEpisode.availableBuildings.size(), c.records ? 2u : 0u);
        closeTop();
        EXPECT_EQ(top<eEditorSettingsMenu>(), nullptr) << "the menu is not a dialog here";
    }
}

TEST_F(EditorSettingsMenu, ABoardWithoutCitiesGivesEmptyLists) {
    auto empty = makeSelfRef<eGameBoard>(&mWorld);
    empty->resize(4, 4);
    // The episode is pointed at the empty board before the menu is built. With no city to list,
    // both the city list and the funds dialog must open without children rather than fail.
    mEpisode.board = empty.get();
    eEditorSettingsMenu* const m = menu(true);
    for(const char* entry : {"44:162", "44:39"}) {
        clickLeft(findWithText<eFramedButton>(m, entry));
        endFrame();
        ASSERT_NE(top<eFramedWidget>(), nullptr);
        EXPECT_TRUE(top<eFramedWidget>()->children().empty()) << entry;
        closeTop();
    }
    // The local board ends with this test while the fixture's episode lives on, so the episode
    // gets the fixture's board back.
    mEpisode.board = mBoard.get();
}

TEST_F(EditorSettingsMenu, FundsGoToEachPlayerOnceNamedAfterItsCapital) {
    // Beta (1) is player 3's capital; Alpha and Gamma belong to player 3
    // too, Gamma is on the board first. A neutral city gives no button.
    mBoard->addBoardCity(1);
    mWorld.setCityPlayer(0, 3);
    mWorld.setCityPlayer(1, 3);
    mWorld.setCityPlayer(2, 3);
    // The board order is now Gamma, Alpha, Beta, Delta. The capital comes third, so the label can
    // read Beta only if the capital is preferred to the first city found.
    mWorld.cityAt(1)->setCapitalOf(3);
    auto neutral = std::make_shared<eWorldCity>(3);
    neutral->setName("Delta");
    mWorld.addCity(neutral);
    mWorld.setCityPlayer(3, -1);
    mBoard->addBoardCity(3);
    // 200000 lies above the button's range of 0 to 99999, to show that opening the dialog neither
    // clamps the label nor writes to the campaign.
    mCampaign.drachmas = {{3, 200000}};
    clickLeft(findWithText<eFramedButton>(menu(true), "44:39"));
    endFrame();
    auto* const dialog = top<eFramedWidget>();
    ASSERT_NE(dialog, nullptr);
    const auto buttons = findWidgets<eValueButton>(dialog);
    ASSERT_EQ(buttons.size(), 1u);
    // A value over the range is shown and kept until changed.
    EXPECT_EQ(buttons[0]->text(), "Beta 200000");
    // Measures the width expected of the funds button: it follows from the name with the upper
    // limit, Beta 99999, and not from the longer Beta 200000 that is shown.
    eFramedButton sized(&mWindow);
    sized.setText("Beta 99999");
    sized.fitContent();
    EXPECT_EQ(buttons[0]->width(), sized.width());
    EXPECT_EQ(bounds(buttons[0]), (std::pair<int, int>{0, 99999}));
    EXPECT_EQ(mCampaign.drachmas.at(3), 200000);
    ASSERT_NO_FATAL_FAILURE(enter(buttons[0], 1500));
    EXPECT_EQ(buttons[0]->text(), "Beta 1500");
    EXPECT_EQ(mCampaign.drachmas, (std::map<int32_t, int32_t>{{3, 1500}}));
}

TEST_F(EditorSettingsMenu, APlayerWithoutCapitalIsNamedAfterItsFirstCityOnTheBoard) {
    mWorld.setCityPlayer(0, 4);
    // Gamma (2) and Alpha (0) share player 4 and neither is made a capital. Gamma stands first on
    // the board and gives the name, and with no funds entered for the player the amount reads 0.
    mWorld.setCityPlayer(2, 4);
    clickLeft(findWithText<eFramedButton>(menu(true), "44:39"));
    endFrame();
    ASSERT_NE(top<eFramedWidget>(), nullptr);
    const auto buttons = findWidgets<eValueButton>(top<eFramedWidget>());
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->text(), "Gamma 0");
}

TEST_F(EditorSettingsMenu, PricesStandInColumnsOfSevenWithTheResetUnderTheLast) {
    const eResourceType marble = eResourceType::marble;
    mCampaign.prices[marble] = 7;
    // Twenty prices and the reset button make 21 cells, which fill three columns of seven: 7, 7,
    // then 6 prices and the reset.
    ASSERT_EQ(mCampaign.prices.size(), 20u);
    eEditorSettingsMenu* const m = menu(true);
    clickLeft(findWithText<eFramedButton>(m, "54:9"));
    endFrame();
    auto* const dialog = top<eFramedWidget>();
    ASSERT_NE(dialog, nullptr);
    std::vector<size_t> rows;
    // The dialog's direct children are the columns, and each column's children are its rows.
    for(eWidget* const column : dialog->children()) rows.push_back(column->children().size());
    EXPECT_EQ(rows, (std::vector<size_t>{7, 7, 7})) << "the third: six rows and the reset";
    eFramedButton* const reset = findWithText<eFramedButton>(dialog->children().back(), "44:214");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(dialog->children().back()->children().back(), reset);
    // Equal gaps left, between and right.
    int sum = 0;
    for(eWidget* const c : dialog->children()) sum += c->width();
    // Three columns leave four equal gaps, so the first column starts one gap from the left edge.
    EXPECT_EQ(dialog->children().front()->x(), (640 - sum) / 4);

    // The row of marble: ascending types, the price on its button.
    const auto values = findWidgets<eValueButton>(dialog);
    ASSERT_EQ(values.size(), 20u);
    // Counts the types that come before marble in the price map. The value buttons follow the
    // map's order, so this count is also the index of marble's button.
    size_t at = 0;
    for(const auto& [type, price] : mCampaign.prices) {
        if(type == marble) break;
        at++;
    }
    EXPECT_EQ(values[at]->text(), "7");
    ASSERT_NO_FATAL_FAILURE(enter(values[at], 45));
    EXPECT_EQ(mCampaign.prices[marble], 45);
    // The reset has to change both the campaign's price and the label of the open dialog, so both
    // are checked without opening it again.
    clickLeft(reset);
    EXPECT_EQ(mCampaign.prices[marble], eResourceType::defaultPrice(marble));
    EXPECT_EQ(values[at]->text(), std::to_string(eResourceType::defaultPrice(marble)));
    closeTop();

    // Without prices there are no columns at all, and so no reset button either.
    mCampaign.prices.clear();
    clickLeft(findWithText<eFramedButton>(m, "54:9"));
    endFrame();
    ASSERT_NE(top<eFramedWidget>(), nullptr);
    EXPECT_TRUE(top<eFramedWidget>()->children().empty());
}

TEST_F(EditorSettingsMenu, GodsEventsAndGoalsEditTheEpisode) {
    eEditorSettingsMenu* const m = menu(false);
    ASSERT_NO_FATAL_FAILURE(openCity(m, "44:162", "Alpha"));
    auto* const gods = top<eGodSelectionWidget>();
    ASSERT_NE(gods, nullptr);
    EXPECT_EQ(gods->width(), 640);
    EXPECT_EQ(mEpisode.friendlyGods.count(0), 1u) << "made when the dialog opens";
    // The first call closes the gods dialog, the second the city list under it, so the next entry
    // is pressed with no dialog above the menu.
    closeTop();
    closeTop();

    ASSERT_NO_FATAL_FAILURE(openCity(m, "44:94", "Gamma"));
    auto* const events = top<eEventSelectionWidget>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->branch(), 0);
    EXPECT_EQ(events->height(), 480);
    closeTop();
    closeTop();

    // The goals belong to the episode as a whole, so this entry opens its dialog directly, with no
    // city list in between.
    clickLeft(findWithText<eFramedButton>(m, "44:45"));
    endFrame();
    auto* const goals = top<eEpisodeGoalSelectionWidget>();
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->width(), 640);
}

TEST_F(EditorSettingsMenu, AvailableBuildingsWrapIntoTouchingColumns) {
    auto* const m = make<eEditorSettingsMenu>();
    m->resize(400, 300);
    m->initialize(false, &mCampaign, &mEpisode, &mWorld);
    // Type 24 is allowed for Gamma before the dialog opens. Its box must start checked, which also
    // shows that opening the list keeps a record that already exists.
    mEpisode.availableBuildings[2].allow(static_cast<eBuildingType>(24), -1);
    ASSERT_NO_FATAL_FAILURE(openCity(m, "44:44", "Gamma"));
    auto* const dialog = top<eFramedWidget>();
    ASSERT_NE(dialog, nullptr);
    const auto boxes = findWidgets<eCheckableButton>(dialog);
    ASSERT_EQ(boxes.size(), 27u);
    const int p = dialog->padding();
    EXPECT_EQ(boxes[0]->x(), 2 * p);
    EXPECT_EQ(boxes[0]->y(), 2 * p);
    int columns = 1;
    for(size_t i = 0; i < boxes.size(); i++) {
        const int t = eEditorSettingsMenu::offeredBuildingTypes()[i];
        EXPECT_EQ(boxes[i]->text(), buildingTypeName(static_cast<eBuildingType>(t)));
        EXPECT_EQ(boxes[i]->width(), boxes[0]->width());
        // A column must end two paddings above the dialog's bottom edge, here 300 high; a box that
        // would pass that line belongs at the top of the next column.
        EXPECT_LE(boxes[i]->y() + boxes[i]->height() + 2 * p, 300);
        if(i == 0) continue;
        if(boxes[i]->x() != boxes[i - 1]->x()) {
            columns++;
            // A change of x marks a new column. It starts right where the previous one ends and
            // again two paddings from the top, while boxes within a column stand one padding
            // apart.
            EXPECT_EQ(boxes[i]->x(), boxes[i - 1]->x() + boxes[0]->width());
            EXPECT_EQ(boxes[i]->y(), 2 * p);
        } else {
            EXPECT_EQ(boxes[i]->y(), boxes[i - 1]->y() + boxes[i - 1]->height() + p);
        }
    }
    EXPECT_GT(columns, 2);
    EXPECT_FALSE(boxes[0]->isChecked());
    EXPECT_TRUE(boxes[1]->isChecked());
    // The first two boxes are types 3 and 24. One click on each turns the first on and the second
    // off, and Gamma's record must follow at once.
    clickLeft(boxes[0]);
    clickLeft(boxes[1]);
    const eAvailableBuildings& record = mEpisode.availableBuildings[2];
    EXPECT_TRUE(record.isAvailable(static_cast<eBuildingType>(3), -1));
    EXPECT_FALSE(record.isAvailable(static_cast<eBuildingType>(24), -1));
}

TEST_F(EditorSettingsMenu, PyramidsAreWrittenBackWholeAndTheLaterOfOneTypeWins) {
    eAvailableBuildings& record = mEpisode.availableBuildings[0];
    // The levels given here are the exact opposite of those a newly added pyramid gets, and the
    // state differs too, so the final checks can tell a replaced entry from one left as it was.
    record.pyramidEntry(static_cast<eBuildingType>(129)) = {2, {true, false, true, false}};
    eEditorSettingsMenu* const m = menu(false);
    ASSERT_NO_FATAL_FAILURE(openCity(m, "44:378", "Alpha"));
    auto* const list = top<ePyramidSelectionWidget>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{buildingTypeName(static_cast<eBuildingType>(129))}));
    // Another of the same type through the add button: one entry, allowed,
    // with the new levels (white and black alternating from level 0).
    clickLeft(list->addRowButton());
    endFrame();
    ASSERT_NE(chooser(), nullptr);
    const auto names = chooserTexts(chooser());
    // The chooser is answered by position, so the index is worked out from the name instead of
    // being tied to the order of the offered types.
    const auto it = std::find(names.begin(), names.end(),
                              buildingTypeName(static_cast<eBuildingType>(129)));
    ASSERT_NE(it, names.end());
    ASSERT_NO_FATAL_FAILURE(pick(static_cast<int>(it - names.begin())));
    ASSERT_EQ(record.pyramidEntries().size(), 1u);
    const auto& entry = record.pyramidEntries().begin()->second;
    EXPECT_EQ(entry.state, 1);
    EXPECT_EQ(entry.flags, (std::vector<bool>{false, true, false, true}));
}

TEST_F(EditorSettingsMenu, SanctuaryLimitShowsSixteenWithoutEntryAndKeepsAPacksValue) {
    eEditorSettingsMenu* const m = menu(false);
    // 20 lies above the range of 0 to 16. Gamma must show it unchanged, while Alpha, which has no
    // entry, shows 16.
    mEpisode.maxSanctuaries[2] = 20;
    for(const auto& [city, shown] : std::vector<std::pair<std::string, std::string>>{
                {"Alpha", "16"}, {"Gamma", "20"}}) {
        SCOPED_TRACE(city);
        ASSERT_NO_FATAL_FAILURE(openCity(m, "44:291", city));
        auto* const dialog = top<eFramedWidget>();
        ASSERT_NE(dialog, nullptr);
        const auto buttons = findWidgets<eValueButton>(dialog);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->text(), shown);
        EXPECT_EQ(buttons[0]->x(), (640 - buttons[0]->width()) / 2);
        EXPECT_EQ(buttons[0]->y(), (480 - buttons[0]->height()) / 2);
        EXPECT_EQ(bounds(buttons[0]), (std::pair<int, int>{0, 16}));
        closeTop();
        closeTop();
    }
    // Alpha's dialog was opened and closed above without a change, so the 16 it showed must not
    // have been stored.
    EXPECT_EQ(mEpisode.maxSanctuaries.count(0), 0u) << "no entry without a change";
    EXPECT_EQ(mEpisode.maxSanctuaries.at(2), 20);
    ASSERT_NO_FATAL_FAILURE(openCity(m, "44:291", "Alpha"));
    ASSERT_NO_FATAL_FAILURE(enter(findWidgets<eValueButton>(top<eFramedWidget>()).at(0), 5));
    EXPECT_EQ(mEpisode.maxSanctuaries.at(0), 5);
}

TEST_F(EditorSettingsMenu, TheDateButtonWritesTheCampaignsStartDate) {
    // The date is set before the menu is built, so the button's label has to come from the
    // campaign.
    mCampaign.date = eDate(3, 4, -1200);
    eEditorSettingsMenu* const m = menu(true);
    auto* const date = dynamic_cast<eDateButton*>(m->children().at(0));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text(), eDate(3, 4, -1200).toString());
    EXPECT_FALSE(date->underlineOnHover());
}

} // namespace
