#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/egameviewsettings.h"
#include "app/enumbers.h"
#include "app/esavedgame.h"
#include "board/eboardplayer.h"
#include "campaign/ecampaign.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/eplayerraidevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "samplecampaignview.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/emessagebox.h"
#include "ui/eframedbuttonwithicon.h"
#include "ui/game/eenlistarea.h"
#include "ui/game/eenlistbutton.h"
#include "ui/game/eenlistforcesdialog.h"
#include "ui/game/eenlistwidget.h"
#include "ui/game/egiftdialog.h"
#include "ui/game/egiftsizedialog.h"
#include "ui/game/erequestdialog.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"
#include "ui/game/eworldwidget.h"
#include "ui/efilewidget.h"
#include "ui/elineedit.h"
#include "ui/escrollwidget.h"
#include "ui/game/egamemainmenu.h"

// The world screen's actions on the sample campaign, played as a player
// plays: a raid from the city view to the world map and back until the
// army is home, a gift and a request.

namespace {

class WorldActionsOnDisplay : public eSampleCampaignViewOnDisplayTest {
protected:
    void SetUp() override {
        eSampleCampaignViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        eGameTextures::interfaceTextures[1].loadTeskWorldMap8();
        setProgramFolderOverride(mDisplay.folder().bin());
    }
    void TearDown() override {
        mBanners.clear();
        eSampleCampaignViewOnDisplayTest::TearDown();
    }

    eWorldWidget* worldScreen() { return dynamic_cast<eWorldWidget*>(mDisplay.window().currentWidget()); }
    // The world map button of the city view's side menu.
    eWorldWidget* openWorld() {
        mInput->click(mSampleView->gameMenu()->worldMapButton());
        return worldScreen();
    }
    // Clicks the city where the map draws it.
    void clickCity(eWorldWidget* screen, const std::shared_ptr<eWorldCity>& c) {
        eWorldMapWidget* const map = screen->mapWidget();
        mInput->click(map->x() + static_cast<int>(map->width() * c->x()),
                      map->y() + static_cast<int>(map->height() * c->y()));
    }
    // A company of hoplites raised in the home city, on a short march (so
    // that the clock of the city view gets there).
    std::shared_ptr<eSoldierBanner> raiseHoplites(int count) {
        const eCityId home = mSample->homeCityId();
        auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, mSample);
        banner->setCityId(home);
        banner->setCurrentCityId(home);
        banner->setCount(count);
        mSample->boardCity(home)->registerBanner(banner);
        mBanners.push_back(banner);
        eNumbers::army_travel_time_i = 3;
        return banner;
    }
    // The forces dialog of a raid on the city, opened from the world
    // screen with its only hoplite banner chosen; none when a step fails.
    eEnlistForcesDialog* openRaidWithHoplites(eWorldWidget* screen,
                                              const std::shared_ptr<eWorldCity>& target) {
        clickCity(screen, target);
        EXPECT_EQ(screen->selectedCity(), target);
        eButton* const raid = screen->worldMenu()->raidButton();
        EXPECT_TRUE(raid->isEnabled());
        mInput->click(raid);
        const auto dialogs = findWidgets<eEnlistForcesDialog>(screen);
        if(dialogs.size() != 1) return nullptr;
        eEnlistWidget* const hoplites = dialogs[0]->list(eEnlistForcesDialog::hoplites);
        if(!hoplites->currentArea() || hoplites->currentArea()->buttons().size() != 1) {
            return nullptr;
        }
        mInput->click(hoplites->scroll(), hoplites->currentArea()->buttons()[0]);
        return dialogs[0];
    }
    // Runs the city's clock until the test holds, closing the messages
    // that come on the way (their number counted).
    bool playUntil(const std::function<bool()>& test, int& messages) {
        for(int i = 0; i < 1500; i++) {
            if(test()) return true;
            if(!findWidgets<eMessageBox>(mSampleView).empty()) {
                messages++;
                mInput->key(SDL_SCANCODE_ESCAPE);
            } else {
                mInput->frames(2);
            }
        }
        return test();
    }

    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
};

