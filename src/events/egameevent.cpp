/*
 * Dates game events, announces them through their warnings and fires them as the days pass.
 * setDateFrom or setDateAndRepeats fixes the date and has scheduleWarnings place the warnings.
 * handleNewDate then compares both with the given day, sub-events first, and after a firing dates
 * the event again by its period. The repeat count steers this: at zero the event neither warns nor
 * fires, though its sub-events still run. setDateFrom leaves that count alone, so it has to be set
 * separately.
 */
#include "events/egameevent.h"

#include <cstdint>
#include <utility>

#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/evectorhelpers.h"
#include "campaign/eworldboard.h"
#include "events/eeventtrigger.h"
#include "events/ewarning.h"
#include "text/egametexts.h"

eGameEvent::eGameEvent(eCityId cityId, int type, int branch, eGameBoard* board)
    : mCityId(cityId), mType(type), mBranch(branch), mBoard(board) {
    // The list holds a plain pointer and keeps nothing alive, which is why the destructor has to
    // take it out again.
    if(board) board->events().push_back(this);
    mBaseTrigger = addNamedTrigger("base_trigger");
}

eGameEvent::~eGameEvent() {
    if(!mBoard) return;
    eraseFirst(mBoard->events(), this);
}

eWorldBoard* eGameEvent::worldBoard() const {
    return mBoard ? mBoard->worldBoard() : nullptr;
}

int eGameEvent::cityPlayer() const {
    if(mCityId == -1 || mCityId == -2) return mCityId;
    const eWorldBoard* const world = worldBoard();
    return world ? world->cityPlayer(mCityId) : -1;
}

void eGameEvent::loadResources() {
    for(const auto& e : mSubEvents) e->loadResources();
    for(const auto& t : mTriggers) {
        for(const auto& e : t->events()) e->loadResources();
    }
}

void eGameEvent::addSubEvent(const std::shared_ptr<eGameEvent>& event) {
    if(!event) return;
    mSubEvents.push_back(event);
    // The name is copied once, here: a later setName on this event does not reach follow-ups
    // already added.
    if(event->mBranch == 1 && event.get() != this) event->mName = mName;
    event->mParent = this;
}

void eGameEvent::removeSubEvents() {
    // Destroyed after the list is empty: their destructors may look at it.
    const auto dropped = std::move(mSubEvents);
    mSubEvents.clear();
}

void eGameEvent::addWarning(const std::shared_ptr<eWarning>& warning) {
    if(warning) mWarnings.push_back(warning);
}

void eGameEvent::addTrigger(const std::shared_ptr<eEventTrigger>& trigger) {
    if(trigger) mTriggers.push_back(trigger);
}

std::shared_ptr<eEventTrigger> eGameEvent::addNamedTrigger(const std::string& key) {
    const auto t = createEventTrigger(mCityId, languageText(key), mBoard);
    addTrigger(t);
    return t;
}

int eGameEvent::subEventCount() const {
    int n = 0;
    for(const auto& t : mTriggers) n += static_cast<int>(t->events().size());
    return n;
}

namespace {
// A random number in [minimum, maximum) when maximum is greater, else
// minimum; the width is taken in 64 bits.
int randomFrom(int minimum, int maximum) {
    if(maximum <= minimum) return minimum;
    const int64_t width = static_cast<int64_t>(maximum) - minimum;
    // With 2 and 5 the width is 3, so a non-negative random number leaves 0 to 2 and the result is
    // 2, 3 or 4, not 5.
    return static_cast<int>(minimum + randomInt() % width);
}
}

void eGameEvent::setDateFrom(const eDate& start) {
    mDate = start;
    // The upper bound is left out: a delay of 1 to 3 years gives 1 or 2, while 3 to 3 gives
    // exactly 3.
    const int years = randomFrom(mDelayYearsMin, mDelayYearsMax);
    mDate.year = eDate::addYears(mDate.year, years);
    // The day is kept within the new month (day 31 does not survive a
    // step into a month of 30 days).
    mDate.addMonths(mDelayMonths);
    if(mDelayDays != 0) mDate.addDays(mDelayDays);
    scheduleWarnings();
}

void eGameEvent::setDateAndRepeats(const eDate& date, int period, int repeats) {
    mDate = date;
    scheduleWarnings();
    mRepeats = repeats;
    // Equal bounds make randomFrom return the period itself, so the repeats come at a fixed
    // distance.
    mPeriodMin = period;
    mPeriodMax = period;
}

