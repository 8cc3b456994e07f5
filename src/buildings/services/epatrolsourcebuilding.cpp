/*
 * Sends visitors from a culture source to venues, with a separate timer and turn counter for each
 * target. A timeout in timeChanged calls findVenue, which either takes the city's single stadium
 * or museum or queues a path search on the thread pool. The search gathers venue rectangles,
 * venuesFound picks the next in turn, and sendVisitor walks a new character there. mStates runs
 * parallel to mTargets, so one index serves both, and each step checks it again because results
 * arrive later.
 */
#include "buildings/services/epatrolsourcebuilding.h"

#include <algorithm>
#include <string>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/epathfindtask.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ethreadboard.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/services/epatroltarget.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolactioncallbacks.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"

namespace {
// Every step of the venue search costs the same, avenues included.
int venueSearchStepCost(eTileBase*) { return 1; }

// findVenue uses this to skip the search, and sendVisitor uses it to decide whether searching
// again makes sense.
bool venueFromCitySlot(eBuildingType t) {
    return t == eBuildingType::stadium || t == eBuildingType::museum;
}
}

ePatrolSourceBuilding::ePatrolSourceBuilding(eGameBoard* board, eTextureMember texture,
                                             double overlayX, double overlayY,
                                             eCollectionMember overlays,
                                             const std::vector<eTarget>& targets,
                                             eBuildingType type, int maxEmployees,
                                             eCityId cityId, const eCharacterGenerator& charGen)
    : ePatrolBuilding(board, texture, overlayX, overlayY, overlays, charGen, type, 3, 3,
                      maxEmployees, cityId),
      mTargets(targets), mPeriod(eNumbers::patroler_source_spawn_period_i) {
    mStates.reserve(mTargets.size());
    for(size_t i = 0; i < mTargets.size(); i++) {
        eTargetState s;
        // The random start keeps the targets from all searching at the same moment. The test of
        // mPeriod avoids a remainder by zero.
        s.timer = mPeriod > 0 ? randomInt() % mPeriod : 0;
        mStates.push_back(s);
    }
}

void ePatrolSourceBuilding::timeChanged(int ms) {
    // Without a walker of its own the patrol timer has nothing to send.
    if(sendsWalkers()) ePatrolBuilding::timeChanged(ms);
    if(!working()) return;
    for(size_t i = 0; i < mStates.size(); i++) {
        eTargetState& s = mStates[i];
        s.timer = clampedAdd(s.timer, ms);
        if(s.timer <= mPeriod) continue;
        // Time beyond the period is dropped: with a period of 1000, a timer of 990 and a step of
        // 50 reach 1040 and restart at 0, not 40.
        s.timer = 0;
        findVenue(static_cast<int>(i));
    }
}

void ePatrolSourceBuilding::findVenue(int index) {
    if(index < 0 || index >= static_cast<int>(mTargets.size())) return;
    const eBuildingType venueType = mTargets[static_cast<size_t>(index)].venue;
    eGameBoard* const board = getBoard();
    if(!board) return;
    eBoardCity* const city = board->boardCity(cityId());
    if(venueFromCitySlot(venueType)) {
        if(!city) return;
        eBuilding* const venue = venueType == eBuildingType::stadium ? city->stadium()
                                                                      : city->museum();
        if(venue) sendVisitor(index, venue);
        return;
    }
    const eTile* const centre = centreTile();
    if(!centre) return;
    const SDL_Rect bounds = city ? city->bounds() : SDL_Rect{0, 0, 0, 0};
    // Filled on the worker, read by the found handler once the search is
    // over.
    const auto venues = std::make_shared<std::vector<SDL_Rect>>();
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The search gets copies of the coordinates and rectangles, because it runs on a worker while
    // the building may change or vanish. Only the found handler uses this, after testing the weak
    // reference.
    const auto task = makeVenueSearch(cityId(), bounds, centre->x(), centre->y(), tileRect(),
                                      venueType, venues, [this, self, index, venues]() {
        if(self.expired()) return;
        venuesFound(index, *venues);
    });
    task->setRequester(self);
    board->threadPool().queueTask(task);
}