TEST_F(WorldActionsOnDisplay, ARaidMarchesFightsAndComesHome) {
    ASSERT_NE(mSampleView, nullptr);
    const eCityId home = mSample->homeCityId();
    eBoardCity* const city = mSample->boardCity(home);
    ASSERT_NE(city, nullptr);
    const auto banner = raiseHoplites(20);

    eWorldWidget* screen = openWorld();
    ASSERT_NE(screen, nullptr);
    const auto sparta = cityNamed("Sparta");
    ASSERT_NE(sparta, nullptr);
    eEnlistForcesDialog* const d = openRaidWithHoplites(screen, sparta);
    ASSERT_NE(d, nullptr);
    // The good to carry off: wine is not sold by Sparta; drachmas are.
    mInput->click(d->resourceButton());
    eFramedButton* const drachmas =
        findWithText<eFramedButton>(mDisplay.window().currentWidget(), eResourceType::name(eResourceType::drachmas));
    ASSERT_NE(drachmas, nullptr);
    mInput->click(drachmas);
    screenshot("enlistforces");
    mInput->click(d->confirmButton());
    EXPECT_TRUE(findWidgets<eEnlistForcesDialog>(screen).empty());

    // The banner is abroad; the raid is due in three days and the army is
    // drawn leaving home.
    EXPECT_TRUE(banner->isAbroad());
    ASSERT_EQ(mSample->armyEvents().size(), 1u);
    auto* const event = dynamic_cast<ePlayerRaidEvent*>(mSample->armyEvents()[0]);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->resource(), eResourceType::drachmas);
    EXPECT_EQ(event->worldCity(), sparta);
    const auto markers = screen->mapWidget()->armyMarkers(mSample);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].to, sparta);
    EXPECT_EQ(markers[0].kind, eArmyMarker::raid);
    const auto px = screenshot("worldarmy");
    const SDL_Point at = screen->mapWidget()->armyPosition(markers[0]);
    const SDL_Point inWindow{screen->mapWidget()->x() + at.x, screen->mapWidget()->y() + at.y};
    EXPECT_FALSE(marksNear(px, inWindow, 20, 20, "empireFigures", empireFiguresFrames, 1, 1, 30).empty());

    // Back in the city the clock runs: the army arrives and fights.
    mInput->click(screen->worldMenu()->backButton());
    ASSERT_EQ(mDisplay.window().currentWidget(), mSampleView);
    int messages = 0;
    const auto fought = [event, city]() {
        for(const auto& e : city->rootEvents()) {
            if(e.get() != event) continue;
            for(const auto& s : e->subEvents()) {
                if(dynamic_cast<eArmyReturnEvent*>(s.get())) return true;
            }
        }
        return false;
    };
    // The episode starts paused: the player lets the clock run (P).
    if(mSampleView->paused()) mInput->key(SDL_SCANCODE_P);
    ASSERT_FALSE(mSampleView->paused());
    ASSERT_TRUE(playUntil(fought, messages));
    // Twenty against Sparta's army of 20: the raid succeeds at a cost, the
    // loot is on its way and the army comes home.
    EXPECT_TRUE(banner->isAbroad());
    EXPECT_GT(banner->count(), 0);
    EXPECT_LT(banner->count(), 20);
    bool loot = false;
    for(const auto& e : city->rootEvents()) {
        if(e.get() != event) continue;
        for(const auto& s : e->subEvents()) loot = loot || dynamic_cast<eRaidResourceEvent*>(s.get());
    }
    EXPECT_TRUE(loot);

    // On the world map the army is drawn on its way home.
    screen = openWorld();
    ASSERT_NE(screen, nullptr);
    const auto back = screen->mapWidget()->armyMarkers(mSample);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].kind, eArmyMarker::goingHome);
    screenshot("worldarmy_2_home");
    mInput->click(screen->worldMenu()->backButton());
    if(mSampleView->paused()) mInput->key(SDL_SCANCODE_P);

    // On its date the banner is home.
    ASSERT_TRUE(playUntil([&banner]() { return !banner->isAbroad(); }, messages));
    EXPECT_TRUE(banner->isHome());
    // The army's return was told.
    EXPECT_TRUE(mInput->framesUntil([this, &messages]() {
        return messages > 0 || !findWidgets<eMessageBox>(mSampleView).empty();
    }, 10));
    EXPECT_TRUE(mSample->armyEvents().empty());
}

