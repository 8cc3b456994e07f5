/*
 * Moves helping gods through small state machines in which decide() stores the next state and then
 * starts one step. The shared base supplies the steps, from appearing to leaving the board, while
 * each god chooses the place and the act. Aphrodite, Apollo and Hera go back and forth between
 * walking and casting until no place is left, Atlas and Hades serve a single building, Hephaestus,
 * Hermes and Tesk act where they appear, and Ares just walks out of the city. The house searches
 * read the board without changing it, and a factory at the end turns an action type id into the
 * matching god's action.
 */
#include "characters/actions/egodhelpactions.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <climits>
#include <cstdint>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edefendcityaction.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"
#include "characters/gods/egodact.h"
#include "characters/monsters/etalos.h"
#include "events/ereceiverequestevent.h"

// ---- the common steps ----

eGodHelpAction::eGodHelpAction(eCharacter* character, eActionTypeId type, int lastState)
    : eGodAction(character, type), mLastState(lastState) {}

// The highest valid state comes from the constructor and is not saved, so the check fits the god
// being loaded. State 4 is valid for Apollo but fails the read for Ares, whose last state is 2.
void eGodHelpAction::read(eReadStream& src) {
    eGodAction::read(src);
    if(src.failed()) return;
    src.readInt(mState);
    if(src.failed()) return;
    checkGodActionStage(src, "help", mState, mLastState);
}

void eGodHelpAction::write(eWriteStream& dst) const {
    eGodAction::write(dst);
    dst.writeInt(mState);
}

// Leaves state 1 behind, so a god's state 1 is the first thing it does once it has appeared.
void eGodHelpAction::appearStep() {
    mState = 1;
    appear();
}

// The caller must store the following state before this call, because the end of the walk leads
// back to decide(), which goes by that state alone.
void eGodHelpAction::goToBuilding(eBuilding* building, bool onCentre) {
    eGameBoard* const b = board();
    eTile* const centre = building ? building->centreTile() : nullptr;
    if(!b || !centre) {
        // With nowhere to go the walk is left out, and the state already stored by the caller
        // decides what happens next.
        replaceCurrentAction(nullptr);
        return;
    }
    // Hera passes true and walks onto the agora's centre; Aphrodite, Apollo, Atlas and Hades pass
    // false and cast from a road tile near the building.
    eTile* const aim = onCentre ? centre : findRoadTileNear(centre->x(), centre->y(), b, 1);
    goToTarget(aim, std::make_shared<eGoToTargetTeleport>(b, this), nullptr, {},
               std::make_shared<eWalkableObject>(0));
}

// May be called with a null act, as Hephaestus and Hermes do: the god then makes its gesture at
// the tile, and the real help is done by the caller. Without a tile nothing starts, and the
// caller's stored state still stands.
void eGodHelpAction::castAt(eTile* tile, const std::shared_ptr<eGodAct>& act) {
    eGameBoard* const b = board();
    eCharacter* const c = character();
    if(!b || !c || !tile) return;
    eGodActTarget target;
    target.tile = tile;
    // The current action has to be put aside before the missile's own action takes its place,
    // since the finish callback resumes the god from what was saved here.
    saveCurrent();
    spawnGodMissile(eCharacterActionType::bless, c->type(), target, 13, act,
                    std::make_shared<eGA_lookForRangeActionFinish>(*b, this));
}

// Only starts the vanishing. The god keeps its tile until a later decide() calls
// removeFromBoard(), so the caller stores its last state before this call.
void eGodHelpAction::leave() {
    disappear(false, nullptr);
}

void eGodHelpAction::removeFromBoard() {
    if(eCharacter* const c = character()) c->changeTile(nullptr);
}

bool eGodHelpAction::actWhereAppeared(
        const std::function<void(eCharacter&, eGameBoard&)>& act) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    switch(mState) {
    case 0: appearStep(); break;
    case 1:
        // Stored before the act runs, because the act starts a cast or a wait whose end leads back
        // here. With state 1 still in place the god would act again and again.
        mState = 2;
        if(c && b) act(*c, *b);
        break;
    case 2:
        mState = 3;
        leave();
        break;
    default: removeFromBoard(); break;
    }
    return true;
}

