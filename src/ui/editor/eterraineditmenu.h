#pragma once

#include "ui/game/egamemenubase.h"

class eGameBoard;
class eGameWidget;
class eMiniMap;
class eRotateButton;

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

// The right-hand menu of the scenario editor's board view, in place of the
// game menu: brushes, terrain tools and markers, the editor's mini-map and
// its rotate button.
//
// Built so far: its picture and size, the mini-map and the rotate button.
// The tabs, tool pages and territory buttons, with the tool and brush
// state, are not yet available: wire in here.
class eTerrainEditMenu : public eGameMenuBase {
public:
    using eGameMenuBase::eGameMenuBase;

    // Builds the menu for the view and its board (null allowed).
    void initialize(eGameWidget* view, eGameBoard* board);

    eMiniMap* miniMap() const { return mMiniMap; }
    eRotateButton* rotateButton() const { return mRotateButton; }

    // The tool in use: 1 while the second tab is selected, 8 while the
    // fifth is, else the tool chosen in the lists.
    int currentTool() const;
    // The value stored with the chosen tool: the marker id, or the city id
    // of the territory tool.
    int toolParameter() const { return mToolParameter; }
    void setTool(int tool, int parameter = 1) {
        mTool = tool;
        mToolParameter = parameter;
    }
    // The selected tab, 0-based.
    int tab() const { return mTab; }
    void setTab(int tab) { mTab = tab; }
    // The brush: 0 rectangle, 1 diamond, 2 square; the one-tile tools use
    // a diamond of size 1 while neither the second nor the fifth tab is
    // selected.
    int brushKind() const;
    int brushSize() const;
    void setBrush(int kind, int size) {
        mBrushKind = kind;
        mBrushSize = size;
    }

private:
    // A marker or flag tool that works on one tile at a time.
    bool singleTileTool() const;

    int mTool = static_cast<int>(eTerrainTool::none);
    int mToolParameter = 1;
    int mTab = 0;
    int mBrushKind = 0;
    int mBrushSize = 1;
    eMiniMap* mMiniMap = nullptr;
    eRotateButton* mRotateButton = nullptr;
};
