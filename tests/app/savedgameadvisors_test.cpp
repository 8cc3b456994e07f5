// What the advisors show of a played city is what they show once the game
// is saved as the in-game menu saves it (format header, view state,
// campaign) and loaded as "Load a saved game" loads it (the campaign with
// its texts and tuning numbers, then the game view on its board): every
// panel's figures and verdicts, right after the load and after the loaded
// game's first frame, and the city's company of rock throwers at home with
// its count.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "app/enumbers.h"
#include "app/esavedgame.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/estdselfref.h"
#include "buildings/houses/esmallhouse.h"
#include "campaign/ecampaign.h"
#include "characters/soldiers/esoldierbanner.h"
#include "samplecampaign.h"
#include "support/sdltestutil.h"
#include "support/shippeddata.h"
#include "support/soakcity.h"
#include "support/tempprogramfolder.h"
#include "support/texturetestutil.h"
#include "ui/elabel.h"
#include "ui/epainter.h"
#include "ui/game/edatawidget.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/widgettestutil.h"

namespace {

constexpr eCityId sHome = 0;

void panelsUnder(eWidget* w, std::vector<eDataWidget*>& out) {
    if(auto* const panel = dynamic_cast<eDataWidget*>(w)) out.push_back(panel);
    for(eWidget* const c : w->children()) panelsUnder(c, out);
}

// The texts of the visible labels under w, one a line, indented by depth:
// a banner's button (a picture) is an empty line of its list.
void shownTexts(const eWidget* w, int depth, std::ostringstream& out) {
    if(!w->isVisible()) return;
    if(const auto* const label = dynamic_cast<const eLabel*>(w)) {
        out << std::string(static_cast<size_t>(depth), ' ') << label->text() << "\n";
    }
    for(const eWidget* const c : w->children()) shownTexts(c, depth + 1, out);
}

// What every advisor panel of the game menu shows once it has read its
// city, and the banners of the city (a loaded banner is named anew: by
// type, count and state).
std::string advisors(eMainWindow& window, eGameBoard& board) {
    eGameWidget* const view = window.gameWidget();
    std::ostringstream out;
    if(!view) return "no game view";
    {
        // The view follows its city as it paints; the game is paused.
        ePainter painter(nullptr);
        view->paintTree(painter);
        window.runDeferredCalls();
    }
    std::vector<eDataWidget*> panels;
    panelsUnder(view->gameMenu(), panels);
    ePainter painter(nullptr);
    for(eDataWidget* const panel : panels) {
        // A refreshing paint, as the first one after the tab is shown.
        panel->setPaintCount(0);
        panel->paintEvent(painter);
        window.runDeferredCalls();
        out << "panel of city " << panel->viewedCity() << "\n";
        const bool shown = panel->isVisible();
        panel->setVisible(true);
        shownTexts(panel, 0, out);
        panel->setVisible(shown);
    }
    for(const auto& b : board.boardCity(sHome)->banners()) {
        out << "banner " << static_cast<int>(b->type()) << " of " << b->count()
            << (b->isHome() ? " at home" : "") << (b->isAbroad() ? " abroad" : "") << "\n";
    }
    return out.str();
}

// One frame of the game view at the normal speed, the random numbers
// seeded alike for both games.
void playFrame(eGameBoard& board, uint32_t seed) {
    seedRandom(seed);
    board.incStateCounter();
    board.scheduleHeatMapTasks();
    board.threadPool().handleFinished();
    board.incTime(eGameViewSettings().timeStep);
    board.clearPendingDeletes();
    board.waitForWorkers();
}

class SavedGameAdvisors : public testing::Test {
protected:
    static void SetUpTestSuite() { startFontLibrary(); }

    SavedGameAdvisors() {
        installTestFont(mFolder);
        mWindow.setLeaderName("Kyra");
    }
    ~SavedGameAdvisors() override {
        mWindow.setCurrentWidget(nullptr);
        mWindow.dropKeptWidgets();
        mWindow.runDeferredCalls();
        for(const auto& c : {mPlayed, mLoaded}) {
            if(c && c->parentBoard) c->parentBoard->waitForWorkers();
        }
        eNumbers::setDefaults();
    }

