// The build menu: its buttons and their availability, the popup lists, the
// trade list, the popups and their rows.
#include "board/eboardplayer.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/storage/etradepost.h"
#include "buildings/culture/emuseum.h"
#include "buildings/culture/estadium.h"
#include "buildings/services/epalace.h"
#include "campaign/eaibuild.h"
#include "campaign/edifficulty.h"
#include "characters/gods/egodtype.h"
#include "gamemenutestutil.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "../widgetsearch.h"

namespace {

class eBuildMenuTest : public eGameMenuTest {
protected:
    eBuildMenuTest() {
        fillMenuPictures();
        for(int i = 0; i < 230; i++) mTexts.set(28, i, "b" + std::to_string(i));
        for(int i = 0; i < 40; i++) mTexts.set(198, i, "c" + std::to_string(i));
        for(int i = 0; i < 20; i++) mTexts.set(185, i, "h" + std::to_string(i));
        makeBoard(40, 80);
        makeView();
        mView->viewTile(tileAtXY(mBoard.get(), 20, 10));
        mView->updateViewedCity();
        menu()->updateForViewedCity();
    }

    // The record of the button of a page and slot.
    eBuildMenuButton* record(int page, int slot) const {
        const auto& rows = buildButtonRows();
        for(size_t i = 0; i < rows.size(); i++) {
            if(rows[i].page == page && rows[i].slot == slot) return menu()->buildButtons()[i].get();
        }
        return nullptr;
    }
    // Whether a button of the record shows, and which.
    bool shows(const eBuildMenuButton* r) const {
        return (r->greekButton() && r->greekButton()->isVisible()) ||
               (r->atlanteanButton() && r->atlanteanButton()->isVisible());
    }
    std::vector<eBuildEntry> trade(bool editor = false) {
        std::vector<eBuildEntry> out;
        tradePostEntries(0, out, *mBoard, editor);
        return out;
    }
    // World city i sells something and is visible.
    void trading(int i) {
        auto& c = mWorld.cities()[static_cast<size_t>(i)];
        c->setVisible(true);
        eResourceTrade t;
        t.type = eResourceType::wine;
        t.max = 10;
        c->sells().push_back(t);
    }
};

TEST_F(eBuildMenuTest, TheListsAsTheTablesGiveThem) {
    EXPECT_EQ(buildButtonRows().size(), 37u);
    ASSERT_EQ(menu()->buildButtons().size(), 37u);
    const struct {
        char list;
        size_t size;
        int firstMode;
        std::string firstName;
        int lastMode;
    } cases[] = {{'A', 3, 6, "b31", 8},      {'B', 5, 9, "b35", 13},    {'C', 4, 14, "b42", 17},
                 {'D', 5, 19, "b44", 18},    {'E', 6, 23, "b48", 28},   {'F', 3, 29, "b53", 31},
                 {'G', 9, 56, "b63", 64},    {'H', 2, 193, "b200", 194}, {'I', 2, 40, "b81", 41},
                 {'J', 2, 42, "b82", 43},    {'K', 2, 47, "b203", 48},  {'L', 2, 49, "b205", 50},
                 {'M', 14, 130, "b84", 124}, {'N', 8, 131, "h8", 138},  {'O', 3, 37, "b130", 39},
                 {'P', 4, 33, "b135", 36},   {'Q', 6, 72, "b128", 76},  {'R', 16, 100, "b127", 116},
                 {'S', 23, 77, "c1", 99},    {'T', 54, 139, "b100", 192}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const auto l = buildList(c.list);
        ASSERT_EQ(l.size(), c.size);
        EXPECT_EQ(l.front().mode, c.firstMode);
        EXPECT_EQ(l.front().name, c.firstName);
        EXPECT_EQ(l.back().mode, c.lastMode);
        for(const eBuildEntry& e : l) {
            EXPECT_EQ(e.worldCity, -1);
            const int marble = c.list == 'M' ? sanctuaryMarbleCost(e.mode - 117) : 0;
            EXPECT_EQ(e.marble, marble);
        }
    }
    // T runs 139 to 192 in order; the god rows name their god.
    const auto t = buildList('T');
    for(size_t i = 0; i < t.size(); i++) EXPECT_EQ(t[i].mode, 139 + static_cast<int>(i));
    EXPECT_EQ(t[7].name, godName(static_cast<eGodType>(0)) + " b107");
    EXPECT_EQ(t[21 + 13].name, godName(static_cast<eGodType>(13)) + " b108");
    EXPECT_EQ(t[35].name, godName(static_cast<eGodType>(1)) + " b109");
    EXPECT_EQ(t[53].name, "b114");
    const auto s = buildList('S');
    EXPECT_EQ(s[8].name, "c9");
    EXPECT_EQ(s[9].name, "c16");
    EXPECT_TRUE(buildList('Z').empty());
}

TEST_F(eBuildMenuTest, AnotherPlayersCityHidesEveryButtonEvenInTheEditor) {
    EXPECT_TRUE(shows(record(0, 0)));
    for(const bool editor : {false, true}) {
        mWorld.setCityPlayer(0, 1);
        menu()->setEditor(editor);
        menu()->updateForViewedCity();
        for(const auto& r : menu()->buildButtons()) EXPECT_FALSE(shows(r.get())) << editor;
    }
}

TEST_F(eBuildMenuTest, StadiumMuseumAndPalaceFollowTheCity) {
    eBoardCity* const city = mBoard->boardCity(0);
    eBuildMenuButton* const stadium = record(6, 3);
    eBuildMenuButton* const museum = record(7, 3);
    eBuildMenuButton* const palace = record(5, 0);
    // Greek: the stadium can show, the museum never (not even in the
    // editor); the palace while the city has none.
    for(const bool editor : {false, true}) {
        EXPECT_TRUE(stadium->available(0, editor));
        EXPECT_FALSE(museum->available(0, editor));
    }
    EXPECT_TRUE(palace->available(0, false));
    auto built = makeSelfRef<eStadium>(mBoard.get(), false, 0);
    ASSERT_EQ(city->stadium(), built.get());
    EXPECT_FALSE(stadium->available(0, true));
    built.reset();
    ASSERT_EQ(city->stadium(), nullptr);
    const auto seat = newPalace(*mBoard, false, 0);
    city->setPalace(seat.get());
    EXPECT_FALSE(palace->available(0, true));
    city->setPalace(nullptr);
    // A city not on the board counts as having no palace.
    mWorld.setCityPlayer(1, 0);
    EXPECT_TRUE(palace->available(1, false));
    // Atlantean: the museum until there is one, no stadium, and the
    // Atlantean pictures where they exist.
    city->setAtlantean(true);
    menu()->updateForViewedCity();
    EXPECT_FALSE(stadium->available(0, false));
    EXPECT_TRUE(museum->available(0, false));
    EXPECT_TRUE(museum->atlanteanButton()->isVisible());
    const eBuildMenuButton* const house = record(0, 0);
    EXPECT_TRUE(house->atlanteanButton()->isVisible());
    EXPECT_FALSE(house->greekButton()->isVisible());
    auto hall = makeSelfRef<eMuseum>(mBoard.get(), 0);
    city->setMuseum(hall.get());
    EXPECT_FALSE(museum->available(0, false));
    city->setMuseum(nullptr);
    city->setAtlantean(false);
    menu()->updateForViewedCity();
    EXPECT_TRUE(house->greekButton()->isVisible());
    EXPECT_FALSE(house->atlanteanButton()->isVisible());
    // The science buttons have only Atlantean pictures: they show on the
    // science page, whose tab only Atlantean cities show.
    EXPECT_TRUE(shows(record(7, 0)));
    EXPECT_FALSE(menu()->tabOfPage(7)->isVisible());
}

TEST_F(eBuildMenuTest, TradeListRowsAndTheirTests) {
    // No partner: the trade button hides.
    EXPECT_TRUE(trade().empty());
    EXPECT_FALSE(shows(record(3, 3)));
    trading(1);
    trading(3);
    mWorld.cities()[3]->setTrade(true, 0);
    const auto rows = trade();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mode, 54);
    EXPECT_EQ(rows[0].name, "b62 Sparta");
    EXPECT_EQ(rows[0].worldCity, 1);
    EXPECT_EQ(rows[1].mode, 55);
    EXPECT_EQ(rows[1].name, "b60 Delos");
    EXPECT_EQ(rows[1].worldCity, 3);
    menu()->updateForViewedCity();
    EXPECT_TRUE(shows(record(3, 3)));

