#pragma once

#include <functional>
#include <memory>

#include "ui/ewidget.h"

class eCampaign;
class eEpisode;
class eFramedButton;

// One row of an episode list: the row number, for a colony its board
// button and world-city button, for a parent-city episode its
// colony-follows toggle (or, on the last row, the append button), the
// settings button and the mark that selects the row.
class eEpisodeWidget : public eWidget {
public:
    using eAction = std::function<void()>;
    using eIndexAction = std::function<void(int)>;

    using eWidget::eWidget;

    // The row at index with columns c wide; the five operations are bound
    // to the row's index. openBoard is the list's action (empty for the
    // parent-city list).
    void initialize(int index, int c, eCampaign* campaign, const std::shared_ptr<eEpisode>& episode,
                    bool firstParent, bool last, const eAction& append, const eAction& insert,
                    const eAction& remove, const eAction& endHere, const eAction& select,
                    bool colony, const eIndexAction& openBoard);

    // "x" while the row is selected, empty otherwise.
    eFramedButton* markButton() const { return mMark; }

private:
    void openSettings(bool firstParent, eCampaign* campaign, eEpisode* episode);
    // The other episodes of the row's list to copy from, then clearing.
    void openCopyChooser(eCampaign* campaign, const std::shared_ptr<eEpisode>& episode,
                         bool colony);

    eFramedButton* mMark = nullptr;
};
