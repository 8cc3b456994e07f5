// A city's tick and monthly update: statistics, milestones, status, root
// events, the route check, wages, army unrest and the monthly plans of
// computer-run cities.

#include <algorithm>
#include <cmath>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/epathfinder.h"
#include "board/eplayercitytarget.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/markers/ebanner.h"
#include "buildings/military/eheroshall.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eplayerconquestevent.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"

namespace {
// In rising order. The index is shared with the messages below and with mPopulationMilestones, so
// the three must be changed together.
const int gMilestoneThresholds[10] = {100,  500,   1000,  2000,  3000,
                                      5000, 10000, 15000, 20000, 25000};

// i is not checked and must lie in 0 to 9.
const eMessageType& tickMilestoneMessage(int i) {
    eMessageType* const messages[10] = {
        &eventMessages.population100,   &eventMessages.population500,
        &eventMessages.population1000,  &eventMessages.population2000,
        &eventMessages.population3000,  &eventMessages.population5000,
        &eventMessages.population10000, &eventMessages.population15000,
        &eventMessages.population20000, &eventMessages.population25000};
    return *messages[i];
}

// The game text (group 19) of each status 0-7.
int tickStatusText(int status) {
    // Indexed by the values currentStatus returns: status 3 gives text 113. A number out of range
    // gets 111, the text of status 1.
    static const int texts[8] = {124, 111, 115, 113, 112, 114, 116, 117};
    return status >= 0 && status < 8 ? texts[status] : 111;
}

// A rounded percentage or mean, halves away from zero.
int tickRound(double x) {
    return static_cast<int>(std::round(x));
}
}

