// The overview and the military advisor under the virtual display, played
// through SDL events on a city of known numbers: the verdicts and the
// request buttons read off the screen, a goods request answered, banners
// called out, selected and sent home, and the details of the forces. Every
// step saves its screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/eboardplayer.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/military/eheroshall.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/gods/egodtype.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/egodquestevents.h"
#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"
#include "advisorpanelsdisplay.h"
#include "support/screenmarks.h"
#include "text/egametexts.h"
#include "textures/tables/tables.h"
#include "ui/ebutton.h"
#include "ui/edialogs.h"
#include "ui/emicrobutton.h"
#include "ui/escrollwidget.h"
#include "ui/game/earmymenu.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/emilitarydatawidget.h"
#include "ui/game/emilitarymoreinfowidget.h"
#include "ui/game/erequestbutton.h"
#include "ui/echeckablebutton.h"
#include "ui/game/eviewmodebutton.h"

namespace {

class AdvisorPanelsOnDisplay : public eAdvisorPanelsOnDisplayTest {
protected:
    void releaseObjects() override {
        mEvents.clear();
        mBuildings.clear();
        mBanners.clear();
    }

    // City 0 of player 0 over the board with 1,000 people, three food
    // producers, 100 jobs, a year's balance of 251, six banners at home, a
    // tower, Jason in his hall, 30 wheat in a warehouse and five demands:
    // the quests of Ares (for Jason) and Hera (for Perseus), 10 wheat for
    // Sparta and troops for Athens and Sparta.
    void buildCity() {
        eGameBoard& board = cityBoard(40, 80);
        territory();
        player = board.boardPlayer(0);
        for(const int type : {24, 25, 31}) building(type);
        city->changePopulation(1000);
        city->setHouseStatistics(5, 90, 46);
        player->addDrachmas(251, 0);
        building(static_cast<int>(eBuildingType::tower));
        for(int i = 0; i < 6; i++) {
            auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, &board);
            b->setCityId(0);
            b->setCurrentCityId(0);
            b->setCount(4);
            city->registerBanner(b);
            mBanners.push_back(b);
        }
        auto hall = makeSelfRef<eHerosHall>(&board, eHeroType::jason, 0);
        hall->setState(2);
        mBuildings.push_back(hall);
        auto store = std::make_shared<eStorageBuilding>(&board, eBuildingType::warehouse, 3, 3, 12,
                                                        0xfff40, 0, 8);
        store->add(eResourceType::wheat, 30);
        warehouse = store.get();
        mBuildings.push_back(store);
        city->recountResources();
        // The jobs once every building is there.
        city->workforce().setJobs(100);

        quest(eGodType::ares, eHeroType::jason);
        quest(eGodType::hera, eHeroType::perseus);
        auto goods = event<eReceiveRequestEvent>(eReceiveRequestEvent::sType);
        goods->setRequest(eResourceType::wheat, 10, mWorld.city(1));
        player->receivedRequests().push_back(goods);
        for(const eCityId from : {0, 1}) {
            auto troops = event<eTroopsRequestEvent>(eTroopsRequestEvent::sType);
            troops->setCity(mWorld.city(from));
            player->troopsRequests().push_back(troops);
        }
        ASSERT_NO_FATAL_FAILURE(showCityAt(tileAtXY(mBoard.get(), 20, 10)));
    }
    void building(int type) {
        mBuildings.push_back(std::make_shared<eEmployingBuilding>(
            mBoard.get(), static_cast<eBuildingType>(type), 2, 2, 0, 0));
    }
    template<class T>
    T* event(int type) {
        auto e = std::dynamic_pointer_cast<T>(createGameEvent(0, type, 0, mBoard.get()));
        mEvents.push_back(e);
        return e.get();
    }
    void quest(eGodType god, eHeroType hero) {
        auto* const q = event<eGodQuestEvent>(eGodQuestEvent::sType);
        q->setGod(static_cast<int>(god));
        q->setHero(static_cast<int>(hero));
        player->godQuestEvents().push_back(q);
    }

