/*
 * Drives a banner's soldier tick by tick. increment() gives a marching walk precedence, then the
 * fight step, then the return to the soldier's place under its banner. The walks to the banner,
 * home and abroad are sub-actions that increment() advances, while decide() leaves the choice to
 * it. mPlaceTimer paces the path searches; it is not saved, so a loaded soldier starts with it at
 * 0, whereas mMarching follows the fighting body in the stream.
 */
#include "characters/actions/esoldieraction.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/esoldieractioncallbacks.h"
#include "characters/actions/esoldierobsticlehandler.h"
#include "characters/echaracter.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"

namespace {
// The level must exceed the limit: with limit 1 a level 2 house is the lowest accepted, with limit
// 3 a level 4 one.
bool soldierHouseAbove(const eBuilding* b, eBuildingType type, int level) {
    if(b->type() != type) return false;
    const auto* const h = dynamic_cast<const eHouseBase*>(b);
    return h && h->level() > level;
}

bool soldierTempleOf(const eBuilding* b, eGodType god) {
    if(b->type() != eBuildingType::temple) return false;
    const auto* const part = dynamic_cast<const eSanctBuilding*>(b);
    // The part found must itself be finished; the god is then read from the sanctuary it belongs
    // to.
    if(!part || !part->finished()) return false;
    const auto* const s = dynamic_cast<const eSanctuary*>(part->monument());
    return s && s->godType() == god;
}

// A tile at the edge of its city's land: one of its four edge neighbours is
// missing or belongs to another city.
bool soldierEdgeTile(const eThreadTile* t) {
    // A missing neighbour counts as an edge, so tiles on the border of the map qualify as well as
    // those beside another city's land.
    const eTileBase* const ns[4] = {t->topLeftLink(), t->topRightLink(), t->bottomRightLink(),
                                    t->bottomLeftLink()};
    for(const eTileBase* const n : ns) {
        if(!n || n->cityId() != t->cityId()) return true;
    }
    return false;
}
}

eBuilding* findSoldierHome(int soldierType, eCityId cityId, eGameBoard* board) {
    if(!board) return nullptr;
    std::function<bool(eBuilding*)> accepts;
    switch(soldierType) {
    case 44:
    case 49:
        accepts = [](eBuilding* b) { return soldierHouseAbove(b, eBuildingType::commonHouse, 1); };
        break;
    case 45:
    case 47:
        accepts = [](eBuilding* b) { return soldierHouseAbove(b, eBuildingType::eliteHousing, 1); };
        break;
    case 46:
    case 48:
        accepts = [](eBuilding* b) { return soldierHouseAbove(b, eBuildingType::eliteHousing, 3); };
        break;
    case 50: accepts = [](eBuilding* b) { return soldierTempleOf(b, eGodType::artemis); }; break;
    case 51: accepts = [](eBuilding* b) { return soldierTempleOf(b, eGodType::ares); }; break;
    default: return nullptr;
    }
    // The building is drawn anew on each call and not remembered, so a soldier may go home to a
    // different house from the one it came from.
    return board->randomCityBuilding(cityId, accepts);
}

eSoldierAction::eSoldierAction(eCharacter* character)
    : eFightingAction(character, eActionTypeId::soldierAction) {}

bool eSoldierAction::decide() { return false; }

