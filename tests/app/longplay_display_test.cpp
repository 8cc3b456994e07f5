// A player's long game of the sample campaign, through the window's events
// alone: a town laid out along the coast road, then three game years at
// the top speed, every box and dialog answered by one of its buttons. Once
// a game year the world screen sends a gift to the ally and a raid to the
// rival, the game is saved from the in-game menu, left for the main menu
// and loaded again, and what it held must come back; at the end the
// forces come home to their city's lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL2/SDL.h>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingmode.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyeventbase.h"
#include "events/egameevent.h"
#include "text/egametexts.h"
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

namespace {

// What a save must bring back: the date, the money, the people, every
// building by type and place, the banners and the forces abroad.
struct eCityState {
    eDate date;
    int treasury = 0;
    int population = 0;
    std::vector<std::tuple<int, int, int>> buildings;
    std::vector<std::tuple<int, int, int, bool>> banners;
    std::vector<std::vector<int>> forcesAbroad;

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
        for(const auto& b : board.boardCity(0)->banners()) {
            s.banners.emplace_back(b->id(), static_cast<int>(b->type()), b->count(), b->isAbroad());
        }
        for(eArmyEventBase* const e : board.armyEvents()) {
            std::vector<int> ids;
            for(const auto& b : e->forces().banners) ids.push_back(b ? b->id() : -1);
            s.forcesAbroad.push_back(ids);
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

    // Scrolls the view with the arrow keys until the tile lies near its
    // middle.
    void bringIntoView(const eTile* t) {
        // Keys go to the widget under the pointer: the board.
        mInput->moveTo(mView->areaWidth() / 2, mView->height() / 2);
        for(int i = 0; i < 300; i++) {
            const eTile* const c = mView->centreTileOfView();
            ASSERT_NE(c, nullptr);
            const int px = ((t->x() - t->y()) - (c->x() - c->y())) * mView->tileW() / 2;
            const int py = ((t->x() + t->y()) - (c->x() + c->y())) * mView->tileH() / 2;
            if(std::abs(px) <= 200 && std::abs(py) <= 150) return;
            if(px > 200) mInput->key(SDL_SCANCODE_RIGHT);
            else if(px < -200) mInput->key(SDL_SCANCODE_LEFT);
            if(py > 150) mInput->key(SDL_SCANCODE_DOWN);
            else if(py < -150) mInput->key(SDL_SCANCODE_UP);
        }
        ADD_FAILURE() << "tile " << t->x() << "," << t->y() << " not brought into view";
    }

    // The game menu's page that shows the widget.
    int pageOf(const eWidget* w) const {
        const auto& pages = mView->gameMenu()->pages();
        for(size_t p = 0; p < pages.size(); p++) {
            for(const eWidget* a = w; a; a = a->parent()) {
                if(a == pages[p].widget) return static_cast<int>(p);
            }
        }
        return -1;
    }

    // The player chooses the tool in the game menu: the road among the
    // tools, else the build button of its page or the row of that button's
    // list.
    void chooseTool(eBuildingMode mode) {
        eGameMenu* const menu = mView->gameMenu();
        if(mode == eBuildingMode::road) {
            mInput->click(menu->toolButtons().at(0));
            ASSERT_EQ(menu->buildMode(), mode);
            return;
        }
        for(const auto& record : menu->buildButtons()) {
            eButton* const button = record->greekButton();
            if(!button) continue;
            // The rows the list shows: the entries the city may build.
            std::vector<int> shown;
            for(const eBuildEntry& e : record->entries()) {
                if(mBoard->isBuildingAvailable(0, static_cast<eBuildingMode>(e.mode))) shown.push_back(e.mode);
            }
            const auto row = std::find(shown.begin(), shown.end(), static_cast<int>(mode));
            if(record->mode() != static_cast<int>(mode) && row == shown.end()) continue;
            mInput->click(menu->tabOfPage(pageOf(button)));
            ASSERT_TRUE(shownOnScreen(button)) << static_cast<int>(mode);
            mInput->click(button);
            if(record->mode() != static_cast<int>(mode)) {
                ASSERT_NE(menu->popup(), nullptr);
                mInput->click(menu->popup()->children().at(static_cast<size_t>(row - shown.begin())));
            }
            ASSERT_EQ(menu->buildMode(), mode);
            return;
        }
        FAIL() << "no button builds mode " << static_cast<int>(mode);
    }

    int count(eBuildingType type) const {
        int n = 0;
        for(eBuilding* const b : mBoard->buildings()) n += b->type() == type;
        return n;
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
        bringIntoView(tile((x0 + x1) / 2, (y0 + y1) / 2));
        chooseTool(mode);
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
    // every banner that can go (none can while the city raises no hoplites
    // or horsemen: the player cancels); back to the city. The banners sent.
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
    // main menu.
    void saveAndLeave(const std::string& name) {
        mInput->key(SDL_SCANCODE_ESCAPE);
        auto* const menu = top<eGameMainMenu>();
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

    eGameWidget* mView = nullptr;
    eGameBoard* mBoard = nullptr;
};

TEST_F(LongPlayOnDisplay, ThreeYearsOfTheSampleCampaignSavedAndLoadedEveryYear) {
    // The same draws from one run to the next, as far as the frames' timing
    // lets them be.
    seedRandom(20240601);
    eMainWindow& w = window();
    w.showMenuLoading();
    ASSERT_NE(waitForScreen<eMainMenu>(), nullptr);
    attach(playCampaign("The Shores of Eleusa"));
    ASSERT_NE(mView, nullptr);
    ASSERT_EQ(mBoard, w.campaign()->parentBoard.get());

    // ---- The town, built while the game is paused ----
    // The coast road crosses the board along row 40; the town grows from
    // one of its tiles towards the bay, a street straight along y.
    const eTile* const start = mBoard->tileAtCell(50, 40);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->building(), nullptr);
    const int rx = start->x();
    const int ry = start->y();
    screenshot("longplay_0_start");
    EXPECT_GT(build(eBuildingMode::road, rx, ry + 1, rx, ry + 15), 0);
    EXPECT_GT(build(eBuildingMode::road, rx, ry + 15, rx, ry + 30), 0);
    EXPECT_GT(build(eBuildingMode::commonHousing, rx - 2, ry + 1, rx - 1, ry + 12), 3);
    EXPECT_GT(build(eBuildingMode::commonHousing, rx + 1, ry + 1, rx + 2, ry + 12), 3);
    EXPECT_TRUE(buildNear(eBuildingMode::fountain, rx + 2, ry + 14));
    EXPECT_TRUE(buildNear(eBuildingMode::maintenanceOffice, rx - 2, ry + 14));
    EXPECT_TRUE(buildNear(eBuildingMode::commonAgora, rx + 1, ry + 17));
    EXPECT_TRUE(buildNear(eBuildingMode::granary, rx - 3, ry + 19));
    EXPECT_TRUE(buildNear(eBuildingMode::warehouse, rx + 2, ry + 21));
    EXPECT_TRUE(buildNear(eBuildingMode::wheatFarm, rx - 2, ry + 25, 4));
    EXPECT_TRUE(buildNear(eBuildingMode::wheatFarm, rx + 2, ry + 26, 4));
    EXPECT_TRUE(buildNear(eBuildingMode::palace, rx + 4, ry + 4, 4));
    screenshot("longplay_1_town");

    // ---- Three years at the top speed, saved and loaded every year ----
    setTopSpeed(mView);
    std::vector<int> sentIds;
    for(int year = 1; year <= 3; year++) {
        for(const auto& b : giftAndRaid(year)) sentIds.push_back(b->id());
        const std::string name = "year" + std::to_string(year);
        const eCityState saved = eCityState::of(*mBoard);
        saveAndLeave(name);
        ASSERT_FALSE(HasFatalFailure());
        load(name);
        ASSERT_FALSE(HasFatalFailure());
        expectSameState(saved, eCityState::of(*mBoard));
        EXPECT_FALSE(mView->paused());

        const eDate begun = mBoard->date();
        const auto yearOn = [&]() { return mBoard->date().dayNumber() - begun.dayNumber() >= 365; };
        ASSERT_TRUE(playUntil(yearOn, 900)) << "year " << year;
        std::cout << "year " << year << ": " << mBoard->boardCity(0)->population() << " people, "
                  << mBoard->boardPlayer(0)->treasury() << " drachmas, " << sentIds.size()
                  << " banners sent so far, longest frame " << mLongestFrameMs << " ms\n";
        // The town is drawn whole: no tile left black (a collapsed
        // building's ruins were).
        bringIntoView(tile(rx, ry + 12));
        const std::vector<uint32_t> px = screenshot("longplay_year_" + std::to_string(year));
        EXPECT_LT(blackShare(px), 0.01) << "year " << year;
    }
    std::cout << mAnswers->answered().size() << " boxes and dialogs answered\n";

    // ---- The forces come home to their city's lists ----
    const auto home = [&]() {
        if(!mBoard->armyEvents().empty()) return false;
        for(const auto& b : mBoard->boardCity(0)->banners()) {
            if(b->isAbroad()) return false;
        }
        return true;
    };
    ASSERT_TRUE(playUntil(home, 600));
    for(const int id : sentIds) {
        std::shared_ptr<eSoldierBanner> found;
        for(const auto& b : mBoard->boardCity(0)->banners()) {
            if(b->id() == id) found = b;
        }
        ASSERT_NE(found, nullptr) << "banner " << id << " is not in its city's list";
        EXPECT_FALSE(found->isAbroad());
        EXPECT_NE(found->tile(), nullptr) << "banner " << id << " has no place on the board";
    }
    screenshot("longplay_home");
}

} // namespace
