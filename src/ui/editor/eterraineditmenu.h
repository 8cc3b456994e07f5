#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "ui/game/egamemenubase.h"

class eCheckableButton;
class eGameBoard;
class eGameWidget;
class eMiniMap;
class eRotateButton;
class eStateCheckingFlatButton;

// The terrain editor's tools that are not terrain values (a terrain tool's
// id is the terrain it lays: 1, 2, 4, 8, 16, ... 0x4000).
enum class eTerrainTool {
    none = 1025,
    scrubAdd = 1026,
    scrubGrow = 1027,
    scrubRemove = 1028,
    scrubSmooth = 1029,
    rainforestOn = 1030,
    rainforestOff = 1031,
    raise = 1032,
    lower = 1033,
    raiseTwo = 1034,
    lowerTwo = 1035,
    levelOut = 1036,
    resetAltitude = 1037,
    slope = 1038,
    climbable = 1039,
    boarSpawner = 1040,
    deerSpawner = 1041,
    fish = 1042,
    urchin = 1043,
    fire = 1044,
    ruins = 1045,
    entryPoint = 1046,
    exitPoint = 1047,
    riverEntryPoint = 1048,
    riverExitPoint = 1049,
    landInvasionPoint = 1050,
    seaInvasionPoint = 1051,
    disembarkPoint = 1052,
    monsterPoint = 1053,
    quake = 1054,
    lavaZone = 1055,
    tidalWaveZone = 1056,
    landSlideZone = 1057,
    disasterPoint = 1058,
    landSlidePoint = 1059,
    territory = 1060
};

// What a button of the terrain editor's pages does when pressed.
enum class eTerrainButtonKind {
    // Brush mode 0, the dragged rectangle; the size stays. Chosen while the
    // mode is 0.
    rectangle,
    // The brush of mode `tool` and size `parameter`; chosen while both are
    // set.
    brush,
    // Stores the tool; the parameter stays. Never chosen.
    tool,
    // Stores the tool and the parameter. Never chosen.
    toolWithParameter,
    // Stores the tool and the marker id `parameter`; chosen while the
    // viewed city has a marker of `bannerType` with that id.
    marker,
    // Gives every tile of the board to the city whose id is the parameter,
    // at once; the tool stays.
    assignAll
};

// One button of the menu's fixed pages.
struct eTerrainButtonRow {
    int page;  // 1-14, the tab it belongs to
    eTerrainButtonKind kind;
    // The label: the translation of key, or game text group:index without
    // a key.
    const char* key;
    int group;
    int index;
    // The tool a press stores; the brush mode of the brush rows.
    int tool;
    // The parameter a press stores (a marker id, -1 for neutral ground);
    // the brush size of the brush rows; unused by the other rows.
    int parameter;
    // The banner type the state check of a marker row looks for, else -1.
    int bannerType;
};

// Every button of the fixed pages, by page and then from the top; pages 2
// and 5 have none, and the territory buttons of page 13 follow its rows.
const std::vector<eTerrainButtonRow>& terrainButtonRows();
std::string terrainButtonText(const eTerrainButtonRow& row);
// The banner type of the marker a tool places; -1 for the other tools.
int markerTypeOfTool(int tool);

// A page of the menu: a column of state-checking flat buttons.
class eActionListWidget : public eWidget {
public:
    using eWidget::eWidget;
};

// The right-hand menu of the scenario editor's board view, in place of the
// game menu: fourteen tabs whose pages choose a brush, a tool with its
// parameter, or give the whole board to a city; the editor's mini-map and
// its rotate button. The game view asks it for the tool and the brush
// while the mouse moves and when the button is released.
class eTerrainEditMenu : public eGameMenuBase {
public:
    using eGameMenuBase::eGameMenuBase;

    // Builds the menu for the view and its board (either may be null).
    void initialize(eGameWidget* view, eGameBoard* board);
    // Makes the territory buttons again, one per city of the board, after
    // the fixed buttons of the territory page.
    void updateTerritories(eGameBoard* board);

    eMiniMap* miniMap() const { return mMiniMap; }
    eRotateButton* rotateButton() const { return mRotateButton; }
    // The two checkable buttons beside the rotate button.
    eCheckableButton* leftCheck() const { return mLeftCheck; }
    eCheckableButton* rightCheck() const { return mRightCheck; }
    // The tab of page 1-14, or null.
    eCheckableButton* tabOfPage(int page) const;
    // Page 1-14, or null.
    eWidget* page(int page) const;
    eWidget* territoryPage() const { return mTerritoryPage; }
    const std::map<eCityId, eStateCheckingFlatButton*>& territoryButtons() const {
        return mTerritoryButtons;
    }
    int listGap() const { return mListGap; }

    // The tool in use: 1 while the second tab is chosen, 8 while the fifth
    // is, else the tool chosen in the pages.
    int currentTool() const;
    // The tool chosen in the pages, whatever the tab.
    int storedTool() const { return mTool; }
    // The value stored with the chosen tool: the marker id, or the city id
    // of the territory tool and of "Assign All"; -1 before any button set
    // it (every tile neutral).
    int toolParameter() const { return mToolParameter; }
    // The tool alone, the parameter kept.
    void setTool(int tool) { mTool = tool; }
    void setTool(int tool, int parameter) {
        mTool = tool;
        mToolParameter = parameter;
    }
    bool secondTabChosen() const;
    bool fifthTabChosen() const;
    // The brush chosen in the first page: 0 rectangle, 1 diamond, 2
    // square, and its size.
    int brushMode() const { return mBrushKind; }
    int chosenBrushSize() const { return mBrushSize; }
    // The brush the view uses: the one-tile tools use a diamond of size 1
    // while neither the second nor the fifth tab is chosen.
    int brushKind() const;
    int brushSize() const;
    void setBrush(int kind, int size) {
        mBrushKind = kind;
        mBrushSize = size;
    }
    // "Assign All": every tile of the board to the city whose id is the
    // tool parameter (-1: neutral); the maps are drawn again.
    void assignAllTiles();
    // Whether the city the view shows has a marker of the type with the id.
    bool viewedCityHasMarker(int bannerType, int id) const;

private:
    // A marker or flag tool that works on one tile at a time.
    bool singleTileTool() const;
    eGameBoard* board() const;
    eActionListWidget* buildPage(int page);
    // Stacks a page's buttons with the list gap and fits it.
    void finishPage(eWidget* page) const;
    void addRowButton(eWidget* page, const eTerrainButtonRow& row);
    void createBottomRow(int m);

    eGameWidget* mView = nullptr;
    eGameBoard* mBoard = nullptr;
    int mTool = 1;
    int mToolParameter = -1;
    int mBrushKind = 0;
    int mBrushSize = 1;
    int mListGap = 2;
    int mPageWidth = 0;
    eCheckableButton* mSecondTab = nullptr;
    eCheckableButton* mFifthTab = nullptr;
    std::map<eCityId, eStateCheckingFlatButton*> mTerritoryButtons;
    eWidget* mTerritoryPage = nullptr;
    eMiniMap* mMiniMap = nullptr;
    eRotateButton* mRotateButton = nullptr;
    eCheckableButton* mLeftCheck = nullptr;
    eCheckableButton* mRightCheck = nullptr;
};
