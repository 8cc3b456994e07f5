// Every text of the side menu's advisor panels, with the shipped texts, at
// every resolution the settings offer: each line drawn inside the panel's
// frame, a panel spacing (the panel's padding) in from its border, and a
// spacing above the next line below it. On every tab, in both states of the
// menu's toggle pair and with each view-mode button checked, and with the
// texts each panel shows for the numbers a city may have.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "advisorpanelsdisplay.h"
#include "app/esettings.h"
#include "board/eboardplayer.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/culture/emuseum.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/etemplealtarbuilding.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/echaracter.h"
#include "characters/gods/egodtype.h"
#include "characters/heroes/eherotype.h"
#include "characters/monsters/emonstertype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/egodquestevents.h"
#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"
#include "ui/echeckablebutton.h"
#include "ui/elabel.h"
#include "ui/game/eadmindatawidget.h"
#include "ui/game/edatawidget.h"
#include "ui/game/egamemenu.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

constexpr int kSciencePage = 7;
constexpr int kCulturePage = 6;

class AdvisorPanelsFitOnDisplay : public eAdvisorPanelsOnDisplayTest {
protected:
    // City 0 (Greek) on the upper half of a board larger than the largest
    // view, city 1 (Atlantean) on the lower half, both the player's.
    void buildCities() {
        eGameBoard& board = cityBoard(60, 240);
        for(int c = 0; c < 60; c++) {
            for(int r = 120; r < 240; r++) board.tileAtCell(c, r)->setCityId(1);
        }
        territory();
        board.boardCity(1)->setAtlantean(true);
        city->changePopulation(1000);
    }

    void viewCity(eCityId id) {
        mView->viewTile(mBoard->tileAtCell(30, id == 0 ? 60 : 180));
        mLoop->runFrame();
        ASSERT_EQ(mView->viewedCity(), id);
    }
    eGameMenu* menu() const { return mView->gameMenu(); }
    eDataWidget* panel(int page) const { return menu()->pages()[static_cast<size_t>(page)].panel; }
    // The page's tab clicked: its page shows, its panel refreshed.
    void openTab(int page) {
        mInput->click(menu()->tabOfPage(page));
        ASSERT_TRUE(menu()->pages()[static_cast<size_t>(page)].widget->isVisible()) << page;
    }

    // Every text of the panel in its place, its lines drawn a panel
    // spacing (the panel's padding) inside the frame's border and a panel
    // spacing apart.
    void expectPanelFits(int page, const eResolution& res, const std::string& what) {
        eDataWidget* const p = panel(page);
        SCOPED_TRACE(what);
        expectTextsFit(p, res.width(), res.height(), "page " + std::to_string(page) + ", " + what, {},
                       eTextInkRules{mDisplay.renderer(), p->spacing(), p->spacing()});
    }

    // A state of the viewed city for a panel and the text it then shows.
    struct eState {
        std::function<void()> set;
        std::string shows;
    };
    // The states of the page's panel: each text it shows for the numbers
    // a city may have.
    std::vector<eState> states(int page);

    // The panel shows the numbers of its city now; the rows it drops go.
    void refreshPanel(int page) {
        eDataWidget* const p = panel(page);
        p->setPaintCount(0);
        ePainter painter(mDisplay.renderer());
        p->paintTree(painter);
        mDisplay.window().runDeferredCalls();
    }
    // Whether a visible text of the panel, a scroll area's included, reads
    // text.
    bool panelShows(int page, const std::string& text) {
        const std::function<bool(eWidget*)> shows = [&](eWidget* w) {
            if(!w || !w->isVisible()) return false;
            if(const auto* const l = dynamic_cast<const eLabelBase*>(w); l && l->text() == text) return true;
            if(const auto* const scroll = dynamic_cast<const eScrollWidget*>(w); scroll && shows(scroll->content())) {
                return true;
            }
            for(eWidget* const c : w->children()) {
                if(shows(c)) return true;
            }
            return false;
        };
        return shows(panel(page));
    }

