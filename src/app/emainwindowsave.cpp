#include <cstdio>

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "app/esavedgame.h"
#include "campaign/ecampaign.h"
#include "ui/game/egamewidget.h"

eGameViewSettings eMainWindow::currentViewSettings() const {
    // The kept game view gives its state also while the world screen is
    // shown.
    if(mGameWidget) return mGameWidget->viewSettings();
    return eGameViewSettings::pausedDefaults();
}

bool eMainWindow::saveGame(const std::string& path) {
    if(!mCampaign) {
        printf("Could not save '%s': no game is played.\n", path.c_str());
        return false;
    }
    return saveGameFile(path, currentViewSettings(), *mCampaign);
}
