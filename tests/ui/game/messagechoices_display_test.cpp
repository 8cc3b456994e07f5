#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "buildings/storage/egranary.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/esoldierbanner.h"
#include "characters/soldiers/esoldierbannertype.h"
#include "events/egameevent.h"
#include "events/einvasionevent.h"
#include "events/epaytributeevent.h"
#include "events/ereceiverequestevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "events/etroopsrequestevent.h"
#include "samplecampaignview.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/emessagebox.h"
#include "ui/game/eenlistforcesdialog.h"

// The messages whose records carry choices, on the sample campaign in the
// real window: every box shows its answers and each answer, pressed as a
// player presses it, does what it says; a box never locks the game.

namespace {

class MessageChoicesOnDisplay : public eSampleCampaignViewOnDisplayTest {
protected:
    void SetUp() override {
        eSampleCampaignViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(mSampleView, nullptr);
        // The shipped phrases: the boxes read as a player reads them.
        mMessages = std::make_unique<eShippedEventMessages>();
        ASSERT_TRUE(mMessages->read());
        mHome = mSample->homeCityId();
        mPlayer = world().activePlayerId();
        ASSERT_NE(mSample->boardCity(mHome), nullptr);
        ASSERT_NE(mSample->boardPlayer(mPlayer), nullptr);
    }
    void TearDown() override {
        mMessages.reset();
        mKeep.clear();
        mBanners.clear();
        eSampleCampaignViewOnDisplayTest::TearDown();
    }
    // The top speed, paused: the calendar moves fast once the player
    // resumes.
    eGameViewSettings viewSettings() const override {
        eGameViewSettings s = eGameViewSettings::pausedDefaults();
        s.speedIndex = 5;
        s.timeStep = 100;
        return s;
    }

    eBoardCity& home() { return *mSample->boardCity(mHome); }
    eBoardPlayer& player() { return *mSample->boardPlayer(mPlayer); }
    eMessageBox* box() const { return mSampleView->messageBox(); }
    static std::string title(eMessageBox* b) {
        auto* const label = dynamic_cast<eLabel*>(b->children()[0]->children()[0]);
        return label ? label->text() : std::string();
    }
    // The answer button of the box whose text is game text (44, index),
    // null when the box has none or hides it.
    eFramedButton* answer(int index) const {
        if(!box()) return nullptr;
        for(eFramedButton* const b : findWidgets<eFramedButton>(box())) {
            if(b->text() == gameText(44, index) && b->isVisible()) return b;
        }
        return nullptr;
    }
    eOkButton* okButton() const {
        const auto ok = box() ? findWidgets<eOkButton>(box()) : std::vector<eOkButton*>{};
        return ok.empty() ? nullptr : ok.front();
    }
    // Presses the answer as a player does; false when it is not shown.
    bool press(int index) {
        eFramedButton* const b = answer(index);
        if(!b) return false;
        mInput->click(b);
        return true;
    }
    // Closes a box that only tells, with its OK button.
    void pressOk() {
        eOkButton* const ok = okButton();
        ASSERT_NE(ok, nullptr) << title(box());
        mInput->click(ok);
        EXPECT_EQ(box(), nullptr);
    }
    // Resumes the game and runs it until a box waits for an answer; boxes
    // that only tell are closed with OK on the way, the tribute is
    // accepted when skip says so. The box, or null.
    eMessageBox* playUntilAnswer(bool acceptTribute = false) {
        if(mSampleView->paused()) mInput->key(SDL_SCANCODE_P);
        for(int i = 0; i < 40; i++) {
            if(!mInput->framesUntil([this]() { return box() != nullptr; }, 60)) return nullptr;
            if(okButton()) {
                mInput->click(okButton());
            } else if(acceptTribute && title(box()) == "Tribute") {
                press(209);
            } else {
                return box();
            }
        }
        return nullptr;
    }
    // Raises the event's message now, as its date would.
    template <typename T>
    std::shared_ptr<T> fire(const std::shared_ptr<T>& e) {
        home().rootEvents().push_back(e);
        e->trigger();
        mInput->frames(1);
        return e;
    }

