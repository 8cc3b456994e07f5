/*
 * Turns a saved type number into an object of the matching action class, as the first half of
 * loading an action. readCharacterAction calls it with the number from the stream, and the new
 * object's read() then fills in the body. The constructor arguments besides the character are
 * therefore only starting values such as null, zero or an empty path. The character has to exist
 * already with its self reference set, since the base constructor takes the board from it and
 * enters the action in that board's list.
 */
#include "characters/actions/echaracteraction.h"

#include "characters/actions/eanimalaction.h"
#include "characters/actions/earcheraction.h"
#include "characters/actions/eartisanaction.h"
#include "characters/actions/eattackcityaction.h"
#include "characters/actions/ebuildaction.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/actions/ecollectaction.h"
#include "characters/actions/ecollectresourceaction.h"
#include "characters/actions/edefendcityaction.h"
#include "characters/actions/edieaction.h"
#include "characters/actions/edionysusfollowaction.h"
#include "characters/actions/efirefighteraction.h"
#include "characters/actions/efightaction.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/egodattackaction.h"
#include "characters/actions/egodhelpactions.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/egodvisitaction.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/actions/egroweraction.h"
#include "characters/actions/eheroaction.h"
#include "characters/actions/ehuntaction.h"
#include "characters/actions/emonsteraction.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/ereplacecattleaction.h"
#include "characters/actions/esettleraction.h"
#include "characters/actions/eshepherdaction.h"
#include "characters/actions/esickdisgruntledaction.h"
#include "characters/actions/esoldieraction.h"
#include "characters/actions/etakecattleaction.h"
#include "characters/actions/etraderaction.h"
#include "characters/actions/etriremeaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/actions/ewolfaction.h"

// Each id gives the empty object of its class, made with its maker; the
// classes built with the behaviours of workers, soldiers, gods, heroes,
// monsters and with the movements come in here as they are made.
std::shared_ptr<eCharacterAction> createCharacterAction(eCharacter* character,
                                                        eActionTypeId type) {
    using T = eActionTypeId;
    // The case labels are the numbers stored in saved games, so a new class needs a new number and
    // an existing one must keep its own. For example, a stored 37 selects moveToAction and gives
    // an eMoveToAction.
    switch(type) {
    case T::dieAction: return makeSelfRef<eDieAction>(character, false);
    case T::godMonsterActionInd: return makeGodMonsterActionInd(character);
    case T::waitAction: return makeSelfRef<eWaitAction>(character);
    case T::followAction:
        // The id passed on has to agree with the case: writeCharacterAction stores what type()
        // returns, and that number picks the class at the next load.
        return makeSelfRef<eFollowAction>(nullptr, character, T::followAction);
    case T::moveAroundAction:
        return makeSelfRef<eMoveAroundAction>(character, 0, 0, nullptr);
    case T::movePathAction:
        // The vector type is spelled out because a bare pair of braces has no type that a
        // forwarding template could deduce.
        return makeSelfRef<eMovePathAction>(character, std::vector<eOrientation>{}, nullptr);
    case T::moveToAction: return makeSelfRef<eMoveToAction>(character);
    case T::patrolMoveAction: return makePatrolMoveAction(character);
    case T::dionysusFollowAction:
        return makeSelfRef<eDionysusFollowAction>(nullptr, character);
    case T::animalAction:
        return makeSelfRef<eAnimalAction>(character, 0, 0, nullptr, 0);
    case T::cartTransporterAction:
        // The home building is null only until the action's read() restores it, so the cart must
        // not be advanced between the two steps.
        return makeSelfRef<eCartTransporterAction>(character, nullptr);
    case T::collectAction: return makeSelfRef<eCollectAction>(character, 0);
    case T::collectResourceAction:
        // The character's place among the arguments differs from class to class; here it stands
        // between two nulls, while several other classes take it second or first.
        return makeSelfRef<eCollectResourceAction>(nullptr, character, nullptr);
    case T::fireFighterAction: return makeSelfRef<eFireFighterAction>(character);
    case T::godWorshippedAction: return makeSelfRef<eGodWorshippedAction>(character);
    case T::godAttackAction: return makeSelfRef<eGodAttackAction>(character);
    case T::godVisitAction: return makeSelfRef<eGodVisitAction>(character);
    case T::growerAction: return makeSelfRef<eGrowerAction>(nullptr, character);
    case T::heroAction: return makeSelfRef<eHeroAction>(character);
    case T::replaceCattleAction:
        return makeSelfRef<eReplaceCattleAction>(character, nullptr);
    case T::takeCattleAction: return makeSelfRef<eTakeCattleAction>(nullptr, character);
    case T::huntAction: return makeSelfRef<eHuntAction>(nullptr, character);
    case T::wolfAction: return makeSelfRef<eWolfAction>(character, 0, 0);
    // As with followAction, the constructor is told its id, which must match the case.
    case T::patrolAction: return makeSelfRef<ePatrolAction>(character, T::patrolAction);
    case T::settlerAction: return makeSelfRef<eSettlerAction>(character);
    case T::shepherdAction: return makeSelfRef<eShepherdAction>(nullptr, character, 0);
    case T::traderAction: return makeSelfRef<eTraderAction>(character);
    case T::sickDisgruntledAction:
        return makeSelfRef<eSickDisgruntledAction>(character, nullptr);
    case T::soldierAction: return makeSelfRef<eSoldierAction>(character);
    case T::archerAction: return makeSelfRef<eArcherAction>(character);
    case T::monsterAction: return makeSelfRef<eMonsterAction>(character);
    case T::fightAction: return makeSelfRef<eFightAction>(character, nullptr, false);
    case T::defendCityAction: return makeSelfRef<eDefendCityAction>(character);
    case T::attackCityAction: return makeSelfRef<eAttackCityAction>(character);
    case T::triremeAction: return makeSelfRef<eTriremeAction>(nullptr, character);
    case T::artisanAction: return makeSelfRef<eArtisanAction>(character, nullptr);
    case T::buildAction: return makeSelfRef<eBuildAction>(character);

    // The ids 14 to 27 share one maker. It receives the type as well, because the character alone
    // does not tell which of the fourteen was saved.
    case T::aphroditeHelpAction:
    case T::apolloHelpAction:
    case T::aresHelpAction:
    case T::artemisHelpAction:
    case T::athenaHelpAction:
    case T::atlasHelpAction:
    case T::demeterHelpAction:
    case T::dionysusHelpAction:
    case T::hadesHelpAction:
    case T::heraHelpAction:
    case T::hephaestusHelpAction:
    case T::hermesHelpAction:
    case T::koralithHelpAction:
    case T::teskHelpAction: return makeGodHelpAction(character, type);
    }
    // The number comes from the stream by an unchecked cast, so it can lie outside the
    // enumerators: 51 or -1 matches no case and ends here, and readCharacterAction then fails the
    // stream. With no default label, compilers can warn when a new enumerator has no case.
    return nullptr;
}
