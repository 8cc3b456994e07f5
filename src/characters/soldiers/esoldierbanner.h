#pragma once

#include "board/ecityid.h"
#include "board/eobject.h"

class eTile;

// A company of soldiers of one kind with a place on the map.
class eSoldierBanner : public eObject {
public:
    // Joins the board's banner list.
    eSoldierBanner(int type, eGameBoard* board);
    // Leaves the board's banner list and its selection.
    ~eSoldierBanner() override;

    int type() const { return mType; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    bool isHome() const { return mHome; }
    bool isAbroad() const { return mAbroad; }
    bool isSelected() const { return mSelected; }
    void setSelected(bool s) { mSelected = s; }
    eTile* tile() const { return mTile; }
    int count() const { return mCount; }
    void setCount(int c) { mCount = c; }
    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { mCityId = id; }
    eCityId currentCityId() const { return mCurrentCityId; }
    void setCurrentCityId(eCityId id) { mCurrentCityId = id; }

private:
    const int mType;
    int mIoId = -1;
    bool mHome = true;
    bool mAbroad = false;
    bool mSelected = false;
    eTile* mTile = nullptr;
    int mCount = 0;
    eCityId mCityId = -1;
    eCityId mCurrentCityId = -1;
};