void eGameEvent::scheduleWarnings() {
    if(mWarnings.empty()) return;
    const eDate today = mBoard ? mBoard->date() : mDate;
    for(const auto& w : mWarnings) {
        const int months = w->months();
        // With a lead time of 6 months, a warning for 12 is switched off, one for 6 stays only if
        // it is the first, and one for 3 stays. Marking it fired is what switches it off, as
        // handleNewDate skips fired warnings.
        if(months > mWarningMonths || (months == mWarningMonths && !w->first())) {
            w->setFired(true);
            continue;
        }
        eDate d = mDate;
        d.addMonths(-months);
        w->setDate(d);
        // A warning whose time has passed is never shown late; one due
        // today stays armed.
        w->setFired(d < today);
    }
}

void eGameEvent::handleNewDate(const eDate& date) {
    if(mDisabled) return;
    // By index: a sub-event may add sub-events to this event while it
    // runs; each one is held while it runs.
    for(size_t i = 0; i < mSubEvents.size(); i++) {
        const std::shared_ptr<eGameEvent> e = mSubEvents[i];
        e->handleNewDate(date);
    }
    // This check comes after the sub-events so that the follow-ups of an event with no repeats
    // left still get their days.
    if(mRepeats <= 0) return;
    for(size_t i = 0; i < mWarnings.size(); i++) {
        eWarning* const w = mWarnings[i].get();
        if(w->fired() || !(w->date() < date)) continue;
        w->fire();
        w->setFired(true);
    }
    // The comparison is strict: an event dated the 5th fires when the 6th is handled, not on the
    // 5th.
    if(!(mDate < date)) return;
    trigger();
    mRepeats--;
    const int period = randomFrom(mPeriodMin, mPeriodMax);
    // The next date counts from the day handled, not from the old date, so an event that fell far
    // behind fires once here instead of catching up on each missed period.
    mDate = date;
    mDate.addDays(period);
    scheduleWarnings();
    mBaseTrigger->fire(this, mBoard ? mBoard->date() : date, "");
}

bool eGameEvent::hasUnfinishedSubEvent() const {
    for(const auto& e : mSubEvents) {
        if(!e->finished()) return true;
        if(e->hasUnfinishedSubEvent()) return true;
    }
    return false;
}

void eGameEvent::stopIfEpisodeBound() {
    // Each sub-event goes by its own flag: an unbound one under a bound parent keeps its repeats
    // and is still driven through handleNewDate.
    if(mEpisodeBound) mRepeats = 0;
    for(const auto& e : mSubEvents) e->stopIfEpisodeBound();
}

eGameEvent* eGameEvent::mainEvent() {
    eGameEvent* e = this;
    while(e && e->mBranch == 1) e = e->parent();
    return e;
}

std::string eGameEvent::delayText() const {
    return "+" + std::to_string(mDelayYearsMin) + "-" + std::to_string(mDelayYearsMax) +
           "  +" + std::to_string(mDelayMonths) + "  +" + std::to_string(mDelayDays) +
           "  |  " + longName();
}

void scheduleRootEvents(const std::vector<std::shared_ptr<eGameEvent>>& events,
                        const eDate& start) {
    for(const auto& e : events) {
        if(e) e->setDateFrom(start);
    }
}

int resourceUnitSize(eResourceType type) {
    switch(type.value()) {
    case eResourceType::urchin:
    case eResourceType::fish:
    case eResourceType::meat:
    case eResourceType::cheese:
    case eResourceType::carrots:
    case eResourceType::onions:
    case eResourceType::wheat:
    case eResourceType::oranges:
    case eResourceType::food:
    case eResourceType::grapes:
    case eResourceType::olives:
    case eResourceType::wine:
    case eResourceType::oliveOil:
    case eResourceType::fleece:
    case eResourceType::wood:
    case eResourceType::bronze: return 8;
    case eResourceType::marble:
    case eResourceType::armor: return 4;
    case eResourceType::sculpture: return 1;
    case eResourceType::drachmas: return 500;
    // The whole value is compared, so a combination of goods other than the food mask also lands
    // here; check for 0 before dividing by the result.
    default: return 0;
    }
}
