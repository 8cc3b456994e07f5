#include "characters/actions/echaracteraction.h"

#include "characters/actions/ecarttransporteraction.h"
#include "characters/actions/edieaction.h"
#include "characters/actions/edionysusfollowaction.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/ewaitaction.h"

// Each id gives the empty object of its class, made with its maker; the
// classes built with the behaviours of workers, soldiers, gods, heroes,
// monsters and with the movements come in here as they are made.
std::shared_ptr<eCharacterAction> createCharacterAction(eCharacter* character,
                                                        eActionTypeId type) {
    using T = eActionTypeId;
    switch(type) {
    case T::dieAction: return makeSelfRef<eDieAction>(character, false);
    case T::godMonsterActionInd: return makeGodMonsterActionInd(character);
    case T::waitAction: return makeSelfRef<eWaitAction>(character);
    case T::followAction:
        return makeSelfRef<eFollowAction>(nullptr, character, T::followAction);
    case T::moveAroundAction:
        return makeSelfRef<eMoveAroundAction>(character, 0, 0, nullptr);
    case T::movePathAction:
        return makeSelfRef<eMovePathAction>(character, std::vector<eOrientation>{}, nullptr);
    case T::moveToAction: return makeSelfRef<eMoveToAction>(character);
    case T::patrolMoveAction: return makePatrolMoveAction(character);
    case T::dionysusFollowAction:
        return makeSelfRef<eDionysusFollowAction>(nullptr, character);
    case T::cartTransporterAction:
        return makeSelfRef<eCartTransporterAction>(character, nullptr);

    case T::animalAction:          // eAnimalAction
    case T::archerAction:          // eArcherAction
    case T::artisanAction:         // eArtisanAction
    case T::buildAction:           // eBuildAction
    case T::collectAction:         // eCollectAction
    case T::collectResourceAction: // eCollectResourceAction
    case T::fightAction:           // eFightAction
    case T::fireFighterAction:     // eFireFighterAction
    case T::godAttackAction:       // eGodAttackAction
    case T::godVisitAction:        // eGodVisitAction
    case T::godWorshippedAction:   // eGodWorshippedAction
    case T::aphroditeHelpAction:   // eAphroditeHelpAction
    case T::apolloHelpAction:      // eApolloHelpAction
    case T::aresHelpAction:        // eAresHelpAction
    case T::artemisHelpAction:     // eArtemisHelpAction
    case T::athenaHelpAction:      // eAthenaHelpAction
    case T::atlasHelpAction:       // eAtlasHelpAction
    case T::demeterHelpAction:     // eDemeterHelpAction
    case T::dionysusHelpAction:    // eDionysusHelpAction
    case T::hadesHelpAction:       // eHadesHelpAction
    case T::heraHelpAction:        // eHeraHelpAction
    case T::hephaestusHelpAction:  // eHephaestusHelpAction
    case T::hermesHelpAction:      // eHermesHelpAction
    case T::koralithHelpAction:    // eKoralithHelpAction
    case T::teskHelpAction:        // eTeskHelpAction
    case T::growerAction:          // eGrowerAction
    case T::heroAction:            // eHeroAction
    case T::takeCattleAction:      // eTakeCattleAction
    case T::replaceCattleAction:   // eReplaceCattleAction
    case T::huntAction:            // eHuntAction
    case T::monsterAction:         // eMonsterAction
    case T::patrolAction:          // ePatrolAction
    case T::settlerAction:         // eSettlerAction
    case T::shepherdAction:        // eShepherdAction
    case T::soldierAction:         // eSoldierAction
    case T::traderAction:          // eTraderAction
    case T::sickDisgruntledAction: // eSickDisgruntledAction
    case T::defendCityAction:      // eDefendCityAction
    case T::attackCityAction:      // eAttackCityAction
    case T::triremeAction:         // eTriremeAction
    case T::wolfAction:            // eWolfAction
        return nullptr; // not yet available: wire in here
    }
    return nullptr;
}
