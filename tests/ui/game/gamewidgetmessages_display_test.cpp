#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/etexthelpers.h"
#include "buildings/markers/ebanner.h"
#include "buildings/storage/ewarehouse.h"
#include "campaign/edifficulty.h"
#include "characters/gods/egodquest.h"
#include "events/eeventactions.h"
#include "events/einvasionevent.h"
#include "events/ereceiverequestevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "events/etroopsrequestevent.h"
#include "gameviewdisplay.h"
#include "support/shippeddata.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"
#include "ui/edialogs.h"
#include "ui/eframedbutton.h"
#include "ui/emessagebox.h"
#include "ui/game/eboardcityswitchbutton.h"
#include "../shownpieces.h"

// The boxes that ask the player something, as the game view shows them at
// every resolution the settings offer: the board's own events build their
// records for a player of two cities, with every message of their kinds,
// the largest amounts the editor allows and the dearest bribe. Every text
// and button lies inside its box and the window, none covers another and
// no button's text is cut. The questions the game view asks likewise.

namespace {

constexpr int kLargest = 99999;

class GameWidgetMessagesOnDisplay : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        mMessages = std::make_unique<eShippedEventMessages>();
        ASSERT_TRUE(mMessages->read());
        mWorld.city(0)->setIsOnBoard(true);
        mWorld.city(1)->setIsOnBoard(true);
        mDisplay.window().setLeaderName("Kallikrateia");
        // The cities that ask and give, one of each standing.
        const auto foreign = [this](eCityId id, const std::string& name, eWorldCityType type,
                                    eWorldCityRelationship relation) {
            auto c = std::make_shared<eWorldCity>(id);
            c->setName(name);
            c->setLeader("Philopoemen");
            c->setNationality(static_cast<int>(id) % 10);
            c->setType(type);
            c->setRelationship(relation);
            mWorld.addCity(c);
            // A player of its own, on the rivals' team or the player's, as
            // a loaded world has it.
            mWorld.setCityPlayer(id, 10 + static_cast<int>(id));
            mWorld.setPlayerTeam(10 + static_cast<int>(id), relation == eWorldCityRelationship::rival ? 1 : 0);
            return c;
        };
        mWorld.setPlayerTeam(0, 0);
        mAlly = foreign(2, "Corinth", eWorldCityType::foreignCity, eWorldCityRelationship::ally);
        mRival = foreign(3, "Halicarnassus", eWorldCityType::foreignCity, eWorldCityRelationship::rival);
        mVassal = foreign(4, "Pylos", eWorldCityType::foreignCity, eWorldCityRelationship::vassal);
        mColony = foreign(5, "Syracuse", eWorldCityType::colony, eWorldCityRelationship::ally);
        mParent = foreign(6, "Mycenae", eWorldCityType::parentCity, eWorldCityRelationship::ally);

        // Athens holds the board and a warehouse with a little black
        // marble, the good of the longest name; Sparta, the player's other
        // city, holds nothing.
        eGameBoard& board = makeBoard(16, 36);
        for(int c = 0; c < board.width(); c++) {
            for(int r = 0; r < board.height(); r++) board.tileAtCell(c, r)->setCityId(0);
        }
        territory();
        ASSERT_TRUE(board.placeBuildingAt(13, 6, 3, 3, 0, 0, true, [this]() {
            return std::shared_ptr<eBuilding>(makeSelfRef<eWarehouse>(mBoard.get(), 0));
        }));
        eBoardCity& athens = *board.boardCity(0);
        athens.addResource(eResourceType::blackMarble, 4);
        athens.recountResources();
        ASSERT_GE(athens.resourceCount(eResourceType::blackMarble), 4);
        ASSERT_GT(athens.spaceForResource(eResourceType::blackMarble), 0);
        eBoardPlayer& player = *board.boardPlayer(0);
        player.setTreasury(1 << 30);
        player.setDifficulty(static_cast<int>(eDifficulty::olympian));

