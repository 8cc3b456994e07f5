#include "ui/editor/eeditormainmenu.h"

#include "campaign/ecampaign.h"

void eEditorMainMenu::initialize(std::shared_ptr<eCampaign> campaign) {
    setBackground();
    mCampaign = std::move(campaign);
}