TEST_F(WorldActionsOnDisplay, AGiftAndARequestToCorinthBecomeDatedEvents) {
    ASSERT_NE(mSampleView, nullptr);
    const eCityId home = mSample->homeCityId();
    eBoardCity* const city = mSample->boardCity(home);
    ASSERT_NE(city, nullptr);
    eBoardPlayer* const player = mSample->boardPlayer(world().activePlayerId());
    ASSERT_NE(player, nullptr);
    player->setTreasury(1200);
    const size_t before = city->rootEvents().size();

    eWorldWidget* const screen = openWorld();
    ASSERT_NE(screen, nullptr);
    const auto corinth = cityNamed("Corinth");
    clickCity(screen, corinth);
    EXPECT_EQ(screen->selectedCity(), corinth);

    // The gift: drachmas, first of the goods, then 1000.
    mInput->click(screen->worldMenu()->giftButton());
    const auto gifts = findWidgets<eGiftDialog>(screen);
    ASSERT_EQ(gifts.size(), 1u);
    const auto goods = findWidgets<eFramedButtonWithIcon>(gifts[0]);
    ASSERT_FALSE(goods.empty());
    EXPECT_EQ(goods[0]->textLabel()->text(), " " + eResourceType::namePlural(eResourceType::drachmas));
    mInput->click(goods[0]);
    const auto sizes = findWidgets<eGiftSizeDialog>(screen);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0]->sizes(), (std::vector<int>{500, 1000}));
    screenshot("worldgift");
    mInput->click(sizes[0]->buttons()[1]);
    EXPECT_TRUE(findWidgets<eGiftDialog>(screen).empty());
    EXPECT_TRUE(findWidgets<eGiftSizeDialog>(screen).empty());
    EXPECT_EQ(player->treasury(), 200);
    ASSERT_EQ(city->rootEvents().size(), before + 1);
    EXPECT_EQ(city->rootEvents().back()->type(), 10);

    // The request: wine, the first good Corinth sells.
    const double attitude = corinth->attitude(world().activePlayerId());
    mInput->click(screen->worldMenu()->requestButton());
    const auto requests = findWidgets<eRequestDialog>(screen);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_FALSE(requests[0]->goodsButtons().empty());
    EXPECT_EQ(requests[0]->goods()[0], eResourceType::wine);
    screenshot("worldrequest");
    mInput->click(requests[0]->goodsButtons()[0]);
    EXPECT_TRUE(findWidgets<eRequestDialog>(screen).empty());
    ASSERT_EQ(city->rootEvents().size(), before + 2);
    EXPECT_EQ(city->rootEvents().back()->type(), 9);
    EXPECT_EQ(corinth->attitude(world().activePlayerId()), attitude - 20);
    mInput->click(screen->worldMenu()->backButton());
}