eTile* eGodHelpAction::palaceOrMiddle() const {
    eGameBoard* const b = board();
    const eCharacter* const c = character();
    if(!b || !c) return nullptr;
    if(const eBuilding* const palace = b->palaceOf(c->cityId())) {
        // A palace without a centre tile is treated like a missing one and falls through to the
        // middle of the board.
        if(eTile* const t = palace->centreTile()) return t;
    }
    // The division drops the remainder: a board of 100 by 81 cells gives cell (50, 40).
    return b->tileAtCell(b->width() / 2, b->height() / 2);
}

namespace {
// Places left in the house: the capacity of its level less its residents.
int houseRoom(const eBuilding* b) {
    // Other buildings count as having no room, so callers can pass a city's whole building list
    // through without sorting out the houses. The pointer itself must not be null.
    if(b->type() != eBuildingType::commonHouse && b->type() != eBuildingType::eliteHousing) {
        return 0;
    }
    const auto house = dynamic_cast<const eHouseBase*>(b);
    return house ? house->vacancies() : 0;
}

// The house with room whose centre lies nearest the tile (squared
// distance; the first of the city's list on a tie).
eBuilding* nearestHouseWithRoom(const eBoardCity& city, const eTile& from) {
    eBuilding* best = nullptr;
    int64_t bestDistance = INT64_MAX;
    for(eBuilding* const b : city.buildings()) {
        if(!b || houseRoom(b) <= 0) continue;
        const eTile* const t = b->centreTile();
        if(!t) continue;
        const int64_t dx = t->x() - from.x();
        const int64_t dy = t->y() - from.y();
        // Squares keep the order of the distances without taking a root: a house at offset (3, 4)
        // scores 25 and loses to one at (2, 4), which scores 20. The 64-bit type keeps the
        // products from overflowing.
        const int64_t d = dx * dx + dy * dy;
        if(d >= bestDistance) continue;
        bestDistance = d;
        best = b;
    }
    return best;
}

// The place of the offset (dx, dy) in the search by square rings of
// iterateSquareRing: the ring's radius, then the position within it (top
// row, bottom row, left column, right column).
std::pair<int, int> ringOrder(int dx, int dy) {
    // Ring 1 has a side of 3, so its top row takes positions 0 to 2, its bottom row 3 to 5, the
    // left tile 6 and the right tile 7. The rows must be tested before the columns, as they own
    // the corners: taken as part of the left column, (-1, -1) would get 5, which is the place of
    // (1, 1).
    const int r = std::max(std::abs(dx), std::abs(dy));
    const int side = 2 * r + 1;
    if(r == 0) return {0, 0};
    if(dy == -r) return {r, dx + r};
    if(dy == r) return {r, side + dx + r};
    if(dx == -r) return {r, 2 * side + dy + r - 1};
    return {r, 2 * side + (side - 2) + dy + r - 1};
}

// The plagued common house met first by square rings of radius 0 to 999
// around the tile. Rather than walking the rings over the board, every
// tile of every house of the board's plagues is placed in the rings'
// order, which finds the same house.
eSmallHouse* nearestPlaguedHouse(eGameBoard& board, const eTile& from) {
    eSmallHouse* found = nullptr;
    // Pairs compare by radius first and by position second. The starting value therefore loses to
    // every tile within radius 999 and to none at radius 1000 or beyond.
    std::pair<int, int> best{1000, 0};
    // The plagues of every city count here, not only those of the god's own city.
    for(const auto& city : board.cities()) {
        if(!city) continue;
        for(const auto& plague : city->plagues()) {
            if(!plague) continue;
            for(eSmallHouse* const house : plague->houses()) {
                // A house may still be listed by a plague without being plagued itself, so the
                // house is asked too.
                if(!house || !house->plague()) continue;
                const SDL_Rect& r = house->tileRect();
                for(int x = r.x; x < r.x + r.w; x++) {
                    for(int y = r.y; y < r.y + r.h; y++) {
                        const eTile* const t = tileAtXY(&board, x, y);
                        // The rectangle only gives candidates: a place counts when the board has a
                        // tile there and that tile belongs to this very house.
                        if(!t || t->building().get() != house) continue;
                        const auto order = ringOrder(x - from.x(), y - from.y());
                        if(order >= best) continue;
                        best = order;
                        found = house;
                    }
                }
            }
        }
    }
    return found;
}

// Gives null when the god or the board is gone, and callers treat that as a city with nothing to
// help.
eBoardCity* ownerCity(const eGodHelpAction& a) {
    const eCharacter* const c = a.character();
    eGameBoard* const b = a.board();
    return c && b ? b->boardCity(c->cityId()) : nullptr;
}
}

