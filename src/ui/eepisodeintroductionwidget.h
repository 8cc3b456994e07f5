#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/elabel.h"

class eCampaign;
class eEpisodeGoal;

// The framed page of an episode: heading, subtitle, the goals, the scrolling
// text and a bottom row by type: 0 the introduction before the episode
// (difficulty chooser and proceed), 1 the goals reminder during play (with
// the set-aside buttons), 2 an episode won, 3 the campaign won (no goals).
// Types 0 and 3 show the mission-introduction picture behind the page.
class eEpisodeIntroductionWidget : public eLabel {
public:
    using eLabel::eLabel;

    // Builds the page for the size the owner gave.
    void initialize(const std::shared_ptr<eCampaign>& campaign, const std::string& heading,
                    const std::string& text,
                    const std::vector<std::shared_ptr<eEpisodeGoal>>& goals,
                    const std::function<void()>& proceedAction, int type);

    // The margin of the page at an interface size: 3 x int(10 x scale) / 2.
    static int margin(int uiSize);
};
