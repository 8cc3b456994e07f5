#pragma once

#include <memory>

#include "ui/emainmenu.h"

class eCampaign;
class eEpisodesWidget;
class eFramedButton;
class eFramedLabel;
class eGameBoard;
class eTextScroller;

// The editor's screen for one campaign, opened from the campaign list with
// the window's size: a top row (parent board, world map, picture, the
// campaign mark, save, quit), the parent-city and colony episode lists on
// the left and a preview of the selected item's texts on the right. The
// board editor and the world screen it opens get a return button that
// brings the same menu back.
class eEditorMainMenu : public eMainMenuBase {
public:
    using eMainMenuBase::eMainMenuBase;

    // Keeps the campaign, builds the screen for the size already given and
    // selects the campaign.
    void initialize(std::shared_ptr<eCampaign> campaign);

    // Adds to a screen opened from the menu a button, bottom left, that
    // makes the menu current again (the screen goes unless kept).
    void addReturnButton(eWidget* screen);

    // What the top row's buttons do.
    void openBoardEditor(eGameBoard* board);
    void openWorldScreen();
    void openPicturePicker();
    // Saves the pack; false, after a message, when it could not be
    // written. A written pack is followed by a message of what keeps the
    // campaign from being played, if anything; when quitting, the main
    // menu comes first and the message over it.
    bool save(bool quitting = false);
    void openQuitQuestion();
    // The colony list's board button: the board editor on colony board i;
    // nothing when the campaign has no board there.
    void openColonyBoard(int i);

    // The preview of the campaign's texts, and of an episode's.
    void selectCampaign();
    void selectEpisode(bool colony, int i);

    const std::shared_ptr<eCampaign>& campaign() const { return mCampaign; }

    // The screen's parts; null before initialize.
    eWidget* frame() const { return mFrame; }
    eWidget* topRow() const { return mTopRow; }
    eFramedButton* campaignMark() const { return mMark; }
    eEpisodesWidget* parentList() const { return mParentList; }
    eEpisodesWidget* colonyList() const { return mColonyList; }
    // The right column: the caption and view of the title, introduction,
    // completion and colony selection, in this order (0 to 3).
    eWidget* previewCaption(int pair) const { return mCaptions[pair]; }
    eWidget* previewView(int pair) const { return mViews[pair]; }
    eFramedLabel* titleBox() const { return mTitleBox; }
    eTextScroller* textView(int pair) const { return mScrollers[pair]; }

private:
    void buildTopRow(eWidget* inner, int p);
    eWidget* buildRightColumn(int r, int hr);
    eWidget* buildLeftColumn(int l, int hr);
    // Shows text in the pair and the pair only when there is a text.
    void showPair(int pair, const std::string& text);
    void hidePair(int pair);

    std::shared_ptr<eCampaign> mCampaign;
    eWidget* mFrame = nullptr;
    eWidget* mTopRow = nullptr;
    eFramedButton* mMark = nullptr;
    eEpisodesWidget* mParentList = nullptr;
    eEpisodesWidget* mColonyList = nullptr;
    eWidget* mCaptions[4] = {};
    eWidget* mViews[4] = {};
    eFramedLabel* mTitleBox = nullptr;
    // Index 0 unused: the title has a box, not a text view.
    eTextScroller* mScrollers[4] = {};
};
