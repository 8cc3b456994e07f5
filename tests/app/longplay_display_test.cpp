// A player's long game of the sample campaign, through the window's events
// alone. It starts from a game the program saved with a quarter of elite
// houses that raises hoplites (a whole arms chain is more than a test's
// time), loaded from the main menu; then a town laid out along the coast
// road with the food, water and repairs its houses live on, then three game
// years at the top speed, every box and dialog answered by one of its
// buttons; the town must stay fed and watered from one year to the next. Once a
// game year the world screen sends a gift to the ally and a raid to the
// rival, the game is saved from the in-game menu, left for the main menu and
// loaded again, and what it held must come back, the view and the forces on
// their way included; the forces that come home are back in their city's
// lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL2/SDL.h>

#include "app/egameviewsettings.h"
#include "app/esavedgame.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/aesthetics/eaestheticsbuilding.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingmode.h"
#include "buildings/eroad.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/services/emaintenanceoffice.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyeventbase.h"
#include "events/egameevent.h"
#include "text/egametexts.h"
#include "ui/echeckablebutton.h"
#include "ui/eframedbuttonwithicon.h"
#include "ui/efilewidget.h"
#include "ui/elineedit.h"
#include "ui/emainmenu.h"
#include "ui/escrollwidget.h"
#include "ui/game/ebuildmenu.h"
#include "ui/game/eenlistforcesdialog.h"
#include "ui/game/egamemainmenu.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egiftdialog.h"
#include "ui/game/egiftsizedialog.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"
#include "ui/game/eworldwidget.h"
#include "programondisplay.h"
#include "support/agorapalacetestutil.h"