    // Hidden, inactive or rival partners only in the editor.
    mWorld.cities()[1]->setVisible(false);
    mWorld.cities()[3]->setInactive(1);
    EXPECT_TRUE(trade().empty());
    EXPECT_EQ(trade(true).size(), 2u);
    mWorld.cities()[1]->setVisible(true);
    mWorld.cities()[3]->setInactive(0);

    // A partner the city already trades with is not listed again.
    const auto post = makeSelfRef<eTradePost>(mBoard.get(), mWorld.cities()[1].get(), 0, 0);
    mBoard->boardCity(0)->addTradePost(post.get());
    const auto again = trade();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].worldCity, 3);
}

TEST_F(eBuildMenuTest, TradeListTeamRule) {
    trading(1);
    // The owner (player 0) and the partner's player each in a team (or
    // -1 / -2 themselves): listed when equal, or neither is -2 and one
    // is -1.
    const struct {
        int ownTeam;
        int partnerPlayer;
        int partnerTeam;
        bool listed;
    } cases[] = {{3, 5, 3, true},   {3, 5, 4, false}, {3, -1, 0, true},
                 {3, -2, 0, false}, {3, 5, -1, true}, {-1, 5, 4, true}};
    for(const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownTeam << " " << c.partnerPlayer << " "
                                        << c.partnerTeam);
        mWorld.setPlayerTeam(0, c.ownTeam);
        mWorld.setCityPlayer(1, c.partnerPlayer);
        if(c.partnerPlayer >= 0) mWorld.setPlayerTeam(c.partnerPlayer, c.partnerTeam);
        EXPECT_EQ(trade().size(), c.listed ? 1u : 0u);
    }
}

