#pragma once

#include "events/egameevent.h"

class eTile;

// An invasion of a city of the board. Its warning adds it to the board's
// invasion list; it leaves the list when it fires or is destroyed.
class eInvasionEvent : public eGameEvent {
public:
    eInvasionEvent(eCityId cityId, int branch, eGameBoard* board);
    ~eInvasionEvent() override;

    // Puts the event in the board's list of imminent invasions (once).
    void addToBoardList();
    void removeFromBoardList();

    // A sea invasion's landing tile, when the event holds one.
    eTile* landingTile() const { return mLandingTile; }
    void setLandingTile(eTile* tile) { mLandingTile = tile; }
    bool hasLandingPoint() const { return mLandingTile != nullptr; }
    // The id of the invasion marker the army comes from: land markers
    // below 8, sea markers from 8 on.
    int invasionPointIndex() const { return mInvasionPointIndex; }
    void setInvasionPointIndex(int id) { mInvasionPointIndex = id; }

private:
    eTile* mLandingTile = nullptr;
    int mInvasionPointIndex = 1;
};