    // What a state made, gone when the next state is set.
    void clearState() {
        eBoardCity* const c = mBoard->boardCity(0);
        c->monsters().clear();
        c->attackingGods().clear();
        c->banners().clear();
        mStateObjects.clear();
    }
    // The god's sanctuary in city 0 with one part of five stages, done of
    // them as asked, and a sacrificing altar when asked.
    void sanctuary(eGodType god, bool complete, bool sacrifice) {
        auto s = createSanctuary(static_cast<eBuildingType>(96 + static_cast<int>(god)), 4, 4, mBoard.get(), 0);
        s->setCentreTile(mBoard->tileAtCell(10, 10));
        std::vector<eSanctCost> costs(5);
        costs[0] = {1, 0, 0, 0, 0};
        auto part = makeSelfRef<eSanctBuilding>(costs, mBoard.get(), eBuildingType::templeTile, 1, 1, 0);
        part->setMonument(s.get());
        part->setStagesDone(complete ? 5 : 1);
        s->addPart(part);
        mStateObjects.push_back(part);
        if(sacrifice) {
            auto a = makeSelfRef<eTempleAltarBuilding>(mBoard.get(), 0);
            a->setMonument(s.get());
            a->setStagesDone(1);
            s->addPart(a);
            a->timeChanged(1);
            mStateObjects.push_back(a);
        }
        mStateObjects.push_back(s);
    }
    // Banners of city 0 at home.
    std::vector<eSoldierBanner*> banners(int count) {
        std::vector<eSoldierBanner*> made;
        for(int i = 0; i < count; i++) {
            auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, mBoard.get());
            b->setCityId(0);
            b->setCurrentCityId(0);
            b->setCount(4);
            mBoard->boardCity(0)->registerBanner(b);
            made.push_back(b.get());
        }
        return made;
    }
    // The human player's demands of the overview: the quests of Ares and
    // Hera, wheat for Sparta and troops for Athens and Sparta.
    void demands() {
        eBoardPlayer* const player = mBoard->boardPlayer(0);
        for(const auto& [god, hero] : {std::pair{eGodType::ares, eHeroType::jason}, {eGodType::hera, eHeroType::perseus}}) {
            auto* const q = event<eGodQuestEvent>(eGodQuestEvent::sType);
            q->setGod(static_cast<int>(god));
            q->setHero(static_cast<int>(hero));
            player->godQuestEvents().push_back(q);
        }
        auto* const goods = event<eReceiveRequestEvent>(eReceiveRequestEvent::sType);
        goods->setRequest(eResourceType::wheat, 10, mWorld.city(1));
        player->receivedRequests().push_back(goods);
        for(const eCityId from : {0, 1}) {
            auto* const troops = event<eTroopsRequestEvent>(eTroopsRequestEvent::sType);
            troops->setCity(mWorld.city(from));
            player->troopsRequests().push_back(troops);
        }
    }
    template<class T>
    T* event(int type) {
        auto e = std::dynamic_pointer_cast<T>(createGameEvent(0, type, 0, mBoard.get()));
        mEvents.push_back(e);
        return e.get();
    }
    void releaseObjects() override {
        mStateObjects.clear();
        mCharacters.clear();
        mEvents.clear();
        mBuildings.clear();
    }

    std::vector<std::shared_ptr<eStdSelfRef>> mStateObjects;
    std::vector<std::shared_ptr<eCharacter>> mCharacters;
    std::vector<std::shared_ptr<eGameEvent>> mEvents;

};

// Each tab opened by its button, and at the first resolution of each
// interface size (the panels' layout follows the interface size alone) in
// either state of the toggle pair and with each view-mode button of its
// panel clicked in turn.
TEST_F(AdvisorPanelsFitOnDisplay, EveryTabAndViewModeKeepsItsTextsInsideTheFrameAndApart) {
    buildCities();
    eMainWindow& window = mDisplay.window();
    std::set<int> shotSizes;
    atResolutions(window, mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        viewAt(res);
        const bool shoot = shotSizes.insert(res.uiSize()).second;
        for(eCheckableButton* const toggle : {menu()->leftToggle(), menu()->rightToggle()}) {
            const bool left = toggle == menu()->leftToggle();
            if(!left && !shoot) break;
            mInput->click(toggle);
            ASSERT_TRUE(toggle->isChecked());
            for(int page = 0; page < 12; page++) {
                // Science shows for the Atlantean city in culture's place.
                ASSERT_NO_FATAL_FAILURE(viewCity(page == kSciencePage ? 1 : 0));
                ASSERT_NO_FATAL_FAILURE(openTab(page));
                const std::string name = "panel_" + std::to_string(page) + "_" + res.name();
                expectPanelFits(page, res, std::string(left ? "left" : "right") + " toggle");
                if(shoot && left) saveAt(name, res);
                if(!left || !shoot) continue;
                for(eViewModeButton* const b : panel(page)->viewModeButtons()) {
                    mInput->click(b);
                    ASSERT_EQ(mView->viewMode(), b->mode());
                    expectPanelFits(page, res, "view mode " + std::to_string(b->mode()));
                }
                mView->setViewMode(0);
            }
            ASSERT_TRUE(menu()->tabOfPage(kCulturePage)->isVisible());
        }
    });
}

