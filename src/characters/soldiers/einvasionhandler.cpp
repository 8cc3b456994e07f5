/*
 * Runs an attacking army from its arrival to its victory, defeat or quiet withdrawal. A set-up
 * fills either the banners, for an army by land, or counters of soldiers still at sea, which
 * disembark draws down boat by boat. From then on incTime drives everything: it launches boats in
 * stage 0, later waits until enough soldiers stand idle, and calls step after each 10 seconds of
 * such standing to move the stage on. An order to move sends the banners to a tile and stores it
 * as the gathering tile, around which incTime regroups them every second. The handler deletes
 * itself at the end.
 */
#include "characters/soldiers/einvasionhandler.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include <SDL_rect.h>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eheatmap.h"
#include "board/eintmath.h"
#include "board/eknownendpathfinder.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "board/ewalkableobject.h"
#include "buildings/ebuilding.h"
#include "buildings/eheatgetters.h"
#include "campaign/eworldcity.h"
#include "characters/actions/eattackcityaction.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edieaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/esoldieractioncallbacks.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "characters/echaractertype.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyeventbase.h"
#include "events/eenlistedforces.h"
#include "events/einvasionevent.h"

namespace {
// On the board and not dead or dying (a character dying in a pose that
// draws nothing keeps its action type, but runs its die action).
bool invasionAlive(const eCharacter& c) {
    // A character without a tile counts as gone even if it has hit points left, so one that has
    // left the board does not keep the invasion going.
    if(!c.tile() || c.hp() <= 0 || c.actionType() == 6) return false;
    return !dynamic_cast<const eDieAction*>(c.action().get());
}

// The soldiers of the banner that exist.
int invasionSoldierCount(const eSoldierBanner& b) {
    // Only null pointers are skipped: hit points are not looked at, so a dying soldier counts
    // until its pointer is cleared or it leaves the list.
    int n = 0;
    for(const auto& s : b.soldiers()) {
        if(s.get()) n++;
    }
    return n;
}

// Every existing soldier of the banner stands idle (action type 1).
bool invasionBannerIdle(const eSoldierBanner& b) {
    // One busy soldier makes the whole banner busy. A banner without soldiers would count as idle,
    // which is why incTime skips empty ones before asking.
    for(const auto& s : b.soldiers()) {
        const eSoldier* const soldier = s.get();
        if(soldier && soldier->actionType() != 1) return false;
    }
    return true;
}

// Division rounded up, and 0 for nothing to carry: 70 soldiers in boats of 32 give (70 + 31) / 32
// = 3 boats, the last one part full.
int invasionCeilDiv(int a, int b) { return a <= 0 ? 0 : (a + b - 1) / b; }
}

eInvasionHandler::eInvasionHandler(eGameBoard* board, eCityId targetCity,
                                   const std::shared_ptr<eWorldCity>& invader,
                                   eInvasionEvent* event)
    : mBoard(board), mTargetCity(targetCity), mInvader(invader), mInvasionEvent(event) {
    // The handler joins the city's list before the music mode is updated, so the update already
    // finds the new invasion there.
    if(mBoard) {
        if(eBoardCity* const city = mBoard->boardCity(mTargetCity)) {
            city->invasionHandlers().push_back(this);
        }
        mBoard->updateMusicMode();
    }
    if(event) event->addHandler(this);
}

eInvasionHandler::~eInvasionHandler() {
    // Both lists hold plain pointers to this handler, so it must leave them before its memory
    // goes.
    if(eInvasionEvent* const e = mInvasionEvent.get()) e->removeHandler(this);
    if(!mBoard) return;
    if(eBoardCity* const city = mBoard->boardCity(mTargetCity)) {
        eraseFirst(city->invasionHandlers(), this);
    }
    // The handler is out of the list by now, so the music is chosen without it. A board that is
    // itself being taken down is not asked.
    if(mBoard->alive()) mBoard->updateMusicMode();
}

eCityId eInvasionHandler::invaderId() const { return mInvader ? mInvader->cityId() : -1; }