// A raid of a banner and an ally, saved through the in-game menu while the
// army marches and loaded again: the loaded game plays on until the army is
// home, its banner listed in its city again.
TEST_F(WorldActionsOnDisplay, ARaidSavedOnItsWayLoadsAndComesHomeListed) {
    ASSERT_NE(mSampleView, nullptr);
    eMainWindow& w = mDisplay.window();
    const eCityId home = mSample->homeCityId();
    raiseHoplites(20);

    // The raid on Sparta: the banner and the first ally.
    eWorldWidget* const screen = openWorld();
    ASSERT_NE(screen, nullptr);
    const auto sparta = cityNamed("Sparta");
    ASSERT_NE(sparta, nullptr);
    eEnlistForcesDialog* const d = openRaidWithHoplites(screen, sparta);
    ASSERT_NE(d, nullptr);
    eEnlistWidget* const allies = d->list(eEnlistForcesDialog::allies);
    ASSERT_NE(allies->currentArea(), nullptr);
    ASSERT_FALSE(allies->currentArea()->buttons().empty());
    mInput->click(allies->scroll(), allies->currentArea()->buttons()[0]);
    screenshot("raidsaved_0_enlist");
    mInput->click(d->confirmButton());
    ASSERT_TRUE(findWidgets<eEnlistForcesDialog>(screen).empty());
    ASSERT_EQ(mSample->armyEvents().size(), 1u);
    const auto* const raid = dynamic_cast<const ePlayerRaidEvent*>(mSample->armyEvents()[0]);
    ASSERT_NE(raid, nullptr);
    ASSERT_EQ(raid->forces().allies.size(), 1u);
    const std::string allyName = raid->forces().allies[0]->name();
    EXPECT_TRUE(raid->forces().allies[0]->armyAway());
    mInput->click(screen->worldMenu()->backButton());
    ASSERT_EQ(w.currentWidget(), mSampleView);

    // Saved through the in-game menu while the army is on its way.
    const auto typeName = [this](eFileWidget* f) {
        mInput->click(f->nameEdit());
        for(const SDL_Scancode k : {SDL_SCANCODE_R, SDL_SCANCODE_A, SDL_SCANCODE_I, SDL_SCANCODE_D}) {
            mInput->key(k);
        }
        mInput->click(f->acceptButton());
    };
    mInput->key(SDL_SCANCODE_ESCAPE);
    auto menus = findWidgets<eGameMainMenu>(mSampleView);
    ASSERT_EQ(menus.size(), 1u);
    mInput->click(menus[0]->buttons()[1]);
    auto files = findWidgets<eFileWidget>(mSampleView);
    ASSERT_EQ(files.size(), 1u);
    typeName(files[0]);
    ASSERT_TRUE(std::filesystem::exists(w.saveDirectory() + "raid.et"));

    // Loaded again through the same menu.
    mInput->click(menus[0]->buttons()[2]);
    files = findWidgets<eFileWidget>(mSampleView);
    ASSERT_EQ(files.size(), 1u);
    const std::shared_ptr<eCampaign> before = w.campaign();
    typeName(files[0]);
    ASSERT_TRUE(mInput->framesUntil([&w, &before]() {
        return w.campaign() != before && dynamic_cast<eGameWidget*>(w.currentWidget());
    }, 60)) << "the saved game did not load";
    mSampleView = dynamic_cast<eGameWidget*>(w.currentWidget());
    mSample = mSampleView->board();
    eBoardCity* const loaded = mSample->boardCity(home);
    ASSERT_NE(loaded, nullptr);
    // The loaded game: the banner abroad, listed with its city, the ally
    // away, the raid under way.
    std::shared_ptr<eSoldierBanner> away;
    for(const auto& b : loaded->banners()) {
        if(b->isAbroad()) away = b;
    }
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->count(), 20);
    ASSERT_EQ(mSample->armyEvents().size(), 1u);
    std::shared_ptr<eWorldCity> ally;
    for(const auto& c : w.campaign()->worldBoard.cities()) {
        if(c && c->name() == allyName) ally = c;
    }
    ASSERT_NE(ally, nullptr);
    EXPECT_TRUE(ally->armyAway());
    screenshot("raidsaved_1_loaded");

    // Played until the army is home: the banner is listed again and can
    // be sent out once more; the ally is back.
    eNumbers::army_travel_time_i = 3;
    if(mSampleView->paused()) mInput->key(SDL_SCANCODE_P);
    int messages = 0;
    ASSERT_TRUE(playUntil([&away]() { return !away->isAbroad(); }, messages));
    EXPECT_TRUE(away->isHome());
    EXPECT_NE(std::find(loaded->banners().begin(), loaded->banners().end(), away),
              loaded->banners().end());
    EXPECT_FALSE(ally->armyAway());
    EXPECT_TRUE(mSample->armyEvents().empty());
    const eEnlistedForces again =
        mSample->availableForces(w.campaign()->worldBoard.activePlayerId());
    EXPECT_NE(std::find(again.banners.begin(), again.banners.end(), away), again.banners.end());
    screenshot("raidsaved_2_home");
}

} // namespace