        board.setEventHandler([this](eEvent code, eEventData& ed) { mSent.emplace_back(code, ed); });
    }
    void TearDown() override {
        if(mBoard) mBoard->setEventHandler({});
        for(const auto& m : mMarkers) {
            if(m->tile()) m->tile()->removeBanner(m.get());
        }
        mMarkers.clear();
        mEvents.clear();
        mSent.clear();
        mMessages.reset();
        eGameViewOnDisplayTest::TearDown();
    }

    template <typename T>
    std::shared_ptr<T> event(eGameEventBranch branch = eGameEventBranch::root) {
        auto e = makeSelfRef<T>(0, static_cast<int>(branch), mBoard.get());
        mEvents.push_back(e);
        return e;
    }

    // Goods or drachmas granted: a gift, a request the player made and a
    // raid's loot, each as a first offer that fits, one that does not and
    // the repeated offer, drachmas, goods no city stores and goods whose
    // gift size the text names; then the answers to them (taken in, later,
    // declined).
    void sendGrants() {
        const auto grant = [this](auto e, eResourceType r, int n, bool first) {
            e->setCity(mAlly);
            e->setOffer(r, n);
            e->setFirstOffer(first);
            e->trigger();
        };
        const auto kinds = [&](eResourceType r, int n, bool first) {
            grant(event<eGiftFromEvent>(), r, n, first);
            grant(event<eMakeRequestEvent>(), r, n, first);
            grant(event<eRaidResourceEvent>(), r, n, first);
        };
        kinds(eResourceType::blackMarble, 4, true);
        kinds(eResourceType::blackMarble, kLargest, true);
        kinds(eResourceType::blackMarble, kLargest, false);
        kinds(eResourceType::drachmas, kLargest, true);
        kinds(eResourceType::horse, kLargest, true);
        kinds(eResourceType::horse, kLargest, false);
        kinds(eResourceType::marble, kLargest, true);
        answerAll(2);
    }

    // The tribute of a vassal in drachmas and in goods, with and without
    // the choice to wait; the editor allows 9999.
    void sendTributes() {
        mVassal->setTribute(eResourceType::drachmas, 9999);
        mBoard->receiveTribute(0, mVassal, true);
        mVassal->setTribute(eResourceType::blackMarble, 9999);
        mBoard->receiveTribute(0, mVassal, true);
        mBoard->receiveTribute(0, mVassal, false);
    }

    // Requests of every kind from a city of every standing at every stage,
    // then dispatched in time, late and refused; the largest amount with
    // the most months allotted, plus one Athens can send and one in
    // drachmas; then the answers to them.
    void sendRequests() {
        // The stage and whether the goods went: asked, reminded, overdue,
        // warned, refused, sent in time, sent late.
        const std::pair<int, bool> stages[] = {{0, false}, {1, false}, {2, false}, {3, false},
                                               {4, false}, {0, true},  {2, true}};
        for(const auto& city : {mAlly, mRival, mVassal, mColony, mParent}) {
            for(int kind = 0; kind <= 5; kind++) {
                for(const auto& [stage, sent] : stages) {
                    auto e = event<eReceiveRequestEvent>(eGameEventBranch::followUp);
                    e->setRequest(eResourceType::blackMarble, kLargest, city);
                    e->setRequestKind(kind);
                    e->setWarningMonths(kLargest);
                    e->setStage(stage);
                    e->setDispatched(sent);
                    e->trigger();
                }
            }
        }
        for(const eResourceType r : {eResourceType::blackMarble, eResourceType::drachmas}) {
            auto e = event<eReceiveRequestEvent>(eGameEventBranch::followUp);
            e->setRequest(r, r == eResourceType::drachmas ? kLargest : 4, mAlly);
            e->setRequestKind(2);
            e->setWarningMonths(kLargest);
            e->trigger();
        }
        answerAll(4);
    }

    // Calls for troops of every kind from a city of every standing at every
    // stage, the rival named as the attacker; then the answers to them.
    void sendTroopRequests() {
        for(const auto& city : {mAlly, mVassal, mColony, mParent}) {
            for(int kind = 0; kind <= 2; kind++) {
                for(int stage = 0; stage <= 2; stage++) {
                    auto e = event<eTroopsRequestEvent>(eGameEventBranch::followUp);
                    e->setCity(city);
                    e->setAttackingCity(mRival);
                    e->setKind(kind);
                    e->setStage(stage);
                    e->setWarningMonths(kLargest);
                    e->trigger();
                }
            }
        }
        answerAll(6);
    }

    // The largest army the editor allows lands at a land point of Athens
    // on the hardest difficulty, the treasury able to pay it off; the
    // player pays.
    void sendInvasion() {
        eTile* const point = tileAtXY(mBoard.get(), 16, 14);
        auto m = std::make_shared<eBanner>(2, 1, point, mBoard.get());
        point->addBanner(m);
        mMarkers.push_back(m);
        auto e = event<eInvasionEvent>();
        e->setCityRange(mRival->cityId(), mRival->cityId());
        e->setCountRange(sMaxInvasionArmy, sMaxInvasionArmy);
        e->setCount(sMaxInvasionArmy);
        e->setUseCount(true);
        e->setPointRange(1, 1);
        e->setPointId(1);
        e->trigger();
        // The bribe paid, which the board reports in a plain box naming
        // the city in its date line.
        ASSERT_FALSE(mSent.empty());
        ASSERT_EQ(mSent.back().second.boxKind, 1);
        ASSERT_TRUE(mSent.back().second.secondChoice);
        const auto bribe = mSent.back().second.secondChoice;
        bribe();
    }

    // Runs every choice of the records of the kind sent so far, so that
    // their answers are sent too.
    void answerAll(int kind) {
        const auto sent = mSent;
        for(const auto& [code, ed] : sent) {
            if(ed.boxKind != kind) continue;
            for(const auto& [id, action] : ed.cityChoices) {
                if(action) action();
            }
            for(const auto* choice : {&ed.firstChoice, &ed.secondChoice, &ed.thirdChoice}) {
                if(*choice) (*choice)();
            }
        }
    }

    static void expectFits(eWidget* dialog, const eResolution& res, const std::string& what) {
        SCOPED_TRACE(what);
        expectTextsFit(dialog, res.width(), res.height(), what);
        const std::string faults = shownPieceFaults(dialog, res.width(), res.height());
        EXPECT_TRUE(faults.empty()) << what << " at " << res.name() << ":\n" << faults;
    }

    static std::string title(eMessageBox* box) {
        auto* const label = dynamic_cast<eLabel*>(box->children()[0]->children()[0]);
        return label ? label->text() : std::string();
    }

    std::unique_ptr<eShippedEventMessages> mMessages;
    eShippedTexts mShipped;
    std::shared_ptr<eWorldCity> mAlly;
    std::shared_ptr<eWorldCity> mRival;
    std::shared_ptr<eWorldCity> mVassal;
    std::shared_ptr<eWorldCity> mColony;
    std::shared_ptr<eWorldCity> mParent;
    std::vector<std::shared_ptr<eGameEvent>> mEvents;
    std::vector<std::shared_ptr<eBanner>> mMarkers;
    std::vector<std::pair<eEvent, eEventData>> mSent;
};

