#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/emainwindow.h"
#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/einvasionevent.h"
#include "events/eplayerconquestevent.h"
#include "events/eplayerraidevent.h"
#include "events/ereinforcementsevent.h"
#include "events/etroopsrequestfulfilledevent.h"
#include "support/gametextsfill.h"
#include "support/sdltestutil.h"
#include "support/texturetestutil.h"
#include "textures/egametextures.h"
#include "ui/game/etransparentwidget.h"
#include "ui/game/eworldmapwidget.h"
#include "../widgettestutil.h"

// The world map's armies, cities, markers and presses, without a display.

namespace {

// Five world cities: the human player's home (0), an ally (1), a rival
// on another team (2), an inactive colony off the board (3) and a vassal
// (4). The board holds the home city.
class WorldMapWidget : public testing::Test {
protected:
    WorldMapWidget() {
        const char* names[] = {"Home", "Ally", "Rival", "Colony", "Vassal"};
        const eWorldCityType types[] = {eWorldCityType::parentCity, eWorldCityType::foreignCity,
                                        eWorldCityType::foreignCity, eWorldCityType::colony,
                                        eWorldCityType::foreignCity};
        const eWorldCityRelationship relations[] = {
                eWorldCityRelationship::ally, eWorldCityRelationship::ally,
                eWorldCityRelationship::rival, eWorldCityRelationship::ally,
                eWorldCityRelationship::vassal};
        const int players[] = {0, 1, 2, 0, 3};
        const double xs[] = {0.1, 0.7, 0.5, 0.3, 0.9};
        const double ys[] = {0.8, 0.2, 0.5, 0.3, 0.7};
        for(int i = 0; i < 5; i++) {
            auto c = std::make_shared<eWorldCity>(i);
            c->setName(names[i]);
            c->setType(types[i]);
            c->setRelationship(relations[i]);
            c->setPosition(xs[i], ys[i]);
            world.addCity(c);
            world.setCityPlayer(i, players[i]);
        }
        world.city(0)->setHome(true);
        world.city(0)->setIsOnBoard(true);
        world.city(3)->setInactive(1);
        for(const int p : {0, 1, 3}) world.setPlayerTeam(p, 0);
        world.setPlayerTeam(2, 1);
        world.setActivePlayerId(0);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(8, 8);
        board->addBoardCity(0);
        board->setDate(eDate(1, 0, -1000));
        map = std::make_unique<eWorldMapWidget>(&window);
        map->setBoard(board.get());
        map->setWorldBoard(&world);
        map->resize(1000, 600);
        // The markers take the size of the parent city's icon.
        eGameTextures::interfaceTextures[1].worldCityPicture01 = makeTestTexture(
                mCanvas.renderer(), 20, 16, [](int, int) { return 0xffffffffu; });
    }
    ~WorldMapWidget() override {
        map.reset();
        window.runDeferredCalls();
        events.clear();
        banners.clear();
        board->waitForWorkers();
        board->clear();
    }