namespace {

// ---- The saved game the long play starts from ----

constexpr eCityId sHomeCity = 0;
const std::string sCampaignTitle = "The Shores of Eleusa";

template <typename T>
eBuilding* putBuilding(eGameBoard& b, int x, int y, int size) {
    eGameBoard* const board = &b;
    std::shared_ptr<eBuilding> made;
    const auto creator = [board, &made]() -> std::shared_ptr<eBuilding> {
        made = makeSelfRef<T>(board, sHomeCity);
        return made;
    };
    if(!b.placeBuilding(x, y, x + size - 1, y + size - 1, creator, 0, sHomeCity)) {
        ADD_FAILURE() << "a building of " << size << " x " << size << " does not fit at " << x << "," << y;
        return nullptr;
    }
    return made.get();
}

// A vendor of class T in the agora's space i, stocked full.
template <typename T>
void putVendor(eGameBoard& b, eAgoraBase& agora, int i, eResourceType resource) {
    const auto [x, y] = agora.spacePosition(i);
    const auto vendor = placeTestVendor<T>(b, x, y, resource, sHomeCity);
    ASSERT_NE(vendor, nullptr) << static_cast<int>(resource);
    vendor->setUnits(1000);
}

// The sample campaign's first episode with what a player builds to field
// soldiers, saved with the program's own save code at path: west of the
// coast road a street with the palace and six elite houses of sixteen
// residents, each stocked to the level that gives four hoplites (food,
// fleece, oil, wine, arms, every kind of culture; fish ponds between them
// for the appeal), an agora whose fleece, oil and wine vendors hold a
// year's goods and a maintenance office that keeps the street from fire and
// collapse; the city's hoplites raised from them, at home by the palace.
// Without schools and venues the houses' culture runs out in the second
// year and they fall to the lowest level. The number of banners raised.
int saveEliteQuarter(const std::string& root, const std::string& path) {
    auto campaign = std::make_shared<eCampaign>();
    for(const auto& entry : std::filesystem::directory_iterator(root + "Adventures")) {
        auto c = std::make_shared<eCampaign>();
        if(c->readPack(entry.path().filename().string()) && c->title == sCampaignTitle) campaign = c;
    }
    if(campaign->title != sCampaignTitle || !campaign->parentBoard) {
        ADD_FAILURE() << "no campaign " << sCampaignTitle;
        return 0;
    }
    campaign->startEpisode();
    eGameBoard& b = *campaign->parentBoard;
    eBoardCity* const city = b.boardCity(sHomeCity);
    if(!city) {
        ADD_FAILURE() << "no home city";
        return 0;
    }
    // The street leaves the coast road westwards, at the y nearest -50
    // where the road runs along y for the depth of the quarter on either
    // side of it, on a tile at least 40 rows down the board (the quarter's
    // far end stays on the board).
    const auto roadAt = [&b](int x, int y) {
        const eTile* const t = tileAtXY(&b, x, y);
        return t && t->building() && t->building()->type() == eBuildingType::road;
    };
    int ys = 0;
    int xr = 0;
    for(int d = 0; d <= 15 && xr == 0; d++) {
        for(const int y : {-50 + d, -50 - d}) {
            int x = 60;
            while(x < 110 && !roadAt(x, y)) x++;
            bool alongY = x < 110 && x + y >= 40;
            for(int k = -5; k <= 5 && alongY; k++) alongY = roadAt(x, y + k);
            if(alongY && xr == 0) {
                xr = x;
                ys = y;
            }
        }
    }
    if(xr == 0) {
        ADD_FAILURE() << "no coast road along y near y = -50";
        return 0;
    }
    for(int x = xr - 36; x < xr; x++) putBuilding<eRoad>(b, x, ys, 1);
    std::vector<eEliteHousing*> houses;
    const auto house = [&](int x, int y) {
        if(auto* const h = dynamic_cast<eEliteHousing*>(putBuilding<eEliteHousing>(b, x, y, 4))) {
            houses.push_back(h);
        }
    };
    // North of the street, westwards: ponds and houses in turn.
    for(int i = 0; i < 9; i++) {
        const int x = xr - 4 * (i + 1);
        if(i % 2 == 1) house(x, ys - 4);
        else putBuilding<eFishPond>(b, x, ys - 4, 4);
    }
    // South of it: the agora on the street, ponds and houses, the palace.
    const int ax = xr - 11;
    const auto agora = placeTestAgora<eCommonAgora>(b, ax, ys, 2, sHomeCity);
    for(int x = ax; x < ax + agora->width(); x++) {
        if(auto* const road = dynamic_cast<eRoad*>(tileAtXY(&b, x, ys)->building().get())) {
            road->setAgora(agora.get());
        }
    }
    putVendor<eFleeceVendor>(b, *agora, 0, eResourceType::fleece);
    putVendor<eOilVendor>(b, *agora, 1, eResourceType::oliveOil);
    putVendor<eWineVendor>(b, *agora, 2, eResourceType::wine);
    if(testing::Test::HasFatalFailure()) return 0;
    for(int i = 0; i < 4; i++) {
        const int x = ax - 4 * (i + 1);
        if(i % 2 == 1) house(x, ys + 1);
        else putBuilding<eFishPond>(b, x, ys + 1, 4);
    }
    placeTestPalace(b, ax - 24, ys + 1, false, sHomeCity);
    // East of the agora, on the street.
    EXPECT_NE(putBuilding<eMaintenanceOffice>(b, xr - 4, ys + 1, 2), nullptr);
    for(eEliteHousing* const h : houses) {
        h->setLevel(3);
        h->setPeople(16);
        h->setFood(64);
        h->setFleece(16);
        h->setOil(16);
        h->setWine(16);
        h->setArms(4);
        h->setPhilosophy(8);
        h->setDrama(8);
        h->setAthletics(8);
        h->setCompetition(8);
    }
    // The appeal the houses' level needs, as the view's heat task rates it.
    b.markHeatMapsDirty(sHomeCity);
    b.incStateCounter();
    b.scheduleHeatMapTasks();
    b.waitForWorkers();
    b.threadPool().handleFinished();
    for(eEliteHousing* const h : houses) {
        h->updateLevel();
        EXPECT_EQ(h->level(), 3) << "appeal " << h->appeal();
    }
    city->recomputeArmyCapacity();
    city->adjustBanners();
    city->consolidateBanners();
    const int banners = static_cast<int>(city->banners().size());
    EXPECT_TRUE(saveGameFile(path, eGameViewSettings::pausedDefaults(), *campaign));
    b.waitForWorkers();
    return banners;
}

// What a save must bring back: the date, the money, the people, every
// building by type and place, the banners and the forces abroad (a loaded
// banner is numbered anew: banners by type, count and place).
struct eCityState {
    using eBannerState = std::tuple<int, int, bool, int, int>;
    eDate date;
    int treasury = 0;
    int population = 0;
    std::vector<std::tuple<int, int, int>> buildings;
    std::vector<eBannerState> banners;
    std::vector<std::vector<eBannerState>> forcesAbroad;

