#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "board/edate.h"
#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "board/estdselfref.h"

class eGameBoard;

// Base of every dated or triggered game event. Every event is in the
// board's event registry while it exists.
class eGameEvent : public eStdSelfRef {
public:
    // Joins the board's event list.
    eGameEvent(eCityId cityId, int type, int branch, eGameBoard* board);
    ~eGameEvent() override;

    // The event's effect; nothing in the base.
    virtual void trigger();
    // Loads what the event shows, for it and its sub-events.
    virtual void loadResources();
    virtual void setWarningMonths(int months) { mWarningMonths = months; }
    // True when no occurrence is left.
    virtual bool finished() const { return mRepeats <= 0; }

    eCityId cityId() const { return mCityId; }
    int type() const { return mType; }
    int branch() const { return mBranch; }
    eGameBoard* board() const { return mBoard; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    const eDate& date() const { return mDate; }
    void setDate(const eDate& d) { mDate = d; }

    bool episodeBound() const { return mEpisodeBound; }
    void setEpisodeBound(bool b) { mEpisodeBound = b; }
    eGameEvent* parent() const { return mParent.get(); }
    const std::vector<std::shared_ptr<eGameEvent>>& subEvents() const { return mSubEvents; }
    // Appends a sub-event; a follow-up takes over this event's name.
    void addSubEvent(const std::shared_ptr<eGameEvent>& event);
    const std::string& name() const { return mName; }
    void setName(const std::string& n) { mName = n; }
    bool disabled() const { return mDisabled; }
    void setDisabled(bool d) { mDisabled = d; }
    int warningMonths() const { return mWarningMonths; }
    int delayDays() const { return mDelayDays; }
    int delayMonths() const { return mDelayMonths; }
    int delayYearsMin() const { return mDelayYearsMin; }
    int delayYearsMax() const { return mDelayYearsMax; }
    void setDelay(int days, int months, int yearsMin, int yearsMax) {
        mDelayDays = days;
        mDelayMonths = months;
        mDelayYearsMin = yearsMin;
        mDelayYearsMax = yearsMax;
    }
    int periodMin() const { return mPeriodMin; }
    int periodMax() const { return mPeriodMax; }
    void setPeriod(int minimum, int maximum) {
        mPeriodMin = minimum;
        mPeriodMax = maximum;
    }
    int repeats() const { return mRepeats; }
    void setRepeats(int r) { mRepeats = r; }

    // Dates the event from start plus its delay.
    void setDateFrom(const eDate& start);
    // Sets the date, the repeats and both period values.
    void setDateAndRepeats(const eDate& date, int period, int repeats);
    // Dates the event's warnings from its date.
    void scheduleWarnings();
    // The firing check of a new day.
    void handleNewDate(const eDate& date);
    // True when a sub-event at any depth has not finished.
    bool hasUnfinishedSubEvent() const;
    // Ends the event and its sub-events when they are bound to the
    // episode.
    void stopIfEpisodeBound();
    // A copy of the event through its saved form; none while events cannot
    // write and read themselves.
    std::shared_ptr<eGameEvent> clone() const;

private:
    const eCityId mCityId;
    const int mType;
    const int mBranch;
    eGameBoard* const mBoard;
    bool mEpisodeBound = false;
    eStdPointer<eGameEvent> mParent;
    std::vector<std::shared_ptr<eGameEvent>> mSubEvents;
    std::string mName;
    bool mDisabled = false;
    int mWarningMonths = 2;
    int mDelayDays = 0;
    int mDelayMonths = 0;
    int mDelayYearsMin = 0;
    int mDelayYearsMax = 0;
    int mPeriodMin = 100;
    int mPeriodMax = 100;
    int mRepeats = 0;
    eDate mDate;
    int mIoId = -1;
};

// Dates every root event of the list from start plus its own delay.
void scheduleRootEvents(const std::vector<std::shared_ptr<eGameEvent>>& events,
                        const eDate& start);

// The standard batch of a good: 4 for marble and armor, 1 for sculpture,
// 500 for drachmas, 8 for every other good.
int resourceUnitSize(eResourceType type);
