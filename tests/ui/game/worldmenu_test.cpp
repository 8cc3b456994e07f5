/*
 * Checks the world map's side menu without a display: where its parts sit, which actions it offers
 * for a city, and which texts, goods and tribute it shows. The fixture builds a window, a world of
 * three cities and a menu whose action callbacks count presses. Cases change city 1 or its owner,
 * hand the city to setCity and then read the menu's buttons and labels. That order matters, since
 * a change to a city is only expected to show after the next setCity. Later steps in a case start
 * from whatever the earlier ones left in the shared world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/emainwindow.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "support/gametextsfill.h"
#include "support/texturetestutil.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/eworldgoodswidget.h"
#include "ui/game/eworldmenu.h"
#include "ui/game/eworldtributewidget.h"
#include "../widgettestutil.h"

// The world menu: its layout, what it shows of a city and which actions it
// allows, without a display (texts read as "group:index").

namespace {

// The human player (0) has his home on the board (city 0); city 1 is the
// city each case describes, city 2 a second city of the player's that a
// case may put on the board.
class WorldMenu : public testing::Test {
protected:
    WorldMenu() {
        // The texts go in before the menu is made at the end of the constructor, because some of
        // them, such as tooltips and the back button's label, are expected before a city is ever
        // set.
        for(int i = 0; i <= 8; i++) text(47, i);
        for(const int i : {308, 310, 311, 312, 313, 320, 322, 323, 324, 325, 328, 333}) text(44, i);
        for(const int i : {0, 4, 5, 6}) text(39, i);
        for(int i = 0; i <= 3; i++) text(253, i);
        for(int i = 0; i <= 19; i++) text(65, i);
        text(41, 7);
        for(int i = 0; i < 3; i++) {
            world.addCity(std::make_shared<eWorldCity>(i));
            world.city(i)->setName("City" + std::to_string(i));
            world.city(i)->setLeaderName("Leader" + std::to_string(i));
        }
        world.setCityPlayer(0, 0);
        world.setCityPlayer(2, 0);
        // City 2 belongs to the player but starts inactive, so it can't count as a second city to
        // reinforce from until a case activates it.
        world.city(2)->setInactive(1);
        home()->setType(eWorldCityType::parentCity);
        home()->setHome(true);
        home()->setIsOnBoard(true);
        world.setActivePlayerId(0);
        menu = makeMenu(true);
    }

    void text(int group, int index) {
        mTexts.set(group, index, std::to_string(group) + ":" + std::to_string(index));
    }
    // Builds a menu for the window's current resolution and ties it to the shared world and
    // counters. The callbacks hold a pointer to the fixture, so a menu made here must not outlive
    // it. With interactive false the back button is left out.
    std::unique_ptr<eWorldMenu> makeMenu(bool interactive) {
        auto m = std::make_unique<eWorldMenu>(&window);
        m->setWorldBoard(&world);
        // Each call yields a callback with its own copy of i, so callback 3, for example, raises
        // pressed[3] alone.
        const auto count = [this](int i) { return [this, i]() { pressed[static_cast<size_t>(i)]++; }; };
        m->initialize(count(0), count(1), count(2), count(3), count(4), interactive);
        return m;
    }
    std::shared_ptr<eWorldCity> home() const { return world.city(0); }
    std::shared_ptr<eWorldCity> city() const { return world.city(1); }
    // The five action buttons as plain pointers into the current menu; they are good only as long
    // as that menu lives.
    std::vector<eButton*> actions() const {
        return {menu->requestButton(), menu->fulfilButton(), menu->giftButton(), menu->raidButton(),
                menu->conquerButton()};
    }
    // The texts of the rows of a goods list.
    static std::vector<std::string> rows(eWorldTradeWidget* list) {
        std::vector<std::string> out;
        // Child 1 of a row is the goods' name and child 2 the amount, joined by a space into
        // something like "name 5/24". Both must be eLabels, since the results of the casts are
        // used without a check.
        for(eWidget* row : list->rowsBox()->children()) {
            out.push_back(dynamic_cast<eLabel*>(row->children()[1])->text() + " " +
                          dynamic_cast<eLabel*>(row->children()[2])->text());
        }
        return out;
    }

    // The order of these members is also the order of their setup, and they are torn down in
    // reverse. The menu holds the addresses of the window and the world, so it stays last and goes
    // first.
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eMainWindow window;
    eWorldBoard world;
    int pressed[5] = {};
    std::unique_ptr<eWorldMenu> menu;
};

TEST_F(WorldMenu, TheChildrenSitAtTheirPlacesForTheInterfaceSize) {
    struct ePlace {
        int x;
        int y;
    };
    // k = 2 (1280 x 720) and k = 3 (1280 x 1000): halves go away from zero.
    const struct {
        // The two sizes together show the rounding. The first child's x of 11 and 17 fits 5.5
        // units: 5.5 * 2 is 11, and 5.5 * 3 is 16.5, which goes up to 17. Its y of 97 and 146 fits
        // 48.5 units in the same way.
        int height;
        std::vector<ePlace> places;
    } cases[] = {
            {720, {{11, 97}, {69, 89}, {119, 97}, {13, 460}, {70, 460}, {127, 460}, {13, 518}, {98, 518},
                   {12, 572}, {40, 570}, {8, 132}}},
            {1000, {{17, 146}, {104, 134}, {179, 146}, {20, 690}, {105, 690}, {191, 690}, {20, 777},
                    {147, 777}, {18, 858}, {60, 855}, {12, 198}}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // The resolution is set before the menu is made. The fixture's own menu was built earlier,
        // at another point of the setup, so a new one is measured for each size.
        window.applyResolution(eResolution(1280, c.height));
        const int k = c.height == 720 ? 2 : 3;
        const auto m = makeMenu(true);
        const auto& children = m->children();
        // A hard stop, because the lines below index the children up to 11 and would read past the
        // end of a shorter list.
        ASSERT_EQ(children.size(), 17u);
        for(size_t i = 0; i < c.places.size(); i++) {
            EXPECT_EQ(children[i]->x(), c.places[i].x) << i;
            EXPECT_EQ(children[i]->y(), c.places[i].y) << i;
        }
        // These tie the positions in the table to the accessors, so a reordering of the children
        // shows up here and not just as a wrong coordinate. The attitude label is nested, so its
        // parent is what stands among the menu's children.
        EXPECT_EQ(children[3], m->requestButton());
        EXPECT_EQ(children[7], m->conquerButton());
        EXPECT_EQ(children[9], m->backButton());
        EXPECT_EQ(children[10], m->attitudeLabel()->parent());
        EXPECT_EQ(children[11], m->relationshipLabel());
        EXPECT_EQ(m->relationshipLabel()->y(), 14 * k);
        // The three lines are stacked by their real heights, so no fixed numbers are expected for
        // the second and third.
        EXPECT_EQ(m->nameLabel()->y(), 14 * k + m->relationshipLabel()->height());
        EXPECT_EQ(m->leaderLabel()->y(), m->nameLabel()->y() + m->nameLabel()->height());
        // The prompt and the goods share one rectangle, at k = 2 the one at 20, 180 with size 150
        // x 210. This works because the prompt is for no city and the goods are for a chosen one.
        const SDL_Rect info{10 * k, 90 * k, 75 * k, 105 * k};
        for(eWidget* w : {static_cast<eWidget*>(m->infoLabel()), static_cast<eWidget*>(m->goodsWidget())}) {
            EXPECT_EQ(w->x(), info.x);
            EXPECT_EQ(w->y(), info.y);
            EXPECT_EQ(w->width(), info.w);
            EXPECT_EQ(w->height(), info.h);
        }
        EXPECT_EQ(m->infoLabel()->wrapWidth(), 75 * k);
        EXPECT_EQ(m->tributeWidget()->x(), 7 * k);
        EXPECT_EQ(m->tributeWidget()->y(), 205 * k);
        EXPECT_EQ(m->tributeWidget()->width(), 84 * k);
        EXPECT_EQ(m->tributeWidget()->height(), 21 * k);
        EXPECT_EQ(m->requestButton()->tooltip(), "44:308");
        EXPECT_EQ(m->giftButton()->tooltip(), "44:311");
        EXPECT_EQ(m->attitudeLabel()->tooltip(), "44:333");
        EXPECT_EQ(dynamic_cast<eLabel*>(m->backButton()->children()[0])->text(), "47:8");
    }
    // Without interaction: no back button, no prompt.
    const auto frame = makeMenu(false);
    EXPECT_EQ(frame->children().size(), 16u);
    EXPECT_EQ(frame->backButton(), nullptr);
    EXPECT_FALSE(frame->infoLabel()->isVisible());
}

TEST_F(WorldMenu, WhichActionsEachKindOfCityAllows) {
    struct eCase {
        const char* what;
        eWorldCityType type;
        eWorldCityRelationship relationship;
        int player;
        bool onBoard;
        bool linked;
        // One flag for three buttons, as they are expected to be enabled and disabled together.
        bool asks;           // request, fulfil and gift
        bool raid;
        bool conquer;
        bool reinforce;      // the conquer button sends reinforcements
    };
    using T = eWorldCityType;
    using R = eWorldCityRelationship;
    // A neutral owner (-1 or -2) on the board rules out everything, even for a parent city. A
    // vassal can be asked but not raided, and conquered only when it has a conqueror. A colony is
    // judged by its place: off the board it can be asked, on the board it can only be conquered
    // or, if it is the player's own, reinforced.
    const eCase cases[] = {
            {"ally", T::foreignCity, R::ally, 1, false, false, true, true, true, false},
            {"rival", T::foreignCity, R::rival, 2, false, false, true, true, true, false},
            {"vassal", T::foreignCity, R::vassal, 3, false, false, true, false, false, false},
            {"vassal conquered", T::foreignCity, R::vassal, 3, false, true, true, false, true, false},
            {"neutral on board", T::foreignCity, R::ally, -1, true, false, false, false, false, false},
            {"neutral on board -2", T::parentCity, R::ally, -2, true, false, false, false, false, false},
            {"distant", T::distantCity, R::ally, 5, false, false, false, false, false, false},
            {"colony off board", T::colony, R::ally, 0, false, false, true, false, false, false},
            // With the home city, the colony is the player's second city
            // on the board: it can be reinforced.
            {"own colony", T::colony, R::ally, 0, true, false, false, false, true, true},
            {"other colony", T::colony, R::ally, 4, true, false, false, false, true, false},
            {"parent city", T::parentCity, R::ally, 1, false, false, true, true, true, false},
            {"a further kind", T::enchantedPlace, R::ally, 6, false, false, true, true, true, false},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto target = city();
        target->setType(c.type);
        target->setRelationship(c.relationship);
        world.setCityPlayer(1, c.player);
        target->setIsOnBoard(c.onBoard);
        // Cleared as well as set, or the conqueror from the "vassal conquered" row would stay on
        // the city for the rows after it.
        target->setConqueror(c.linked ? home() : nullptr);
        // The same city object goes in for every row, so setCity must work out the buttons afresh
        // even when the pointer has not changed.
        menu->setCity(target);
        EXPECT_EQ(menu->requestButton()->isEnabled(), c.asks);
        EXPECT_EQ(menu->fulfilButton()->isEnabled(), c.asks);
        EXPECT_EQ(menu->giftButton()->isEnabled(), c.asks);
        EXPECT_EQ(menu->raidButton()->isEnabled(), c.raid);
        EXPECT_EQ(menu->conquerButton()->isEnabled(), c.conquer);
        EXPECT_EQ(menu->conquerButton()->tooltip(), c.reinforce ? "41:7" : "44:313");
    }

    // The home city: nothing, unless the player has another city on the
    // board, which it can reinforce.
    world.setCityPlayer(1, 1);
    menu->setCity(home());
    for(eButton* b : actions()) EXPECT_FALSE(b->isEnabled());
    world.city(2)->setInactive(0);
    world.city(2)->setIsOnBoard(true);
    menu->setCity(home());
    EXPECT_TRUE(menu->conquerButton()->isEnabled());
    EXPECT_EQ(menu->conquerButton()->tooltip(), "41:7");
    EXPECT_FALSE(menu->raidButton()->isEnabled());
    EXPECT_FALSE(menu->requestButton()->isEnabled());
    // An inactive or hidden city of the player's does not count.
    world.city(2)->setVisible(false);
    menu->setCity(home());
    EXPECT_FALSE(menu->conquerButton()->isEnabled());

    // The player's only city on the board cannot be reinforced, nor
    // conquered.
    home()->setIsOnBoard(false);
    world.setCityPlayer(1, 0);
    city()->setType(eWorldCityType::colony);
    city()->setIsOnBoard(true);
    menu->setCity(city());
    EXPECT_FALSE(menu->conquerButton()->isEnabled());
    EXPECT_EQ(menu->conquerButton()->tooltip(), "44:313");

    // No city: nothing.
    menu->setCity(nullptr);
    for(eButton* b : actions()) EXPECT_FALSE(b->isEnabled());
}

TEST_F(WorldMenu, TheButtonsRunTheirActionsExceptInTheEditor) {
    // A rival of another player allows all five actions, so each click below can reach its
    // callback.
    city()->setRelationship(eWorldCityRelationship::rival);
    world.setCityPlayer(1, 2);
    menu->setCity(city());
    const auto buttons = actions();
    for(eButton* b : buttons) clickLeft(b);
    EXPECT_EQ(std::vector<int>(pressed, pressed + 5), std::vector<int>(5, 1));
    // No setCity follows the switch, so the buttons have to respect the editor mode at the time of
    // the click. The counters must stay at the 1 they reached before.
    world.setEditorMode(true);
    for(eButton* b : buttons) clickLeft(b);
    // Remembered because the back button normally changes the window's current widget; in the
    // editor it must leave it alone.
    eWidget* const current = window.currentWidget();
    clickLeft(menu->backButton());
    EXPECT_EQ(std::vector<int>(pressed, pressed + 5), std::vector<int>(5, 1));
    EXPECT_EQ(window.currentWidget(), current);
    // Empty actions do nothing.
    world.setEditorMode(false);
    auto quiet = std::make_unique<eWorldMenu>(&window);
    quiet->setWorldBoard(&world);
    quiet->initialize({}, {}, {}, {}, {}, true);
    quiet->setCity(city());
    clickLeft(quiet->raidButton());
}

TEST_F(WorldMenu, TheLinesDescribeTheCity) {
    struct eCase {
        const char* what;
        eWorldCityType type;
        eWorldCityRelationship relationship;
        int player;
        bool onBoard;
        std::string relationshipText;
        bool leader;
        bool attitude;
    };
    using T = eWorldCityType;
    using R = eWorldCityRelationship;
    // The type decides the relationship line first, and only a foreign city goes on to its
    // relationship: allies of other types do not read "253:0". The player's own board colony loses
    // both leader and attitude, while a neutral city on the board loses just the leader. A type
    // outside the known ones gives an empty line.
    const eCase cases[] = {
            {"parent city", T::parentCity, R::ally, 1, false, "39:0", true, true},
            {"colony", T::colony, R::ally, 1, false, "253:3", true, true},
            {"board colony", T::colony, R::ally, 0, true, "253:3", false, false},
            {"vassal", T::foreignCity, R::vassal, 1, false, "253:2", true, true},
            {"ally", T::foreignCity, R::ally, 1, false, "253:0", true, true},
            {"rival", T::foreignCity, R::rival, 1, false, "253:1", true, true},
            {"neutral on board", T::foreignCity, R::rival, -1, true, "253:1", false, true},
            {"distant", T::distantCity, R::ally, 1, false, "39:4", true, true},
            {"type 4", T::enchantedPlace, R::ally, 1, false, "39:5", true, true},
            {"type 5", T::destroyedCity, R::ally, 1, false, "39:6", true, true},
            {"damaged type", static_cast<T>(9), R::ally, 1, false, "", true, true},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.what);
        city()->setType(c.type);
        city()->setRelationship(c.relationship);
        world.setCityPlayer(1, c.player);
        city()->setIsOnBoard(c.onBoard);
        city()->setAttitude(70, 0);
        menu->setCity(city());
        EXPECT_EQ(menu->nameLabel()->text(), "City1");
        EXPECT_EQ(menu->relationshipLabel()->text(), c.relationshipText);
        EXPECT_EQ(menu->leaderLabel()->text(), c.leader ? "44:328 Leader1" : "");
        // The expected text is derived from the city's own level, so this checks that the menu
        // asks for player 0's level; the fixed texts further down pin the actual numbers.
        EXPECT_EQ(menu->attitudeLabel()->text(), c.attitude ? attitudeText(city()->attitudeLevel(0)) : "");
        EXPECT_FALSE(menu->infoLabel()->isVisible());
    }
    // Home: "your city", no attitude.
    menu->setCity(home());
    EXPECT_EQ(menu->relationshipLabel()->text(), "47:0");
    EXPECT_EQ(menu->attitudeLabel()->text(), "");
    // The attitude follows the city's level towards the human player: an
    // ally at 70 is level 3, a rival at 10 level 18.
    city()->setType(T::foreignCity);
    city()->setRelationship(R::ally);
    world.setCityPlayer(1, 1);
    city()->setIsOnBoard(false);
    menu->setCity(city());
    // Level 3 gives index 1 and, below, level 18 gives index 9: half the level, rounded down, in
    // both cases.
    EXPECT_EQ(menu->attitudeLabel()->text(), "65:1");
    city()->setRelationship(R::rival);
    city()->setAttitude(10, 0);
    menu->setCity(city());
    EXPECT_EQ(menu->attitudeLabel()->text(), "65:9");
    // No city: the prompt and empty lines.
    menu->setCity(nullptr);
    EXPECT_TRUE(menu->infoLabel()->isVisible());
    EXPECT_EQ(menu->infoLabel()->text(), "47:5");
    for(eLabel* l : {menu->nameLabel(), menu->relationshipLabel(), menu->leaderLabel(),
                     menu->attitudeLabel()}) {
        EXPECT_EQ(l->text(), "");
    }
}

TEST_F(WorldMenu, TheGoodsListsCountThisYearsTradeOfThePlayer) {
    // Each entry holds a kind of goods, the amounts traded by player id, and the yearly limit.
    // Player 0 has 5 of 24 for olive oil, and player 1's 9 must not be added. Nobody has traded
    // fleece, so it reads 0/16, and the wine reads 0/24 because the 3 belong to player 2.
    city()->buys() = {{eResourceType::oliveOil, {{0, 5}, {1, 9}}, 24}, {eResourceType::fleece, {}, 16}};
    city()->sells() = {{eResourceType::wine, {{2, 3}}, 24}};
    menu->setCity(city());
    eWorldGoodsWidget* const goods = menu->goodsWidget();
    EXPECT_EQ(goods->playerId(), 0);
    const auto name = [](eResourceType t) { return eResourceType::name(t); };
    EXPECT_EQ(rows(goods->buysList()),
              (std::vector<std::string>{name(eResourceType::oliveOil) + " 5/24",
                                        name(eResourceType::fleece) + " 0/16"}));
    EXPECT_EQ(rows(goods->sellsList()), std::vector<std::string>{name(eResourceType::wine) + " 0/24"});
    for(eWidget* w : {static_cast<eWidget*>(goods->titleLabel()), static_cast<eWidget*>(goods->caption()),
                      static_cast<eWidget*>(goods->buysList()), static_cast<eWidget*>(goods->sellsList())}) {
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(goods->titleLabel()->text(), "47:6");
    EXPECT_EQ(goods->buysList()->titleLabel()->text(), "47:1");
    EXPECT_EQ(goods->sellsList()->titleLabel()->text(), "47:2");
    // Rows of 12 k (k = 2), inset by half a row; the sells list at the
    // bottom, the buys list above it.
    eTradeTypesWidget* const box = goods->buysList()->rowsBox();
    // Two rows of 24 make 48. The second row starts one row down at y 24, and its inset of 12 on
    // both sides makes it 24 narrower than the box.
    EXPECT_EQ(box->height(), 48);
    EXPECT_EQ(box->type(), 2);
    const eWidget* const second = box->children()[1];
    EXPECT_EQ(second->x(), 12);
    EXPECT_EQ(second->y(), 24);
    EXPECT_EQ(second->width(), box->width() - 24);
    EXPECT_EQ(second->height(), 24);
    EXPECT_EQ(goods->sellsList()->y() + goods->sellsList()->height(), goods->height());
    EXPECT_EQ(goods->buysList()->y() + goods->buysList()->height(), goods->sellsList()->y());

    // A rival's lists are what it would trade.
    city()->setRelationship(eWorldCityRelationship::rival);
    menu->setCity(city());
    EXPECT_EQ(goods->buysList()->titleLabel()->text(), "47:3");
    EXPECT_EQ(goods->sellsList()->titleLabel()->text(), "47:4");

    // The old rows go after the frame; a city that sells nothing shows
    // only its buys; the home city and no city show nothing.
    const auto old = box->children();
    city()->sells().clear();
    menu->setCity(city());
    EXPECT_TRUE(old[0]->deletePending());
    EXPECT_TRUE(goods->buysList()->isVisible());
    EXPECT_FALSE(goods->sellsList()->isVisible());
    EXPECT_TRUE(goods->titleLabel()->isVisible());
    // The home city gets goods to buy, so its hidden lists come from its being the home city and
    // not from having nothing to show.
    home()->buys() = city()->buys();
    for(const auto& c : {home(), std::shared_ptr<eWorldCity>()}) {
        menu->setCity(c);
        EXPECT_FALSE(goods->buysList()->isVisible());
        EXPECT_FALSE(goods->titleLabel()->isVisible());
        EXPECT_FALSE(goods->caption()->isVisible());
    }
    // The loop ended with no city, so the list must have let go of the previous city's goods.
    EXPECT_EQ(goods->buysList()->goods(), nullptr);
    // Carries out the deletions put off above; the pointers in old must not be used after this.
    window.runDeferredCalls();
}

TEST_F(WorldMenu, TheTributeLineSaysWhatTheCityPays) {
    eWorldTributeWidget* const tribute = menu->tributeWidget();
    city()->setType(eWorldCityType::foreignCity);
    city()->setRelationship(eWorldCityRelationship::vassal);
    // This tribute stays on the city for the whole case, so wherever a row below expects no
    // payment, the reason is the type, relationship or place and not a missing tribute.
    city()->setTribute(eResourceType::wine, 12);
    menu->setCity(city());
    EXPECT_TRUE(tribute->caption()->isVisible());
    EXPECT_TRUE(tribute->icon()->isVisible());
    EXPECT_EQ(tribute->caption()->text(), "44:320");
    EXPECT_EQ(tribute->amount()->text(), "12 " + eResourceType::name(eResourceType::wine) + " 44:322");
    // The amount begins right where the icon ends, so the icon's width moves the text.
    EXPECT_EQ(tribute->amount()->x(), tribute->icon()->x() + tribute->icon()->width());
    EXPECT_FALSE(tribute->note()->isVisible());

    struct eCase {
        eWorldCityType type;
        eWorldCityRelationship relationship;
        bool onBoard;
        std::string note;  // empty: no note
        bool pays;
    };
    using T = eWorldCityType;
    using R = eWorldCityRelationship;
    // A distant city gets its own note even as a vassal, so the type goes before the relationship.
    // A colony pays without being a vassal, but only while it is off the board.
    const eCase cases[] = {
            {T::foreignCity, R::ally, false, "44:323", false},
            {T::foreignCity, R::rival, false, "44:324", false},
            {T::distantCity, R::vassal, false, "44:325", false},
            {T::colony, R::ally, false, "", true},
            {T::colony, R::ally, true, "", false},  // a colony on the board
            {T::parentCity, R::ally, false, "", false},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.relationship));
        city()->setType(c.type);
        city()->setRelationship(c.relationship);
        city()->setIsOnBoard(c.onBoard);
        menu->setCity(city());
        EXPECT_EQ(tribute->note()->isVisible(), !c.note.empty());
        // The note's text is compared only when the note is shown; a hidden note may keep any
        // text.
        if(!c.note.empty()) {
            EXPECT_EQ(tribute->note()->text(), c.note);
        }
        EXPECT_EQ(tribute->amount()->isVisible(), c.pays);
        EXPECT_EQ(tribute->caption()->isVisible(), c.pays);
    }
    menu->setCity(nullptr);
    for(eLabel* l : {tribute->caption(), tribute->icon(), tribute->amount(), tribute->note()}) {
        EXPECT_FALSE(l->isVisible());
    }
}

} // namespace