std::vector<AdvisorPanelsFitOnDisplay::eState> AdvisorPanelsFitOnDisplay::states(int page) {
    eBoardCity* const c = mBoard->boardCity(page == kSciencePage ? 1 : 0);
    eGameBoard* const board = mBoard.get();
    std::vector<eState> out;
    switch(page) {
    case 0:
        // Each reason that keeps settlers away, then newcomers.
        for(int reason = 13; reason <= 19; reason++) {
            out.push_back({[c, reason]() {
                               c->changeVacancies((reason == 13 ? 0 : 1500) - c->vacancies());
                               c->setStatus(reason == 13 ? 0 : reason - 12);
                               c->changeMonthlyCounter(-c->monthlyCounter());
                               c->changeHomelessThisMonth(5 - c->homelessThisMonth());
                           },
                           gameText(55, reason)});
        }
        out.push_back({[c]() {
                           c->changeMonthlyCounter(1234 - c->monthlyCounter());
                           c->changeHomelessThisMonth(-c->homelessThisMonth());
                       },
                       "1234"});
        break;
    case 1:
        // Four farms (1,024) for fewer and fewer people: every verdict.
        for(const auto& [people, verdict] : {std::pair{2000, 3}, {1300, 4}, {1150, 5}, {1000, 6}, {900, 7}, {500, 8}}) {
            out.push_back({[c, people]() { c->changePopulation(people - c->population()); }, gameText(57, verdict)});
        }
        break;
    case 2:
        // Every wage level, with open jobs ("Jobs without workers") and
        // with workers out of work.
        for(int level = 0; level <= 5; level++) {
            out.push_back({[c, level]() {
                               c->setWageLevel(level);
                               c->workforce().setJobs(level % 2 == 0 ? 25000 : 10);
                           },
                           level % 2 == 0 ? gameText(61, 13) : gameText(285, level)});
        }
        break;
    case 3:
        // Four-digit stocks.
        out.push_back({[this, board, c]() {
                           auto store = std::make_shared<eStorageBuilding>(board, eBuildingType::warehouse, 3, 3, 12,
                                                                           eResourceType::allBasic, 0, 8);
                           store->setSpace(0, eResourceType::wheat, 1250);
                           store->setSpace(1, eResourceType::fish, 2400);
                           store->setSpace(2, eResourceType::marble, 9999);
                           mStateObjects.push_back(store);
                           c->recountResources();
                       },
                       "9999"});
        break;
    case 4:
        // Every hygiene verdict, the disgruntled verdicts in turn.
        for(int k = 0; k < 11; k++) {
            static constexpr int kHygiene[11] = {100, 90, 85, 80, 75, 70, 65, 60, 55, 50, 10};
            static constexpr int kShare[5] = {0, 2, 5, 7, 9};
            out.push_back({[c, k]() { c->setHouseStatistics(kShare[k % 5], 50, kHygiene[k]); },
                           gameText(56, 12 - k)});
        }
        break;
    case 5:
        // Every tax level over five-digit taxes.
        for(int level = 0; level <= 6; level++) {
            out.push_back({[c, level]() {
                               c->setTaxLevel(level);
                               c->setTaxesThisYear(99999);
                           },
                           taxLevelText(level)});
        }
        break;
    case 6:
    case kSciencePage:
        // Every coverage level, the museum in use and not.
        for(int k = 0; k < 5; k++) {
            out.push_back({[this, board, c, k]() {
                               const int coverage = 90 - 20 * k;
                               c->setCultureShares(coverage, coverage, coverage, coverage);
                               if(k % 2 == 0) return;
                               auto museum = makeSelfRef<eMuseum>(board, c->id());
                               museum->setVisitTimeLeft(60000);
                               mStateObjects.push_back(museum);
                           },
                           gameText(58, 10 + k)});
        }
        break;
    case 8:
        // Two sanctuaries of each pair of gods, under construction,
        // complete or with a sacrifice on their altars, a god and two
        // monsters in the city: every god's and monster's name.
        for(int k = 0; k < 8; k++) {
            out.push_back({[this, board, c, k]() {
                               for(int god = 2 * k; god < 2 * k + 2 && god < 14; god++) {
                                   sanctuary(static_cast<eGodType>(god), god % 3 != 0, god % 3 == 2);
                               }
                               const auto attacker = createGod(static_cast<eGodType>((2 * k + 1) % 14), board);
                               mCharacters.push_back(attacker);
                               c->attackingGods().push_back(attacker);
                               for(int m = 2 * k; m < 2 * k + 2; m++) {
                                   const auto monster = createMonster(static_cast<eMonsterType>(m), board);
                                   mCharacters.push_back(monster);
                                   c->monsters().push_back(monster.get());
                               }
                           },
                           k == 1 ? gameText(59, 3) : monsterName(static_cast<eMonsterType>(2 * k))});
        }
        break;
    case 9:
        // No banners, banners at home with towers, called out, abroad.
        out.push_back({[]() {}, gameText(51, 82)});
        out.push_back({[this, board]() {
                           banners(6);
                           auto tower = std::make_shared<eEmployingBuilding>(board, eBuildingType::tower, 2, 2, 0, 0);
                           mStateObjects.push_back(tower);
                       },
                       gameText(51, 8)});
        out.push_back({[this]() {
                           for(eSoldierBanner* const b : banners(6)) b->callOut();
                       },
                       gameText(51, 6)});
        out.push_back({[this]() {
                           for(eSoldierBanner* const b : banners(2)) b->setAbroad(true);
                       },
                       gameText(51, 1)});
        break;
    case 10:
        // No monuments, one and two of each commemorative kind, god
        // monuments of every god, two each.
        out.push_back({[]() {}, gameText(133, 2)});
        for(int copies = 1; copies <= 2; copies++) {
            out.push_back({[this, board, copies]() {
                               for(int kind = 0; kind < 9; kind++) {
                                   for(int i = 0; i < copies; i++) {
                                       mStateObjects.push_back(makeSelfRef<eCommemorative>(kind, board, 0));
                                   }
                               }
                           },
                           ""});
        }
        for(int from = 0; from < 14; from += 7) {
            out.push_back({[this, board, from]() {
                               for(int god = from; god < from + 7; god++) {
                                   for(int i = 0; i < 2; i++) {
                                       mStateObjects.push_back(
                                           makeSelfRef<eGodMonument>(static_cast<eGodType>(god), 0, board, 0));
                                   }
                               }
                           },
                           ""});
        }
        break;
    case 11:
        // Every verdict of the rows; open jobs, work for everyone and
        // people out of work.
        for(int k = 0; k < 11; k++) {
            static constexpr int kMood[9] = {95, 88, 83, 78, 72, 65, 55, 45, 10};
            static constexpr int kHygiene[11] = {95, 88, 83, 78, 72, 67, 62, 57, 52, 47, 10};
            static constexpr int kShare[4] = {0, 3, 7, 12};
            static constexpr int kPeople[3] = {2000, 1150, 600};
            out.push_back({[c, k]() {
                               c->setHouseStatistics(kShare[k % 4], kMood[k % 9], kHygiene[k]);
                               c->changePopulation(kPeople[k % 3] - c->population());
                               c->workforce().setJobs(k % 3 == 0 ? 25000 : k % 3 == 1 ? c->workforce().workers() : 10);
                           },
                           gameText(61, hygieneVerdict(kHygiene[k]))});
        }
        break;
    default:
        break;
    }
    return out;
}

