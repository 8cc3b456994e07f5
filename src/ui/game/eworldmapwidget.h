#pragma once

#include "ui/ewidget.h"

class eGameBoard;
class eWorldBoard;

// The world map of the world screen: the map picture with the city and
// army markers.
//
// Built so far: what the game menu's world-map button calls. The picture,
// the markers and their actions are not yet available: wire in here.
class eWorldMapWidget : public eWidget {
public:
    using eWidget::eWidget;

    void setBoard(eGameBoard* board) { mBoard = board; }
    void setWorldBoard(eWorldBoard* world) { mWorldBoard = world; }
    eGameBoard* board() const { return mBoard; }
    eWorldBoard* worldBoard() const { return mWorldBoard; }

    // Loads the map picture of the id and sizes the widget to it. Not yet
    // available: wire in here.
    void setMap(int mapId) { mMapId = mapId; }
    int mapId() const { return mMapId; }
    // Rebuilds the city and army markers. Not yet available: wire in here.
    void updateWidgets() {}

private:
    eGameBoard* mBoard = nullptr;
    eWorldBoard* mWorldBoard = nullptr;
    int mMapId = 0;
};
