#pragma once

#include "characters/actions/echaracteraction.h"

class eTile;

// A collector's timed work on one tile (action type id 5): when the work
// period of its character type has passed, the tile's resource falls by one,
// the collector carries one unit more and the action finishes. A tile
// worked down to nothing is depleted by its kind: 1 forest (chopped, to
// regrow later), 2 marble, 3 black marble (dug one level deeper); 0
// nothing.
class eCollectAction : public eCharacterAction {
public:
    // Works the character's tile.
    eCollectAction(eCharacter* character, int depletion);

    void increment(int ms) override;
    // After the action's body: soundCounter, workTime, the tile and the
    // depletion kind (0-3).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The work period of a collector of the character type: the tuning
    // value of the miners, the lumberjack, the fishing boat and the urchin
    // gatherer, 10,000 ms for any other type.
    static int workPeriod(int characterType);
    // The depletion kind of a terrain: forest 1, marble 2, black marble 3,
    // any other 0.
    static int depletionOf(const eTile* tile);

    int soundCounter() const { return mSoundCounter; }
    void setSoundCounter(int c) { mSoundCounter = c; }
    int workTime() const { return mWorkTime; }
    void setWorkTime(int t) { mWorkTime = t; }
    eTile* tile() const { return mTile; }
    void setTile(eTile* t) { mTile = t; }
    int depletion() const { return mDepletion; }

private:
    // Plays the work sound of the collector's kind when its tile is seen.
    void playWorkSound() const;
    // The tile ran out of resource.
    void deplete();

    int mSoundCounter = 0;
    int mWorkTime = 0;
    eTile* mTile = nullptr;
    int mDepletion = 0;
};
