#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "campaign/ecampaign.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eplayerconquestevent.h"
#include "gameviewdisplay.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/eworldgoodswidget.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"
#include "ui/game/eworldwidget.h"

// From the game view to the world screen and back, as a player clicks.

namespace {

class WorldScreenOnDisplay : public eGameViewOnDisplayTest {
protected:
    // The game view of a small board in a world on map picture 7 (from
    // this build's packs), kept by the main window.
    eGameWidget* showCityOfWorld() {
        mWorld.setMapImageId(7);
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        eGameTextures::interfaceTextures[1].loadTeskWorldMap8();
        setProgramFolderOverride(mDisplay.folder().bin());

        makeBoard(20, 20);
        eGameWidget* const view = showView();
        eMainWindow& w = mDisplay.window();
        w.setCampaign(std::make_shared<eCampaign>());
        w.setBoard(mBoard.get());
        w.setGameWidget(view);
        return view;
    }
    // That world's screen, opened by the view's world-map button.
    eWorldWidget* openWorld() {
        mInput->click(mView->gameMenu()->worldMapButton());
        return dynamic_cast<eWorldWidget*>(mDisplay.window().currentWidget());
    }
};

TEST_F(WorldScreenOnDisplay, TheWorldMapButtonShowsTheWorldWithItsArmyAndTheBackButtonTheCity) {
    mTexts.set(47, 8, "47:8");
    // Athens, the player's parent city, and his colony Sparta are on the
    // board; Thebes is a rival far away.
    mWorld.city(0)->setType(eWorldCityType::parentCity);
    mWorld.city(0)->setPosition(0.3, 0.4);
    mWorld.city(1)->setType(eWorldCityType::colony);
    mWorld.city(1)->setPosition(0.6, 0.3);
    auto thebes = std::make_shared<eWorldCity>(2);
    thebes->setName("Thebes");
    thebes->setRelationship(eWorldCityRelationship::rival);
    thebes->setPosition(0.5, 0.75);
    mWorld.addCity(thebes);
    mWorld.setCityPlayer(2, 2);
    const auto& ui = eGameTextures::interfaceTextures[1];
    eGameWidget* const view = showCityOfWorld();
    eMainWindow& w = mDisplay.window();
    // An army of Athens a quarter of its way to conquer Thebes.
    auto conquest = makeSelfRef<ePlayerConquestEvent>(0, 0, mBoard.get());
    eDate due = mBoard->date();
    due.addDays(eNumbers::army_travel_time_i * 3 / 4);
    conquest->setDate(due);
    eEnlistedForces forces;
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, mBoard.get());
    banner->setCityId(0);
    forces.banners.push_back(banner);
    conquest->setForcesAndCity(due, forces, thebes);

    auto* const world = openWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(w.worldWidget(), world);
    eWorldMapWidget* const map = world->mapWidget();
    EXPECT_EQ(map->texture(), ui.teskWorldMap8);
    const auto px = shot("worldscreen_1_opened");
    const auto at = [map](double x, double y) {
        return SDL_Point{map->x() + static_cast<int>(map->width() * x),
                         map->y() + static_cast<int>(map->height() * y)};
    };
    const auto bits = [&px](SDL_Point p) {
        return marksNear(px, p, 40, 40, "empireBits", empireBitsFrames, 1, 1, 48);
    };
    EXPECT_TRUE(bits(at(0.3, 0.4)).count(1));
    EXPECT_TRUE(bits(at(0.6, 0.3)).count(2));
    EXPECT_TRUE(bits(at(0.5, 0.75)).count(4));
    // The generated map's sea (0x3a6ea5, give or take the picture's
    // compression) fills much of the window.
    const auto near = [](uint32_t p, int shift, int want) {
        return std::abs(static_cast<int>(p >> shift & 0xffu) - want) <= 8;
    };
    long sea = 0;
    for(const uint32_t p : px) sea += near(p, 16, 0x3a) && near(p, 8, 0x6e) && near(p, 0, 0xa5);
    EXPECT_GT(sea, 1280L * 720 / 10);
    // The player's army of one banner, a quarter of the way.
    const SDL_Point army = at(0.3 + 0.2 * 0.25, 0.4 + 0.35 * 0.25);
    EXPECT_EQ(marksNear(px, army, 14, 14, "empireFigures", empireFiguresFrames, 1, 1, 30), std::set<int>{1});