eAllyGroup eInvasionHandler::allyGroupOf(const std::shared_ptr<eWorldCity>& ally) {
    eAllyGroup g;
    if(!ally) return g;
    g.cityId = ally->cityId();
    g.nationality = ally->nationality();
    // In 64 bits: a saved strength may be any non-negative int.
    const int64_t twoThirds = int64_t{ally->armyStrength()} * 2 / 3;
    // Two thirds of the ally's strength, rounded down, but at least 12 soldiers: a strength of 30
    // sends 20, while 15 would give 10 and so sends 12. The total is then split into the three
    // classes by the ally's nationality.
    const int total = static_cast<int>(std::max<int64_t>(12, twoThirds));
    splitArmyByNationality(ally.get(), total, g.infantry, g.cavalry, g.ranged);
    return g;
}

// ---- set-ups ----

void eInvasionHandler::spreadAtLanding() {
    if(!mLandingTile) return;
    // The places must be given out before the teleport below, which puts the soldiers on them.
    placeAround(mBanners, mLandingTile, 3);
    if(eNumbers::invasion_appear_at_places_b) {
        const auto banners = mBanners;
        for(const auto& b : banners) b->teleportSoldiers();
    }
    // Setting the gathering tile also starts the regrouping in incTime, which does nothing while
    // there is none.
    mGatheringTile = mLandingTile;
}

void eInvasionHandler::initializeForeignLandInvasion(eTile* tile, int infantry, int cavalry,
                                                     int ranged) {
    mStage = 1;
    mLandingTile = tile;
    // Without a tile the stage is 1 but there are no banners, so the next tick finds no soldiers
    // and no attackers, reports the invasion as repelled and deletes the handler.
    if(!tile) return;
    std::vector<std::shared_ptr<eSoldierBanner>> made;
    // spawnArmy also adds the new banners to mBanners, which is what spreadAtLanding works on; the
    // local list only serves as the output argument.
    spawnArmy(tile, infantry, cavalry, ranged, invaderId(),
              mInvader ? mInvader->nationality() : -1, made);
    spreadAtLanding();
}

void eInvasionHandler::initializeForeignSeaInvasion(eTile* seaPoint, eTile* disembarkTile,
                                                    eTile* landingTile, int infantry,
                                                    int cavalry, int ranged) {
    mSeaPoint = seaPoint;
    mDisembarkTile = disembarkTile;
    mLandingTile = landingTile;
    // These are counters of soldiers still at sea: disembark takes each boatload out of them.
    mInfantry = infantry;
    mCavalry = cavalry;
    mRanged = ranged;
    mBoatsLeft = invasionCeilDiv(infantry + cavalry + ranged, mBoatCapacity);
    // A full interval is already on the timer, so the first tick launches the first boat at once;
    // the later ones follow 825 ms apart.
    mStepTimer = 825;
}

void eInvasionHandler::initializeLandInvasion(eTile* tile, const eEnlistedForces& forces,
                                              eArmyEventBase* armyEvent) {
    mStage = 1;
    // Kept for the end of the fight, when casualtyFraction compares the survivors with this
    // event's forces and succeed applies the losses to them.
    mArmyEvent = armyEvent;
    mLandingTile = tile;
    if(!tile) return;
    std::vector<std::shared_ptr<eSoldierBanner>> made;
    spawnForces(tile, forcesGroups(forces), invaderId(), made);
    for(const auto& ally : forces.allies) {
        if(!ally) continue;
        const eAllyGroup g = allyGroupOf(ally);
        spawnArmy(tile, g.infantry, g.cavalry, g.ranged, g.cityId, g.nationality, made);
    }
    std::vector<eHeroType> heroes;
    for(const auto& h : forces.heroes) heroes.push_back(h.second);
    spawnAttackers(tile, invaderId(), forces.aresGoes, heroes);
    spreadAtLanding();
}