bool aphroditeHelpNeeded(eCityId cityId, eGameBoard* board) {
    const eBoardCity* const city = board ? board->boardCity(cityId) : nullptr;
    if(!city) return false;
    int64_t room = 0;
    for(const eBuilding* const b : city->buildings()) {
        if(b) room += houseRoom(b);
    }
    // The room of all houses is added up, and exactly 50 is not enough: houses with 30 and 20
    // places give false, while 30 and 21 give true.
    return room > 50;
}

// ---- Aphrodite ----

eAphroditeHelpAction::eAphroditeHelpAction(eCharacter* character)
    : eGodHelpAction(character, eActionTypeId::aphroditeHelpAction, 4) {}

bool eAphroditeHelpAction::decide() {
    eCharacter* const c = character();
    const eBoardCity* const city = ownerCity(*this);
    const eTile* const tile = c ? c->tile() : nullptr;
    switch(mState) {
    case 0: appearStep(); break;
    // Right after appearing and after each cast the question is the same: is there still a house
    // with room? The states run 1, 2, 3, 2, 3 and so on until the search finds none, then 4.
    case 1:
    case 3: {
        eBuilding* const house = city && tile ? nearestHouseWithRoom(*city, *tile) : nullptr;
        if(!house) {
            mState = 4;
            leave();
            break;
        }
        mState = 2;
        goToBuilding(house, false);
        break;
    }
    case 2: {
        mState = 3;
        // Searched again on arrival, because the god now stands elsewhere and the house it set out
        // for may have filled up meanwhile. If none has room, the cast is left out and state 3
        // sends the god away.
        eBuilding* const house = city && tile ? nearestHouseWithRoom(*city, *tile) : nullptr;
        if(house) castAt(house->centreTile(), std::make_shared<eAphroditeHelpAct>(board(), house));
        break;
    }
    default: removeFromBoard(); break;
    }
    return true;
}

// ---- Apollo ----

eApolloHelpAction::eApolloHelpAction(eCharacter* character)
    : eGodHelpAction(character, eActionTypeId::apolloHelpAction, 4) {}

bool eApolloHelpAction::decide() {
    eCharacter* const c = character();
    eBoardCity* const city = ownerCity(*this);
    switch(mState) {
    case 0: appearStep(); break;
    case 1:
    case 3: {
        eSmallHouse* first = nullptr;
        // A city can have no plague, and a plague can have no house left, so both lists are tested
        // before their first entry is read.
        if(city && !city->plagues().empty() && city->plagues().front() &&
           !city->plagues().front()->houses().empty()) {
            first = city->plagues().front()->houses().front();
        }
        if(!first) {
            mState = 4;
            leave();
            break;
        }
        mState = 2;
        goToBuilding(first, false);
        break;
    }
    case 2: {
        mState = 3;
        const eTile* const tile = c ? c->tile() : nullptr;
        eGameBoard* const b = board();
        // The walk aims at the first house of the first plague, but the cast goes to the plagued
        // house nearest to where the god stands now, which can be a different one. Each round
        // searches anew, so a house healed in the meantime is passed over.
        eSmallHouse* const house = tile && b ? nearestPlaguedHouse(*b, *tile) : nullptr;
        if(house) castAt(house->centreTile(), std::make_shared<eApolloHelpAct>(b, house));
        break;
    }
    default: removeFromBoard(); break;
    }
    return true;
}

// ---- Ares ----

eAresHelpAction::eAresHelpAction(eCharacter* character)
    : eGodHelpAction(character, eActionTypeId::aresHelpAction, 2) {}