    // The side menu's buttons and pictures each in a place of its own,
    // inside the menu.
    eWorldMenu* const side = world->worldMenu();
    std::vector<SDL_Rect> places;
    for(eWidget* const child : side->children()) {
        if(!dynamic_cast<eButton*>(child)) continue;
        places.push_back({child->x(), child->y(), child->width(), child->height()});
    }
    ASSERT_GE(places.size(), 10u);
    for(size_t i = 0; i < places.size(); i++) {
        const SDL_Rect& r = places[i];
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= side->width() && r.y + r.h <= side->height())
            << "button " << i << " reaches out of the menu";
        for(size_t j = i + 1; j < places.size(); j++) {
            EXPECT_FALSE(SDL_HasIntersection(&r, &places[j])) << "buttons " << i << " and " << j << " overlap";
        }
    }

    // Back to the city: the kept game view as it was.
    eButton* const back = world->worldMenu()->backButton();
    ASSERT_NE(back, nullptr);
    mInput->click(back);
    EXPECT_EQ(w.currentWidget(), view);
    EXPECT_EQ(w.worldWidget(), world);
    shot("worldscreen_2_back");

    // The view goes with the test; the world screen now.
    w.dropKeptWidgets();
    w.setGameWidget(nullptr);
    w.runDeferredCalls();
}

TEST_F(WorldScreenOnDisplay, CorinthStaysChosenFromOneVisitToTheNext) {
    // The program's own texts, as a player reads them.
    ASSERT_TRUE(readTextXml(gameTexts, shippedDataDir() + "Tesk_Text.xml"));
    // Corinth, an ally that buys olive oil and sells wine.
    auto corinth = createWorldCity();
    corinth->setCityId(2);
    corinth->setName("Corinth");
    corinth->setLeaderName("Periander");
    corinth->setPosition(0.55, 0.38);
    corinth->buys().push_back({eResourceType::oliveOil, {{0, 5}}, 24});
    corinth->sells().push_back({eResourceType::wine, {}, 16});
    mWorld.addCity(corinth);
    mWorld.setCityPlayer(2, 2);
    mWorld.city(0)->setType(eWorldCityType::parentCity);
    mWorld.city(0)->setHome(true);
    mWorld.city(0)->setIsOnBoard(true);
    mWorld.city(0)->setPosition(0.42, 0.55);
    mWorld.city(1)->setType(eWorldCityType::colony);
    mWorld.city(1)->setPosition(0.3, 0.75);

    // The side menu's world-map button opens the world screen.
    eGameWidget* const view = showCityOfWorld();
    auto* const world = openWorld();
    ASSERT_NE(world, nullptr);
    eMainWindow& w = mDisplay.window();
    eWorldMenu* const menu = world->worldMenu();
    eWorldMapWidget* const map = world->mapWidget();
    EXPECT_FALSE(world->mapButton()->isVisible()) << "no editor buttons in play";
    EXPECT_EQ(menu->infoLabel()->text(), gameText(47, 5));
    const auto at = [map](double x, double y) {
        return SDL_Point{map->x() + static_cast<int>(map->width() * x),
                         map->y() + static_cast<int>(map->height() * y)};
    };

    // Corinth's marker: the menu names it, its ruler and its goods with
    // this year's amounts.
    const SDL_Point c = at(0.55, 0.38);
    mInput->click(c.x, c.y);
    ASSERT_EQ(world->selectedCity(), corinth);
    EXPECT_EQ(menu->city(), corinth);
    EXPECT_EQ(menu->nameLabel()->text(), "Corinth");
    EXPECT_EQ(menu->relationshipLabel()->text(), gameText(253, 0));
    EXPECT_EQ(menu->leaderLabel()->text(), gameText(44, 328) + " Periander");
    eWorldGoodsWidget* const goods = menu->goodsWidget();
    const auto rowTexts = [](eWorldTradeWidget* list) {
        std::vector<std::string> texts;
        for(eWidget* row : list->rowsBox()->children()) {
            texts.push_back(dynamic_cast<eLabel*>(row->children()[1])->text() + " " +
                            dynamic_cast<eLabel*>(row->children()[2])->text());
        }
        return texts;
    };
    EXPECT_EQ(rowTexts(goods->buysList()), std::vector<std::string>{"olive oil 5/24"});
    EXPECT_EQ(rowTexts(goods->sellsList()), std::vector<std::string>{"wine 0/16"});
    EXPECT_FALSE(menu->infoLabel()->isVisible());
    // Over black, for the picture of the README.
    screenshot("worldscreen");
    w.runDeferredCalls();

    // A right click on the open sea: nothing chosen, the prompt.
    const SDL_Point sea = at(0.9, 0.1);
    mInput->click(sea.x, sea.y, SDL_BUTTON_RIGHT);
    EXPECT_EQ(world->selectedCity(), nullptr);
    EXPECT_EQ(menu->city(), nullptr);
    EXPECT_TRUE(menu->infoLabel()->isVisible());
    EXPECT_EQ(menu->infoLabel()->text(), gameText(47, 5));
    EXPECT_FALSE(menu->requestButton()->isEnabled());

    // Corinth again, then back to the city: the same view.
    mInput->click(c.x, c.y);
    ASSERT_EQ(world->selectedCity(), corinth);
    mInput->click(menu->backButton());
    EXPECT_EQ(w.currentWidget(), view);

    // The world map again: the same screen, Corinth still chosen.
    mInput->click(view->gameMenu()->worldMapButton());
    EXPECT_EQ(w.currentWidget(), world);
    EXPECT_EQ(world->selectedCity(), corinth);
    EXPECT_EQ(menu->city(), corinth);
    EXPECT_EQ(menu->nameLabel()->text(), "Corinth");
    shot("worldscreen_again");

    // Escape: the view once more, the world screen kept.
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(w.currentWidget(), view);
    EXPECT_EQ(w.worldWidget(), world);
    EXPECT_FALSE(world->deletePending());

    w.dropKeptWidgets();
    w.setGameWidget(nullptr);
    w.runDeferredCalls();
}

