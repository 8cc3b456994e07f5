#pragma once

#include <memory>

#include "ui/emainmenu.h"

class eCampaign;

// The editor's screen for one campaign, opened from the campaign list with
// the window's size.
//
// Not yet available: the screen's buttons, episode lists and text preview
// come with the editor's screens; for now it shows the menu background and
// holds the campaign it edits.
class eEditorMainMenu : public eMainMenuBase {
public:
    using eMainMenuBase::eMainMenuBase;

    // Keeps the campaign and builds the screen for the size already given.
    void initialize(std::shared_ptr<eCampaign> campaign);

    const std::shared_ptr<eCampaign>& campaign() const { return mCampaign; }

private:
    std::shared_ptr<eCampaign> mCampaign;
};