bool eAresHelpAction::decide() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    switch(mState) {
    case 0: appearStep(); break;
    case 1: {
        mState = 2;
        if(!c || !b) break;
        // Reaching the exit and breaking off on the way both lead to the same callback, so Ares
        // does not stay on the board after either.
        const auto finish = std::make_shared<eKillCharacterFinishFail>(*b, c);
        const auto fail = std::make_shared<eKillCharacterFinishFail>(*b, c);
        const auto move = makeSelfRef<eMoveToAction>(c);
        move->setFinishAction(finish);
        move->setFailAction(fail);
        // The failed search may be reported after the god is gone. The plain pointer c is usable
        // only while this weak reference is alive, so the test has to come first.
        const std::weak_ptr<eStdSelfRef> god = c->weakRef();
        move->setFindFailAction([god, c]() {
            if(god.expired()) return;
            c->changeTile(nullptr);
        });
        // The move is made the current action before its search starts, so that a search answering
        // at once finds it in place.
        setCurrentAction(move);
        c->setActionType(eCharacterActionType::walk);
        const auto walkable = std::make_shared<eWalkableObject>(0);
        const eCityId cityId = c->cityId();
        if(eTile* const exit = b->exitPointTile(cityId)) {
            move->startToTile(exit, walkable);
        } else {
            // Without an exit point the goal is any tile on the city's edge: one where at least
            // one of the four linked neighbours is missing or belongs to another city. The city id
            // is captured by value, so the test needs neither the god nor the board while the path
            // is searched.
            move->start([cityId](eThreadTile* t) {
                for(const eTileBase* const n : {t->topLeftLink(), t->topRightLink(),
                                                t->bottomRightLink(), t->bottomLeftLink()}) {
                    if(!n || n->cityId() != cityId) return true;
                }
                return false;
            }, walkable);
        }
        break;
    }
    default: removeFromBoard(); break;
    }
    return true;
}

// ---- Atlas and Hades ----

eBuildingHelpAction::eBuildingHelpAction(eCharacter* character, eActionTypeId type)
    : eGodHelpAction(character, type, 4) {}

void eBuildingHelpAction::read(eReadStream& src) {
    eGodHelpAction::read(src);
    if(src.failed()) return;
    // The check goes through fitsTarget(), so a saved target must suit the god: a storage building
    // for Atlas, a palace for Hades. The weak reference covers the later call, which uses this
    // action.
    src.readBuildingRef(board(), checkedRef<eBuilding, eBuilding>(
            src, weakRef(), mTarget, "help target",
            [this](const eBuilding& b) { return fitsTarget(b); }));
}

void eBuildingHelpAction::write(eWriteStream& dst) const {
    eGodHelpAction::write(dst);
    dst.writeBuildingRef(mTarget.get());
}

bool eBuildingHelpAction::decide() {
    switch(mState) {
    case 0: appearStep(); break;
    case 1: {
        // The target is chosen once and kept through the walk, and it is saved with the action, so
        // a loaded game ends at the same building.
        eBuilding* const target = chooseTarget();
        mTarget = target;
        if(!target) {
            mState = 4;
            leave();
            break;
        }
        mState = 2;
        goToBuilding(target, false);
        break;
    }
    case 2:
        mState = 3;
        // The building may have gone during the walk. The god then casts nothing and moves on to
        // vanish in state 3.
        if(eBuilding* const t = mTarget.get()) castAt(t->centreTile(), actAt(t));
        break;
    case 3:
        mState = 4;
        leave();
        break;
    default: removeFromBoard(); break;
    }
    return true;
}

eAtlasHelpAction::eAtlasHelpAction(eCharacter* character)
    : eBuildingHelpAction(character, eActionTypeId::atlasHelpAction) {}

eBuilding* eAtlasHelpAction::chooseTarget() const {
    eGameBoard* const b = board();
    const eCharacter* const c = character();
    eBuilding* target = nullptr;
    // The answer comes back through the second argument, which stays null when nothing is found,
    // and decide() then lets the god leave.
    if(b && c) b->roomiestStorage(c->cityId(), target);
    return target;
}

bool eAtlasHelpAction::fitsTarget(const eBuilding& b) const {
    return dynamic_cast<const eStorageBuilding*>(&b) != nullptr;
}

std::shared_ptr<eGodAct> eAtlasHelpAction::actAt(eBuilding* target) const {
    return std::make_shared<eAtlasHelpAct>(board(), target);
}

eHadesHelpAction::eHadesHelpAction(eCharacter* character)
    : eBuildingHelpAction(character, eActionTypeId::hadesHelpAction) {}

eBuilding* eHadesHelpAction::chooseTarget() const {
    eGameBoard* const b = board();
    const eCharacter* const c = character();
    return b && c ? b->palaceOf(c->cityId()) : nullptr;
}

bool eHadesHelpAction::fitsTarget(const eBuilding& b) const {
    return b.type() == eBuildingType::palace;
}