TEST_F(WorldScreenOnDisplay, AtSevenHundredAndTwentyLinesTheWheelAndTheArrowsBringTheMapsEdgesIntoReach) {
    // Cities on the map's top and bottom edges: where the map, taller than
    // the window, is cut at first.
    mWorld.city(0)->setType(eWorldCityType::parentCity);
    mWorld.city(0)->setPosition(0.4, 0.5);
    mWorld.city(1)->setType(eWorldCityType::colony);
    mWorld.city(1)->setPosition(0.6, 0.45);
    const auto city = [this](eCityId id, const char* name, double x, double y) {
        auto c = std::make_shared<eWorldCity>(id);
        c->setName(name);
        c->setRelationship(eWorldCityRelationship::ally);
        c->setPosition(x, y);
        mWorld.addCity(c);
        mWorld.setCityPlayer(id, 2);
        return c;
    };
    const auto north = city(2, "North", 0.5, 0.015);
    const auto south = city(3, "South", 0.3, 0.985);
    showCityOfWorld();
    auto* const world = openWorld();
    ASSERT_NE(world, nullptr);
    eMainWindow& w = mDisplay.window();
    eWorldMapWidget* const map = world->mapWidget();
    ASSERT_EQ(world->height(), kHeight);
    ASSERT_GT(map->height(), kHeight) << "the map fits: nothing to reach";
    const auto at = [map](const std::shared_ptr<eWorldCity>& c) {
        return SDL_Point{map->x() + static_cast<int>(map->width() * c->x()),
                         map->y() + static_cast<int>(map->height() * c->y())};
    };
    const auto inWindow = [](SDL_Point p) { return p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight; };
    // Opened centred: both edges cut.
    EXPECT_FALSE(inWindow(at(north)));
    EXPECT_FALSE(inWindow(at(south)));

    // Every button of the side menu lies in the window.
    for(eWidget* const b : findWidgets<eButton>(world->worldMenu())) {
        const SDL_Point p = positionIn(b, nullptr);
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + b->width() <= kWidth && p.y + b->height() <= kHeight)
            << "a button of the menu at " << p.x << "," << p.y;
    }

    // The player brings each city into the window, as far as it goes, and
    // picks it there: the wheel turned away from him for the top, the down
    // arrow for the bottom, the pointer over the map.
    const SDL_Point middle{map->x() + map->width() / 2, kHeight / 2};
    const auto reach = [&](const std::shared_ptr<eWorldCity>& c, const std::function<void()>& scroll,
                           const std::string& name) {
        for(int i = 0; i < 20 && !inWindow(at(c)); i++) scroll();
        const SDL_Point p = at(c);
        ASSERT_TRUE(inWindow(p)) << c->name() << " out of reach at " << p.x << "," << p.y;
        const auto px = shot(name);
        // The foreign city's icon and the ally's banner.
        const std::set<int> bits = marksNear(px, p, 40, 40, "empireBits", empireBitsFrames, 1, 1, 48);
        EXPECT_TRUE(bits.count(4)) << c->name();
        mInput->click(p.x, p.y);
        EXPECT_EQ(world->selectedCity(), c);
    };
    reach(north, [&]() { mInput->wheel(middle.x, middle.y, 1); }, "worldscreen_720_north");
    EXPECT_EQ(map->y(), 0) << "scrolled past the map's top edge";
    mInput->moveTo(middle.x, middle.y);
    reach(south, [&]() { mInput->key(SDL_SCANCODE_DOWN); }, "worldscreen_720_south");
    EXPECT_EQ(map->y() + map->height(), kHeight) << "scrolled past the map's bottom edge";
    // Sideways the map fits: it stays centred left of the menu.
    mInput->key(SDL_SCANCODE_LEFT);
    EXPECT_EQ(map->x(), (world->width() - world->worldMenu()->width() - map->width()) / 2);

    w.dropKeptWidgets();
    w.setGameWidget(nullptr);
    w.runDeferredCalls();
}

} // namespace