void eInvasionHandler::initializeSeaInvasion(eTile* seaPoint, eTile* disembarkTile,
                                             eTile* landingTile, const eEnlistedForces& forces,
                                             eArmyEventBase* armyEvent) {
    mSeaPoint = seaPoint;
    mDisembarkTile = disembarkTile;
    mLandingTile = landingTile;
    mArmyEvent = armyEvent;
    // The handler lands soldiers from its own counts, so the army event's forces stay as they set
    // out and can still serve as the starting figure in casualtyFraction.
    mForcesGroups = forcesGroups(forces);
    mWithAres = forces.aresGoes;
    mHeroTypes.clear();
    for(const auto& h : forces.heroes) mHeroTypes.push_back(h.second);
    mAllyGroups.clear();
    for(const auto& ally : forces.allies) {
        if(ally) mAllyGroups.push_back(allyGroupOf(ally));
    }
    // Own and allied soldiers share boats, so the sum is rounded up once: 20 of the player's and
    // 20 of an ally's make 40, which is 2 boats and not one for each contingent plus a spare.
    int total = 0;
    for(const eForcesGroup& g : mForcesGroups) total += g.count;
    for(const eAllyGroup& g : mAllyGroups) total += g.infantry + g.cavalry + g.ranged;
    mBoatsLeft = invasionCeilDiv(total, mBoatCapacity);
    mStepTimer = 825;
}

// ---- boats ----

void eInvasionHandler::launchBoat() {
    // incTime counts the boat as sent even when this returns early, so a missing tile cannot hold
    // the invasion in stage 0.
    if(!mBoard || !mSeaPoint || !mDisembarkTile) return;
    const auto boat = createCharacter(eCharacterType::enemyBoat, mBoard);
    if(!boat) return;
    boat->setCityId(invaderId());
    boat->setBoardCityId(mSeaPoint->cityId());
    boat->changeTile(mSeaPoint);
    boat->setActionType(3);
    const auto a = makeSelfRef<eMoveToAction>(boat.get());
    a->setChangeMask(1);
    a->setFinishAction(std::make_shared<eEnemyBoatFinish>(*mBoard, boat.get(), this));
    a->setFailAction(makeKillCharacterFinishFail(*mBoard, boat.get()));
    // The callback holds a weak reference, since the boat may be gone when it runs. Taking the
    // boat off its tile is enough to end its voyage: incTime waits only for boats that have a
    // tile.
    const std::weak_ptr<eStdSelfRef> who = boat->weakRef();
    a->setFindFailAction([who] {
        if(const auto b = who.lock()) static_cast<eCharacter*>(b.get())->changeTile(nullptr);
    });
    boat->setAction(a);
    // The boat is on the list and owns its action before the move starts, so whatever the start
    // brings about finds both in place.
    mBoats.emplace_back(boat.get());
    a->startToTile(mDisembarkTile, createWalkableObject(10));
}

void eInvasionHandler::disembark() {
    if(!mLandingTile) return;
    int room = mBoatCapacity;
    // Takes as many soldiers as the boat still has room for and lowers both numbers. With 40
    // infantry and 10 cavalry the first boat lands 32 infantry, the second the other 8 and the 10
    // cavalry. A count of zero or less yields none.
    const auto take = [&room](int& count) {
        const int n = std::clamp(count, 0, room);
        count -= n;
        room -= n;
        return n;
    };
    std::vector<std::shared_ptr<eSoldierBanner>> made;
    std::vector<eForcesGroup> taken;
    for(eForcesGroup& g : mForcesGroups) {
        const int n = take(g.count);
        if(n > 0) taken.push_back({g.kind, n});
    }
    spawnForces(mLandingTile, taken, invaderId(), made);
    // Each class is taken in a statement of its own because all three share the room left. As
    // arguments of one call they could be evaluated in any order, and the infantry would no longer
    // be sure to come first.
    const int infantry = take(mInfantry);
    const int cavalry = take(mCavalry);
    const int ranged = take(mRanged);
    spawnArmy(mLandingTile, infantry, cavalry, ranged, invaderId(),
              mInvader ? mInvader->nationality() : -1, made);
    for(eAllyGroup& g : mAllyGroups) {
        const int i = take(g.infantry);
        const int c = take(g.cavalry);
        const int r = take(g.ranged);
        spawnArmy(mLandingTile, i, c, r, g.cityId, g.nationality, made);
    }
    spreadAtLanding();
}

// ---- the end of the fight ----

