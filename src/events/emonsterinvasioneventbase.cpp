#include "events/emonsterinvasioneventbase.h"

#include "events/eeventtrigger.h"
#include "text/egametexts.h"

eMonsterInvasionEventBase::eMonsterInvasionEventBase(eCityId cityId, int type, int branch,
                                                     eGameBoard* board)
    : eGameEvent(cityId, type, branch, board),
      mKilledTrigger(createEventTrigger(cityId, languageText("killed_trigger"), board)) {}
