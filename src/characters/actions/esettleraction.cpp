/*
 * Moves a group of people from house to house until nobody is left to place. decide() starts a
 * house search; the finish callback calls moveIn(), and a remainder leads to another search. A
 * search without a result sets mHouseSearchFailed, which switches the next decision to walking
 * home or leaving the city. Each change of the people carried goes through changePeople(), which
 * keeps the city's counter equal to what its walkers carry.
 */
#include "characters/actions/esettleraction.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/houses/ehousebase.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/esettleractioncallbacks.h"
#include "characters/echaracter.h"

eSettlerAction::eSettlerAction(eCharacter* character)
    : eActionWithComeback(character, character ? character->tile() : nullptr,
                          eActionTypeId::settlerAction),
      mCityId(character ? character->cityId() : -1) {
    setFinishOnComeback(true);
}

// Whatever is still carried is taken off the city's counter: with 5 people left the change is -5.
// Without this they would count as under way for good.
eSettlerAction::~eSettlerAction() { setPeople(0); }

void eSettlerAction::setPeople(int n) { changePeople(n, true); }

void eSettlerAction::changePeople(int n, bool arrival) {
    // The city is refreshed while the character exists; afterwards the last known one is used.
    if(const eCharacter* const c = character()) mCityId = c->cityId();
    eGameBoard* const b = board();
    // A board being torn down keeps no counters.
    eBoardCity* const city = b && b->alive() ? b->boardCity(mCityId) : nullptr;
    if(city) {
        // Going from 8 people to 3 gives -5, which lowers only the house counter. Going from 0 to
        // 8 as an arrival raises both counters by 8.
        const int change = n - mPeople;
        city->changeHouseCounter(change);
        if(arrival && change > 0) city->changeMonthlyCounter(change);
    }
    mPeople = n;
}

// The flag is set by the search's own failure handler, so the first decision always searches
// unless a loaded or set flag says otherwise.
bool eSettlerAction::decide() {
    eCharacter* const c = character();
    if(!mHouseSearchFailed) {
        findHouse();
    } else if(c && c->type() == 1) {
        // A way back that cannot be found either would be searched for
        // again and again: the settler is put back at once instead.
        if(wayBackLost()) teleportHome();
        else goBack(std::make_shared<eWalkableObject>(0));
    } else {
        leaveCity();
    }
    return true;
}

void eSettlerAction::findHouse() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const auto fail = std::make_shared<eSA_findHouseFail>(*b, this);
    const auto finish = std::make_shared<eSA_findHouseFinish>(*b, this);
    c->setActionType(eCharacterActionType::walk);
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setFinishAction(finish);
    move->setFailAction(fail);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    move->setFindFailAction([this, self]() {
        if(self.expired()) return;
        mHouseSearchFailed = true;
    });
    // The handler needs only the character, so it holds a checked reference to that instead of to
    // this action.
    const eStdPointer<eCharacter> who(c);
    move->setFoundAction([who]() {
        if(eCharacter* const w = who.get()) w->setVisible(true);
    });
    // The path found ends on the house itself. Dropping its last step leaves the walker beside it,
    // which is why moveIn() looks at neighbouring tiles.
    move->setRemoveLastStep(true);
    move->start([](eThreadTile* t) {
        const eBuildingType type = t->buildingType();
        if(type != eBuildingType::commonHouse && type != eBuildingType::eliteHousing) {
            return false;
        }
        // Vacancies are read from the worker's copy and nothing is reserved, so the house may be
        // full on arrival. moveIn() therefore checks the live house again.
        return t->building().vacancies() >= 1;
    }, std::make_shared<eWalkableObject>(0));
    setCurrentAction(move);
}

bool eSettlerAction::moveIn() {
    eCharacter* const c = character();
    eTile* const tile = c ? c->tile() : nullptr;
    if(!tile) {
        setState(eCharacterActionState::failed);
        return false;
    }
    for(int d = 0; d < 8; d++) {
        eTile* const n = tile->neighbour(static_cast<eOrientation>(d));
        if(!n) continue;
        const auto& building = n->building();
        if(!building) continue;
        const eBuildingType type = building->type();
        if(type != eBuildingType::commonHouse && type != eBuildingType::eliteHousing) continue;
        auto* const house = dynamic_cast<eHouseBase*>(building.get());
        if(!house) continue;
        const int v = house->vacancies();
        if(v <= 0) continue;
        // With 8 people and 5 vacancies, 5 move in and 3 stay with the walker. Only one house is
        // filled per call; the others wait for the next search.
        const int moving = std::min(v, mPeople);
        house->setPeople(house->people() + moving);
        // The house is filled before the walker's count drops, and the drop also lowers the city's
        // count of people under way.
        setPeople(mPeople - moving);
        return true;
    }
    return false;
}

void eSettlerAction::leaveCity() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const auto move = makeSelfRef<eMoveToAction>(c);
    // Finish and failure both remove the walker, so an interrupted walk to the border leaves
    // nobody standing in the city.
    move->setFinishAction(makeKillCharacterFinishFail(*b, c));
    move->setFailAction(makeKillCharacterFinishFail(*b, c));
    // The handler holds the character and not this action, because the move is about to replace
    // the action.
    const eStdPointer<eCharacter> who(c);
    move->setFindFailAction([who]() {
        if(eCharacter* const w = who.get()) w->changeTile(nullptr);
    });
    // The move takes this action's place; the character's tick keeps this
    // action alive until the decision returns. Handing over is no end of
    // the walker: its delete callback, which would take it off the board,
    // is dropped first; the walk to the border takes it off at the end.
    setDeleteAction(nullptr);
    c->setAction(move);
    c->setActionType(eCharacterActionType::walk);
    move->start([](eThreadTile* t) { return isCityBorderTile(t); },
                std::make_shared<eWalkableObject>(0));
}

void eSettlerAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    int32_t people = 0;
    // The city's counters follow the count.
    src.readIntInRange(people, 0, sMaxPeople, "settler people");
    src.readBool(mHouseSearchFailed);
    if(src.failed()) return;
    // Runs only after a good read, so a failed load leaves the counters alone. mPeople is still 0
    // in a new action, so 12 saved people add 12 to the house counter and none to the monthly one.
    changePeople(people, false);
}

void eSettlerAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(mPeople);
    dst.writeBool(mHouseSearchFailed);
}
