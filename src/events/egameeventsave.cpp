#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ememorycopy.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "events/eeventtrigger.h"
#include "events/egameevent.h"
#include "events/ewarning.h"

namespace {
// Request events allot 30 days per month of their warning lead time, so
// the lead time is kept where that product fits an int.
constexpr int sMaxWarningMonths = INT_MAX / 30;
}

void readEventInt(eReadStream& src, int& value, int minimum, int maximum, const char* field) {
    int32_t v = 0;
    src.readInt(v);
    if(src.failed()) return;
    if(v < minimum || v > maximum) {
        src.fail(std::string("event ") + field + " " + std::to_string(v) + " outside " +
                 std::to_string(minimum) + "-" + std::to_string(maximum));
        return;
    }
    value = v;
}

void eGameEvent::write(eWriteStream& dst) const {
    dst.writeInt(mIoId);
    dst.writeInt(mDelayDays);
    dst.writeInt(mDelayMonths);
    dst.writeInt(mDelayYearsMin);
    dst.writeInt(mDelayYearsMax);
    mDate.write(dst);
    dst.writeInt(mPeriodMin);
    dst.writeInt(mPeriodMax);
    dst.writeInt(mWarningMonths);
    dst.writeInt(mRepeats);
    dst.writeString(mName);
    dst.writeBool(mDisabled);
    for(const auto& w : mWarnings) w->write(dst);
    dst.writeInt(static_cast<int32_t>(mSubEvents.size()));
    for(const auto& e : mSubEvents) {
        dst.writeInt(e->type());
        dst.writeInt(e->branch());
        e->write(dst);
    }
    for(const auto& t : mTriggers) {
        dst.writeInt(static_cast<int32_t>(t->events().size()));
        for(const auto& e : t->events()) {
            dst.writeInt(e->type());
            e->write(dst);
        }
    }
    dst.writeBool(mEpisodeBound);
}

void eGameEvent::read(eReadStream& src) {
    src.readInt(mIoId);
    readEventInt(src, mDelayDays, 0, INT_MAX, "delay days");
    readEventInt(src, mDelayMonths, 0, INT_MAX, "delay months");
    readEventInt(src, mDelayYearsMin, 0, INT_MAX, "delay years minimum");
    readEventInt(src, mDelayYearsMax, 0, INT_MAX, "delay years maximum");
    mDate.read(src);
    readEventInt(src, mPeriodMin, 0, INT_MAX, "period minimum");
    readEventInt(src, mPeriodMax, 0, INT_MAX, "period maximum");
    readEventInt(src, mWarningMonths, 0, sMaxWarningMonths, "warning months");
    readEventInt(src, mRepeats, 0, INT_MAX, "repeats");
    src.readString(mName);
    src.readBool(mDisabled);
    // As many warnings as the kind made in postCreate.
    for(const auto& w : mWarnings) {
        if(src.failed()) return;
        w->read(src);
    }
    if(src.failed()) return;
    const int32_t subEvents = src.readCount(8 + eGameEvent::sMinBodyBytes);
    for(int32_t i = 0; i < subEvents && !src.failed(); i++) {
        const auto e = readGameEvent(src, mCityId, mBoard, 0, true);
        if(!e) return;
        addSubEvent(e);
    }
    for(const auto& t : mTriggers) {
        if(src.failed()) return;
        t->read(src);
    }
    src.readBool(mEpisodeBound);
}

std::shared_ptr<eGameEvent> readGameEvent(eReadStream& src, eCityId cityId, eGameBoard* board,
                                          int branch, bool withBranch) {
    int32_t type = -1;
    src.readInt(type);
    if(withBranch) readEventInt(src, branch, 0, 2, "branch");
    if(src.failed()) return nullptr;
    const auto e = createGameEvent(cityId, type, branch, board);
    if(!e) {
        src.fail("unknown event type " + std::to_string(type));
        return nullptr;
    }
    // Events hold events: damaged input must not nest them without end.
    const eReadStream::eNestingGuard guard(src);
    if(!guard.ok()) return nullptr;
    e->read(src);
    if(src.failed()) return nullptr;
    return e;
}

void writeCityRootEvents(const eBoardCity& city, eWriteStream& dst) {
    const auto& events = city.rootEvents();
    dst.writeInt(static_cast<int32_t>(events.size()));
    for(const auto& e : events) {
        dst.writeInt(e->type());
        e->write(dst);
    }
}

void readCityRootEvents(eBoardCity& city, eReadStream& src) {
    const int32_t n = src.readCount(4 + eGameEvent::sMinBodyBytes);
    std::vector<std::shared_ptr<eGameEvent>> events;
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        const auto e = readGameEvent(src, city.id(), city.board(), 0, false);
        if(!e) return;
        events.push_back(e);
    }
    // A damaged list adds nothing to the city.
    if(src.failed()) return;
    auto& list = city.rootEvents();
    list.insert(list.end(), events.begin(), events.end());
}

std::shared_ptr<eGameEvent> eGameEvent::clone(int branch) const {
    // References to world cities are saved as io ids: number the cities
    // the way writing the world does, so that they resolve to the same
    // objects.
    if(const eWorldBoard* const world = worldBoard()) world->numberCities();
    const auto result = createGameEvent(mCityId, mType, branch, mBoard);
    if(!result) return nullptr;
    // References to events are their numbers too: the events are numbered
    // as a save numbers them for the copy, and keep their numbers after it.
    std::vector<std::pair<eGameEvent*, int>> numbers;
    if(mBoard) {
        numbers.reserve(mBoard->events().size());
        for(eGameEvent* const e : mBoard->events()) {
            if(e) numbers.emplace_back(e, e->ioId());
        }
        mBoard->numberEventsInWriteOrder();
    }
    const bool ok = eMemoryCopy::copy([this](eWriteStream& dst) { write(dst); },
                                      [&result](eReadStream& src) { result->read(src); });
    for(const auto& [e, id] : numbers) e->setIoId(id);
    if(!ok) return nullptr;
    result->setIoId(mIoId);
    return result;
}