    // What the player sees of the box: it is drawn with its answer
    // buttons' frames, has no OK button, and neither Escape nor a right
    // click dismisses it.
    void expectAnswerBoxOnScreen(const std::string& name) {
        ASSERT_NE(box(), nullptr);
        const std::vector<uint32_t> px = shot(name);
        const SDL_Point at = positionIn(box(), nullptr);
        const SDL_Point middle{at.x + box()->width() / 2, at.y + box()->height() / 2};
        const auto marks = [&](int from, int to) {
            return marksNear(px, middle, box()->width() / 2, box()->height() / 2, "paneling", panelingFrames, 1,
                             from, to);
        };
        EXPECT_FALSE(marks(348, 355).empty()) << name;
        EXPECT_EQ(okButton(), nullptr) << name;
        eMessageBox* const shown = box();
        mInput->key(SDL_SCANCODE_ESCAPE);
        mInput->click(at.x + 5, at.y + 5, SDL_BUTTON_RIGHT);
        EXPECT_EQ(box(), shown) << name;
    }
    // A granary of the home city, the first place of the board that takes
    // it; it holds the wheat given.
    eBuilding* granary(int wheat) {
        for(int y = 0; y < mSample->height(); y += 2) {
            for(int x = 0; x < mSample->width(); x += 2) {
                auto g = makeSelfRef<eGranary>(mSample, mHome);
                if(!mSample->placeBuildingAt(x, y, 4, 4, mHome, mPlayer, true,
                                             [g]() { return std::static_pointer_cast<eBuilding>(g); })) {
                    continue;
                }
                mKeep.push_back(g);
                if(wheat > 0) {
                    EXPECT_EQ(home().addResource(eResourceType::wheat, wheat), wheat);
                }
                home().recountResources();
                return g.get();
            }
        }
        ADD_FAILURE() << "no room for a granary";
        return nullptr;
    }
    int wheat() {
        home().recountResources();
        return home().resourceCount(eResourceType::wheat);
    }
    // The request of the sample campaign's ally (16 wheat).
    std::shared_ptr<eReceiveRequestEvent> wheatRequest() {
        auto e = makeSelfRef<eReceiveRequestEvent>(mHome, 0, mSample);
        e->setRequest(eResourceType::wheat, 16, cityNamed("Corinth"));
        e->setRequestKind(2);
        e->setRepeats(1);
        return e;
    }
    static const eReceiveRequestEvent* followUp(const eGameEvent& e) {
        return e.subEvents().empty() ? nullptr
                                     : dynamic_cast<const eReceiveRequestEvent*>(e.subEvents().back().get());
    }
    bool listed(const std::vector<eGameEvent*>& list, const eGameEvent* e) {
        return std::find(list.begin(), list.end(), e) != list.end();
    }