void eInvasionHandler::killAll() {
    for(const auto& banner : mBanners) {
        // Copies: each death changes the banner's list.
        const auto soldiers = banner->soldiers();
        for(const auto& s : soldiers) {
            eSoldier* const soldier = s.get();
            if(soldier && invasionAlive(*soldier)) soldier->killWithCorpse();
        }
        // Runs after the whole copy has been walked, so the banner's own list is tidied only once
        // all its soldiers have been dealt with.
        banner->removeDead();
    }
    const auto attackers = mAttackers;
    for(const auto& a : attackers) {
        eCharacter* const c = a.get();
        if(!c || !invasionAlive(*c)) continue;
        const int type = c->type();
        if(type >= 81 && type <= 94) {
            // A god vanishes, with its sound, and then leaves the board.
            if(auto* const act = dynamic_cast<eGodMonsterAction*>(c->action().get())) {
                // The stage is set before the god starts to vanish, so the action already stands
                // at 6 when disappear runs.
                if(auto* const city = dynamic_cast<eDefendAttackCityAction*>(act)) {
                    city->setStage(6);
                }
                act->disappear(true, nullptr);
            }
            continue;
        }
        c->killWithCorpse();
    }
    // The next step is a full 10 seconds away again, whatever had built up before.
    mStepTimer = 0;
}

void eInvasionHandler::recallAttackers() {
    const auto attackers = mAttackers;
    for(const auto& a : attackers) {
        eCharacter* const c = a.get();
        if(!c || !invasionAlive(*c)) continue;
        auto* const act = dynamic_cast<eAttackCityAction*>(c->action().get());
        // Those already sent back carry stage 5, set just below, so calling this again does not
        // turn them round a second time.
        if(!act || act->stage() == 5 || act->stage() == 6) continue;
        act->setStage(5);
        act->goBack();
    }
}

bool eInvasionHandler::attackerAlive() const {
    for(const auto& a : mAttackers) {
        const eCharacter* const c = a.get();
        if(c && invasionAlive(*c)) return true;
    }
    return false;
}

double eInvasionHandler::casualtyFraction() const {
    const eArmyEventBase* const armyEvent = mArmyEvent.get();
    if(!armyEvent) return 0.;
    int before = 0;
    const eEnlistedForces& forces = armyEvent->forces();
    for(const auto& b : forces.banners) {
        if(b) before += b->count();
    }
    // An ally's contingent is worked out again from its strength at this moment, not remembered
    // from the landing.
    for(const auto& ally : forces.allies) {
        const eAllyGroup g = allyGroupOf(ally);
        before += g.infantry + g.cavalry + g.ranged;
    }
    // Heroes and Ares alone bring no soldiers to lose.
    if(before <= 0) return 0.;
    int now = 0;
    for(const auto& b : mBanners) now += invasionSoldierCount(*b);
    // With 40 soldiers sent and 30 left this gives 1 - 30 / 40 = 0.25. The clamp keeps the result
    // at 0 when more soldiers stand here than the forces account for.
    return std::clamp(1. - static_cast<double>(now) / before, 0., 1.);
}

void eInvasionHandler::succeed() {
    placeAround(bannersWithSoldiers(), mLandingTile, 0);
    mGatheringTile = mLandingTile;
    recallAttackers();
    // The losses are counted while the survivors are still in their banners; stage 5 takes them
    // off the board later. The event is told last, when the forces already carry their casualties.
    if(eArmyEventBase* const armyEvent = mArmyEvent.get()) {
        armyEvent->forces().applyCasualties(casualtyFraction());
    }
    if(eInvasionEvent* const e = mInvasionEvent.get()) e->invasionSucceeded();
}

// ---- the march ----

std::vector<std::shared_ptr<eSoldierBanner>> eInvasionHandler::bannersWithSoldiers() const {
    // Returns a new list in the order of mBanners, so emptied banners take up no place when the
    // others are set out.
    std::vector<std::shared_ptr<eSoldierBanner>> result;
    for(const auto& b : mBanners) {
        if(invasionSoldierCount(*b) > 0) result.push_back(b);
    }
    return result;
}

void eInvasionHandler::placeAround(std::vector<std::shared_ptr<eSoldierBanner>> banners,
                                   eTile* tile, int margin) {
    // A missing tile leaves the banners where they are, so callers may pass mLandingTile
    // unchecked. The list is a copy, and mBanners keeps its order whatever the placing does to it.
    if(!tile || !mBoard) return;
    placeBanners(banners, tile->x(), tile->y(), mBoard, margin);
}