void eBoardCity::incTime(int by) {
    eGameBoard* const board = mBoard;
    if(!board) return;
    const eDate& today = board->date();

    // 1. House statistics.
    mStatsTimer += by;
    if(mStatsTimer > 2000) {
        // The remainder is kept so that uneven steps lose no time: 1990 plus 30 makes 2020, the
        // statistics run and 20 is left. One period is taken off per call, even if more have
        // passed.
        mStatsTimer -= 2000;
        updateHouseStatistics();
    }

    // 2-3. One population milestone per tick.
    for(int i = 0; i < 10; i++) {
        // A city that jumps to 600 people with no milestone reached gets the one for 100 in this
        // tick and the one for 500 in the next.
        if(gMilestoneThresholds[i] > mPopulation || mPopulationMilestones[i]) continue;
        eEventData ed(1, mId);
        eMessageType message = tickMilestoneMessage(i);
        board->messageHandler()(ed, message);
        // That is 1000, 2000 and everything from 5000 up; 100, 500 and 3000 bring no monument.
        if(i == 2 || i == 3 || i >= 5) allow(eBuildingType::commemorative, 0);
        // The mark is not taken back when the population falls, so a milestone is not announced
        // again on regrowth.
        mPopulationMilestones[i] = true;
        break;
    }

    // 4. Stock recount.
    mRecountTimer += by;
    if(mRecountTimer > 1000) {
        mRecountTimer -= 1000;
        recountResources();
    }

    // 5. Food. Years are counted by the calendar, which has no year 0.
    const int food = resourceCount(eResourceType::food);
    bool longFamine = false;
    if(food < 1 && mPopulation > 10) {
        if(mStarving) {
            // Only the year numbers count. Hunger that began in year 10 becomes a long famine with
            // the start of year 12, so after something between one and two years.
            longFamine = eDate::yearsBetween(mStarvingSince.year, today.year) > 1;
        } else {
            mStarving = true;
            mStarvingSince = today;
        }
    } else {
        // One tick with food, or with 10 people or fewer, ends the famine, and the next one counts
        // from its own start.
        mStarving = false;
    }

    // 6. Status, with a tip when it changes.
    const int status = currentStatus(longFamine);
    if(status != mStatus) {
        mStatus = status;
        if(const auto& tip = board->showTip()) {
            tip(ePlayerCityTarget(1, mId), gameText(19, tickStatusText(status)));
        }
    }

    // 7. Invading armies; a handler may end and leave the list.
    {
        const auto handlers = mInvasionHandlers;
        for(eInvasionHandler* const h : handlers) {
            const auto& now = mInvasionHandlers;
            // The loop runs over a copy, and a handler's step may have removed another one. So h
            // is first sought in the live list by its address alone and not touched if it has
            // gone.
            if(std::find(now.begin(), now.end(), h) == now.end()) continue;
            h->incTime(by);
        }
    }

    // 8. Root events: a finished event stays while a sub-event at any depth
    // has not finished.
    for(size_t i = 0; i < mRootEvents.size();) {
        const auto e = mRootEvents[i];
        if(e && e->finished() && !e->hasUnfinishedSubEvent()) {
            // The index stays, because the next event has moved into this place.
            mRootEvents.erase(mRootEvents.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if(e) e->handleNewDate(today);
        i++;
    }

    // 9. The army routine of a computer-run city.
    const eBoardPlayer* const owner = ownerBoardPlayer();
    if(owner && owner->playerId() != board->activePlayerId()) {
        mAiArmyTimer += by;
        if(mAiArmyTimer > 5000) {
            mAiArmyTimer -= 5000;
            armyRoutine();
        }
    }

    // 10. The way from the entry point to the exit point.
    if(mBuildingChanges != mSeenBuildingChanges) {
        // Noted before the check, so a building change made during checkRoute itself leads to
        // another check in the next tick.
        mSeenBuildingChanges = mBuildingChanges;
        checkRoute();
    }
}

// The first condition that holds wins, so the order of the tests is their priority: a city with a
// long famine and low wages gives 4, not 2.
int eBoardCity::currentStatus(bool longFamine) const {
    if(longFamine) return 4;
    if(const eBoardPlayer* const p = ownerBoardPlayer()) {
        const int year = mBoard->date().year;
        if(p->treasury() < 0 && eDate::yearsBetween(p->debtDate().year, year) > 1) return 6;
    }
    if(mWageLevel < 2) return 2;
    const int workers = mWorkforce.workers();
    const int unemployed = workers - std::min(mWorkforce.jobs(), workers);
    // With 200 workers and 140 jobs, 60 are idle, which is 30 per cent, and the status is 3. With
    // 300 workers and 240 jobs 60 are idle too, but only 20 per cent, and the tests go on. The
    // test for 10 workers comes first and keeps the division from meeting zero.
    if(workers >= 10 && static_cast<double>(unemployed) / workers > 0.25 && unemployed > 50) {
        return 3;
    }
    if(mTaxLevel >= 5) return 5;
    if(mArmyUnrest > 0) return 7;
    if(mVacancies > 0) return 0;
    return 1;
}

// Seeks a way from the first marker of type 3 to the first of type 4 as if no building stood
// there, then collapses the buildings on it that cannot be walked over. If a marker or the way is
// missing, nothing is changed.
void eBoardCity::checkRoute() {
    eTile* entry = nullptr;
    eTile* exit = nullptr;
    for(eBanner* const m : mMarkers) {
        if(!entry && m->type() == 3) entry = m->tile();
        if(!exit && m->type() == 4) exit = m->tile();
    }
    if(!entry || !exit) return;
    const int exitX = exit->x();
    const int exitY = exit->y();
    ePathFinder finder(
        [](eTileBase* t) { return t->isWalkableIgnoringBuildings(); },
        [exitX, exitY](eTileBase* t) { return t->x() == exitX && t->y() == exitY; });
    const SDL_Rect bounds{0, 0, mBoard->width(), mBoard->height()};
    const auto cost = [](eTileBase* t) {
        // The high cost makes the path go round what it would have to break: 150 tiles at 1 are
        // cheaper than a single one at 200.
        return isWalkableBuildingType(t->buildingType()) ? 1 : 200;
    };
    if(!finder.findPath(bounds, entry, 1000, true, mBoard->width(), mBoard->height(), cost)) {
        return;
    }
    std::vector<eTile*> path;
    if(!finder.extractTiles(path, mBoard)) return;
    for(eTile* const t : path) {
        if(!t) continue;
        eBuilding* const b = t->building().get();
        if(!b || isWalkableBuildingType(b->type())) continue;
        b->collapse();
        eEventData ed(0, -1);
        ed.tile = t;
        if(const auto& handler = mBoard->eventHandler()) handler(eEvent::roadBlocked, ed);
    }
}

// Weights each house by its residents. The culture and tax shares are taken over all houses, the
// remaining house figures over the small houses alone.
void eBoardCity::updateHouseStatistics() {
    int64_t r = 0, ra = 0, rb = 0, rc = 0, rf = 0;
    int64_t rs = 0, rp = 0, sa = 0, sb = 0;
    int64_t v = 0;
    for(eBuilding* const b : mBuildings.list()) {
        v += b->maintenance();
        const auto* const house = dynamic_cast<const eHouseBase*>(b);
        if(!house) continue;
        const int people = house->people();
        r += people;
        if(house->philosophy() > 0) ra += people;
        if(house->drama() > 0) rb += people;
        if(house->athletics() > 0) rc += people;
        if(house->taxesPaidThisMonth() != 0) rf += people;
        const auto* const small = dynamic_cast<const eSmallHouse*>(house);
        if(!small) continue;
        rs += people;
        if(small->disgruntled()) rp += people;
        // Summed per resident: 30 people at 80 and 10 at 40 give 2800, and divided by 40 people an
        // average of 70.
        sa += static_cast<int64_t>(people) * small->satisfaction();
        sb += static_cast<int64_t>(people) * small->hygiene();
    }
    if(r > 0) {
        const double rd = static_cast<double>(r);
        mCultureShareC = tickRound(100. * rc / rd);
        mCultureShareA = tickRound(100. * ra / rd);
        mCultureShareB = tickRound(100. * rb / rd);
        mHouseFlagShare = tickRound(100. * rf / rd);
    } else {
        mCultureShareC = mCultureShareA = mCultureShareB = mHouseFlagShare = 0;
    }
    // Whole-number division drops the fraction: 50, 50 and 51 give 50.
    mCultureShareAverage = (mCultureShareC + mCultureShareA + mCultureShareB) / 3;
    if(rs > 0) {
        const double rsd = static_cast<double>(rs);
        mSmallHouseFlagShare = tickRound(100. * rp / rsd);
        mHouseAverageA = tickRound(sa / rsd);
        mHouseAverageB = tickRound(sb / rsd);
        // The mean is taken over all buildings, not just houses. The list cannot be empty here, as
        // rs above 0 means that a house was found in it.
        mMaintenanceAverage = tickRound(static_cast<double>(v) / mBuildings.list().size());
    } else {
        mSmallHouseFlagShare = 0;
        mHouseAverageA = mHouseAverageB = mMaintenanceAverage = 100;
    }
}

// The conquest step has to stay last, since it leaves the method early for a human player's city
// and in many other cases. A step put after it would often not run.
void eBoardCity::nextMonth() {
    eGameBoard* const board = mBoard;
    if(!board) return;
    const eDate& today = board->date();
    eBoardPlayer* const owner = ownerBoardPlayer();

    // 1. Wages, one twelfth of the yearly wages rounded up.
    const int wages = static_cast<int>(std::ceil(mWorkforce.wages() / 12.));
    // Yearly wages of 100 cost 9 a month, as 8.33 is rounded up.
    if(owner) owner->addDrachmas(-wages, 7);

    // 2. Army unrest.
    int soldiers = 0;
    int out = 0;
    for(const auto& b : mOwnBanners) {
        // Banners abroad count neither as soldiers nor as out, so forces sent away do not cause
        // unrest.
        if(b->isAbroad()) continue;
        soldiers += b->count();
        if(!b->isHome()) out += b->count();
    }
    // With 40 soldiers, 10 out of their homes make a month of strain and 9 a calm one. The test
    // for 0 soldiers guards the division.
    if(soldiers == 0 || static_cast<double>(out) / soldiers < 0.25) {
        // Counts down past 0, calm month after calm month, to the int's
        // limit.
        mArmyUnrest = clampedAdd(mArmyUnrest, -1);
        mArmyUnrestMonths = 0;
    } else if(++mArmyUnrestMonths > 6) {
        // Reached in the seventh strained month in a row and set again each further one. Two calm
        // months then bring it to 0, and currentStatus stops giving 7 for it.
        mArmyUnrest = 2;
    }

    // 3. Monthly counters.
    mMonthlyCounter = 0;
    mHomelessThisMonth = 0;

    // 4. Hippodromes.
    {
        const auto hippodromes = mHippodromes;
        for(const auto& h : hippodromes) h->nextMonth();
    }

    // 5. A commemorative monument earned by the population.
    placeEarnedMonument();

    // 6. The conquests of a computer-run city.
    const int human = board->activePlayerId();
    if(!owner || owner->playerId() == human || mArmyCalledOut) return;
    for(const auto& b : mOwnBanners) {
        if(b->isAbroad()) return;
    }
    // After an attack this sets the date of the next one and waits. The first date comes from
    // startEpisode.
    if(!mConquestPlanned) {
        mConquestPlanned = true;
        mConquestDate = today;
        mConquestDate.addMonths(eNumbers::ai_invasion_months_break_i);
        return;
    }
    if(today < mConquestDate) return;
    if(mHoplites + mHorsemen <= 20) return;
    int missingArms = 0;
    for(eBuilding* const b : mBuildings.list()) {
        if(const auto* const e = dynamic_cast<const eEliteHousing*>(b)) {
            // Four arms are counted for each elite house. A city without such houses has nothing
            // missing.
            missingArms += 4 - e->arms();
        }
    }
    if(missingArms != 0) return;
    auto targets = board->activeCityIdsOfOtherTeams(board->teamOfCity(mId));
    if(targets.empty()) return;
    randomShuffle(targets);
    const eWorldBoard* const world = board->worldBoard();
    const std::shared_ptr<eWorldCity> target = world ? world->city(targets.front()) : nullptr;
    eEnlistedForces forces;
    for(const auto& b : mBanners) {
        if(b->type() != eSoldierBannerType::rockThrower) forces.banners.push_back(b);
    }
    for(eBuilding* const h : mHerosHalls) {
        const auto* const hall = dynamic_cast<const eHerosHall*>(h);
        if(hall && hall->state() == 2 && !hall->away()) {
            forces.heroes.emplace_back(mId, hall->heroType());
        }
    }
    board->sendForcesAbroad(forces);
    const int travel = eNumbers::army_travel_time_i;
    const auto e = makeSelfRef<ePlayerConquestEvent>(mId, 0, board);
    eDate date = today;
    date.addDays(travel);
    e->setDate(date);
    // Rounded down, so the warning does not reach back before the departure: 100 days give 3
    // months.
    e->setWarningMonths(travel / 31);
    e->setPeriod(travel, travel);
    e->setRepeats(1);
    e->scheduleWarnings();
    e->setForcesAndCity(date, forces, target);
    mRootEvents.push_back(e);
    // Makes the next month that gets this far set a new date. The returns above leave the plan
    // standing, so a city that is not ready tries again every month.
    mConquestPlanned = false;
}

// Takes the first kind still to be placed and puts it where a decoration stands, so one call
// places at most one monument.
void eBoardCity::placeEarnedMonument() {
    int kind = -1;
    for(int k = 0; k < eAvailableBuildings::sCommemorativeCount; k++) {
        if(mAvailable.commemorativeCount(k) != 0) {
            kind = k;
            break;
        }
    }
    if(kind == -1 || !mBoard) return;
    eBuilding* best = nullptr;
    double bestD = 0.;
    // A decoration of 2 by 2 tiles at 10, 10 looks at x and y from 7 to 14, without its own four
    // tiles.
    const int band = 3;
    for(eBuilding* const d : mDecorations) {
        if(d->districtId() == -1) continue;
        const SDL_Rect r = d->tileRect();
        for(int x = r.x - band; x < r.x + r.w + band; x++) {
            for(int y = r.y - band; y < r.y + r.h + band; y++) {
                if(rectContains(r, x, y)) continue;
                const eTile* const t = tileAtXY(mBoard, x, y);
                const auto* const house =
                    t ? dynamic_cast<const eHouseBase*>(t->building().get()) : nullptr;
                if(!house) continue;
                const double top = house->type() == eBuildingType::eliteHousing ? 10.1 : 8.1;
                // The decoration near the house that lacks the most appeal is chosen: an elite
                // house with appeal 4 gives 6.1, another with 3 gives 5.1. Houses at or above
                // their top value do not count, and a tie keeps the decoration found first.
                const double value = top - house->appeal();
                if(value > bestD) {
                    bestD = value;
                    best = d;
                }
            }
        }
    }
    if(!best) return;
    // Site and district are copied before the decoration is erased, because the monument takes
    // over both.
    const SDL_Rect r = best->tileRect();
    const int district = best->districtId();
    best->setDistrictId(-1);
    best->erase();
    eGameBoard* const board = mBoard;
    const eCityId id = mId;
    // The corners are inclusive, hence the minus 1: x 10 with width 2 covers 10 and 11.
    const bool placed = board->placeBuilding(
        r.x, r.y, r.x + r.w - 1, r.y + r.h - 1,
        [board, id, kind, district]() -> std::shared_ptr<eBuilding> {
            auto monument = makeSelfRef<eCommemorative>(kind, board, id);
            monument->setDistrictId(district);
            return monument;
        },
        ownerPlayer(), mId);
    if(placed) mAvailable.setBuilt(eBuildingType::commemorative, kind);
}