    std::unique_ptr<eShippedEventMessages> mMessages;
    eCityId mHome = -1;
    int mPlayer = -1;
    std::vector<std::shared_ptr<eBuilding>> mKeep;
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
};

TEST_F(MessageChoicesOnDisplay, TheVassalsTributeOnNewYearsDayIsAcceptedOrDeclined) {
    // Pylos pays 400 drachmas on 1 January: accepted the first year,
    // declined the next. The year's other events are left out.
    home().rootEvents().clear();
    mSample->setDate(eDate(31, 11, -1500));
    ASSERT_NE(playUntilAnswer(), nullptr);
    EXPECT_EQ(title(box()), "Tribute");
    ASSERT_NO_FATAL_FAILURE(expectAnswerBoxOnScreen("message_choices_1_tribute"));
    // Drachmas are accepted or declined; they cannot wait.
    EXPECT_NE(answer(210), nullptr);
    EXPECT_EQ(answer(211), nullptr);
    ASSERT_TRUE(press(209));
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(player().thisYearFinances()[4], 400);

    mSample->setDate(eDate(31, 11, -1499));
    ASSERT_NE(playUntilAnswer(), nullptr);
    EXPECT_EQ(title(box()), "Tribute");
    const int treasury = player().treasury();
    ASSERT_TRUE(press(210));
    // The refusal is told, and that box closes with OK.
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(okButton(), nullptr);
    ASSERT_NO_FATAL_FAILURE(pressOk());
    EXPECT_EQ(player().thisYearFinances()[4], 0);
    EXPECT_LE(player().treasury(), treasury);
}

TEST_F(MessageChoicesOnDisplay, GoodsTributeIsStoredOrWaitsForRoomOrIsDeclined) {
    const auto pylos = cityNamed("Pylos");
    ASSERT_NE(pylos, nullptr);
    pylos->setTribute(eResourceType::wheat, 16);
    ASSERT_NE(granary(0), nullptr);
    home().rootEvents().clear();

    // Later: told, and the tribute comes back 31 days on, without Later.
    mSample->setDate(eDate(31, 11, -1500));
    ASSERT_NE(playUntilAnswer(), nullptr);
    ASSERT_NO_FATAL_FAILURE(expectAnswerBoxOnScreen("message_choices_2_goods_tribute"));
    ASSERT_TRUE(press(211));
    ASSERT_NO_FATAL_FAILURE(pressOk());
    const auto& roots = home().rootEvents();
    const auto waiting = std::find_if(roots.begin(), roots.end(), [](const auto& e) {
        return dynamic_cast<ePayTributeEvent*>(e.get()) != nullptr;
    });
    ASSERT_NE(waiting, roots.end());
    EXPECT_EQ((*waiting)->date(), eDate(1, 1, -1499));
    ASSERT_NE(playUntilAnswer(), nullptr);
    EXPECT_EQ(title(box()), "Tribute");
    EXPECT_EQ(answer(211), nullptr);
    // Accepted into the one city: its granary holds the wheat.
    ASSERT_TRUE(press(209));
    EXPECT_EQ(wheat(), 16);

    // Declined the next year: told, nothing stored.
    mSample->setDate(eDate(31, 11, -1499));
    ASSERT_NE(playUntilAnswer(), nullptr);
    ASSERT_TRUE(press(210));
    ASSERT_NO_FATAL_FAILURE(pressOk());
    EXPECT_EQ(wheat(), 16);
}

TEST_F(MessageChoicesOnDisplay, AGiftIsAcceptedPostponedOrDeclined) {
    ASSERT_NE(granary(0), nullptr);
    const auto gift = [this]() {
        auto e = makeSelfRef<eGiftFromEvent>(mHome, 0, mSample);
        e->setCity(cityNamed("Corinth"));
        e->setOffer(eResourceType::wheat, 16);
        e->setRepeats(1);
        return fire(e);
    };
    const auto accepted = gift();
    ASSERT_NO_FATAL_FAILURE(expectAnswerBoxOnScreen("message_choices_3_gift"));
    ASSERT_TRUE(press(209));
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(wheat(), 16);

    const auto later = gift();
    ASSERT_TRUE(press(211));
    ASSERT_NO_FATAL_FAILURE(pressOk());
    ASSERT_EQ(later->subEvents().size(), 1u);

    const auto declined = gift();
    ASSERT_TRUE(press(210));
    ASSERT_NO_FATAL_FAILURE(pressOk());
    EXPECT_TRUE(declined->subEvents().empty());
    EXPECT_EQ(wheat(), 16);
}

TEST_F(MessageChoicesOnDisplay, ARequestIsSentPostponedOrRefused) {
    ASSERT_NE(granary(20), nullptr);
    const auto sent = fire(wheatRequest());
    ASSERT_NO_FATAL_FAILURE(expectAnswerBoxOnScreen("message_choices_4_request"));
    ASSERT_TRUE(press(275));
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(wheat(), 4);
    EXPECT_FALSE(listed(player().receivedRequests(), sent.get()));
    ASSERT_NE(followUp(*sent), nullptr);
    EXPECT_TRUE(followUp(*sent)->dispatched());

    // Not enough wheat left: no Send, but Later and Refuse.
    const auto later = fire(wheatRequest());
    EXPECT_EQ(answer(275), nullptr);
    ASSERT_TRUE(press(211));
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(listed(player().receivedRequests(), later.get()));
    ASSERT_NE(followUp(*later), nullptr);
    EXPECT_EQ(followUp(*later)->stage(), 1);

    const auto refused = fire(wheatRequest());
    ASSERT_TRUE(press(212));
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(listed(player().receivedRequests(), refused.get()));
    ASSERT_NE(followUp(*refused), nullptr);
    EXPECT_EQ(followUp(*refused)->stage(), 5);
}

TEST_F(MessageChoicesOnDisplay, ACallForTroopsIsAnsweredEvenWhenTheForcesAreNotSent) {
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, mSample);
    banner->setCityId(mHome);
    banner->setCurrentCityId(mHome);
    banner->setCount(8);
    home().registerBanner(banner);
    mBanners.push_back(banner);
    const auto call = [this]() {
        auto e = makeSelfRef<eTroopsRequestEvent>(mHome, 0, mSample);
        e->setCity(cityNamed("Corinth"));
        e->setAttackingCity(cityNamed("Sparta"));
        e->setRepeats(1);
        return fire(e);
    };
    const auto later = call();
    ASSERT_NO_FATAL_FAILURE(expectAnswerBoxOnScreen("message_choices_5_troops"));
    // Send opens the choice of forces; the box waits behind it.
    ASSERT_TRUE(press(275));
    ASSERT_EQ(findWidgets<eEnlistForcesDialog>(mSampleView).size(), 1u);
    EXPECT_NE(box(), nullptr);
    // Closed without sending: the call still waits for its answer.
    mInput->click(findWidgets<eEnlistForcesDialog>(mSampleView)[0], SDL_BUTTON_RIGHT);
    mInput->frames(1);
    EXPECT_TRUE(findWidgets<eEnlistForcesDialog>(mSampleView).empty());
    ASSERT_NE(box(), nullptr);
    ASSERT_TRUE(press(211));
    EXPECT_EQ(box(), nullptr);
    ASSERT_EQ(later->subEvents().size(), 1u);
    EXPECT_EQ(static_cast<eTroopsRequestEvent*>(later->subEvents()[0].get())->stage(), 1);

