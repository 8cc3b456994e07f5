#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/ewidget.h"

class eCampaign;
class eEpisode;
class eEpisodeWidget;

// The campaign's parent-city episodes in play order, or its colony
// episodes: a header of four captions above one row per episode. The rows
// edit the campaign in memory; the parent-city list appends, inserts,
// removes and cuts episodes and rebuilds its rows after each.
class eEpisodesWidget : public eWidget {
public:
    using eIndexAction = std::function<void(int)>;

    using eWidget::eWidget;

    // For the size already given: the header, then the rows. selection
    // runs after a row was selected, openBoard (colony list) for a row's
    // board button.
    void initialize(bool colony, const std::shared_ptr<eCampaign>& campaign,
                    const eIndexAction& selection, const eIndexAction& openBoard);
    // Builds every row again from the campaign's list; the old rows go
    // after the frame.
    void updateEpisodes();
    // Appends the row of episode.
    void addEpisodeWidget(eCampaign* campaign, const std::shared_ptr<eEpisode>& episode,
                          bool first, bool last);
    // Empties the marks of every row but except (-1: all).
    void clearMarks(int except);

    bool colony() const { return mColony; }
    const std::vector<eEpisodeWidget*>& rows() const { return mRows; }
    eWidget* header() const { return mHeader; }
    eWidget* container() const { return mContainer; }
    // The index of the marked row, -1 when none is.
    int markedRow() const;

private:
    // The row operations; the first four change nothing in a colony list.
    void append();
    void insertBefore(int i);
    void remove(int i);
    void endHere(int i);
    void select(int i);

    bool mColony = false;
    eIndexAction mSelectionAction;
    eIndexAction mOpenBoardAction;
    std::shared_ptr<eCampaign> mCampaign;
    eWidget* mHeader = nullptr;
    eWidget* mContainer = nullptr;
    std::vector<eEpisodeWidget*> mRows;
};