// Each panel refreshed for a city whose numbers give each text it can show,
// its tab opened by its button: every text keeps inside the frame and
// apart from the next line.
TEST_F(AdvisorPanelsFitOnDisplay, EveryTextAPanelShowsKeepsInsideTheFrameAndApart) {
    buildCities();
    for(int i = 0; i < 4; i++) {
        mBuildings.push_back(std::make_shared<eEmployingBuilding>(mBoard.get(), eBuildingType::wheatFarm, 2, 2, 0, 0));
    }
    mBoard->boardCity(1)->changePopulation(1000);
    demands();
    eMainWindow& window = mDisplay.window();
    std::set<int> shotSizes;
    atResolutions(window, mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        viewAt(res);
        const bool shoot = shotSizes.insert(res.uiSize()).second;
        for(int page = 0; page < 12; page++) {
            ASSERT_NO_FATAL_FAILURE(viewCity(page == kSciencePage ? 1 : 0));
            ASSERT_NO_FATAL_FAILURE(openTab(page));
            const std::vector<eState> list = states(page);
            ASSERT_FALSE(list.empty()) << page;
            for(size_t i = 0; i < list.size(); i++) {
                clearState();
                list[i].set();
                refreshPanel(page);
                const std::string what = "state " + std::to_string(i);
                if(!list[i].shows.empty()) {
                    EXPECT_TRUE(panelShows(page, list[i].shows)) << what << ": " << list[i].shows;
                }
                expectPanelFits(page, res, what);
                if(shoot && i + 1 == list.size()) saveAt("panel_texts_" + std::to_string(page) + "_" + res.name(), res);
            }
            clearState();
        }
    });
}

} // namespace