    eDate inDays(int days) const {
        eDate d = board->date();
        if(days >= 0) d.addDays(days);
        else d.subDays(-days);
        return d;
    }
    // count banners of the owner city.
    eEnlistedForces bannersOf(eCityId owner, int count) {
        eEnlistedForces f;
        for(int i = 0; i < count; i++) {
            auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
            b->setCityId(owner);
            banners.push_back(b);
            f.banners.push_back(b);
        }
        return f;
    }
    // An army event of the city, due in days, with the forces, against
    // (or back from) the target.
    template <typename T>
    std::shared_ptr<T> army(eCityId city, int days, const eEnlistedForces& forces,
                            const std::shared_ptr<eWorldCity>& target) {
        auto e = makeSelfRef<T>(city, 0, board.get());
        e->setDate(inDays(days));
        e->setForcesAndCity(e->date(), forces, target);
        events.push_back(e);
        return e;
    }
    // An invasion of the board city by the attacker, set out today and due
    // in days; the board's date stays.
    std::shared_ptr<eInvasionEvent> invasion(eCityId city, eCityId attacker, int days) {
        auto e = makeSelfRef<eInvasionEvent>(city, 0, board.get());
        e->setCity(world.city(attacker));
        e->setDate(inDays(days));
        e->plan();
        events.push_back(e);
        return e;
    }
    std::vector<eArmyMarker> markers() const { return map->armyMarkers(board.get()); }

    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eMainWindow window;
    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::vector<std::shared_ptr<eGameEvent>> events;
    std::vector<std::shared_ptr<eSoldierBanner>> banners;
    std::unique_ptr<eWorldMapWidget> map;
};

TEST_F(WorldMapWidget, AnArmyIsWhereTheCalendarHasBroughtIt) {
    const int travel = eNumbers::army_travel_time_i;
    const int reinforce = eNumbers::reinforcements_travel_time_i;
    struct eCase {
        bool reinforcements;
        int days;
        double progress;
    };
    const eCase cases[] = {
            {false, travel, 0.},           // sets out today
            {false, travel / 2, 0.5},      // half way
            {false, 0, 1.},                // due today: at its target
            {false, travel + 30, 0.},      // dated further ahead: not left yet
            {false, -3, 1.},               // overdue: stays at its target
            {true, reinforce, 0.},         // reinforcements travel their own time
            {true, reinforce / 2, 0.5},
    };
    for(const eCase& c : cases) {
        if(c.reinforcements) army<eReinforcementsEvent>(4, c.days, bannersOf(0, 1), nullptr);
        else army<ePlayerRaidEvent>(0, c.days, bannersOf(0, 1), world.city(2));
    }
    const auto m = markers();
    ASSERT_EQ(m.size(), std::size(cases));
    for(size_t i = 0; i < m.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(m[i].progress, cases[i].progress);
    }
}

TEST_F(WorldMapWidget, EachKindOfArmyEventHasItsKindAndEnds) {
    const auto home = world.city(0);
    const auto rival = world.city(2);
    army<eArmyReturnEvent>(0, 10, bannersOf(0, 1), rival);
    army<ePlayerRaidEvent>(0, 10, bannersOf(0, 1), rival);
    // Reinforcements go to the event's own city.
    army<eReinforcementsEvent>(4, 10, bannersOf(0, 1), rival);
    army<eTroopsRequestFulfilledEvent>(0, 10, bannersOf(0, 1), rival);
    army<ePlayerConquestEvent>(0, 10, bannersOf(0, 1), rival);
    const auto m = markers();
    ASSERT_EQ(m.size(), 5u);
    const int kinds[] = {3, 0, 2, 2, 1};
    for(size_t i = 0; i < m.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i].kind, kinds[i]);
        EXPECT_EQ(m[i].owner, home);
    }
    // A return runs from the target to the owner; the others away from it.
    EXPECT_EQ(m[0].from, rival);
    EXPECT_EQ(m[0].to, home);
    EXPECT_EQ(m[1].from, home);
    EXPECT_EQ(m[1].to, rival);
    EXPECT_EQ(m[2].to, world.city(4));
}

TEST_F(WorldMapWidget, SizesComeFromBannersAndAlliesHeroesTravelAlong) {
    for(const int count : {1, 2, 3, 5, 6, 9}) army<ePlayerRaidEvent>(0, 10, bannersOf(0, count), world.city(2));
    eEnlistedForces heroes;
    heroes.heroes = {{0, eHeroType::achilles}, {0, eHeroType::theseus}};
    army<ePlayerRaidEvent>(0, 10, heroes, world.city(2));
    // Allies of strength levels 1 to 5, behind the banners of two owners
    // (ascending owner id, whatever the order in the forces).
    eEnlistedForces mixed = bannersOf(4, 1);
    mixed.add(bannersOf(0, 3));
    for(int level = 1; level <= 5; level++) {
        auto ally = std::make_shared<eWorldCity>(10 + level);
        ally->setArmyStrength(20 * (level - 1));
        mixed.allies.push_back(ally);
    }
    army<ePlayerConquestEvent>(0, 10, mixed, world.city(2));

    const auto m = markers();
    ASSERT_EQ(m.size(), 6u + 1u + 2u + 5u);
    const int sizes[] = {1, 1, 2, 2, 3, 3};
    for(size_t i = 0; i < 6; i++) EXPECT_EQ(m[i].size, sizes[i]) << i;
    EXPECT_EQ(m[6].size, 0);
    EXPECT_EQ(m[6].heroes, (std::vector<int>{0, 7}));
    EXPECT_EQ(m[7].owner, world.city(0));
    EXPECT_EQ(m[7].size, 2);
    EXPECT_EQ(m[8].owner, world.city(4));
    EXPECT_EQ(m[8].size, 1);
    const int allySizes[] = {1, 2, 2, 3, 3};
    for(size_t i = 0; i < 5; i++) {
        EXPECT_EQ(m[9 + i].owner, mixed.allies[i]);
        EXPECT_EQ(m[9 + i].size, allySizes[i]);
        EXPECT_TRUE(m[9 + i].heroes.empty());
    }
}