    static eBannerState bannerOf(const eSoldierBanner& b) {
        const eTile* const t = b.tile();
        return {static_cast<int>(b.type()), b.count(), b.isAbroad(), t ? t->x() : -1, t ? t->y() : -1};
    }

    static eCityState of(eGameBoard& board) {
        eCityState s;
        s.date = board.date();
        s.treasury = board.boardPlayer(0)->treasury();
        s.population = board.boardCity(0)->population();
        for(eBuilding* const b : board.buildings()) {
            const eTile* const t = b->centreTile();
            s.buildings.emplace_back(static_cast<int>(b->type()), t ? t->x() : -1, t ? t->y() : -1);
        }
        std::sort(s.buildings.begin(), s.buildings.end());
        for(const auto& b : board.boardCity(0)->banners()) s.banners.push_back(bannerOf(*b));
        for(eArmyEventBase* const e : board.armyEvents()) {
            std::vector<eBannerState> forces;
            for(const auto& b : e->forces().banners) {
                if(b) forces.push_back(bannerOf(*b));
            }
            s.forcesAbroad.push_back(forces);
        }
        return s;
    }
};

void expectSameState(const eCityState& a, const eCityState& b) {
    EXPECT_EQ(a.date.day, b.date.day);
    EXPECT_EQ(a.date.month, b.date.month);
    EXPECT_EQ(a.date.year, b.date.year);
    EXPECT_EQ(a.treasury, b.treasury);
    EXPECT_EQ(a.population, b.population);
    EXPECT_EQ(a.buildings, b.buildings);
    EXPECT_EQ(a.banners, b.banners);
    EXPECT_EQ(a.forcesAbroad, b.forcesAbroad);
}

class LongPlayOnDisplay : public eProgramOnDisplayTest {
protected:
    void attach(eGameWidget* view) {
        mView = view;
        mBoard = view ? view->board() : nullptr;
    }
    eTile* tile(int x, int y) const { return tileAtXY(mBoard, x, y); }

    int count(eBuildingType type) const {
        int n = 0;
        for(eBuilding* const b : mBoard->buildings()) n += b->type() == type;
        return n;
    }

    // The people of the common houses: the town's.
    int townPeople() const {
        int n = 0;
        for(eBuilding* const b : mBoard->buildings()) {
            if(const auto* const h = dynamic_cast<const eSmallHouse*>(b)) n += h->people();
        }
        return n;
    }

    // Whether every building of the type stands beside a road, where its
    // walkers go out.
    bool besideRoads(eBuildingType type) const {
        bool found = false;
        for(eBuilding* const b : mBoard->buildings()) {
            if(b->type() != type) continue;
            found = true;
            if(b->roadTilesAround().empty()) return false;
        }
        return found;
    }

    void drag(const eTile* a, const eTile* b) { dragOnBoard(*mView, a, b); }

    // The player builds with the tool from tile (x0, y0) to (x1, y1); the
    // buildings of its type that stand afterwards beyond those before.
    int build(eBuildingMode mode, int x0, int y0, int x1, int y1) {
        eTile* const a = tile(x0, y0);
        eTile* const b = tile(x1, y1);
        if(!a || !b) {
            ADD_FAILURE() << "no tile at " << x0 << "," << y0 << " or " << x1 << "," << y1;
            return 0;
        }
        const eBuildingType type = buildingTypeOfMode(mode);
        const int before = count(type);
        // Both ends in view: the middle between them brought to the middle.
        bringIntoView(*mView, tile((x0 + x1) / 2, (y0 + y1) / 2));
        if(HasFatalFailure()) return 0;
        chooseTool(*mView, mode);
        if(HasFatalFailure()) return 0;
        drag(a, b);
        // The tool put down: a right click.
        const SDL_Point pb = pointOfTile(*mView, b);
        mInput->click(pb.x, pb.y, SDL_BUTTON_RIGHT);
        closeInfoPanels();
        return count(type) - before;
    }

    // The player tries the tool at tiles around (x, y), nearest first,
    // until one building stands; whether one does.
    bool buildNear(eBuildingMode mode, int x, int y, int radius = 3) {
        std::vector<std::pair<int, int>> around;
        for(int dx = -radius; dx <= radius; dx++) {
            for(int dy = -radius; dy <= radius; dy++) around.emplace_back(dx, dy);
        }
        std::stable_sort(around.begin(), around.end(), [](const auto& a, const auto& b) {
            return std::abs(a.first) + std::abs(a.second) < std::abs(b.first) + std::abs(b.second);
        });
        for(const auto& [dx, dy] : around) {
            eTile* const t = tile(x + dx, y + dy);
            if(!t || t->building() || t->terrain() == eTerrain::water) continue;
            if(build(mode, t->x(), t->y(), t->x(), t->y()) > 0) return true;
        }
        return false;
    }