TEST_F(eBuildMenuTest, APopupListsTheAvailableRowsAboveTheAnchor) {
    int actions = 0;
    menu()->setModeAction([&actions]() { actions++; });
    menu()->setBuildMode(eBuildingMode::tradePost, 3);
    mBoard->boardPlayer(0)->setDifficulty(2);
    mBoard->boardCity(0)->available().allow(eBuildingType::wheatFarm);
    mBoard->boardCity(0)->available().allow(eBuildingType::onionFarm);
    const int k = m();
    menu()->openBuildPopup(menu()->popupAnchorX(), menu()->popupAnchorY(), buildList('A'));
    eWidget* const popup = menu()->popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), mView);
    // Wheat and onions; carrots are not allowed. Rows h + h / 4 apart.
    ASSERT_EQ(popup->children().size(), 2u);
    const int h = 10 * k;
    for(size_t i = 0; i < 2; i++) {
        EXPECT_EQ(popup->children()[i]->x(), 0);
        EXPECT_EQ(popup->children()[i]->y(), static_cast<int>(i) * (h + h / 4));
        EXPECT_EQ(popup->children()[i]->width(), 190 * k);
        EXPECT_EQ(popup->children()[i]->height(), h);
    }
    // The bottom-right corner on the menu's anchor.
    EXPECT_EQ(popup->x() + popup->width(), menu()->x() + menu()->popupAnchorX());
    EXPECT_EQ(popup->y() + popup->height(), menu()->y() + menu()->popupAnchorY());
    // A row: its name, the cost at the player's difficulty at 155m, no
    // marble.
    // The row itself is the first label found.
    const auto labels = findWidgets<eLabel>(popup->children()[1]);
    std::vector<std::string> texts;
    for(const eLabel* const l : labels) texts.push_back(l->text());
    const int cost = buildingCost(static_cast<eDifficulty>(2), eBuildingType::onionFarm);
    ASSERT_GT(cost, 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "b32", "", std::to_string(cost)}));
    EXPECT_EQ(labels[2]->x(), 155 * k);
    EXPECT_EQ(labels[3]->x(), 155 * k + 8);
    // The name is centred in its column of at least 105m, on the row's
    // middle.
    EXPECT_EQ(labels[1]->parent()->width(), 105 * k);
    EXPECT_EQ(labels[1]->y() + labels[1]->parent()->y() + labels[1]->height() / 2, 5 * k);

    // Choosing it: the popup goes after the frame, the tool is set, the
    // trade index back to -1, the action run.
    auto* const row = dynamic_cast<eButtonBase*>(popup->children()[1]);
    clickLeft(row);
    EXPECT_EQ(menu()->buildMode(), static_cast<eBuildingMode>(8));
    EXPECT_EQ(menu()->tradeCityIndex(), -1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(menu()->popup(), nullptr);
    EXPECT_TRUE(popup->deletePending());
    mWindow.runDeferredCalls();

    // Sanctuaries show their marble at 125m; without the player's record
    // costs are those of difficulty 0.
    eBuildButton* const temple = createBuildButton(*menu(), buildList('M')[0]);
    const auto templeLabels = findWidgets<eLabel>(temple);
    ASSERT_EQ(templeLabels.size(), 6u);
    EXPECT_EQ(templeLabels[2]->x(), 125 * k);
    EXPECT_EQ(templeLabels[3]->text(), std::to_string(sanctuaryMarbleCost(13)));
    EXPECT_EQ(templeLabels[4]->x(), 155 * k);
    delete temple;
    mWorld.setActivePlayerId(7);
    eBuildButton* const free = createBuildButton(*menu(), buildList('A')[0]);
    const auto freeLabels = findWidgets<eLabel>(free);
    ASSERT_EQ(freeLabels.size(), 4u);
    EXPECT_EQ(freeLabels[3]->text(),
              std::to_string(buildingCost(static_cast<eDifficulty>(0), eBuildingType::wheatFarm)));
    delete free;
}