TEST_F(WorldMapWidget, ArmiesWithoutBothEndsAreLeftOut) {
    // An owner, a target and an event city that name no world city, and an
    // ally that was not found: nothing drawn for those, the rest is.
    army<ePlayerRaidEvent>(0, 10, bannersOf(42, 2), world.city(2));
    army<ePlayerRaidEvent>(0, 10, bannersOf(0, 2), nullptr);
    army<eReinforcementsEvent>(77, 10, bannersOf(0, 2), nullptr);
    eEnlistedForces lost = bannersOf(0, 1);
    lost.allies.push_back(nullptr);
    army<ePlayerConquestEvent>(0, 10, lost, world.city(2));
    const auto m = markers();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].owner, world.city(0));
    EXPECT_EQ(m[0].kind, 1);
    // Nothing of the world changed.
    EXPECT_EQ(world.cities().size(), 5u);
}

TEST_F(WorldMapWidget, InvasionsOnTheirWayMoveFromTheirSetOutDay) {
    world.city(2)->setArmyStrength(45);
    const auto coming = invasion(0, 2, 100);
    ASSERT_TRUE(coming->planned());
    // A journey of no days is over at once (no division by it).
    invasion(0, 2, 0);
    // One that has not set out yet.
    auto idle = makeSelfRef<eInvasionEvent>(0, 0, board.get());
    idle->setCity(world.city(2));
    idle->addToBoardList();
    events.push_back(idle);
    // One against a city the world lacks (an attacker of the -2 side may
    // attack anyone).
    world.setCityPlayer(2, -2);
    ASSERT_TRUE(invasion(9, 2, 100)->planned());
    world.setCityPlayer(2, 2);
    ASSERT_EQ(board->invasionEvents().size(), 4u);
    auto m = markers();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_DOUBLE_EQ(m[0].progress, 0.);
    EXPECT_DOUBLE_EQ(m[1].progress, 1.);
    board->setDate(inDays(50));

    m = markers();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].owner, world.city(2));
    EXPECT_EQ(m[0].from, world.city(2));
    EXPECT_EQ(m[0].to, world.city(0));
    EXPECT_EQ(m[0].kind, 1);
    EXPECT_EQ(m[0].size, 45 / 20 / 2 + 1);
    EXPECT_DOUBLE_EQ(m[0].progress, 0.5);
    EXPECT_DOUBLE_EQ(m[1].progress, 1.);

    // An invasion that carries an army of the player's is drawn by the
    // army's event while that lives.
    auto raid = army<ePlayerRaidEvent>(0, 10, bannersOf(0, 1), world.city(2));
    coming->setArmyEvent(raid.get());
    m = markers();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].kind, 0);
    events.erase(std::find(events.begin(), events.end(), raid));
    raid.reset();
    m = markers();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_DOUBLE_EQ(m[0].progress, 0.5);
}

TEST_F(WorldMapWidget, WhichCitiesTheMapShows) {
    const auto city = std::make_shared<eWorldCity>(7);
    struct eCase {
        bool visible;
        int inactive;
        bool onBoard;
        bool editor;
        bool selection;
        bool selectable;
        bool shown;
    };
    const eCase cases[] = {
            {true, 0, false, false, false, false, true},
            {false, 0, false, false, false, false, false},  // hidden in play
            {true, 1, false, false, false, false, false},   // inactive, off the board
            {true, 1, true, false, false, false, true},     // inactive on the board
            {false, 1, false, true, false, false, true},    // the editor shows all
            {true, 0, false, false, true, false, false},    // selection: only
            {true, 1, false, false, true, true, true},      // the selectable ones
            {false, 0, false, false, true, true, false},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(&c - cases);
        city->setVisible(c.visible);
        city->setInactive(c.inactive);
        city->setIsOnBoard(c.onBoard);
        map->setSelectionMode(c.selection);
        map->setSelectableCities(c.selectable ? std::vector{city} : std::vector<std::shared_ptr<eWorldCity>>{});
        EXPECT_EQ(map->isCityShown(city, c.editor), c.shown);
    }
    // Selection compares the objects, not the ids.
    map->setSelectableCities({std::make_shared<eWorldCity>(7)});
    EXPECT_FALSE(map->isCityShown(city, false));
}