TEST_F(GameWidgetMessagesOnDisplay, EveryAnsweringBoxFitsAtEveryResolution) {
    sendGrants();
    sendTributes();
    sendRequests();
    sendTroopRequests();
    ASSERT_NO_FATAL_FAILURE(sendInvasion());
    // Every kind a sender makes (none sends an invasion warning of its own
    // kind: warnings come as plain messages).
    std::set<int> kinds;
    for(const auto& [code, ed] : mSent) kinds.insert(ed.boxKind);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 6}));

    eMainWindow& window = mDisplay.window();
    std::set<int> shotSizes;
    atResolutions(window, mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        eGameWidget* const view = viewAt(res);
        // Of each kind the tallest box showing the largest amount (or the
        // tallest), pictured at the first resolution of each interface
        // size.
        std::map<int, std::pair<std::pair<bool, int>, size_t>> pictured;
        bool twoCities = false;
        bool largest = false;
        bool bribe = false;
        int shown = 0;
        const auto show = [&](size_t i) {
            eEventData ed = mSent[i].second;
            view->handleBoardEvent(mSent[i].first, ed);
            return view->messageBox();
        };
        const auto close = [&](eMessageBox* box) {
            box->close();
            window.runDeferredCalls();
            ASSERT_EQ(view->messageBox(), nullptr);
        };
        for(size_t i = 0; i < mSent.size(); i++) {
            eMessageBox* const box = show(i);
            if(!box) continue;
            shown++;
            const int kind = mSent[i].second.boxKind;
            expectFits(box, res, "kind " + std::to_string(kind) + ": " + title(box));
            bool holdsLargest = false;
            for(eBoardCitySwitchButton* const s : findWidgets<eBoardCitySwitchButton>(box)) {
                if(s->cityIds().size() == 2 && s->isVisible()) twoCities = true;
            }
            for(eLabel* const l : findWidgets<eLabel>(box)) {
                if(l->text() == std::to_string(kLargest)) holdsLargest = true;
                if(l->text().find("drachmas") != std::string::npos && l->text().size() > 18) bribe = true;
            }
            largest = largest || holdsLargest;
            auto& pick = pictured[kind];
            const std::pair<bool, int> rank{holdsLargest, box->height()};
            if(rank > pick.first) pick = {rank, i};
            ASSERT_NO_FATAL_FAILURE(close(box));
        }
        EXPECT_GT(shown, 200);
        EXPECT_TRUE(twoCities);
        EXPECT_TRUE(largest);
        EXPECT_TRUE(bribe);
        if(shotSizes.insert(res.uiSize()).second) {
            for(const auto& [kind, pick] : pictured) {
                eMessageBox* const box = show(pick.second);
                ASSERT_NE(box, nullptr);
                saveAt("message_box_kind" + std::to_string(kind) + "_" + res.name(), res);
                ASSERT_NO_FATAL_FAILURE(close(box));
            }
        }
    });
}