std::shared_ptr<eGodAct> eHadesHelpAction::actAt(eBuilding* target) const {
    // The act is bound to the palace's city and not to the building. The target must not be null
    // here, which decide() makes sure of before calling.
    return std::make_shared<eGodProvideDrachmasAct>(board(), target->cityId());
}

// ---- Hera ----

eHeraHelpAction::eHeraHelpAction(eCharacter* character)
    : eGodHelpAction(character, eActionTypeId::heraHelpAction, 4) {}

// Takes agoras from the back of the list, so with A, B and C gathered Hera visits C, then B, then
// A. Entries whose agora is gone are dropped on the way, and an empty list ends the visit.
void eHeraHelpAction::nextAgora() {
    while(!mCurrent && !mToVisit.empty()) {
        mCurrent = mToVisit.back().get();
        mToVisit.pop_back();
    }
    if(eBuilding* const agora = mCurrent.get()) {
        mState = 2;
        goToBuilding(agora, true);
        return;
    }
    mState = 4;
    leave();
}

bool eHeraHelpAction::decide() {
    eGameBoard* const b = board();
    const eCharacter* const c = character();
    switch(mState) {
    case 0: appearStep(); break;
    case 1:
        if(b && c) {
            // Gathered once, after appearing: an agora built later is not visited.
            for(eBuilding* const agora : b->agorasOf(c->cityId())) mToVisit.emplace_back(agora);
        }
        nextAgora();
        break;
    case 3: nextAgora(); break;
    case 2:
        mState = 3;
        if(eBuilding* const agora = mCurrent.get()) {
            castAt(agora->centreTile(), std::make_shared<eGodProvideAgoraAct>(b, agora));
        }
        // Must be emptied after the cast, since nextAgora() takes a new agora only when there is
        // no current one. Left set, it would send Hera back to the same agora each time.
        mCurrent = nullptr;
        break;
    default: removeFromBoard(); break;
    }
    return true;
}

void eHeraHelpAction::read(eReadStream& src) {
    eGodHelpAction::read(src);
    if(src.failed()) return;
    const auto self = weakRef();
    const std::function<bool(const eBuilding&)> isAgora = [](const eBuilding& b) {
        return dynamic_cast<const eAgoraBase*>(&b) != nullptr;
    };
    src.readBuildingRef(board(), checkedRef<eBuilding, eBuilding>(src, self, mCurrent,
                                                                  "help current agora", isAgora));
    // The list gets its full size before the loop, because each reference is tied to its slot and
    // filled in later. Growing the list in between could move the slots away from under those
    // references.
    const int32_t n = src.readCount(4);
    // Each agora joins the list in the saved order, a gone one as empty.
    mToVisit.resize(static_cast<size_t>(n));
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        src.readBuildingRef(board(), checkedRef<eBuilding, eBuilding>(
                src, self, mToVisit[static_cast<size_t>(i)], "help agora to visit", isAgora));
    }
}

// The current agora comes first, then the count and the list from front to back; read() relies on
// this order, and the order of the list also decides who is visited next.
void eHeraHelpAction::write(eWriteStream& dst) const {
    eGodHelpAction::write(dst);
    dst.writeBuildingRef(mCurrent.get());
    dst.writeInt(static_cast<int32_t>(mToVisit.size()));
    for(const auto& agora : mToVisit) dst.writeBuildingRef(agora.get());
}

// ---- Hephaestus, Hermes and Tesk ----

eHephaestusHelpAction::eHephaestusHelpAction(eCharacter* character)
    : eGodHelpAction(character, eActionTypeId::hephaestusHelpAction, 3) {}

bool eHephaestusHelpAction::decide() {
    return actWhereAppeared([this](eCharacter& c, eGameBoard& b) {
        // The cast at the palace carries no act; the help itself is Talos, who enters on the god's
        // own tile and gets an action of his own, independent of the god's further states.
        castAt(palaceOrMiddle(), nullptr);
        const auto talos = createTalos(&b);
        talos->setCityId(c.cityId());
        talos->setBoardCityId(c.boardCityId());
        talos->changeTile(c.tile());
        talos->setAction(makeSelfRef<eDefendCityAction>(talos.get()));
    });
}

eHermesHelpAction::eHermesHelpAction(eCharacter* character)
    : eGodHelpAction(character, eActionTypeId::hermesHelpAction, 3) {}