    eOverviewDataWidget* overview() const { return mView->gameMenu()->overviewDataWidget(); }
    eMilitaryDataWidget* military() const {
        return dynamic_cast<eMilitaryDataWidget*>(mView->gameMenu()->pages()[9].panel);
    }
    std::vector<eRequestButton*> requestButtons() const {
        std::vector<eRequestButton*> out;
        for(eWidget* const w : overview()->requestsWidget()->children()) {
            out.push_back(dynamic_cast<eRequestButton*>(w));
        }
        return out;
    }
    // The images from to to of the sheet whose marks show on the widget.
    static std::set<int> marksOn(const std::vector<uint32_t>& px, const SDL_Rect& r, std::string_view sheet,
                                 const eFrameTables& tables, int first, int from, int to) {
        return marksNear(px, {r.x + r.w / 2, r.y + r.h / 2}, r.w / 2 + 2, r.h / 2 + 2, sheet, tables, first, from,
                         to);
    }
    // Frames until the panel has refreshed and its verdict reads text.
    bool verdictShows(eOverviewEntry* row, int index) {
        return mInput->framesUntil([row, index]() { return row->valueLabel()->text() == gameText(61, index); },
                                   5);
    }

    eBoardPlayer* player = nullptr;
    eStorageBuilding* warehouse = nullptr;
    std::vector<std::shared_ptr<eGameEvent>> mEvents;
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
};

TEST_F(AdvisorPanelsOnDisplay, TheOverviewReadsTheCityAndAnswersAGoodsRequest) {
    ASSERT_NO_FATAL_FAILURE(buildCity());
    eGameMenu* const menu = mView->gameMenu();
    eOverviewDataWidget* const o = overview();
    // Another tab, then the overview's: its panel and its five buttons.
    mInput->click(menu->tabOfPage(3));
    mInput->click(menu->tabOfPage(11));
    ASSERT_TRUE(menu->pages()[11].widget->isVisible());
    EXPECT_TRUE(verdictShows(o->satisfactionEntry(), 37));
    EXPECT_TRUE(verdictShows(o->foodEntry(), 95));
    // 100 jobs for the workers of 1,000 people: the unemployed's share.
    const int w = city->workforce().workers();
    ASSERT_GT(w, 100);
    EXPECT_EQ(o->employmentEntry()->valueLabel()->text(),
              std::to_string(static_cast<int>(std::lround((w - 100) * 100.0 / w))) + "%");
    EXPECT_EQ(o->hygieneEntry()->valueLabel()->text(), gameText(61, 128));
    EXPECT_EQ(o->disgruntledEntry()->valueLabel()->text(), gameText(61, 148));
    EXPECT_EQ(o->financesEntry()->valueLabel()->text(), gameText(61, 153));
    auto px = shot("overview");
    for(eOverviewEntry* const row : {o->satisfactionEntry(), o->foodEntry(), o->employmentEntry(),
                                     o->hygieneEntry(), o->disgruntledEntry(), o->financesEntry()}) {
        EXPECT_GT(goldIn(px, screenRect(row->valueLabel())), 5) << row->titleLabel()->text();
    }

    // The buttons: ready marks but for Hera's quest (no hall of Perseus),
    // the god's, the good's and the troops' icons.
    eScrollWidget* const viewport = o->requestsScroll();
    auto list = requestButtons();
    ASSERT_EQ(list.size(), 5u);
    const auto on = [viewport](const eWidget* w) { return screenRect(w, viewport); };
    // The list scrolled so that the button shows whole, pictured.
    const auto inView = [&](const eWidget* button, const std::string& name) {
        viewport->setScrollOffset(std::max(0, button->y() + button->height() - viewport->height()));
        viewport->updateScroll();
        return shot(name);
    };
    struct eIcon {
        std::string_view sheet;
        const eFrameTables* tables;
        int first;
        int image;
    };
    const bool ready[5] = {true, false, true, true, true};
    const eIcon icons[4] = {
        {"interface_stor_bays", &interface_stor_baysFrames, 117, 171 + godTextIndex(eGodType::ares)},
        {"koralithQuestButtons", &koralithQuestButtonsFrames, 129, 130},
        {"interface_stor_bays", &interface_stor_baysFrames, 117, 123},
        {"interface_stor_bays", &interface_stor_baysFrames, 117, 183}};
    for(size_t i = 0; i < 5; i++) {
        px = inView(list[i], "overview_request_" + std::to_string(i));
        const auto marks = marksOn(px, on(list[i]->readyLabel()), "paneling", panelingFrames, 1, 415, 422);
        EXPECT_EQ(marks.count(419), ready[i] ? 1u : 0u) << i;
        EXPECT_EQ(marks.count(415), ready[i] ? 0u : 1u) << i;
        if(i >= 4) continue;
        const eIcon& icon = icons[i];
        EXPECT_EQ(marksOn(px, on(list[i]->iconLabel()), icon.sheet, *icon.tables, icon.first, icon.image, icon.image)
                      .size(),
                  1u)
            << i;
    }
    EXPECT_EQ(list[1]->textLabel()->text(), gameText(157, 12));
    EXPECT_EQ(list[2]->textLabel()->text(), "Sparta");

    // Hovering the goods button turns its name gold.
    px = inView(list[2], "overview_goods");
    EXPECT_EQ(goldIn(px, on(list[2]->textLabel())), 0);
    const SDL_Point goods = ePlayerInput::centreIn(viewport, list[2]);
    mInput->moveTo(goods.x, goods.y);
    px = shot("overview_hover");
    EXPECT_GT(goldIn(px, on(list[2]->textLabel())), 5);

    // A view-mode button: the view shows the problems, the button its
    // checked picture.
    const SDL_Rect modeRect = screenRect(o->firstViewModeButton());
    const auto unchecked = region(px, modeRect);
    mInput->click(o->firstViewModeButton());
    EXPECT_EQ(mView->viewMode(), 24);
    px = shot("overview_view_mode");
    EXPECT_NE(region(px, modeRect), unchecked);

    // The goods request accepted: 10 wheat leave the warehouse and the
    // list loses the button after the frame.
    mInput->click(viewport, list[2]);
    auto questions = findWidgets<eQuestionWidget>(mView);
    ASSERT_EQ(questions.size(), 1u);
    shot("overview_question");
    mInput->click(findWidgets<eAcceptButton>(questions[0]).at(0));
    EXPECT_EQ(warehouse->count(eResourceType::wheat), 20);
    mLoop->runFrame();
    list = requestButtons();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(dynamic_cast<eResourceRequestButton*>(list[2]), nullptr);

    // Hera's quest without the hero: a tip, no question.
    mInput->click(viewport, list[1]);
    EXPECT_TRUE(findWidgets<eQuestionWidget>(mView).empty());
    ASSERT_EQ(mView->tips().size(), 1u);

    // Fewer people: 120 workers for the 100 jobs.
    ASSERT_NO_FATAL_FAILURE(workers(120));
    EXPECT_TRUE(mInput->framesUntil(
        [o]() { return o->employmentEntry()->valueLabel()->text() == "17%"; }, 5));
    EXPECT_EQ(o->employmentEntry()->titleLabel()->text(), gameText(61, 107));
    EXPECT_EQ(o->foodEntry()->valueLabel()->text(), gameText(61, city->population() * 0.85 > 768 ? 95 : 97));
    shot("overview_fewer");
}