    // The sample campaign read from its pack as "Play a campaign" reads it,
    // its first episode started and shown in the game view, paused.
    eGameBoard& startSampleCampaign() {
        std::string error;
        EXPECT_TRUE(writeSampleCampaign(error)) << error;
        mPlayed = std::make_shared<eCampaign>();
        EXPECT_TRUE(mPlayed->readPack(sampleCampaignName()));
        mWindow.setCampaign(mPlayed);
        mPlayed->startEpisode();
        eGameBoard& board = *currentEpisodeBoard(*mPlayed);
        board.threadPool().setHardwareConcurrency(2);
        mWindow.showGameWidget(&board, eGameViewSettings::pausedDefaults());
        return board;
    }

    // Saved from the in-game menu, loaded as from the main menu, without
    // the loading screen's pictures.
    eGameBoard& saveAndLoad() {
        const std::string path = mWindow.saveDirectory() + "played.et";
        EXPECT_TRUE(mWindow.saveGame(path));
        eGameViewSettings view;
        EXPECT_TRUE(loadGameFile(path, view, mLoaded));
        mWindow.enterLoadedGame(mLoaded, view);
        return *currentEpisodeBoard(*mLoaded);
    }

    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eTempProgramFolder mFolder;
    eShippedTexts mTexts;
    eMainWindow mWindow;
    std::shared_ptr<eCampaign> mPlayed;
    std::shared_ptr<eCampaign> mLoaded;
};

TEST_F(SavedGameAdvisors, ThePlayedSampleCityShowsTheSameAfterTheLoad) {
    eGameBoard& board = startSampleCampaign();
    eSoakCity town(mPlayed->parentBoard, 5);
    eBoardCity& city = *board.boardCity(sHome);
    // Into the third year, past the warnings of the invasion.
    for(int month = board.date().month, months = 0; months < 28;) {
        town.step(100, true);
        mWindow.runDeferredCalls();
        if(board.date().month == month) continue;
        month = board.date().month;
        months++;
    }
    // Played on until the city has just counted its houses while some of
    // this month's newcomers are under way and others are not.
    for(int i = 0; i < 5000; i++) {
        const int before = city.statsTimer();
        town.step(10, true);
        mWindow.runDeferredCalls();
        if(city.statsTimer() < before && city.houseCounter() > 0 && city.monthlyCounter() > 0 &&
           city.monthlyCounter() != city.houseCounter()) {
            break;
        }
    }
    ASSERT_GT(city.houseCounter(), 0);
    ASSERT_GT(city.monthlyCounter(), 0);
    ASSERT_NE(city.monthlyCounter(), city.houseCounter());
    // Since that count a street's houses got dirtier and unhappier.
    int changed = 0;
    for(eBuilding* const b : city.houses()) {
        auto* const h = dynamic_cast<eSmallHouse*>(b);
        if(!h || h->people() == 0 || changed++ >= 80) continue;
        h->setHygiene(h->hygiene() / 3);
        h->setSatisfaction(h->satisfaction() / 3);
    }
    ASSERT_GT(changed, 40);
    // Houses were left: more people went than came this month.
    for(eBuilding* const b : city.houses()) {
        auto* const h = dynamic_cast<eSmallHouse*>(b);
        if(city.homelessThisMonth() > city.monthlyCounter()) break;
        if(h && h->people() > 0) h->leave();
    }
    ASSERT_GT(city.homelessThisMonth(), city.monthlyCounter());
    // The company of rock throwers the city raised, at home.
    const auto company = makeSelfRef<eSoldierBanner>(eSoldierBannerType::rockThrower, &board);
    company->setCityId(sHome);
    company->setCurrentCityId(sHome);
    company->setCount(4);
    city.registerBanner(company);
    const std::string shown = advisors(mWindow, board);

    eGameBoard& loaded = saveAndLoad();
    ASSERT_NE(&loaded, &board);
    EXPECT_EQ(advisors(mWindow, loaded), shown);
    EXPECT_NE(shown.find("banner 2 of 4 at home"), std::string::npos) << shown;

    // The first frame of both games: the loaded city does not count its
    // houses again at once, where the played one counted them just now.
    playFrame(board, 11);
    playFrame(loaded, 11);
    const std::string played = advisors(mWindow, loaded);
    mWindow.setCurrentWidget(nullptr);
    mWindow.showGameWidget(&board, eGameViewSettings::pausedDefaults());
    EXPECT_EQ(played, advisors(mWindow, board));
}

} // namespace
