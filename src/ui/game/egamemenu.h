#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "buildings/ebuildingmode.h"
#include "ui/game/egamemenubase.h"

class eAdminDataWidget;
class eAppealDataWidget;
class eBuildMenuButton;
class eButton;
class eCheckableButton;
class eCultureDataWidget;
class eEmploymentDataWidget;
class eEventWidget;
class eFramedLabel;
class eGameBoard;
class eGameWidget;
class eHusbandryDataWidget;
class eHygieneSafetyDataWidget;
class eLabel;
class eMiniMap;
class eMilitaryDataWidget;
class eMythologyDataWidget;
class eOverviewDataWidget;
class ePopulationDataWidget;
class eRotateButton;
class eScienceDataWidget;
class eStorageDataWidget;
struct eBuildButtonData;
struct eBuildEntry;
struct eEventData;
enum class eEvent : int32_t;

// The side menu on the right edge of the board view during play: the
// toggle pair, the column of twelve tabs with one page each (an advisor
// panel over the build buttons of a category, or the mini-map), the line
// naming the hovered button, four cost rows, the tool row, the event list
// and the goals, rotate and world-map buttons. It holds the build mode
// that the game view reads when the player clicks on the board, and a
// press on it closes the open build popup.
class eGameMenu : public eGameMenuBase {
public:
    explicit eGameMenu(eMainWindow* window);
    ~eGameMenu() override;

    // Builds the menu for the board (null allowed); goalsAction becomes the
    // goals button's action.
    void initialize(eGameBoard* board, const std::function<void()>& goalsAction);
    // Keeps the view and gives it to the panels; the rotate button turns
    // it, the world-map button opens the world screen; then updates for
    // the view's city.
    void setGameWidget(eGameWidget* view);
    // The board message goes to the event list.
    void addEvent(eEvent code, const eEventData& data);
    // Brings the build buttons and the tabs up to date for the view's
    // viewed city.
    void updateForViewedCity();
    // The view shows another city: the panels recompute at their next
    // paint, the menu updates for the city, closes the popup and clears the
    // build mode, then runs the mode action.
    void viewedCityChanged();
    // Closes the popup; the press is taken.
    bool mousePressEvent(const eMouseEvent& e) override;
    bool mouseReleaseEvent(const eMouseEvent&) override { return true; }
    bool mouseEnterEvent(const eMouseEvent&) override { return true; }
    bool mouseLeaveEvent(const eMouseEvent&) override { return true; }

    // Runs after the menu changes the build mode (and after a change of the
    // viewed city).
    void setModeAction(const std::function<void()>& action) { mModeAction = action; }
    const std::function<void()>& modeAction() const { return mModeAction; }

    eBuildingMode buildMode() const { return mBuildMode; }
    // Back to no tool, without running the mode action.
    void clearBuildMode() { mBuildMode = eBuildingMode::none; }
    // The index in the world board's list of the city a new trade post or
    // pier trades with.
    int tradeCityIndex() const { return mTradeCityIndex; }
    // Sets the tool and the trade city index directly: no popup closes and
    // no action runs.
    void setBuildMode(eBuildingMode mode, int tradeCityIndex = -1) {
        mBuildMode = mode;
        mTradeCityIndex = tradeCityIndex;
    }
    // Closes the popup, sets the tool and runs the mode action; the trade
    // city index stays.
    void setTool(eBuildingMode mode);
    // A popup row's click: closes the popup, sets the tool, runs the mode
    // action and keeps the row's world city as the trade city index.
    void chooseBuildEntry(int mode, int worldCity);
    // The city-editor flag: availability no longer limits the build
    // buttons, popups and tabs.
    bool editor() const { return mEditor; }
    void setEditor(bool editor) { mEditor = editor; }

    // With cost > 0 shows the cost in the row of the slot, else hides it.
    void showCost(int cost, int slot);
    // The grid of one category page from its button descriptions.
    eWidget* createButtonGrid(int m, const std::vector<eBuildButtonData>& buttons);
    // Opens a popup of the entries the viewed city may build, its
    // bottom-right corner at the anchor (menu coordinates).
    void openBuildPopup(int anchorX, int anchorY, const std::vector<eBuildEntry>& entries);
    // Deletes the open popup after the frame.
    void closePopup();