ePathFindTask* ePatrolSourceBuilding::makeVenueSearch(
        eCityId cityId, const SDL_Rect& bounds, int x, int y, const SDL_Rect& sourceRect,
        eBuildingType venueType, const std::shared_ptr<std::vector<SDL_Rect>>& venues,
        const std::function<void()>& found) {
    // Runs for tiles of the worker's board. A venue covers several tiles and can be met
    // repeatedly, so its rectangle is compared with those already stored. A known venue still
    // counts as an end, hence true in both cases.
    const auto endTest = [venues, venueType](eThreadTile* t) {
        const eThreadBuilding& b = t->building();
        if(b.type() != venueType) return false;
        const SDL_Rect& r = b.rect();
        const bool known = std::any_of(venues->begin(), venues->end(), [&r](const SDL_Rect& v) {
            return v.x == r.x && v.y == r.y && v.w == r.w && v.h == r.h;
        });
        if(!known) venues->push_back(r);
        return true;
    };
    // The search starts on the centre tile, inside the source itself, so the source's own
    // rectangle has to be walkable for the path to get out to the roads.
    const auto walkable = makeRectWalkable(sourceRect, std::make_shared<eWalkableObject>(3));
    // The empty handler after the found one means that a search without a result does nothing; the
    // target's timer brings the next attempt.
    return new ePathFindTask(
            cityId, bounds, [x, y](eThreadBoard& tb) { return tb.tile(x, y); }, walkable, endTest,
            [found](std::vector<eOrientation>&) {
                if(found) found();
            },
            [] {}, false, 200, venueSearchStepCost, {}, true);
}

void ePatrolSourceBuilding::venuesFound(int index, const std::vector<SDL_Rect>& venues) {
    if(venues.empty()) return;
    if(index < 0 || index >= static_cast<int>(mStates.size())) return;
    int& last = mStates[static_cast<size_t>(index)].lastChoice;
    // Widened before adding, because a last choice read from a record may be the largest int. With
    // three venues, -1 gives 0, 1 gives 2, and 2 gives 3, which wraps to 0.
    const long long next = static_cast<long long>(last) + 1;
    last = next < 0 || next >= static_cast<long long>(venues.size()) ? 0 : static_cast<int>(next);
    const SDL_Rect& r = venues[static_cast<size_t>(last)];
    // The rectangles come from the worker's view of the board, so the building is looked up afresh
    // by its corner; it may have gone since the search.
    eBuilding* const venue = getBoard() ? getBoard()->buildingAt(r.x, r.y) : nullptr;
    if(!venue) {
        // The turn has already moved on, so the new search does not simply repeat the same choice
        // when several venues remain.
        findVenue(index);
        return;
    }
    sendVisitor(index, venue);
}

void ePatrolSourceBuilding::sendVisitor(int index, eBuilding* venue) {
    if(index < 0 || index >= static_cast<int>(mTargets.size())) return;
    const eTarget& target = mTargets[static_cast<size_t>(index)];
    // The cast also yields null for a building of some other class that now stands at that place,
    // and for a null venue.
    auto* const booked = dynamic_cast<ePatrolTarget*>(venue);
    if(!booked) {
        // Searching again would meet the same slot at once, without end.
        if(!venueFromCitySlot(target.venue)) findVenue(index);
        return;
    }
    eGameBoard* const board = getBoard();
    eTile* const start = centreTile();
    if(!board || !start) return;
    const auto visitor = createCharacter(target.visitor, board);
    if(!visitor) return;
    visitor->setCityId(cityId());
    visitor->setBoardCityId(cityId());
    visitor->changeTile(start);
    const auto move = makeSelfRef<eMoveToAction>(visitor.get());
    // The finish action and the change mask are set before startToRect below sets the walk going.
    move->setFinishAction(std::make_shared<ePT_spawnGetActorFinish>(*board, booked));
    move->setChangeMask(4);
    visitor->setAction(move);
    visitor->setActionType(eCharacterActionType::walk);
    move->startToRect(booked->tileRect(), std::make_shared<eWalkableObject>(3));
}

void ePatrolSourceBuilding::write(eWriteStream& dst) const {
    ePatrolBuilding::write(dst);
    // No count is written, so read relies on the constructor having built the same number of
    // states. Changing a class's target list changes the layout of its record.
    for(const eTargetState& s : mStates) {
        dst.writeInt(s.timer);
        dst.writeInt(s.lastChoice);
    }
}

void ePatrolSourceBuilding::read(eReadStream& src) {
    ePatrolBuilding::read(src);
    for(eTargetState& s : mStates) {
        src.readInt(s.timer);
        src.readInt(s.lastChoice);
        if(src.failed()) return;
        // A bad value fails the stream but is also replaced, so the state stays within its range.
        // Later targets keep the values they had. There is no upper limit on lastChoice, as
        // venuesFound wraps it.
        if(s.timer < 0) {
            src.fail("culture source timer " + std::to_string(s.timer) + " below 0");
            s.timer = 0;
            return;
        }
        if(s.lastChoice < -1) {
            src.fail("culture source last choice " + std::to_string(s.lastChoice) +
                     " below -1");
            s.lastChoice = -1;
            return;
        }
    }
}
