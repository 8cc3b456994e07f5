#pragma once

#include "board/ecityid.h"

class eReadStream;
class eWriteStream;

// The plain data of a character that worker threads need to judge a tile.
class eCharacterBase {
public:
    explicit eCharacterBase(int type) : mType(type) {}
    virtual ~eCharacterBase() = default;

    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    // eCharacterType, 1-123.
    int type() const { return mType; }
    // eCharacterActionType: the animation state.
    int actionType() const { return mActionType; }
    void setActionTypeValue(int t) { mActionType = t; }
    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { mCityId = id; }
    eCityId boardCityId() const { return mBoardCityId; }
    void setBoardCityId(eCityId id) { mBoardCityId = id; }
    bool atlantean() const { return mAtlantean; }
    void setAtlantean(bool a) { mAtlantean = a; }
    bool busy() const { return mBusy; }
    void setBusy(bool b) { mBusy = b; }
    double hp() const { return mHp; }
    void setHp(double hp) { mHp = hp; }
    double attack() const { return mAttack; }
    void setAttack(double a) { mAttack = a; }
    double speed() const { return mSpeed; }
    void setSpeed(double s) { mSpeed = s; }
    bool dead() const { return mHp <= 0; }

private:
    int mType;
    int mActionType = 0;
    eCityId mCityId = -1;
    eCityId mBoardCityId = -1;
    bool mAtlantean = false;
    bool mBusy = false;
    double mHp = 100.;
    double mAttack = 0.;
    double mSpeed = 1.;
};
