// The building's per-tick update: decay, fire risk, spread of fire and
// collapse into ruins.

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/eterrain.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/eriskpower.h"
#include "buildings/eruins.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "campaign/edifficulty.h"

namespace {
// A fresh draw passes a period when it is a multiple of period / ms; a
// quotient of 0 gives no chance in this tick (the draw is still made).
bool buildingDrawPasses(int64_t period, int ms) {
    const int r = randomInt();
    if(ms <= 0) return false;
    // With a period of 6000 and 50 ms the quotient is 120, so only a draw that is a multiple of
    // 120 passes. The test for 0 comes before the modulo, which would otherwise divide by zero.
    const int64_t q = period / ms;
    return q != 0 && r % q == 0;
}

// The period of a fire or collapse risk: trunc((maintenance + base) ^
// exponent x multiplier) / (ms x risk). The first part is computed in
// double and kept within 0 .. 2,147,483,647, so that the tuning maxima
// cannot overflow it.
int64_t buildingRiskPeriod(int maintenance, double base, double exponent,
                           double multiplier, int ms, int risk) {
    // The cast comes before the multiplication, so ms x risk is a 64-bit product.
    return riskPeriod(riskPower(maintenance, base, exponent) * multiplier,
                      static_cast<int64_t>(ms) * risk);
}

// The numbers are eBuildingType values: road, animal pens and resource trees (18-23), and the
// agora space with its vendors (41-48) leave bare tiles when they collapse.
bool buildingLeavesNoRuins(eBuildingType type) {
    const int t = static_cast<int>(type);
    return t == 1 || (t >= 18 && t <= 23) || (t >= 41 && t <= 48);
}

void playBuildingFireSound() { eSounds::playFamily(eSoundFamily::fire); }

// Falls back to difficulty 0 when there is no board or the owner has no board player.
eDifficulty buildingOwnerDifficulty(const eBuilding& b) {
    const eGameBoard* const board = b.getBoard();
    const eBoardPlayer* const p = board ? board->boardPlayer(b.playerId()) : nullptr;
    return static_cast<eDifficulty>(p ? p->difficulty() : 0);
}
}

// Values 0 to 100 come from a table holding all 101 powers for one pair of base and exponent, so
// std::pow runs for them only when a table is filled. Any other value is computed directly.
double riskPower(int value, double base, double exponent) {
    if(value < 0 || value > 100) return std::pow(value + base, exponent);
    struct eTable {
        bool filled = false;
        double base = 0.;
        double exponent = 0.;
        std::array<double, 101> values{};
    };
    // Each thread has its own tables and its own next slot, so no lock is needed.
    thread_local std::array<eTable, 6> tables;
    thread_local size_t next = 0;
    for(const eTable& t : tables) {
        // The comparison is exact: a table serves only the pair it was filled for, and a changed
        // base or exponent gets a table of its own.
        if(t.filled && t.base == base && t.exponent == exponent) {
            return t.values[static_cast<size_t>(value)];
        }
    }
    // Slots are filled in turn, so a seventh pair overwrites the oldest of the six.
    eTable& t = tables[next];
    next = (next + 1) % tables.size();
    t.filled = true;
    t.base = base;
    t.exponent = exponent;
    for(size_t m = 0; m < t.values.size(); m++) {
        t.values[m] = std::pow(static_cast<int>(m) + base, exponent);
    }
    return t.values[static_cast<size_t>(value)];
}

// A top of 9,000,000.7 with divisor 150 (50 ms x risk 3) gives 60,000. A result of 0 means no
// risk, either from a divisor of 0 or less or from a top smaller than the divisor.
int64_t riskPeriod(double top, int64_t divisor) {
    if(divisor <= 0) return 0;
    double t = std::trunc(top);
    // Written as a negated test so that NaN, which std::pow gives for a negative base with a
    // fractional exponent, also becomes 0; converting NaN to an integer is undefined.
    if(!(t > 0.)) t = 0.;
    if(t > static_cast<double>(INT_MAX)) t = INT_MAX;
    return static_cast<int64_t>(t) / divisor;
}

// Burning and intact buildings take separate branches. Each path past the first check ends with
// timeChanged(), except those that collapse the building.
void eBuilding::incTime(int ms) {
    if(deleted() || mHitPoints <= 0) return;
    mTime += ms;
    if(mBlessingTime > 0) {
        mBlessingTime -= ms;
        // A blessing or curse lasts while its time is above 0: with 100 left and 150 ms passed,
        // the time is -50 and the blessing is cleared.
        if(mBlessingTime <= 0) mBlessing = 0;
    }
    eGameBoard* const board = getBoard();
    // Reads the centre tile when called, so the collapse event is sent before collapse() erases
    // the building.
    const auto message = [&](eEvent event) {
        if(!board || !board->eventHandler()) return;
        eEventData data(1, mCityId);
        data.tile = mCentreTile;
        board->eventHandler()(event, data);
    };

    if(mOnFire) {
        const int r = randomInt();
        // One multiple of 100 per burning tick, whatever the length of the tick.
        if(r % 100 == 0 && board) board->ifVisible(mCentreTile, playBuildingFireSound);
        // A tick that spreads the fire ends here; neither collapse nor burning out is tried in it.
        if(buildingDrawPasses(eNumbers::spread_fire_period_i, ms)) {
            spreadFire();
            playBuildingFireSound();
            timeChanged(ms);
            return;
        }
        if(buildingDrawPasses(eNumbers::fire_collapse_period_i, ms)) {
            message(eEvent::collapse);
            collapse();
            // The tiles may have held the last owners of this building, so after collapse() no
            // member may be touched and timeChanged() is left out.
            return;
        }
        // Only ruins burn out by themselves here; other types keep burning until they collapse or
        // something else puts the fire out.
        if(mType == eBuildingType::ruins &&
           buildingDrawPasses(eNumbers::ruins_fire_end_period_i, ms)) {
            setOnFire(false);
        }
        timeChanged(ms);
        return;
    }

    if(buildingDrawPasses(eNumbers::maintenance_decrement_period_i, ms)) {
        // An empty house keeps its maintenance, but the passed draw still ends the tick before the
        // fire and collapse tests.
        if(!isEmptyHouse(this)) mMaintenance = std::max(mMaintenance - 1, 0);
        timeChanged(ms);
        return;
    }
    // Both tests read the owner's difficulty: it is looked up once.
    const int difficulty = static_cast<int>(buildingOwnerDifficulty(*this));
    const int64_t fireP = fireRiskPeriod(ms, difficulty);
    // A period of 0 means no risk; it is tested first, so no number is drawn and the modulo never
    // divides by zero.
    if(fireP != 0 && randomInt() % fireP == 0) {
        setOnFire(true);
        message(eEvent::fire);
    }
    const int64_t collapseP = collapseRiskPeriod(ms, difficulty);
    // Still tested after a fire has just started, so a building can catch fire and collapse in one
    // tick; its ruins then count as coming from a burning building.
    if(collapseP != 0 && randomInt() % collapseP == 0) {
        message(eEvent::collapse);
        collapse();
        return;
    }
    timeChanged(ms);
}

