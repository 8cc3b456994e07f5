#pragma once

#include "board/ecityid.h"
#include "characters/echaracteractiontype.h"

class eReadStream;
class eWriteStream;

// The plain data of a character that worker threads need to judge a tile:
// type, animation state, sides, busy flag, hit points, attack and speed.
class eCharacterBase {
public:
    explicit eCharacterBase(int type) : mType(type) {}
    virtual ~eCharacterBase() = default;

    // Action type, city id, board city id, busy, hp, attack, speed,
    // atlantean.
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    // Types 81 to 119: gods 81-94, monsters 95-111, heroes 112-119.
    static bool isGodMonsterOrHero(const eCharacterBase& c);

    // eCharacterType, 1-123.
    int type() const { return mType; }
    // A character that changes its kind (cattle growing up).
    void setType(int type) { setCopied(mType, type); }
    // The animation state (stand, walk, fight, die, carry; none draws
    // nothing).
    eCharacterActionType actionType() const { return mActionType; }
    // Stores the value only; characters set it with setActionType, which
    // also restarts the animation.
    void setActionTypeValue(eCharacterActionType t) { setCopied(mActionType, t); }
    // Owning city; decides the side. -1 and -2 are the two neutral sides.
    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { setCopied(mCityId, id); }
    // The board city whose worker copy serves the character's path searches.
    eCityId boardCityId() const { return mBoardCityId; }
    void setBoardCityId(eCityId id) { setCopied(mBoardCityId, id); }
    bool atlantean() const { return mAtlantean; }
    void setAtlantean(bool a) { mAtlantean = a; }
    bool busy() const { return mBusy; }
    void setBusy(bool b) { setCopied(mBusy, b); }
    double hp() const { return mHp; }
    void setHp(double hp) { setCopied(mHp, hp); }
    double attack() const { return mAttack; }
    void setAttack(double a) { mAttack = a; }
    double speed() const { return mSpeed; }
    // Highest speed a saved file may hold; walkers move at about 1 to 3.
    static constexpr double sMaxSpeed = 100.;
    void setSpeed(double s) { mSpeed = s; }
    bool dead() const { return mHp <= 0; }
    // Hit points above 0 and not dying (action type 6): a character that
    // can still fight or be fought.
    bool alive() const { return mHp > 0 && mActionType != eCharacterActionType::die; }

protected:
    // A field that the workers' board copies hold of a character on a tile
    // (type, action type, both cities, busy, hit points) changed; the
    // board's characters tell the copies of their tile.
    virtual void copiedStateChanged() {}

private:
    template <typename T>
    void setCopied(T& field, T value) {
        if(field == value) return;
        field = value;
        copiedStateChanged();
    }

    int mType;
    eCharacterActionType mActionType = eCharacterActionType::none;
    eCityId mCityId = -1;
    eCityId mBoardCityId = -1;
    bool mAtlantean = false;
    bool mBusy = false;
    double mHp = 100.;
    double mAttack = 0.;
    double mSpeed = 1.;
};
