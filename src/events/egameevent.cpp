#include "events/egameevent.h"

#include <algorithm>

#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/evectorhelpers.h"

eGameEvent::eGameEvent(eCityId cityId, int type, int branch, eGameBoard* board)
    : mCityId(cityId), mType(type), mBranch(branch), mBoard(board) {
    if(board) board->events().push_back(this);
}

eGameEvent::~eGameEvent() {
    if(!mBoard) return;
    eraseFirst(mBoard->events(), this);
}

void eGameEvent::trigger() {}

void eGameEvent::loadResources() {
    for(const auto& e : mSubEvents) e->loadResources();
}

void eGameEvent::addSubEvent(const std::shared_ptr<eGameEvent>& event) {
    if(!event) return;
    mSubEvents.push_back(event);
    if(event->mBranch == 1 && event.get() != this) event->mName = mName;
    event->mParent = this;
}

void eGameEvent::setDateFrom(const eDate& start) {
    mDate = start;
    int years = mDelayYearsMin;
    if(mDelayYearsMax > mDelayYearsMin) {
        years += randomInt() % (mDelayYearsMax - mDelayYearsMin);
    }
    for(int i = 0; i < years; i++) mDate.year = eDate::nextYear(mDate.year);
    for(int i = 0; i < mDelayMonths; i++) {
        if(mDate.month == 11) {
            mDate.month = 0;
            mDate.year = eDate::nextYear(mDate.year);
        } else {
            mDate.month++;
        }
    }
    if(mDelayDays != 0) mDate.addDays(mDelayDays);
    scheduleWarnings();
}

void eGameEvent::setDateAndRepeats(const eDate& date, int period, int repeats) {
    mDate = date;
    scheduleWarnings();
    mRepeats = repeats;
    mPeriodMin = period;
    mPeriodMax = period;
}

void eGameEvent::scheduleWarnings() {
    // Warnings are dated here once events carry them.
}

void eGameEvent::handleNewDate(const eDate& date) {
    if(mDisabled) return;
    // A sub-event may add sub-events of this event while it runs.
    const auto subEvents = mSubEvents;
    for(const auto& e : subEvents) e->handleNewDate(date);
    if(mRepeats <= 0) return;
    if(!(mDate < date)) return;
    trigger();
    mRepeats--;
    int period = mPeriodMin;
    if(mPeriodMax > mPeriodMin) period += randomInt() % (mPeriodMax - mPeriodMin);
    mDate = date;
    mDate.addDays(std::max(period, 0));
    scheduleWarnings();
}

bool eGameEvent::hasUnfinishedSubEvent() const {
    for(const auto& e : mSubEvents) {
        if(!e->finished()) return true;
        if(e->hasUnfinishedSubEvent()) return true;
    }
    return false;
}

void eGameEvent::stopIfEpisodeBound() {
    if(mEpisodeBound) mRepeats = 0;
    for(const auto& e : mSubEvents) e->stopIfEpisodeBound();
}

std::shared_ptr<eGameEvent> eGameEvent::clone() const {
    // Written to and read back from an in-memory stream, the fix-ups run
    // right after the read. // not yet available: wire in here
    return nullptr;
}

void scheduleRootEvents(const std::vector<std::shared_ptr<eGameEvent>>& events,
                        const eDate& start) {
    for(const auto& e : events) {
        if(e) e->setDateFrom(start);
    }
}

int resourceUnitSize(eResourceType type) {
    switch(type.value()) {
    case eResourceType::marble:
    case eResourceType::armor: return 4;
    case eResourceType::sculpture: return 1;
    case eResourceType::drachmas: return 500;
    default: return 8;
    }
}