bool eHermesHelpAction::decide() {
    return actWhereAppeared([this](eCharacter& c, eGameBoard& b) {
        // Comes before the tests below, so the gesture is made even when there is no request to
        // follow up.
        castAt(palaceOrMiddle(), nullptr);
        eBoardPlayer* const p = b.boardPlayer(playerOfCity(&b, c.cityId()));
        if(!p || p->receivedRequests().empty()) return;
        // Requests are kept per player, not per city, and one visit deals with the front one at
        // most. If the front entry is some other kind of event, nothing is followed up.
        if(const auto r = dynamic_cast<eReceiveRequestEvent*>(p->receivedRequests().front())) {
            r->followUp();
        }
    });
}

eTeskHelpAction::eTeskHelpAction(eCharacter* character)
    : eGodHelpAction(character, eActionTypeId::teskHelpAction, 3) {}

bool eTeskHelpAction::decide() {
    return actWhereAppeared([this](eCharacter& c, eGameBoard& b) {
        c.setActionType(eCharacterActionType::fight2);
        // The city id is stored in the callback now, so the strike does not have to ask the god
        // for it when the wait ends.
        const auto strike = std::make_shared<eTHA_killFinish>(b, c.cityId());
        const auto w = makeSelfRef<eWaitAction>(&c);
        w->setTime(500);
        // Set for both outcomes, so the strike also falls when the wait fails. The wait takes the
        // place of a cast here, and once it is over state 2 makes the god vanish.
        w->setFinishAction(strike);
        w->setFailAction(strike);
        setCurrentAction(w);
    });
}

// ---- the provide-resource gods ----

eArtemisHelpAction::eArtemisHelpAction(eCharacter* character)
    : eProvideResourceHelpAction(character, eActionTypeId::artemisHelpAction,
                                 eResourceType::meat, 32) {}

// The gods of this group differ only in their type id, their resource and the number beside it;
// their steps come from the shared base class.
eAthenaHelpAction::eAthenaHelpAction(eCharacter* character)
    : eProvideResourceHelpAction(character, eActionTypeId::athenaHelpAction,
                                 eResourceType::oliveOil, 16) {}

eDemeterHelpAction::eDemeterHelpAction(eCharacter* character)
    : eProvideResourceHelpAction(character, eActionTypeId::demeterHelpAction,
                                 eResourceType::wheat, 32) {}

eDionysusHelpAction::eDionysusHelpAction(eCharacter* character)
    : eProvideResourceHelpAction(character, eActionTypeId::dionysusHelpAction,
                                 eResourceType::wine, 16) {}

eKoralithHelpAction::eKoralithHelpAction(eCharacter* character)
    : eProvideResourceHelpAction(character, eActionTypeId::koralithHelpAction,
                                 eResourceType::fish, 32) {}

// Each call makes a new action in state 0. A type that is no god's help gives null, so callers
// have to test the result, and a new helping god needs its own case here.
std::shared_ptr<eCharacterAction> makeGodHelpAction(eCharacter* character, eActionTypeId type) {
    using T = eActionTypeId;
    switch(type) {
    case T::aphroditeHelpAction: return makeSelfRef<eAphroditeHelpAction>(character);
    case T::apolloHelpAction: return makeSelfRef<eApolloHelpAction>(character);
    case T::aresHelpAction: return makeSelfRef<eAresHelpAction>(character);
    case T::artemisHelpAction: return makeSelfRef<eArtemisHelpAction>(character);
    case T::athenaHelpAction: return makeSelfRef<eAthenaHelpAction>(character);
    case T::atlasHelpAction: return makeSelfRef<eAtlasHelpAction>(character);
    case T::demeterHelpAction: return makeSelfRef<eDemeterHelpAction>(character);
    case T::dionysusHelpAction: return makeSelfRef<eDionysusHelpAction>(character);
    case T::hadesHelpAction: return makeSelfRef<eHadesHelpAction>(character);
    case T::heraHelpAction: return makeSelfRef<eHeraHelpAction>(character);
    case T::hephaestusHelpAction: return makeSelfRef<eHephaestusHelpAction>(character);
    case T::hermesHelpAction: return makeSelfRef<eHermesHelpAction>(character);
    case T::koralithHelpAction: return makeSelfRef<eKoralithHelpAction>(character);
    case T::teskHelpAction: return makeSelfRef<eTeskHelpAction>(character);
    default: return nullptr;
    }
}
