/*
 * Runs one spell of work on a tile: increment() adds up time until the period for the character's
 * type has passed, then takes one unit from the tile, hands it to the collector and finishes. If
 * that empties the tile, deplete() changes it according to the depletion kind given at
 * construction. Both timers, the tile and the kind are saved, so a loaded action goes on where it
 * stopped.
 */
#include "characters/actions/ecollectaction.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/eregrowforestaction.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/actions/eworksound.h"
#include "characters/citizens/eresourcecollector.h"

eCollectAction::eCollectAction(eCharacter* character, int depletion)
    : eCharacterAction(character, eActionTypeId::collectAction),
      mTile(character ? character->tile() : nullptr), mDepletion(depletion) {}

int eCollectAction::workPeriod(int characterType) {
    switch(characterType) {
    case 20: return eNumbers::marble_collect_period_i;
    case 21: return eNumbers::wood_collect_period_i;
    case 22: return eNumbers::bronze_collect_period_i;
    case 23: return eNumbers::silver_collect_period_i;
    case 79: return eNumbers::fish_collect_period_i;
    case 78: return eNumbers::urchin_collect_period_i;
    default: return 10000;
    }
}

int eCollectAction::depletionOf(const eTile* tile) {
    if(!tile) return 0;
    switch(tile->terrain()) {
    case eTerrain::forest: return 1;
    case eTerrain::marble: return 2;
    case eTerrain::blackMarble: return 3;
    default: return 0;
    }
}

void eCollectAction::increment(int ms) {
    eCharacter* const c = character();
    if(!c) return;
    mWorkTime = clampedAdd(mWorkTime, ms);
    if(workSoundDue(mSoundCounter, ms)) playWorkSound();
    // The time must exceed the period, not just reach it: with 10000, a total of 10000 keeps
    // working and 10010 finishes. The surplus of 10 is dropped by the reset below.
    if(mWorkTime <= workPeriod(c->type())) return;
    // The clamp keeps a tile at 0 from going negative; such a tile counts as empty below and is
    // depleted too.
    if(mTile) mTile->setResource(std::clamp(mTile->resource() - 1, 0, 100));
    if(auto* const collector = dynamic_cast<eResourceCollector*>(c)) {
        collector->setCarried(collector->carried() + 1);
    }
    if(mTile && mTile->resource() == 0) deplete();
    mWorkTime = 0;
    // Set last, because the finish callback runs from here and should find the tile lowered and
    // the load already raised.
    setState(eCharacterActionState::finished);
}

void eCollectAction::playWorkSound() const {
    const eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    eSoundFamily family = eSoundFamily::count;
    switch(c->type()) {
    case 20: family = eSoundFamily::stonecutter; break;
    case 21: family = eSoundFamily::treecutter; break;
    case 22: family = eSoundFamily::copperminer; break;
    case 23: family = eSoundFamily::silverminer; break;
    // Types 78 and 79 have a work period but no sound here, so they work silently.
    default: return;
    }
    b->ifVisible(c->tile(), [family] { eSounds::playFamily(family); });
}

// Uses mTile unchecked; increment() calls it only with a tile.
void eCollectAction::deplete() {
    eGameBoard* const b = board();
    switch(mDepletion) {
    case 1:
        mTile->setTerrain(eTerrain::choppedForest);
        // Without a board the forest is still chopped, but no regrowth is planned.
        if(b) b->plannedActions().push_back(std::make_unique<eRegrowForestAction>(mTile));
        break;
    case 2:
    case 3: {
        mTile->setMinedLevel(mTile->minedLevel() + 1);
        if(!b) break;
        const auto& regions = mDepletion == 2 ? b->firstMineRegions() : b->secondMineRegions();
        for(const eTileRegion& region : regions) {
            // Only the first region that contains the tile is refilled; the search then stops.
            if(std::find(region.begin(), region.end(), mTile) == region.end()) continue;
            refillMineRegion(region);
            break;
        }
        break;
    }
    default:
        break;
    }
}

void eCollectAction::write(eWriteStream& dst) const {
    eCharacterAction::write(dst);
    dst.writeInt(mSoundCounter);
    dst.writeInt(mWorkTime);
    dst.writeTile(mTile);
    dst.writeInt(mDepletion);
}

void eCollectAction::read(eReadStream& src) {
    eCharacterAction::read(src);
    src.readInt(mSoundCounter);
    src.readInt(mWorkTime);
    mTile = src.readTile(board());
    src.readInt(mDepletion);
    if(src.failed()) return;
    // The kind selects the case in deplete(), so a value outside 0-3 fails the load and is reset
    // to 0.
    if(mDepletion < 0 || mDepletion > 3) {
        src.fail("collect action depletion " + std::to_string(mDepletion) + " outside 0-3");
        mDepletion = 0;
    }
}