    const auto refused = call();
    ASSERT_TRUE(press(212));
    EXPECT_EQ(box(), nullptr);
    ASSERT_EQ(refused->subEvents().size(), 1u);
    EXPECT_EQ(static_cast<eTroopsRequestEvent*>(refused->subEvents()[0].get())->stage(), 5);
    EXPECT_TRUE(listed(player().troopsRequests(), later.get()));
    EXPECT_FALSE(listed(player().troopsRequests(), refused.get()));
}

TEST_F(MessageChoicesOnDisplay, AnInvasionIsMetBySurrenderABribeOrAFight) {
    // Sparta's invasion of the third year, come now.
    eInvasionEvent* sample = nullptr;
    for(const auto& e : home().rootEvents()) {
        if(auto* const i = dynamic_cast<eInvasionEvent*>(e.get())) sample = i;
    }
    ASSERT_NE(sample, nullptr);
    player().setTreasury(20000);
    const auto invasion = [&]() {
        auto e = std::dynamic_pointer_cast<eInvasionEvent>(
                createGameEvent(mHome, eInvasionEvent::sType, 0, mSample));
        e->setCity(sample->city());
        e->setCountRange(6, 6);
        e->setCount(6);
        e->setUseCount(true);
        e->setPointRange(sample->pointId(), sample->pointId());
        e->setPointId(sample->pointId());
        e->setRepeats(1);
        return fire(e);
    };
    invasion();
    ASSERT_NO_FATAL_FAILURE(expectAnswerBoxOnScreen("message_choices_6_invasion"));
    // Fight: the invaders land.
    ASSERT_TRUE(press(283));
    EXPECT_EQ(home().invasionHandlers().size(), 1u);
    while(box()) ASSERT_NO_FATAL_FAILURE(pressOk());

    const int bribes = player().thisYearFinances()[9];
    invasion();
    eFramedButton* bribe = nullptr;
    for(eFramedButton* const b : findWidgets<eFramedButton>(box())) {
        if(b->text().find("drachmas") != std::string::npos) bribe = b;
    }
    ASSERT_NE(bribe, nullptr);
    mInput->click(bribe);
    ASSERT_NO_FATAL_FAILURE(pressOk());
    EXPECT_GT(player().thisYearFinances()[9], bribes);

    invasion();
    ASSERT_TRUE(press(282));
    // The defeat is told.
    ASSERT_NE(box(), nullptr);
    ASSERT_NO_FATAL_FAILURE(pressOk());
}

// The ally's wheat request of the sample campaign comes in August with two
// months allotted; each Later brings it back two months on, and the months
// left that its box shows go down as the months pass.
TEST_F(MessageChoicesOnDisplay, TheRequestsMonthsLeftCountDown) {
    mSample->setDate(eDate(25, 6, -1500));
    std::vector<std::pair<int, int>> shown;
    for(int i = 0; i < 4; i++) {
        ASSERT_NE(playUntilAnswer(true), nullptr) << i;
        std::string left;
        for(eLabel* const l : findWidgets<eLabel>(box())) {
            if(l->text().find(gameText(12, 2)) != std::string::npos) left = l->text();
        }
        ASSERT_FALSE(left.empty()) << title(box());
        shown.emplace_back(mSample->date().month, std::stoi(left.substr(left.rfind(' ') + 1)));
        if(i == 1) shot("message_choices_7_reminder");
        if(!press(211)) {
            ASSERT_TRUE(press(212));
        }
    }
    const std::vector<std::pair<int, int>> expected{{7, 2}, {9, 0}, {11, 0}, {1, 0}};
    EXPECT_EQ(shown, expected);
}

} // namespace