int64_t eBuilding::fireRiskPeriod(int ms) const {
    return fireRiskPeriod(ms, static_cast<int>(buildingOwnerDifficulty(*this)));
}

int64_t eBuilding::collapseRiskPeriod(int ms) const {
    return collapseRiskPeriod(ms, static_cast<int>(buildingOwnerDifficulty(*this)));
}

int64_t eBuilding::fireRiskPeriod(int ms, int difficulty) const {
    if(isEmptyHouse(this) || !canBurnBuildingType(mType)) return 0;
    const int risk = buildingFireRisk(static_cast<eDifficulty>(difficulty), mType);
    if(risk == 0) return 0;
    return buildingRiskPeriod(mMaintenance, eNumbers::fire_risk_period_base_increment_d,
                              eNumbers::fire_risk_period_exponent_d,
                              eNumbers::fire_risk_period_multiplier_d, ms, risk);
}

// Unlike the fire risk, this does not ask canBurnBuildingType: a type that cannot burn still
// collapses if its collapse risk is not 0.
int64_t eBuilding::collapseRiskPeriod(int ms, int difficulty) const {
    if(isEmptyHouse(this)) return 0;
    const int risk = buildingCollapseRisk(static_cast<eDifficulty>(difficulty), mType);
    if(risk == 0) return 0;
    return buildingRiskPeriod(mMaintenance, eNumbers::collapse_risk_period_base_increment_d,
                              eNumbers::collapse_risk_period_exponent_d,
                              eNumbers::collapse_risk_period_multiplier_d, ms, risk);
}

// Sets at most one neighbour on fire. The directions are tried in random order, each along the
// whole footprint, and the first building that can burn ends the search.
void eBuilding::spreadFire() {
    std::array<std::pair<int, int>, 4> directions{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    randomShuffle(directions);
    for(const auto& [dx, dy] : directions) {
        for(eTile* const tile : mUnderTiles) {
            eTile* const next = tile->tileRel(dx, dy);
            if(!next) continue;
            eBuilding* const b = next->building().get();
            // Inside a larger footprint the neighbouring tile often belongs to this same building.
            if(!b || b == this) continue;
            if(!canBurnBuildingType(b->type()) || isEmptyHouse(b)) continue;
            b->setOnFire(true);
            return;
        }
    }
}

void eBuilding::collapse() {
    // The tiles may hold the last owners of this building; it must outlive
    // this call.
    const auto self = selfRefIsSet() ? ref<eBuilding>() : nullptr;
    // A copy, because the tiles are needed after erase(); the partner's tiles are added before it
    // for the same reason.
    std::vector<eTile*> tiles = mUnderTiles;
    // A horse ranch and its enclosure fall together: each takes the
    // other's tiles.
    const eBuilding* partner = nullptr;
    if(const auto* const ranch = dynamic_cast<const eHorseRanch*>(this)) {
        partner = ranch->enclosure();
    } else if(const auto* const e = dynamic_cast<const eHorseRanchEnclosure*>(this)) {
        partner = e->ranch();
    }
    if(partner) tiles.insert(tiles.end(), partner->tiles().begin(), partner->tiles().end());
    // Saved before the fire is put out, since the ruins below depend on it.
    const bool wasOnFire = mOnFire;
    setOnFire(false);
    erase();
    if(buildingLeavesNoRuins(mType)) return;
    eGameBoard* const board = getBoard();
    for(eTile* const tile : tiles) {
        if(!terrainIn(tile->terrain(), eTerrain::buildable)) continue;
        // A building that refuses to be erased keeps its tile.
        if(tile->building()) continue;
        const auto ruin = makeSelfRef<eRuins>(board, tile->cityId());
        ruin->setFormerType(mType);
        // Each ruin of a burning building draws for itself, so the fire goes on in some of them.
        if(wasOnFire && randomInt() % 2 == 1) ruin->setOnFire(true);
        ruin->setCentreTile(tile);
        ruin->addUnderTile(tile);
        // Every ruin is a building of one tile: a 2 x 2 building leaves up to four.
        ruin->setTileRect({tile->x(), tile->y(), 1, 1});
        tile->setBuilding(ruin);
    }
}