void eInvasionHandler::marchTowardsPalace() {
    const eBuilding* const palace = mBoard->palaceOf(mTargetCity);
    eTile* const end = palace ? palace->centreTile() : nullptr;
    if(!end || !mLandingTile) return;
    // Buildings do not stop an army: roads and passable terrain do.
    eKnownEndPathFinder finder([](eTileBase* t) { return t->isWalkableIgnoringBuildings(); },
                               end);
    const SDL_Rect bounds{0, 0, mBoard->width(), mBoard->height()};
    // The search starts from the landing tile, not from where the army stands now. If it fails the
    // gathering tile stays unchanged, but step has already set stage 3, so the next step heads
    // straight for the palace.
    if(!finder.findPath(bounds, mLandingTile, 1000, false, mBoard->width(), mBoard->height())) {
        return;
    }
    std::vector<eTile*> path;
    if(!finder.extractTiles(path, mBoard) || path.empty()) return;
    // Index size / 2 is the middle, or the later of the two middle tiles: 4 of 9 tiles, 5 of 10.
    eTile* const middle = path[path.size() / 2];
    if(!middle) return;
    placeAround(bannersWithSoldiers(), middle, 3);
    mGatheringTile = middle;
}

eTile* eInvasionHandler::hottestTile() const {
    const eBoardCity* const city = mBoard->boardCity(mTargetCity);
    if(!city) return nullptr;
    const SDL_Rect& area = city->bounds();
    eHeatMap map;
    map.reset(area.x, area.y, area.w, area.h);
    // The city's bounds are a rectangle that may also cover tiles of other cities. Those cells are
    // marked as outside here and passed over in the search below.
    for(int c = area.x; c < area.x + area.w; c++) {
        for(int r = area.y; r < area.y + area.h; r++) {
            const eTile* const t = mBoard->tileAtCell(c, r);
            if(t && t->cityId() != mTargetCity) map.cell(c, r).outside = true;
        }
    }
    for(const eBuilding* const b : mBoard->buildings()) {
        const SDL_Rect& rect = b->tileRect();
        // The heat map counts in columns and rows, the building's rectangle in x and y, so the
        // corner is looked up as a tile before it is tested against the map.
        const eTile* const corner = tileAtXY(mBoard, rect.x, rect.y);
        if(!corner || !map.contains(corner->column(), corner->row())) continue;
        map.addHeat(invaderHeatGetter(b->type()), rect.x, rect.y, rect.w, rect.h);
    }
    double best = -10000.;
    int bestColumn = -1;
    int bestRow = -1;
    for(int c = area.x; c < area.x + area.w; c++) {
        for(int r = area.y; r < area.y + area.h; r++) {
            const eHeatMap::eCell& cell = map.cell(c, r);
            // Cells that received no heat are not candidates, so a city without any gives no tile.
            // The comparison is strict: among equally hot cells the first one wins, going column
            // by column.
            if(!cell.set || cell.outside || cell.heat <= best) continue;
            best = cell.heat;
            bestColumn = c;
            bestRow = r;
        }
    }
    if(bestColumn < 0) return nullptr;
    return mBoard->tileAtCell(bestColumn, bestRow);
}

bool eInvasionHandler::step() {
    const eBuilding* const palace = mBoard->palaceOf(mTargetCity);
    // This test comes before the stages, so a change of alliance ends the invasion at whichever
    // step follows it. It is the one branch that does not return but runs on into the ending
    // below.
    if(mBoard->teamOfCity(invaderId()) == mBoard->teamOfCity(mTargetCity)) {
        // The city has passed into the invader's alliance: the army goes
        // without a word.
        placeAround(bannersWithSoldiers(), mLandingTile, 0);
        mGatheringTile = mLandingTile;
        recallAttackers();
        mStage = 5;
    } else if(mStage == 1 || mStage == 2) {
        mStage = 3;
        if(palace) marchTowardsPalace();
        return true;
    } else if(mStage == 3) {
        mStage = 4;
        if(eTile* const centre = palace ? palace->centreTile() : nullptr) {
            // All banners head for the same centre tile here; the regrouping in incTime then
            // spreads those with soldiers around it within about a second.
            const auto banners = mBanners;
            for(const auto& b : banners) b->moveTo(centre->x(), centre->y());
            mGatheringTile = centre;
        } else if(!palace) {
            if(eTile* const hot = hottestTile()) {
                placeAround(bannersWithSoldiers(), hot, 3);
                mGatheringTile = hot;
            }
        }
        return true;
    } else if(mStage == 4) {
        // Stage 5 stands only if the army has won. While the palace still exists the stage goes
        // back to 1 and the march starts over, so the army keeps coming until the palace falls or
        // its soldiers do.
        mStage = 5;
        if(!bannersWithSoldiers().empty()) {
            if(palace) mStage = 1;
            else succeed();
        }
        return true;
    }
    // Stage 5: the soldiers leave the board and the handler ends.
    for(const auto& b : mBanners) b->killAllSoldiers();
    delete this;
    return false;
}

