#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "app/esavedgame.h"
#include "campaign/ecampaign.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"

bool eMainWindow::loadGame(const std::string& path) {
    eGameViewSettings view;
    std::shared_ptr<eCampaign> campaign;
    if(!loadGameFile(path, view, campaign)) return false;
    startLoadedGame(campaign, view);
    return true;
}

void eMainWindow::startLoadedGame(const std::shared_ptr<eCampaign>& campaign,
                                  const eGameViewSettings& view) {
    // Until the loading screen is done the loaded campaign lives in the
    // action; the campaign in play stays as it was.
    showGameLoading([this, campaign, view]() { enterLoadedGame(campaign, view); });
}

void eMainWindow::enterLoadedGame(const std::shared_ptr<eCampaign>& campaign,
                                  const eGameViewSettings& view) {
    mCampaign = campaign;
    showGameWidget(campaign ? currentEpisodeBoard(*campaign) : nullptr, view);
}

void eMainWindow::replayAutosave() {
    if(!mCampaign) return;
    // Without a city of its player the episode would play a board of
    // nothing: it is refused before anything starts, and the player stays
    // on the episode's screen.
    if(mCampaign->currentEpisodeMissingPlayerCity() != eMissingPlayerCity::none) {
        showCentredMessage(this, languageText("episode_not_playable"),
                           mCampaign->currentEpisodeMissingPlayerCityText());
        return;
    }
    mCampaign->startEpisode();
    saveGame(saveDirectory() + "autosave replay.et");
    showGameLoading([this]() {
        showGameWidget(mCampaign ? currentEpisodeBoard(*mCampaign) : nullptr,
                       eGameViewSettings::pausedDefaults());
    });
}