TEST_F(GameWidgetMessagesOnDisplay, EveryQuestionOfTheGameViewFitsAtEveryResolution) {
    // The hero who is ready for the quest of the longest text.
    std::string heroReady;
    for(int g = 0; g <= 13; g++) {
        for(int q = 0; q <= 1; q++) {
            const auto god = static_cast<eGodType>(g);
            std::string text = gameText(185, 122);
            replaceFirst(text, "[hero_name]", heroName(godQuestHero(god, q)));
            replaceFirst(text, "[god_quest]", godQuestName(god, q));
            if(text.size() > heroReady.size()) heroReady = text;
        }
    }
    const std::vector<std::pair<std::string, std::string>> questions = {
        {gameText(5, 104), gameText(5, 105)},
        {gameText(5, 16), gameText(5, 17)},
        {gameText(185, 121), heroReady},
        {gameText(5, 6), gameText(5, 7)}};
    for(const auto& [t, text] : questions) {
        ASSERT_FALSE(t.empty());
        ASSERT_FALSE(text.empty());
    }

    eMainWindow& window = mDisplay.window();
    std::set<int> shotSizes;
    atResolutions(window, mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        eGameWidget* const view = viewAt(res);
        for(size_t i = 0; i < questions.size(); i++) {
            view->showQuestion(questions[i].first, questions[i].second, {});
            const auto asked = findWidgets<eQuestionWidget>(view);
            ASSERT_EQ(asked.size(), 1u);
            expectFits(asked[0], res, questions[i].first);
            if(i == 2 && shotSizes.insert(res.uiSize()).second) saveAt("question_" + res.name(), res);
            // Cancelled as a player cancels it.
            const auto cancel = findWidgets<eCancelButton>(asked[0]);
            ASSERT_EQ(cancel.size(), 1u);
            mInput->click(cancel[0]);
            window.runDeferredCalls();
            EXPECT_TRUE(findWidgets<eQuestionWidget>(view).empty());
        }
    });
}

} // namespace
