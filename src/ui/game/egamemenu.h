#pragma once

#include <functional>

#include "buildings/ebuildingmode.h"
#include "ui/game/egamemenubase.h"

class eGameBoard;
class eGameWidget;
class eMiniMap;
class eRotateButton;
class eOverviewDataWidget;

// The side menu on the right edge of the board view during play: the
// advisor pages with their build buttons, the tools, the event list, the
// goals, rotate and world-map buttons; it holds the build mode that the
// game view reads when the player clicks on the board.
//
// Built so far: its background picture and fitted size, the mini-map, the
// rotate button, the build mode and the actions the game view installs.
// The tabs, pages, build buttons, cost rows, event list and the other
// buttons are not yet available: wire in here.
class eGameMenu : public eGameMenuBase {
public:
    using eGameMenuBase::eGameMenuBase;

    // Builds the menu for the board (null allowed); goalsAction becomes the
    // goals button's action.
    void initialize(eGameBoard* board, const std::function<void()>& goalsAction);
    // Keeps the view; the rotate button turns it.
    void setGameWidget(eGameWidget* view);
    // Brings the build buttons and the tabs up to date for the view's
    // viewed city. Not yet available: wire in here.
    void updateForViewedCity();
    // The view shows another city: the menu updates for it, closes the
    // popup and clears the build mode, then runs the mode action.
    void viewedCityChanged();
    // Runs after the menu changes the build mode (and after a change of the
    // viewed city).
    void setModeAction(const std::function<void()>& action) { mModeAction = action; }
    const std::function<void()>& modeAction() const { return mModeAction; }

    eBuildingMode buildMode() const { return mBuildMode; }
    // Back to no tool, without running the mode action.
    void clearBuildMode() { mBuildMode = eBuildingMode::none; }
    int tradeCityIndex() const { return mTradeCityIndex; }
    // The extra value the chosen build-list entry stored with its mode: the
    // index of the world city a new trade post trades with.
    int buildParameter() const { return mTradeCityIndex; }
    // Chooses a tool as a build-list entry does, with its extra value.
    void setBuildMode(eBuildingMode mode, int parameter = -1) {
        mBuildMode = mode;
        mTradeCityIndex = parameter;
    }
    // The city-editor flag: availability no longer limits the build
    // buttons, popups and tabs.
    bool editor() const { return mEditor; }
    void setEditor(bool editor) { mEditor = editor; }

    eGameBoard* board() const { return mBoard; }
    eGameWidget* gameWidget() const { return mGameWidget; }
    eWidget* popup() const { return mPopup; }
    eMiniMap* miniMap() const { return mMiniMap; }
    eRotateButton* rotateButton() const { return mRotateButton; }
    // The overview page's advisor panel; null until the pages exist.
    eOverviewDataWidget* overviewDataWidget() const { return mOverviewDataWidget; }

    // The open build list of a category; the view closes it on a press.
    void setPopup(eWidget* popup) { mPopup = popup; }
    // Deletes the open popup after the frame.
    void closePopup();

private:

    eGameBoard* mBoard = nullptr;
    eGameWidget* mGameWidget = nullptr;
    eWidget* mPopup = nullptr;
    eOverviewDataWidget* mOverviewDataWidget = nullptr;
    eRotateButton* mRotateButton = nullptr;
    eMiniMap* mMiniMap = nullptr;
    int mTradeCityIndex = -1;
    eBuildingMode mBuildMode = eBuildingMode::none;
    std::function<void()> mModeAction;
    bool mEditor = false;
};