    // A right click on a building opens its panel: closed by its OK button.
    void closeInfoPanels() {
        for(int i = 0; i < 3 && mView->infoWidget(); i++) {
            auto* const ok = findFirstWidget<eOkButton>(mView->infoWidget());
            if(!ok) break;
            mInput->click(ok);
        }
    }

    // The point of the world map where the city of the name stands.
    SDL_Point onMap(const eWorldMapWidget* map, const std::string& name) {
        for(const auto& c : window().campaign()->worldBoard.cities()) {
            if(!c || c->name() != name) continue;
            const SDL_Point p = positionIn(map, nullptr);
            return {p.x + static_cast<int>(map->width() * c->x()), p.y + static_cast<int>(map->height() * c->y())};
        }
        ADD_FAILURE() << "no city " << name;
        return {0, 0};
    }

    // On the world screen: one portion of a good as a gift to Corinth, the
    // goods in turn from one year to the next, and a raid on Sparta with
    // every banner at home and the ally the dialog offers (with no banner
    // at home the player cancels); back to the city. The banners sent.
    std::vector<std::shared_ptr<eSoldierBanner>> giftAndRaid(int year) {
        std::vector<std::shared_ptr<eSoldierBanner>> sent;
        mInput->click(mView->gameMenu()->worldMapButton());
        auto* const world = screenAs<eWorldWidget>();
        EXPECT_NE(world, nullptr);
        if(!world) return sent;
        eWorldMenu* const menu = world->worldMenu();
        const int giftsBefore = giftEvents();

        SDL_Point p = onMap(world->mapWidget(), "Corinth");
        mInput->click(p.x, p.y);
        EXPECT_TRUE(world->selectedCity() && world->selectedCity()->name() == "Corinth");
        mInput->click(menu->giftButton());
        auto* const gift = top<eGiftDialog>();
        EXPECT_NE(gift, nullptr);
        if(gift) {
            std::vector<eFramedButtonWithIcon*> goods;
            for(auto* const b : findWidgets<eFramedButtonWithIcon>(gift)) {
                if(shownOnScreen(b)) goods.push_back(b);
            }
            EXPECT_FALSE(goods.empty()) << "nothing to give";
            if(!goods.empty()) {
                mInput->click(goods[static_cast<size_t>(year) % goods.size()]);
                auto* const size = top<eGiftSizeDialog>();
                EXPECT_NE(size, nullptr);
                if(size && !size->buttons().empty()) mInput->click(size->buttons().front());
                EXPECT_EQ(giftEvents(), giftsBefore + 1);
            }
        }
        EXPECT_EQ(topDialog(), nullptr);

        p = onMap(world->mapWidget(), "Sparta");
        mInput->click(p.x, p.y);
        EXPECT_TRUE(world->selectedCity() && world->selectedCity()->name() == "Sparta");
        mInput->click(menu->raidButton());
        auto* const forces = top<eEnlistForcesDialog>();
        EXPECT_NE(forces, nullptr);
        if(forces) {
            mInput->click(forces->selectAllButton());
            for(const auto& b : forces->selection().banners) {
                if(b && !b->isAbroad()) sent.push_back(b);
            }
            if(!sent.empty()) mAlliesSent += static_cast<int>(forces->selection().allies.size());
            mInput->click(sent.empty() ? forces->cancelButton() : forces->confirmButton());
        }
        EXPECT_EQ(topDialog(), nullptr);
        for(const auto& b : sent) EXPECT_TRUE(b->isAbroad()) << b->id();
        mInput->click(menu->backButton());
        EXPECT_EQ(screen(), mView);
        return sent;
    }

    // The share of pure black pixels on the board left of the game menu,
    // below the top bar.
    double blackShare(const std::vector<uint32_t>& px) const {
        const int top = 40;
        long black = 0;
        long all = 0;
        for(int y = top; y < 720; y++) {
            for(int x = 0; x < mView->areaWidth(); x++) {
                all++;
                black += (px[static_cast<size_t>(y) * 1280 + x] & 0xffffffu) == 0;
            }
        }
        return all ? static_cast<double>(black) / all : 0.;
    }

