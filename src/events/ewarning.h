#pragma once

#include "board/ecityid.h"
#include "board/edate.h"

class eGameBoard;
class eGameEvent;
class eReadStream;
class eWriteStream;

// A notice shown some months ahead of its event. The event owns its
// warnings and places them in time whenever it is dated
// (eGameEvent::scheduleWarnings). A warning is created switched off.
class eWarning {
public:
    eWarning(eGameEvent* event, eCityId cityId, eGameBoard* board, bool first, int months)
        : mEvent(event), mCityId(cityId), mBoard(board), mFirst(first), mMonths(months) {}
    virtual ~eWarning() = default;

    // Shows the warning.
    virtual void fire() = 0;
    // date (day, month, year), fired as one byte, months. Reading fills an
    // existing warning and fails the stream for negative months.
    virtual void write(eWriteStream& dst) const;
    virtual void read(eReadStream& src);

    eGameEvent* event() const { return mEvent; }
    eCityId cityId() const { return mCityId; }
    eGameBoard* board() const { return mBoard; }
    // True for the earliest warning of its event.
    bool first() const { return mFirst; }
    // Lead time in months before the event's date.
    int months() const { return mMonths; }
    void setMonths(int m) { mMonths = m; }
    const eDate& date() const { return mDate; }
    void setDate(const eDate& d) { mDate = d; }
    // Set once shown, and while switched off.
    bool fired() const { return mFired; }
    void setFired(bool f) { mFired = f; }

private:
    eGameEvent* const mEvent;
    const eCityId mCityId;
    eGameBoard* const mBoard;
    const bool mFirst;
    int mMonths;
    eDate mDate{1, 0, 1};
    bool mFired = true;
};
