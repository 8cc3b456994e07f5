#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/egameviewsettings.h"
#include "app/esavedgame.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "gameviewdisplay.h"
#include "samplecampaign.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/emessagebox.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/game/eselectcolonywidget.h"
#include "ui/game/eworldmapwidget.h"

// From a won parent episode of the sample campaign to the choice of its
// colony and the colony's introduction, as a player clicks through them.

namespace {

class ColonyChoiceOnDisplay : public eGameViewOnDisplayTest {
protected:
    eShippedTexts mShipped;
};

TEST_F(ColonyChoiceOnDisplay, AWonParentEpisodeLeadsToTheChoiceOfNaxosAndItsIntroduction) {
    // The sample's world map picture comes from this build's packs.
    setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
    eGameTextures::interfaceTextures[1].loadTeskWorldMap8();
    setProgramFolderOverride(mDisplay.folder().bin());

    auto campaign = std::make_shared<eCampaign>();
    buildSampleCampaign(*campaign);
    eMainWindow& w = mDisplay.window();
    w.setLeaderName("Kyra");
    w.setCampaign(campaign);
    campaign->startEpisode();
    eGameBoard* const board = currentEpisodeBoard(*campaign);
    ASSERT_EQ(board, campaign->parentBoard.get());
    // The game view at zoom 1, running at the top speed.
    eGameViewSettings settings;
    settings.speedIndex = 5;
    settings.timeStep = 100;
    w.showGameWidget(board, settings);
    auto* const view = dynamic_cast<eGameWidget*>(w.currentWidget());
    ASSERT_NE(view, nullptr);

    // The episode's goals are met: the clock runs until the board says
    // the episode is won.
    board->setGoalsMet(true);
    const auto completion = [view]() {
        return !findWidgets<eEpisodeIntroductionWidget>(view).empty();
    };
    // The messages the dated events bring are read and closed on the way.
    for(int i = 0; i < 400 && !completion(); i++) {
        if(!findWidgets<eMessageBox>(view).empty()) mInput->key(SDL_SCANCODE_ESCAPE);
        else mInput->frames(5);
    }
    ASSERT_TRUE(completion());
    eEpisodeIntroductionWidget* const won = findWidgets<eEpisodeIntroductionWidget>(view).at(0);
    // "Continue".
    eFramedButton* const next = findWithText<eFramedButton>(won, gameText(62, 2));
    ASSERT_NE(next, nullptr);
    mInput->click(next);

    // The choice of the next colony: Naxos, the only one.
    auto* const choice = dynamic_cast<eSelectColonyWidget*>(w.currentWidget());
    ASSERT_NE(choice, nullptr);
    ASSERT_FALSE(campaign->colonyEpisodes.empty());
    const auto naxos = campaign->colonyEpisodes.front()->worldCity;
    ASSERT_NE(naxos, nullptr);
    EXPECT_EQ(choice->chosenCity(), naxos);
    EXPECT_EQ(choice->titleLabel()->text(), "Naxos");
    EXPECT_EQ(choice->descriptionLabel()->text(), campaign->colonyEpisodes.front()->selection);
    EXPECT_TRUE(naxos->active());
    EXPECT_GT(choice->descriptionLabel()->height(), 0);
    eWorldMapWidget* const map = choice->mapWidget();
    EXPECT_EQ(map->texture(), eGameTextures::interfaceTextures[1].teskWorldMap8);
    const auto px = screenshot("colonychoice");
    // Naxos is drawn where the world puts it, as an active colony: its
    // city picture among the world map's sprites (images 1 to 48 of the
    // sheet of the map's bits).
    const SDL_Point at{map->x() + static_cast<int>(map->width() * naxos->x()),
                       map->y() + static_cast<int>(map->height() * naxos->y())};
    EXPECT_FALSE(marksNear(px, at, 40, 40, "empireBits", empireBitsFrames, 1, 1, 48).empty());

    // A click on Naxos keeps it; proceed starts it.
    mInput->click(at.x, at.y);
    EXPECT_EQ(choice->chosenCity(), naxos);
    mInput->click(choice->proceedButton());
    EXPECT_EQ(campaign->currentColonyEpisode, 0);
    EXPECT_NE(dynamic_cast<eEpisodeIntroductionWidget*>(w.currentWidget()), nullptr);
    EXPECT_EQ(campaign->currentEpisode(), campaign->colonyEpisodes.front().get());
    shot("colonychoice_2_introduction");
}

} // namespace