    int giftEvents() const {
        int n = 0;
        for(const auto& e : mBoard->boardCity(0)->rootEvents()) n += e && e->type() == 10;
        return n;
    }

    // Escape, the in-game menu's save under the name, then its leave: the
    // main menu. A box that opens at the top speed before the menu comes
    // over the view (or the menu): the player answers it and presses
    // Escape again.
    void saveAndLeave(const std::string& name) {
        eGameMainMenu* menu = nullptr;
        for(int tries = 0; tries < 3 && !menu; tries++) {
            ASSERT_TRUE(answerOpenDialogs());
            if(!top<eGameMainMenu>()) mInput->key(SDL_SCANCODE_ESCAPE);
            menu = top<eGameMainMenu>();
        }
        ASSERT_NE(menu, nullptr);
        mInput->click(menu->buttons().at(1));
        auto* const file = top<eFileWidget>();
        ASSERT_NE(file, nullptr);
        mInput->click(file->nameEdit());
        typeKeys(name);
        ASSERT_EQ(file->nameEdit()->text(), name);
        mInput->click(file->acceptButton());
        ASSERT_TRUE(mDisplay.folder().exists("Save/Kyra/" + name + ".et"));
        ASSERT_EQ(top<eGameMainMenu>(), menu);
        mInput->click(menu->buttons().at(3));
        ASSERT_NE(screenAs<eMainMenu>(), nullptr);
        attach(nullptr);
    }

    // The main menu's "Load a game" on the save of the name: the game view
    // of the loaded game.
    void load(const std::string& name) {
        mInput->click(buttonWithText(screen(), gameText(1, 3)));
        auto* const file = findFirstWidget<eFileWidget>(screen());
        ASSERT_NE(file, nullptr);
        eWidget* row = nullptr;
        for(eWidget* const r : file->rows()) {
            if(auto* const b = dynamic_cast<eButton*>(r); b && b->text() == name) row = r;
        }
        ASSERT_NE(row, nullptr) << name;
        mInput->click(findFirstWidget<eScrollWidgetComplete>(file)->scrollWidget(), row);
        ASSERT_EQ(file->nameEdit()->text(), name);
        mInput->click(file->acceptButton());
        attach(waitForScreen<eGameWidget>(300));
        ASSERT_NE(mView, nullptr);
    }

    // The banners of the forces abroad, added as they leave; one that is
    // no longer in any army's forces has come home and must be in its
    // city's lists once, at home. The banners checked so far.
    void followForces() {
        std::vector<eSoldierBanner*> abroad;
        for(eArmyEventBase* const e : mBoard->armyEvents()) {
            for(const auto& b : e->forces().banners) {
                if(!b) continue;
                abroad.push_back(b.get());
                const bool known = std::any_of(mAbroad.begin(), mAbroad.end(), [&](const auto& w) {
                    return w.lock() == b;
                });
                if(!known) mAbroad.push_back(b);
            }
        }
        for(auto it = mAbroad.begin(); it != mAbroad.end();) {
            const std::shared_ptr<eSoldierBanner> b = it->lock();
            if(b && std::find(abroad.begin(), abroad.end(), b.get()) != abroad.end()) {
                ++it;
                continue;
            }
            mHome++;
            EXPECT_NE(b, nullptr) << "a banner that came home is gone";
            if(b) {
                eBoardCity* const city = mBoard->boardCity(b->cityId());
                EXPECT_NE(city, nullptr);
                if(city) {
                    EXPECT_EQ(std::count(city->banners().begin(), city->banners().end(), b), 1)
                            << "banner " << b->name();
                    EXPECT_EQ(std::count(city->ownBanners().begin(), city->ownBanners().end(), b), 1)
                            << "banner " << b->name();
                }
                EXPECT_FALSE(b->isAbroad()) << b->name();
            }
            it = mAbroad.erase(it);
        }
    }

    // Answers the boxes and dialogs open now, and those they open in turn.
    bool answerOpenDialogs() {
        return playUntil([this]() { return mAnswers->open().empty(); }, 60);
    }

