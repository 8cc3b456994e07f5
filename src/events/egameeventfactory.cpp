/*
 * Turns an event type number into an object of the matching class. readGameEvent calls it with a
 * number taken from a stream, and clone with the type of the event being copied; both then fill
 * the new object through its read method. The numbers are part of the saved form, so giving an
 * existing one to another class would make older data load as the wrong kind of event.
 */
#include "events/earmyreturnevent.h"
#include "events/egameevent.h"
#include "events/egifttoevent.h"
#include "events/egodevents.h"
#include "events/egodquestevents.h"
#include "events/egodvisitevent.h"
#include "events/einvasionevent.h"
#include "events/emarketchangeevents.h"
#include "events/emonsterevents.h"
#include "events/enaturaldisasterevents.h"
#include "events/epaytributeevent.h"
#include "events/eplayerconquestevent.h"
#include "events/eplayerraidevent.h"
#include "events/ereceiverequestevent.h"
#include "events/ereinforcementsevent.h"
#include "events/erequestaidevent.h"
#include "events/erequeststrikeevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "events/etroopsrequestevent.h"
#include "events/etroopsrequestfulfilledevent.h"
#include "events/eworldchangeevents.h"

namespace {
// The type number is not passed on: each class hands its own to the base constructor, as
// eGiftToEvent does with its sType of 10. That number must equal the case label, because write
// stores type() and reading comes back through the switch.
template <typename T>
std::shared_ptr<eGameEvent> make(eCityId cityId, int branch, eGameBoard* board) {
    // Creation has to go through makeSelfRef rather than a plain new: it runs postCreate, where
    // the kinds make their warnings, and the base read expects as many warnings as were written.
    return makeSelfRef<T>(cityId, branch, board);
}
}

// The branch is passed through unchecked; readGameEvent limits it to 0-2 only when it reads the
// branch from the stream.
std::shared_ptr<eGameEvent> createGameEvent(eCityId cityId, int type, int branch,
                                            eGameBoard* board) {
    switch(type) {
    // Zero is a valid type, so it cannot stand for "no event"; readGameEvent starts from -1 for
    // that reason.
    case 0: return make<eGodVisitEvent>(cityId, branch, board);
    case 1: return make<eGodAttackEvent>(cityId, branch, board);
    case 2: return make<eMonsterUnleashedEvent>(cityId, branch, board);
    case 3: return make<eMonsterInvasionEvent>(cityId, branch, board);
    case 5: return make<eInvasionEvent>(cityId, branch, board);
    case 7: return make<ePayTributeEvent>(cityId, branch, board);
    case 8: return make<eReceiveRequestEvent>(cityId, branch, board);
    case 9: return make<eMakeRequestEvent>(cityId, branch, board);
    case 10: return make<eGiftToEvent>(cityId, branch, board);
    case 11: return make<eGiftFromEvent>(cityId, branch, board);
    case 12: return make<eGodQuestEvent>(cityId, branch, board);
    case 13: return make<eGodQuestFulfilledEvent>(cityId, branch, board);
    case 14: return make<ePlayerConquestEvent>(cityId, branch, board);
    case 15: return make<ePlayerRaidEvent>(cityId, branch, board);
    case 16: return make<eRaidResourceEvent>(cityId, branch, board);
    case 17: return make<eArmyReturnEvent>(cityId, branch, board);
    case 18: return make<eMilitaryChangeEvent>(cityId, branch, board);
    case 19: return make<eEconomicChangeEvent>(cityId, branch, board);
    case 20: return make<eTroopsRequestEvent>(cityId, branch, board);
    case 21: return make<eTroopsRequestFulfilledEvent>(cityId, branch, board);
    case 22: return make<eGodDisasterEvent>(cityId, branch, board);
    case 23: return make<eGodTradeResumesEvent>(cityId, branch, board);
    case 24: return make<eRequestAidEvent>(cityId, branch, board);
    case 25: return make<eRequestStrikeEvent>(cityId, branch, board);
    case 26: return make<eRivalArmyAwayEvent>(cityId, branch, board);
    case 27: return make<eEarthquakeEvent>(cityId, branch, board);
    case 28: return make<eCityBecomesEvent>(cityId, branch, board);
    case 29: return make<eTradeShutDownEvent>(cityId, branch, board);
    case 30: return make<eTradeOpenUpEvent>(cityId, branch, board);
    case 31: return make<eSupplyChangeEvent>(cityId, branch, board);
    case 32: return make<eDemandChangeEvent>(cityId, branch, board);
    case 33: return make<ePriceChangeEvent>(cityId, branch, board);
    case 34: return make<eWageChangeEvent>(cityId, branch, board);
    case 35: return make<eMonsterInCityEvent>(cityId, branch, board);
    case 36: return make<eTidalWaveEvent>(cityId, branch, board);
    case 37: return make<eLavaEvent>(cityId, branch, board);
    case 38: return make<eSinkLandEvent>(cityId, branch, board);
    case 39: return make<eLandSlideEvent>(cityId, branch, board);
    case 40: return make<eReinforcementsEvent>(cityId, branch, board);
    // Callers have to test for null: readGameEvent then fails the stream with the number in its
    // message, and clone returns null in turn.
    default: return nullptr;
    }
}