TEST_F(WorldMapWidget, PressesSelectACityOrNone) {
    std::vector<std::shared_ptr<eWorldCity>> selected;
    map->setSelectCityAction([&](const std::shared_ptr<eWorldCity>& c) { selected.push_back(c); });
    map->pressCity(world.city(1));
    EXPECT_EQ(world.city(3)->inactive(), 1);
    // In selection mode the pressed city becomes the only active one.
    map->setSelectionMode(true);
    map->setSelectableCities({world.city(1), world.city(3)});
    map->pressCity(world.city(3));
    EXPECT_EQ(world.city(3)->inactive(), 0);
    EXPECT_EQ(world.city(1)->inactive(), 1);
    // A right press is a choice of none; the left button is the markers'.
    EXPECT_TRUE(map->mousePressEvent(mouseAt(5, 5, eMouseButton::right)));
    EXPECT_FALSE(map->mousePressEvent(mouseAt(5, 5, eMouseButton::left)));
    EXPECT_EQ(selected, (std::vector<std::shared_ptr<eWorldCity>>{world.city(1), world.city(3), nullptr}));
    // Without actions presses change nothing else.
    map->setSelectCityAction({});
    EXPECT_TRUE(map->mousePressEvent(mouseAt(5, 5, eMouseButton::right)));
}

TEST_F(WorldMapWidget, AnArmyIsDescribedByItsOwnerAndKind) {
    for(const int t : {9, 11, 13, 15, 19, 21, 23}) mTexts.set(47, t, "47:" + std::to_string(t) + " [city_name]");
    mTexts.set(47, 25, "47:25 [city_name] [rival_city_name] [city_name]");
    std::vector<std::string> shown;
    map->showArmyInfo({world.city(0), world.city(0), world.city(2), 0.5, 1, {}, 0});
    map->setInfoAction([&](const std::string& text) { shown.push_back(text); });
    struct eCase {
        eCityId owner;
        int kind;
        std::string text;
    };
    const eCase cases[] = {
            {0, 0, "47:13 To"}, {0, 1, "47:11 To"}, {0, 2, "47:9 To"},   {0, 3, "47:15 To"},
            {2, 0, "47:25 To To [city_name]"},   {2, 3, "47:25 To To [city_name]"},
            {1, 0, "47:21 To"}, {1, 1, "47:19 To"}, {4, 2, "47:23 To"},  {4, 3, "47:23 To"},
    };
    const auto to = std::make_shared<eWorldCity>(9);
    to->setName("To");
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        map->showArmyInfo({world.city(c.owner), world.city(c.owner), to, 0.5, 1, {}, c.kind});
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.text);
    }
    EXPECT_EQ(shown.size(), std::size(cases));
}

TEST_F(WorldMapWidget, MarkersLieOverArmiesThenCitiesAndAreRebuilt) {
    mTexts.set(44, 334, "44:334");
    army<ePlayerRaidEvent>(0, eNumbers::army_travel_time_i / 2, bannersOf(0, 1), world.city(2));
    std::vector<std::string> info;
    std::vector<std::shared_ptr<eWorldCity>> selected;
    map->setInfoAction([&](const std::string& t) { info.push_back(t); });
    map->setSelectCityAction([&](const std::shared_ptr<eWorldCity>& c) { selected.push_back(c); });
    map->updateWidgets();
    const auto children = map->children();
    // The army, then cities 0, 1, 2 and 4 (the colony is inactive off the
    // board).
    ASSERT_EQ(children.size(), 5u);
    auto* const army = dynamic_cast<eTransparentWidget*>(children[0]);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(dynamic_cast<eCityTransparentWidget*>(army), nullptr);
    const SDL_Point at = map->armyPosition(markers()[0]);
    EXPECT_EQ(at.x, 300);
    EXPECT_EQ(army->x(), at.x - 20);
    EXPECT_EQ(army->y(), at.y - 16);
    EXPECT_EQ(army->width(), 40);
    EXPECT_EQ(army->height(), 32);
    const eCityId cityOf[] = {0, 1, 2, 4};
    for(size_t i = 1; i < children.size(); i++) {
        const auto& city = world.city(cityOf[i - 1]);
        auto* const m = dynamic_cast<eCityTransparentWidget*>(children[i]);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->x(), static_cast<int>(1000 * city->x()) - 10);
        EXPECT_EQ(m->y(), static_cast<int>(600 * city->y()) - 8);
        EXPECT_EQ(m->width(), 20);
        EXPECT_EQ(m->city(), nullptr);  // no drag in play
    }
    for(eWidget* c : children) EXPECT_EQ(c->tooltip(), "44:334");

    // Presses through the map reach the front-most marker.
    eWidget::dispatchMousePress(map.get(), mouseAt(at.x, at.y, eMouseButton::left));
    eWidget::dispatchMouseRelease(map.get(), mouseAt(at.x, at.y, eMouseButton::left));
    ASSERT_EQ(info.size(), 1u);
    const int cx = children[2]->x() + 10;
    const int cy = children[2]->y() + 8;
    eWidget::dispatchMousePress(map.get(), mouseAt(cx, cy, eMouseButton::left));
    eWidget::dispatchMouseRelease(map.get(), mouseAt(cx, cy, eMouseButton::left));
    EXPECT_EQ(selected, std::vector{world.city(1)});
    // A right press on a marker falls through to the map.
    eWidget::dispatchMousePress(map.get(), mouseAt(cx, cy, eMouseButton::right));
    EXPECT_EQ(selected.back(), nullptr);

    // Armies move with the calendar; their markers stay until the rebuild.
    board->setDate(inDays(10));
    EXPECT_EQ(army->x(), at.x - 20);
    map->updateWidgets();
    EXPECT_TRUE(army->deletePending());
    ASSERT_EQ(map->children().size(), 5u);
    EXPECT_GT(map->children()[0]->x(), army->x());
    window.runDeferredCalls();

    // Without a world board no markers at all; without a board no armies.
    map->setBoard(nullptr);
    map->updateWidgets();
    EXPECT_EQ(map->children().size(), 4u);
    map->setWorldBoard(nullptr);
    map->updateWidgets();
    EXPECT_TRUE(map->children().empty());
}