void eInvasionHandler::incTime(int ms) {
    if(!mBoard) return;
    if(mGatheringTile) {
        mRegroupTimer = clampedAdd(mRegroupTimer, ms);
        // At most one regrouping per call; the remainder stays on the timer, so the pace holds on
        // average when ticks do not divide a second evenly.
        if(mRegroupTimer > 999) {
            mRegroupTimer -= 1000;
            placeAround(bannersWithSoldiers(), mGatheringTile, 0);
        }
    }

    if(mStage == 0) {
        if(mBoatsLeft > 0) {
            mStepTimer = clampedAdd(mStepTimer, ms);
            if(mStepTimer > 824) {
                mStepTimer -= 825;
                launchBoat();
                mBoatsLeft--;
            }
            return;
        }
        mStepTimer = 0;
        // A boat that has landed, sunk or found no way has no tile or no longer exists. The stage
        // ends only when that holds for the whole list.
        const auto underWay = std::any_of(mBoats.begin(), mBoats.end(), [](const auto& b) {
            const eCharacter* const boat = b.get();
            return boat && boat->tile();
        });
        if(underWay) return;
        mBoats.clear();
        if(mBanners.empty() && !mWithAres && mHeroTypes.empty()) {
            // Nothing has landed: the invasion has failed.
            recallAttackers();
            if(eInvasionEvent* const e = mInvasionEvent.get()) e->invasionRepelled();
            // The next tick finds stage 5 and no soldiers, so it deletes the handler without
            // reporting the defeat again.
            mStage = 5;
            return;
        }
        spawnAttackers(mLandingTile, invaderId(), mWithAres, mHeroTypes);
        mStage = 1;
        return;
    }

    // Idle soldiers are counted by whole banners. Of five banners of 8, four must be idle: 40 *
    // 0.8 = 32 is not above 32. With three idle it is above 24, and the army waits.
    int all = 0;
    int idle = 0;
    for(const auto& b : mBanners) {
        const int n = invasionSoldierCount(*b);
        if(n == 0) continue;
        all += n;
        if(invasionBannerIdle(*b)) idle += n;
    }
    // Most of the army must stand at its places first.
    if(all * 0.8 > idle) return;
    if(all == 0) {
        // A living hero or god keeps the invasion open after the last soldier has fallen, but the
        // stages no longer advance, as the timer below is not reached.
        if(attackerAlive()) return;
        if(mStage != 5) {
            recallAttackers();
            if(eInvasionEvent* const e = mInvasionEvent.get()) e->invasionRepelled();
        }
        delete this;
        return;
    }
    // The timer runs only while enough of the army stands idle and is not reset when it moves, so
    // the 10 seconds may be made up of several halts.
    mStepTimer = clampedAdd(mStepTimer, ms);
    if(mStepTimer < 10000) {
        if(mStage == 1) mStage = 2;
        return;
    }
    mStepTimer -= 10000;
    // step may have deleted the handler, so nothing may follow this call.
    step();
}

bool isInvasionHandlerOnBoard(eGameBoard* board, const eInvasionHandler* handler) {
    if(!board || !handler) return false;
    // Only the address is compared and the handler is not read, so a pointer to one that has since
    // ended can be asked about.
    for(const auto& city : board->cities()) {
        if(!city) continue;
        const auto& list = city->invasionHandlers();
        if(std::find(list.begin(), list.end(), handler) != list.end()) return true;
    }
    return false;
}