TEST_F(AdvisorPanelsOnDisplay, TheMilitaryAdvisorCallsOutSelectsAndSendsHome) {
    ASSERT_NO_FATAL_FAILURE(buildCity());
    eGameMenu* const menu = mView->gameMenu();
    eMilitaryDataWidget* const m = military();
    mInput->click(menu->tabOfPage(9));
    ASSERT_TRUE(menu->pages()[9].widget->isVisible());
    mLoop->runFrame();
    auto px = shot("military");
    EXPECT_FALSE(m->abroadForces()->isVisible());
    EXPECT_FALSE(m->fieldForces()->isVisible());
    ASSERT_TRUE(m->homeForces()->isVisible());
    const auto& rows = m->homeForces()->rowsWidget()->children();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->children().size(), 5u);
    EXPECT_EQ(rows[1]->children().size(), 1u);
    // The hoplites' icon (entry 1 of the unit icons) on the buttons in view.
    eScrollWidget* const lists = m->scrollWidget();
    const SDL_Point listsAt = positionIn(lists, nullptr);
    int shown = 0;
    for(const eWidget* const row : rows) {
        for(const eWidget* const b : row->children()) {
            const SDL_Rect r = screenRect(b, lists);
            if(r.x + r.w > listsAt.x + lists->width() || r.y + r.h > listsAt.y + lists->height()) continue;
            EXPECT_TRUE(marksOn(px, r, "interfaceBanners", interfaceBannersFrames, 147, 168, 168).count(168));
            shown++;
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(m->forcesButton()->text(), gameText(51, 8));
    EXPECT_EQ(m->towersButton()->text(), gameText(51, 11));
    const std::set<int> strip = marksNear(px, ePlayerInput::centreOf(m->towersButton()->parent()->parent()), 120, 40,
                                          "interfaceNewParts", interfaceNewPartsFrames, 1, 173, 248);
    for(const int image : {173, 174, 175, 248}) EXPECT_TRUE(strip.count(image)) << image;
    EXPECT_TRUE(marksOn(px, screenRect(m->moreInfoButton()), "interfaceNewParts", interfaceNewPartsFrames, 1, 65, 67).count(65));

    // Call out: the banners stand in the field; the order is now to go home.
    mInput->click(m->forcesButton());
    for(const auto& b : mBanners) EXPECT_FALSE(b->isHome());
    EXPECT_EQ(m->forcesButton()->text(), gameText(51, 6));
    EXPECT_TRUE(m->fieldForces()->isVisible());
    EXPECT_FALSE(m->homeForces()->isVisible());
    shot("military_called_out");

    // A banner's button: it alone is selected and the army menu shows,
    // with its send-home order.
    mInput->click(lists, m->fieldForces()->rowsWidget()->children().at(0)->children().at(1));
    EXPECT_EQ(mBoard->selectedBanners(), std::vector<eSoldierBanner*>{mBanners[1].get()});
    mLoop->runFrame();
    eArmyMenu* const army = mView->armyMenu();
    ASSERT_TRUE(army->isVisible());
    EXPECT_TRUE(army->sendHomeButton()->isVisible());
    EXPECT_FALSE(army->callOutButton()->isVisible());
    px = shot("military_army_menu");
    EXPECT_TRUE(marksOn(px, screenRect(army->sendHomeButton()), "interfaceParts", interfacePartsFrames, 1, 23, 25).count(23));
    EXPECT_TRUE(marksOn(px, screenRect(army->buttons()[0]), "interfaceParts", interfacePartsFrames, 1, 11, 13).count(11));

    // Sent home from the army menu: the call-out order shows at once.
    mInput->click(army->sendHomeButton());
    EXPECT_TRUE(mBanners[1]->isHome());
    EXPECT_TRUE(army->callOutButton()->isVisible());
    mLoop->runFrame();
    px = shot("military_sent_home");
    // The pointer rests on it: its picture or its hover picture.
    EXPECT_FALSE(marksOn(px, screenRect(army->callOutButton()), "interfaceParts", interfacePartsFrames, 1, 19, 20)
                     .empty());
    EXPECT_TRUE(marksOn(px, screenRect(army->callOutButton()), "interfaceParts", interfacePartsFrames, 1, 23, 25)
                    .empty());
    mBoard->clearSelectedSoldierBanners();
    mLoop->runFrame();
    EXPECT_FALSE(army->isVisible());

    // The details: one section of six hoplites, each row with its status.
    mInput->click(m->moreInfoButton());
    const auto details = findWidgets<eMilitaryMoreInfoWidget>(mView);
    ASSERT_EQ(details.size(), 1u);
    px = shot("military_details");
    eArmySection* const hoplites = details[0]->sections().at(0);
    ASSERT_EQ(hoplites->rows().size(), 6u);
    EXPECT_EQ(hoplites->statusButtons()[1]->text(), gameText(51, 18));
    EXPECT_EQ(hoplites->statusButtons()[0]->text(), gameText(51, 19));
    // A status button's order shows its result at once.
    mInput->click(hoplites->statusButtons()[1]);
    EXPECT_FALSE(mBanners[1]->isHome());
    EXPECT_EQ(hoplites->statusButtons()[1]->text(), gameText(51, 19));
    const eWidget* const first = hoplites->rows()[0];
    EXPECT_TRUE(marksOn(px, screenRect(first), "interfaceBanners", interfaceBannersFrames, 147, 168, 168).count(168));
    EXPECT_EQ(marksOn(px, screenRect(first), "interfaceBanners", interfaceBannersFrames, 147, 147, 166).size(), 1u);
    mInput->click(details[0]->okButton());
    mLoop->runFrame();
    EXPECT_TRUE(findWidgets<eMilitaryMoreInfoWidget>(mView).empty());
}

} // namespace