TEST_F(WorldMapWidget, TheEditorDragsACityAndRebuildsOnRelease) {
    world.setEditorMode(true);
    map->setBoard(nullptr);
    map->updateWidgets();
    // Every city in the editor, the inactive colony too.
    ASSERT_EQ(map->children().size(), 5u);
    auto* const m = dynamic_cast<eCityTransparentWidget*>(map->children()[1]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->city(), world.city(1));
    // Grabbed 3 pixels right of the marker's middle, dropped 100 further
    // right and 60 lower.
    const int px = m->x() + 13;
    const int py = m->y() + 8;
    eWidget::dispatchMousePress(map.get(), mouseAt(px, py, eMouseButton::left));
    eMouseEvent move = mouseAt(px + 100, py + 60);
    move.buttons = eMouseButton::left;
    eWidget::dispatchMouseMove(map.get(), move);
    EXPECT_DOUBLE_EQ(world.city(1)->x(), (m->x() + 10 + 100) / 1000.);
    EXPECT_DOUBLE_EQ(world.city(1)->y(), (m->y() + 8 + 60) / 600.);
    EXPECT_FALSE(m->deletePending());
    eWidget::dispatchMouseRelease(map.get(), mouseAt(px + 100, py + 60, eMouseButton::left));
    EXPECT_TRUE(m->deletePending());
    const eWidget* const moved = map->children()[1];
    EXPECT_EQ(moved->x(), static_cast<int>(1000 * world.city(1)->x()) - 10);
    // A move without the button held moves nothing.
    move.buttons = 0;
    const double x = world.city(1)->x();
    map->children()[1]->mouseMoveEvent(move);
    EXPECT_EQ(world.city(1)->x(), x);
}

TEST_F(WorldMapWidget, AMapIdOutsideTheTwelveShowsNoPicture) {
    map->setMap(12);
    EXPECT_EQ(map->mapId(), 12);
    EXPECT_EQ(map->texture(), nullptr);
    EXPECT_EQ(map->width(), 2 * map->padding());
    map->setMap(-1);
    EXPECT_EQ(map->texture(), nullptr);
}

TEST_F(WorldMapWidget, SpritesOutsideTheTablesAreNone) {
    const auto& t = eGameTextures::interfaceTextures[1];
    eWorldCity city;
    city.setType(static_cast<eWorldCityType>(6));
    EXPECT_EQ(eWorldMapWidget::cityIcon(t, city), nullptr);
    city.setType(eWorldCityType::foreignCity);
    city.setNationality(10);
    EXPECT_EQ(eWorldMapWidget::cityIcon(t, city), nullptr);
    EXPECT_EQ(eWorldMapWidget::armyIcon(t, city, false, 2), nullptr);
    city.setType(eWorldCityType::distantCity);
    city.setDirection(-1);
    EXPECT_EQ(eWorldMapWidget::cityIcon(t, city), nullptr);
    EXPECT_EQ(eWorldMapWidget::heroIcon(t, 8), nullptr);
    EXPECT_EQ(eWorldMapWidget::heroIcon(t, -1), nullptr);
    EXPECT_EQ(eWorldMapWidget::armyTextIndex(city, false, 4), -1);
}

} // namespace