TEST_F(eBuildMenuTest, PopupsOpenOnlyWithSomethingToBuild) {
    // Nothing of list M allowed: nothing opens; an open popup stays.
    menu()->openBuildPopup(0, 0, buildList('M'));
    EXPECT_EQ(menu()->popup(), nullptr);
    mBoard->boardCity(0)->available().allow(eBuildingType::wheatFarm);
    menu()->openBuildPopup(0, 0, buildList('A'));
    eWidget* const first = menu()->popup();
    ASSERT_NE(first, nullptr);
    menu()->openBuildPopup(0, 0, buildList('M'));
    EXPECT_EQ(menu()->popup(), first);
    // The editor lists every entry; a new popup replaces the old one.
    menu()->setEditor(true);
    menu()->openBuildPopup(0, 0, buildList('M'));
    ASSERT_NE(menu()->popup(), first);
    EXPECT_TRUE(first->deletePending());
    EXPECT_EQ(menu()->popup()->children().size(), 14u);
    mWindow.runDeferredCalls();
    // Another player's city: nothing opens without the editor flag.
    menu()->setEditor(false);
    mWorld.setCityPlayer(0, 1);
    eWidget* const open = menu()->popup();
    menu()->openBuildPopup(0, 0, buildList('A'));
    EXPECT_EQ(menu()->popup(), open);
}

TEST_F(eBuildMenuTest, HoveringAButtonNamesItAndShowsItsCost) {
    // Costs are those of the human player's difficulty when the menu is
    // made.
    mBoard->boardPlayer(0)->setDifficulty(1);
    makeView();
    mView->viewTile(tileAtXY(mBoard.get(), 20, 10));
    mView->updateViewedCity();
    eButton* const house = record(0, 0)->greekButton();
    house->mouseEnterEvent(mouseAt(1, 1));
    EXPECT_EQ(menu()->nameLabel()->text(), "b2");
    EXPECT_TRUE(menu()->costRows()[0]->isVisible());
    EXPECT_EQ(menu()->costLabels()[0]->text(),
              std::to_string(buildingCost(static_cast<eDifficulty>(1), eBuildingType::commonHouse)));
    house->mouseLeaveEvent(mouseAt(1, 1));
    EXPECT_EQ(menu()->nameLabel()->text(), "");
    EXPECT_FALSE(menu()->costRows()[0]->isVisible());
    // A list button shows no cost: its slot's row is hidden.
    menu()->showCost(5, 1);
    eButton* const farms = record(1, 1)->greekButton();
    farms->mouseEnterEvent(mouseAt(1, 1));
    EXPECT_EQ(menu()->nameLabel()->text(), "b34");
    EXPECT_FALSE(menu()->costRows()[1]->isVisible());
    // A click on a tool button sets its tool.
    clickLeft(house);
    EXPECT_EQ(menu()->buildMode(), eBuildingMode::commonHousing);
}

} // namespace