    eGameBoard* board() const { return mBoard; }
    eGameWidget* gameWidget() const { return mGameWidget; }
    eWidget* popup() const { return mPopup; }
    eFramedLabel* nameLabel() const { return mNameLabel; }
    eMiniMap* miniMap() const { return mMiniMap; }
    eRotateButton* rotateButton() const { return mRotateButton; }
    eButton* worldMapButton() const { return mWorldMapButton; }
    eEventWidget* eventList() const { return mEventList; }
    // The pages in page order (0 population ... 7 science ... 11 overview).
    const std::vector<eMenuPage>& pages() const { return mPages; }
    // The tab of a page (page order).
    eCheckableButton* tabOfPage(int page) const;
    const std::vector<eWidget*>& costRows() const { return mCostRows; }
    const std::vector<eLabel*>& costLabels() const { return mCostLabels; }
    const std::vector<std::unique_ptr<eBuildMenuButton>>& buildButtons() const {
        return mBuildButtons;
    }
    // The tools, the toggle pair and the check beside the event list.
    const std::vector<eButton*>& toolButtons() const { return mToolButtons; }
    eCheckableButton* leftToggle() const { return mLeftToggle; }
    eCheckableButton* rightToggle() const { return mRightToggle; }
    eCheckableButton* sideCheck() const { return mSideCheck; }
    eButton* goalsButton() const { return mGoalsButton; }
    int popupAnchorX() const { return mPopupAnchorX; }
    int popupAnchorY() const { return mPopupAnchorY; }
    // The overview page's advisor panel.
    eOverviewDataWidget* overviewDataWidget() const { return mOverviewDataWidget; }

    // The open build list of a category; the view closes it on a press.
    void setPopup(eWidget* popup) { mPopup = popup; }

private:
    // The page: title, panel of 65m x 119m, and the grid or mini-map 150m
    // down.
    eWidget* buildPage(int m, eWidget* panel, eWidget* third, const std::string& title);
    // The descriptions of a category page's buttons.
    std::vector<eBuildButtonData> pageButtons(int page);
    void createCostRows(int m);
    void createToolRow(int m);
    void createToggles(int m);
    void createBottomRow(int m, const std::function<void()>& goalsAction);
    void openWorldMap();

    eGameBoard* mBoard = nullptr;
    eGameWidget* mGameWidget = nullptr;
    eWidget* mPopup = nullptr;
    eFramedLabel* mNameLabel = nullptr;
    eCheckableButton* mPopulationTab = nullptr;
    eCheckableButton* mHusbandryTab = nullptr;
    eCheckableButton* mEmploymentTab = nullptr;
    eCheckableButton* mStorageTab = nullptr;
    eCheckableButton* mHygieneSafetyTab = nullptr;
    eCheckableButton* mAdminTab = nullptr;
    eCheckableButton* mScienceTab = nullptr;
    eCheckableButton* mCultureTab = nullptr;
    eCheckableButton* mMythologyTab = nullptr;
    eCheckableButton* mMilitaryTab = nullptr;
    eCheckableButton* mAppealTab = nullptr;
    eCheckableButton* mOverviewTab = nullptr;
    ePopulationDataWidget* mPopulationDataWidget = nullptr;
    eEmploymentDataWidget* mEmploymentDataWidget = nullptr;
    eHusbandryDataWidget* mHusbandryDataWidget = nullptr;
    eStorageDataWidget* mStorageDataWidget = nullptr;
    eAppealDataWidget* mAppealDataWidget = nullptr;
    eHygieneSafetyDataWidget* mHygieneSafetyDataWidget = nullptr;
    eAdminDataWidget* mAdminDataWidget = nullptr;
    eCultureDataWidget* mCultureDataWidget = nullptr;
    eScienceDataWidget* mScienceDataWidget = nullptr;
    eMythologyDataWidget* mMythologyDataWidget = nullptr;
    eMilitaryDataWidget* mMilitaryDataWidget = nullptr;
    eOverviewDataWidget* mOverviewDataWidget = nullptr;
    eRotateButton* mRotateButton = nullptr;
    eButton* mWorldMapButton = nullptr;
    eMiniMap* mMiniMap = nullptr;
    int mTradeCityIndex = -1;
    eBuildingMode mBuildMode = eBuildingMode::none;
    std::vector<eMenuPage> mPages;
    eEventWidget* mEventList = nullptr;
    std::vector<eWidget*> mCostRows;
    std::vector<eLabel*> mCostLabels;
    std::vector<std::unique_ptr<eBuildMenuButton>> mBuildButtons;
    std::function<void()> mModeAction;
    bool mEditor = false;

    std::vector<eButton*> mToolButtons;
    eCheckableButton* mLeftToggle = nullptr;
    eCheckableButton* mRightToggle = nullptr;
    eCheckableButton* mSideCheck = nullptr;
    eButton* mGoalsButton = nullptr;
    int mPopupAnchorX = 0;
    int mPopupAnchorY = 0;
};
