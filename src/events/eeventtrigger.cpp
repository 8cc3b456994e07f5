#include "events/eeventtrigger.h"

#include "events/egameevent.h"

namespace {
// A deep copy of an event through its saved form; none until events can
// write and read themselves. // not yet available: wire in here
std::shared_ptr<eGameEvent> cloneTemplateEvent(const eGameEvent&) {
    return nullptr;
}
}

eEventTrigger::eEventTrigger(eCityId cityId, const std::string& name, eGameBoard* board)
    : mCityId(cityId), mBoard(board), mName(name) {}

void eEventTrigger::addEvent(const std::shared_ptr<eGameEvent>& event) {
    if(event) mEvents.push_back(event);
}

void eEventTrigger::fire(eGameEvent* owner, const eDate& date, const std::string& name) {
    if(!owner) return;
    for(const auto& e : mEvents) {
        const auto clone = cloneTemplateEvent(*e);
        if(!clone) continue;
        clone->setName(name);
        clone->setRepeats(1);
        clone->setDateFrom(date);
        owner->addSubEvent(clone);
    }
}

std::shared_ptr<eEventTrigger> createEventTrigger(eCityId cityId, const std::string& name,
                                                  eGameBoard* board) {
    return makeSelfRef<eEventTrigger>(cityId, name, board);
}