void eSoldierAction::increment(int ms) {
    // While the march lasts the fight step is skipped, so the soldier does not stop to fight. Once
    // the sub-action is gone or no longer running, the flag is cleared and stays so until
    // setMarching(true).
    if(mMarching && currentAction() && currentAction()->running()) {
        eComplexAction::increment(ms);
        return;
    }
    mMarching = false;
    // The fight step and the walk may end this action: it is held.
    const auto held = selfRefIsSet() ? ref() : nullptr;
    // A result of 2 means there is nothing to fight. With any other result the tick ends here and
    // the walk does not advance.
    if(fightTick(ms) != 2) return;
    if(!currentAction()) {
        mPlaceTimer -= ms;
        // The test is strictly below zero: from timer 0, a 20 ms tick gives -20 and the place is
        // checked at once. The time counts down just while there is no sub-action.
        if(mPlaceTimer < 0) {
            // Set before goToBanner(), so that a search result can replace it with 500 or 5,000.
            // It stands when no search is started, for example when the soldier is already in
            // place.
            mPlaceTimer = 1000;
            const std::weak_ptr<eStdSelfRef> self = weakRef();
            goToBanner(
                [this, self] {
                    if(!self.expired()) mPlaceTimer = 5000;
                },
                [this, self] {
                    if(!self.expired()) mPlaceTimer = 500;
                });
        }
    }
    eComplexAction::increment(ms);
}

void eSoldierAction::goToBanner(const std::function<void()>& onNotFound,
                                const std::function<void()>& onFound) {
    auto* const soldier = dynamic_cast<eSoldier*>(character());
    if(!soldier) return;
    eSoldierBanner* const banner = soldier->banner();
    if(!banner) return;
    eTile* const place = banner->placeOf(soldier);
    if(!place) return;
    if(soldier->tile() == place) {
        // Without a sub-action the place timer in increment() keeps running, so the soldier
        // notices when its place moves.
        setCurrentAction(nullptr);
        soldier->setActionType(eCharacterActionType::stand);
        return;
    }
    // Set on every walk, so the flag is also turned off again for a banner that is not an
    // invader's.
    setChaseWhileWalking(banner->type() == eSoldierBannerType::invader);
    goTo(place->x(), place->y(), 0, onNotFound, onFound);
}

void eSoldierAction::goHome() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    // The home is sought in the soldier's own city, wherever it stands now; goAbroad() instead
    // uses the city whose land it is on.
    eBuilding* const home = findSoldierHome(c->type(), c->cityId(), b);
    if(!home) {
        c->changeTile(nullptr);
        return;
    }
    const auto a = makeSelfRef<eMoveToAction>(c);
    const auto finish = std::make_shared<eSA_goHomeFinish>(*b, c);
    // One callback serves both outcomes, so a walk home that breaks off also takes the soldier off
    // the board.
    a->setFinishAction(finish);
    a->setFailAction(finish);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    a->setFoundAction([this, self] {
        if(self.expired()) return;
        if(eCharacter* const s = character()) s->setActionType(eCharacterActionType::walk);
    });
    a->startToRect(home->tileRect(), createWalkableObject(0));
    setCurrentAction(a);
}

void eSoldierAction::goAbroad() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const auto a = makeSelfRef<eMoveToAction>(c);
    a->setFinishAction(makeKillCharacterFinishFail(*b, c));
    a->setFailAction(makeKillCharacterFinishFail(*b, c));
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // With this, arrival, a broken walk and a search without a path all end with the soldier off
    // the board.
    a->setFindFailAction([this, self] {
        if(self.expired()) return;
        if(eCharacter* const s = character()) s->changeTile(nullptr);
    });
    c->setActionType(eCharacterActionType::walk);
    if(eTile* const exit = b->exitPointTile(c->boardCityId())) {
        a->startToTile(exit, createWalkableObject(0));
    } else {
        a->start([](eThreadTile* t) { return soldierEdgeTile(t); }, createWalkableObject(0));
    }
    setCurrentAction(a);
}

std::shared_ptr<eObsticleHandler> eSoldierAction::obstacleHandler() {
    return std::make_shared<eSoldierObsticleHandler>(board(), this);
}

void eSoldierAction::write(eWriteStream& dst) const {
    eFightingAction::write(dst);
    dst.writeBool(mMarching);
}

void eSoldierAction::read(eReadStream& src) {
    eFightingAction::read(src);
    // Must stay in the same order as write(): the fighting body first, then this flag.
    src.readBool(mMarching);
}
