#pragma once

#include <vector>

#include "board/estdpointer.h"
#include "events/eenlistedforces.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"

class eTile;
class eInvasionHandler;
class eInvasionWarning;
class eArmyEventBase;

// An invasion of a city of the board. Its warning adds it to the board's
// invasion list; it leaves the list when it fires or is destroyed. The
// armies it brings are fought by its invasion handlers, which enter and
// leave its handler list themselves. The point value is the invasion
// marker the army comes from, the city value the attacking world city (any
// city on another team) and the count the size of a foreign army.
class eInvasionEvent : public eGameEvent,
                       public ePointEventValue,
                       public eCityEventValue,
                       public eCountEventValue {
public:
    static constexpr int sType = 5;

    eInvasionEvent(eCityId cityId, int branch, eGameBoard* board);
    ~eInvasionEvent() override;

    // Makes the five warnings, 36, 24, 12, 6 and 1 months ahead.
    void postCreate() override;
    void trigger() override;
    std::string longName() const override;
    // Also gives the first warning that lead time.
    void setWarningMonths(int months) override;
    eInvasionWarning* firstWarning() const { return mFirstWarning; }

    // After the base: the point value, the attacker and the army size.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    // Finished only once no handler of it is left.
    bool finished() const override;

    // Puts the event in the board's list of imminent invasions (once).
    void addToBoardList();
    void removeFromBoardList();

    // A sea invasion's landing tile (the water tile the ships make for),
    // when the event holds one.
    eTile* landingTile() const { return mLandingTile; }
    void setLandingTile(eTile* tile) { mLandingTile = tile; }
    bool hasLandingPoint() const { return mLandingTile != nullptr; }
    // A sea invasion's disembark tile: the land tile where the soldiers
    // step ashore.
    eTile* disembarkTile() const { return mDisembarkTile; }
    void setDisembarkTile(eTile* tile) { mDisembarkTile = tile; }
    // The id of the invasion marker the army comes from (the point
    // value's choice): land markers below 8, sea markers from 8 on.
    int invasionPointIndex() const { return pointId(); }
    void setInvasionPointIndex(int id) { setPointId(id); }
    // The tile of that marker in the event's city; none without one.
    eTile* invasionPointTile() const;

    // The handlers fighting this invasion (not owned).
    const std::vector<eInvasionHandler*>& handlers() const { return mHandlers; }
    void addHandler(eInvasionHandler* handler);
    void removeHandler(eInvasionHandler* handler);

    // The army of a board city that this invasion carries, and the army
    // event it belongs to (held weakly; may be gone).
    eEnlistedForces& forces() { return mForces; }
    const eEnlistedForces& forces() const { return mForces; }
    eArmyEventBase* armyEvent() const { return mArmyEvent.get(); }
    void setArmyEvent(eArmyEventBase* event);
    // The player on whose behalf an ally strikes; -1 for an ordinary
    // invasion.
    int requestingPlayer() const { return mRequestingPlayer; }
    void setRequestingPlayer(int player) { mRequestingPlayer = player; }

    // The tile of the invading soldier nearest to (x, y), over every
    // handler, banner and soldier on a tile, by the whole part of the
    // straight distance; of equal ones the later in list order. False when
    // no soldier stands on the board.
    bool nearestInvader(int x, int y, int& outX, int& outY) const;

    // Reported once by a handler: its invaders reached their goal, or none
    // of them is left.
    virtual void invasionSucceeded();
    virtual void invasionRepelled();

private:
    eTile* mLandingTile = nullptr;
    eTile* mDisembarkTile = nullptr;
    eInvasionWarning* mFirstWarning = nullptr;
    std::vector<eInvasionHandler*> mHandlers;
    eStdPointer<eArmyEventBase> mArmyEvent;
    eEnlistedForces mForces;
    int mRequestingPlayer = -1;
};