    eGameWidget* mView = nullptr;
    eGameBoard* mBoard = nullptr;
    std::vector<std::weak_ptr<eSoldierBanner>> mAbroad;
    int mHome = 0;
    int mAlliesSent = 0;
};

TEST_F(LongPlayOnDisplay, ThreeYearsOfTheSampleCampaignSavedAndLoadedEveryYear) {
    // The game saved earlier, with the elite quarter and its hoplites.
    const std::string root = mDisplay.folder().root();
    ASSERT_GE(saveEliteQuarter(root, root + "Save/Kyra/quarter.et"), 2);
    ASSERT_FALSE(HasFailure());

    // The same draws from one run to the next, as far as the frames' timing
    // lets them be.
    seedRandom(20240601);
    eMainWindow& w = window();
    w.showMenuLoading();
    ASSERT_NE(waitForScreen<eMainMenu>(), nullptr);
    load("quarter");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(mBoard, w.campaign()->parentBoard.get());

    // ---- The town, built while the game is paused ----
    // The coast road crosses the board about row 40, running along x and
    // along y in turn; the town grows from its tile of that row nearest the
    // middle where it runs along x, towards the bay, a street straight
    // along y.
    const auto roadAt = [&](int x, int y) {
        const eTile* const t = tile(x, y);
        return t && t->building() && t->building()->type() == eBuildingType::road;
    };
    const eTile* start = nullptr;
    for(int d = 0; d < 30 && !start; d++) {
        for(const int c : {50 - d, 50 + d}) {
            const eTile* const t = mBoard->tileAtCell(c, 40);
            if(!t || start || !roadAt(t->x(), t->y())) continue;
            bool alongX = true;
            for(int k = 1; k <= 3; k++) alongX = alongX && roadAt(t->x() - k, t->y()) && roadAt(t->x() + k, t->y());
            if(alongX) start = t;
        }
    }
    ASSERT_NE(start, nullptr);
    const int rx = start->x();
    const int ry = start->y();
    screenshot("longplay_0_start");
    EXPECT_GT(build(eBuildingMode::road, rx, ry + 1, rx, ry + 15), 0);
    EXPECT_GT(build(eBuildingMode::road, rx, ry + 15, rx, ry + 30), 0);
    EXPECT_GT(build(eBuildingMode::commonHousing, rx - 2, ry + 1, rx - 1, ry + 12), 3);
    EXPECT_GT(build(eBuildingMode::commonHousing, rx + 1, ry + 1, rx + 2, ry + 12), 3);
    // The fountain and the maintenance office on the street: their
    // walkers set out from it.
    EXPECT_TRUE(buildNear(eBuildingMode::fountain, rx + 1, ry + 14));
    EXPECT_TRUE(besideRoads(eBuildingType::fountain));
    EXPECT_TRUE(buildNear(eBuildingMode::maintenanceOffice, rx - 2, ry + 14));
    EXPECT_TRUE(besideRoads(eBuildingType::maintenanceOffice));
    EXPECT_TRUE(buildNear(eBuildingMode::commonAgora, rx + 1, ry + 17));
    // A food vendor in the agora's first stall: its cart fetches the
    // granary's wheat and the peddler brings it to the houses.
    // The town's agora (each load makes it anew).
    const auto townAgora = [&]() -> eAgoraBase* {
        eAgoraBase* found = nullptr;
        for(eBuilding* const b : mBoard->buildings()) {
            const eTile* const c = b->centreTile();
            if(b->type() == eBuildingType::commonAgora && c && c->y() > ry) found = dynamic_cast<eAgoraBase*>(b);
        }
        return found;
    };
    eAgoraBase* const agora = townAgora();
    ASSERT_NE(agora, nullptr);
    const auto [sx, sy] = agora->spacePosition(0);
    EXPECT_EQ(build(eBuildingMode::foodVendor, sx, sy, sx, sy), 1);
    EXPECT_TRUE(buildNear(eBuildingMode::granary, rx - 3, ry + 19));
    EXPECT_TRUE(buildNear(eBuildingMode::warehouse, rx + 2, ry + 21));
    EXPECT_TRUE(buildNear(eBuildingMode::wheatFarm, rx - 2, ry + 25, 4));
    EXPECT_TRUE(buildNear(eBuildingMode::wheatFarm, rx + 2, ry + 26, 4));
    screenshot("longplay_1_town");

    // ---- Three years at the top speed, saved and loaded every year ----
    setTopSpeed(mView);
    int sent = 0;
    int townAfterYearOne = 0;
    for(int year = 1; year <= 3; year++) {
        // A box that opened with the last frame is answered before the
        // player turns to the world screen.
        ASSERT_TRUE(answerOpenDialogs()) << "year " << year;
        // The banners go with the board: none is held past it.
        const int raid = static_cast<int>(giftAndRaid(year).size());
        sent += raid;
        // The quarter's hoplites go at once.
        if(year == 1) {
            EXPECT_GT(raid, 0) << "no banner could go";
            EXPECT_EQ(mAlliesSent, 1) << "Corinth, the ally, does not go along";
            EXPECT_FALSE(mBoard->armyEvents().empty());
        }
        const std::string name = "year" + std::to_string(year);
        const eCityState saved = eCityState::of(*mBoard);
        const eTile* const seen = mView->centreTileOfView();
        ASSERT_NE(seen, nullptr);
        const std::pair<int, int> seenAt{seen->x(), seen->y()};
        mAbroad.clear();
        saveAndLeave(name);
        ASSERT_FALSE(HasFatalFailure());
        load(name);
        ASSERT_FALSE(HasFatalFailure());
        expectSameState(saved, eCityState::of(*mBoard));
        // The view opens where the player left it.
        const eTile* const shown = mView->centreTileOfView();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(std::make_pair(shown->x(), shown->y()), seenAt) << "year " << year;
        EXPECT_FALSE(mView->paused());
        followForces();

        const eDate begun = mBoard->date();
        const auto yearOn = [&]() {
            followForces();
            return mBoard->date().dayNumber() - begun.dayNumber() >= 365;
        };
        ASSERT_TRUE(playUntil(yearOn, 900)) << "year " << year;
        const int town = townPeople();
        std::cout << "year " << year << ": " << mBoard->boardCity(0)->population() << " people ("
                  << town << " in the town), "
                  << mBoard->boardPlayer(0)->treasury() << " drachmas, " << sent << " banners and "
                  << mAlliesSent << " allies sent so far, " << mHome << " home, longest frame "
                  << mLongestFrameMs << " ms\n";
        // The town lives on its food and water: its houses are past their
        // lowest level (eight people) after the first year, and every
        // inhabited house is fed and watered after it. The town has more
        // workers than jobs, so its houses' satisfaction sinks to 50 (the
        // floor the untaxed houses keep) and a family leaves now and then;
        // late in the third year the campaign's boar comes while every
        // banner is away on the raid and may smash a house, the granary
        // (the houses then fall a level) or the palace: the town keeps at
        // least half of its people.
        if(year == 1) {
            townAfterYearOne = town;
            EXPECT_GT(town, 8 * count(eBuildingType::commonHouse)) << "the houses lack food or water";
        } else {
            for(eBuilding* const b : mBoard->buildings()) {
                const auto* const h = dynamic_cast<const eSmallHouse*>(b);
                if(!h || h->people() == 0) continue;
                EXPECT_GE(h->foodSatisfaction(), 50) << "year " << year;
                EXPECT_GE(h->waterSatisfaction(), 50) << "year " << year;
            }
            EXPECT_GE(2 * town, townAfterYearOne) << "year " << year;
        }
        // The fire fighters walk through the agora: it is kept up like the
        // houses along the street.
        const eAgoraBase* const market = townAgora();
        ASSERT_NE(market, nullptr) << "year " << year;
        EXPECT_GT(market->maintenance(), 50) << "year " << year;
        // The town is drawn whole: no tile left black (a collapsed
        // building's ruins were).
        ASSERT_TRUE(answerOpenDialogs()) << "year " << year;
        ASSERT_NO_FATAL_FAILURE(bringIntoView(*mView, tile(rx, ry + 12)));
        const std::vector<uint32_t> px = screenshot("longplay_year_" + std::to_string(year));
        EXPECT_LT(blackShare(px), 0.01) << "year " << year;
    }
    std::cout << mAnswers->answered().size() << " boxes and dialogs answered\n";

    // ---- The forces come home to their city's lists ----
    const auto home = [&]() {
        followForces();
        return mBoard->armyEvents().empty() && mAbroad.empty();
    };
    ASSERT_TRUE(playUntil(home, 600));
    EXPECT_GT(mHome, 0) << "no banner came home";
    for(const auto& b : mBoard->boardCity(0)->banners()) {
        EXPECT_FALSE(b->isAbroad()) << b->name();
    }
    screenshot("longplay_home");
}

} // namespace
