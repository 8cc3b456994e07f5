#include "events/egodquestevents.h"

#include "events/eeventtrigger.h"
#include "text/egametexts.h"

eGodQuestEventBase::eGodQuestEventBase(eCityId cityId, int type, int branch, eGameBoard* board)
    : eGameEvent(cityId, type, branch, board) {}

eGodQuestEvent::eGodQuestEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGodQuestEventBase(cityId, sType, branch, board),
      mFulfilledTrigger(createEventTrigger(cityId, languageText("fulfilled_trigger"), board)) {
    addTrigger(mFulfilledTrigger);
}

void eGodQuestEvent::trigger() {
    // The quest joins the player's open quests and the hero's hall opens.
    // not yet available: wire in here
}

std::string eGodQuestEvent::longName() const { return languageText("god_quest"); }

eGodQuestFulfilledEvent::eGodQuestFulfilledEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGodQuestEventBase(cityId, sType, branch, board) {}

void eGodQuestFulfilledEvent::trigger() {
    // The reward, the hero's return and the quest's fulfilled trigger.
    // not yet available: wire in here
}

std::string eGodQuestFulfilledEvent::longName() const {
    return languageText("god_quest_fulfilled");
}
