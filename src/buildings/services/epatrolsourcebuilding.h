#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <SDL_rect.h>

#include "buildings/services/epatrolbuilding.h"
#include "characters/echaractertype.h"

class ePathFindTask;

// A school of culture (3 x 3 tiles): for each kind of venue it serves it
// looks, once per period of working time, for the venues reachable by road,
// takes the next of them in turn and sends a visitor there; the visitor's
// arrival books the venue (ePatrolTarget::startVisit). The stadium and the
// museum are taken from the city's slot instead of a search. A source may
// also send a patrolling walker of its own.
class ePatrolSourceBuilding : public ePatrolBuilding {
public:
    // A visitor class and the venue type it goes to.
    struct eTarget {
        eCharacterType visitor;
        eBuildingType venue;
    };
    // The state of one target: the time towards the next search and the
    // index of the venue served last (-1 before the first).
    struct eTargetState {
        int timer = 0;
        int lastChoice = -1;
    };

    // Each target's timer starts at a random time within the first period.
    // An empty walker generator: no patrolling walker of its own.
    ePatrolSourceBuilding(eGameBoard* board, eTextureMember texture, double overlayX,
                          double overlayY, eCollectionMember overlays,
                          const std::vector<eTarget>& targets, eBuildingType type,
                          int maxEmployees, eCityId cityId,
                          const eCharacterGenerator& charGen = {});

    // The patrol building's own walker first; then, while working, each
    // target's timer grows by ms (real time) and past the period starts a
    // search for a venue.
    void timeChanged(int ms) override;
    // The patrol building's record, then per target its timer and last
    // choice (the target list comes from the class).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Starts the search for a venue of the target (nothing for an index
    // outside the list).
    void findVenue(int index);
    // The search found these venue rectangles, nearest first: the next one
    // in turn is served.
    void venuesFound(int index, const std::vector<SDL_Rect>& venues);
    // Sends the target's visitor walking to the venue; a building that is
    // not a venue starts a new search (or, for the city's stadium or museum
    // slot, is left alone).
    void sendVisitor(int index, eBuilding* venue);

    // The search for venues of a type on a worker: from (x, y) over roads
    // and avenues and the source's own rectangle, diagonals allowed, 200
    // steps at most, in all-ends mode. Every venue met is appended to
    // venues once, nearest first; found runs on the main thread when the
    // search met any.
    static ePathFindTask* makeVenueSearch(eCityId cityId, const SDL_Rect& bounds, int x, int y,
                                          const SDL_Rect& sourceRect, eBuildingType venueType,
                                          const std::shared_ptr<std::vector<SDL_Rect>>& venues,
                                          const std::function<void()>& found);

    const std::vector<eTarget>& targets() const { return mTargets; }
    const std::vector<eTargetState>& targetStates() const { return mStates; }
    std::vector<eTargetState>& targetStates() { return mStates; }
    int period() const { return mPeriod; }

private:
    const std::vector<eTarget> mTargets;
    int mPeriod;
    std::vector<eTargetState> mStates;
};
