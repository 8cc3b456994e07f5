#pragma once

#include <memory>
#include <vector>

#include "events/eeventvalues.h"
#include "events/egameevent.h"

class eCharacter;
class eEventTrigger;
class eTile;

// Base of the events that bring a monster into a city: the monster point
// and the monsters the author offers, the monster chosen for the next
// release, the types released and those the city's heroes have killed,
// and the trigger that fires on each kill.
class eMonsterInvasionEventBase : public eGameEvent,
                                  public ePointEventValue,
                                  public eMonstersEventValue {
public:
    eMonsterInvasionEventBase(eCityId cityId, int type, int branch, eGameBoard* board);
    // Leaves the city's map of monster events.
    ~eMonsterInvasionEventBase() override;

    // Finished once no repeat is left and every released monster is dead.
    bool finished() const override;

    // Chooses the monster of the next release once: among the enabled
    // choices not released yet.
    void chooseMonster();
    // Releases the chosen monster (choosing first when none is chosen): it
    // joins the city's monsters, owned by no city (-2), with a monster
    // action, on the first tile of the rings around the chosen monster
    // point that is the city's and free, walkable or attackable (a building
    // there collapses). The city's map names this event for its type. None,
    // and nothing recorded, without a board, a monster or such a tile.
    eCharacter* releaseMonster();
    // The tile releaseMonster puts the monster on; none when the point is
    // missing or no tile of the city qualifies.
    eTile* releaseTile() const;
    bool monsterChosen() const { return mMonsterChosen; }
    // The last choice found a monster.
    bool monsterFound() const { return mMonsterFound; }
    int aggressiveness() const { return mAggressiveness; }
    void setAggressiveness(int a) { mAggressiveness = a; }

    const std::shared_ptr<eEventTrigger>& killedTrigger() const { return mKilledTrigger; }
    const std::vector<int>& killedMonsters() const { return mKilledMonsters; }
    // Records a killed monster of this event.
    void addKilledMonster(int monsterType) { mKilledMonsters.push_back(monsterType); }
    const std::vector<int>& releasedMonsters() const { return mReleasedMonsters; }

    // After the base: the point value, the chosen monster, the three
    // choices (type, enabled byte), the chosen and found flags around the
    // aggressiveness, then the released and the killed types. Monster
    // types outside the table and an aggressiveness outside 0-3 fail the
    // stream.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

private:
    std::shared_ptr<eEventTrigger> mKilledTrigger;
    bool mMonsterChosen = false;
    int mAggressiveness = 0;
    bool mMonsterFound = false;
    std::vector<int> mKilledMonsters;
    std::vector<int> mReleasedMonsters;
};
