/*
 * Keeps template events and turns them into real ones when an outcome happens. Templates come from
 * addEvent or read and stay unchanged by fire, which hands clones to the owner, so a trigger can
 * fire repeatedly.
 */
#include "events/eeventtrigger.h"

#include <algorithm>

#include "board/ereadstream.h"
#include "events/egameevent.h"

eEventTrigger::eEventTrigger(eCityId cityId, const std::string& name, eGameBoard* board)
    : mCityId(cityId), mBoard(board), mName(name) {}

void eEventTrigger::addEvent(const std::shared_ptr<eGameEvent>& event) {
    // An empty pointer is ignored, but the same event added twice is kept twice and fires twice.
    if(event) mEvents.push_back(event);
}

void eEventTrigger::removeEvent(const std::shared_ptr<eGameEvent>& event) {
    const auto it = std::find(mEvents.begin(), mEvents.end(), event);
    if(it != mEvents.end()) mEvents.erase(it);
}

void eEventTrigger::fire(eGameEvent* owner, const eDate& date, const std::string& name) {
    if(!owner) return;
    for(const auto& e : mEvents) {
        const auto clone = e->clone();
        if(!clone) continue;
        // Name, repeats and date are set before the clone is handed over, so the owner receives it
        // complete. The single repeat replaces whatever number the template carries.
        clone->setName(name);
        clone->setRepeats(1);
        clone->setDateFrom(date);
        owner->addSubEvent(clone);
    }
}

void eEventTrigger::read(eReadStream& src) {
    // A template is at least its type number and an event body.
    const int32_t n = src.readCount(4 + eGameEvent::sMinBodyBytes);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        const auto e = readGameEvent(src, mCityId, mBoard, 2, false);
        // The templates read before a failure stay in the list; existing ones are not cleared
        // either, so a trigger should be empty before reading.
        if(!e) return;
        mEvents.push_back(e);
    }
}

std::shared_ptr<eEventTrigger> createEventTrigger(eCityId cityId, const std::string& name,
                                                  eGameBoard* board) {
    return makeSelfRef<eEventTrigger>(cityId, name, board);
}
