#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "board/edate.h"
#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "board/estdselfref.h"

class eBoardCity;
class eEventTrigger;
class eGameBoard;
class eReadStream;
class eWarning;
class eWorldBoard;
class eWriteStream;

// Where an event sits: 0 a root event of a city's or an episode's list, 1 a
// follow-up made by another event, 2 a trigger's template or a clone fired
// from it.
enum class eGameEventBranch { root = 0, followUp = 1, trigger = 2 };

// Base of every dated or triggered game event. Every event is in the
// board's list of all events while it exists. An event is dated by a delay,
// fires once its date has passed, then is dated again by its period while
// repeats are left; it hangs follow-ups and trigger clones under itself as
// sub-events and announces itself through its warnings.
class eGameEvent : public eStdSelfRef {
public:
    // The least bytes of a saved body: nine int32 fields, the date, the
    // name's length, two bools, the count of sub-events and the count of
    // the base trigger's templates.
    static constexpr size_t sMinBodyBytes = 9 * 4 + 12 + 4 + 2 + 4 + 4;

    // Joins the board's list of all events and creates the base trigger.
    eGameEvent(eCityId cityId, int type, int branch, eGameBoard* board);
    ~eGameEvent() override;
    eGameEvent(const eGameEvent&) = delete;
    eGameEvent& operator=(const eGameEvent&) = delete;

    // The event's effect.
    virtual void trigger() = 0;
    // The event's name in lists and in the editor.
    virtual std::string longName() const = 0;
    // The saved form of the base; kinds append their own fields.
    virtual void write(eWriteStream& dst) const;
    // Mirrors write. A type number that makes no event, a branch outside
    // 0-2 and a negative delay, period, repeat count or warning lead time
    // fail the stream naming the field.
    virtual void read(eReadStream& src);
    // Loads what the event shows: for its sub-events, then for the
    // templates of every trigger.
    virtual void loadResources();
    virtual void setWarningMonths(int months) { mWarningMonths = months; }
    // True when no occurrence is left.
    virtual bool finished() const { return mRepeats <= 0; }

    eCityId cityId() const { return mCityId; }
    int type() const { return mType; }
    int branch() const { return mBranch; }
    eGameBoard* board() const { return mBoard; }
    // The board's world; null without a board.
    eWorldBoard* worldBoard() const;
    // The player owning the event's city: -1 and -2 as they are, -1 for a
    // city without an owner.
    int cityPlayer() const;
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
    // Drops every sub-event (pending ones never fire).
    void removeSubEvents();
    const std::vector<std::shared_ptr<eWarning>>& warnings() const { return mWarnings; }
    // Appends a warning; kinds with warnings make them in postCreate.
    void addWarning(const std::shared_ptr<eWarning>& warning);
    const std::vector<std::shared_ptr<eEventTrigger>>& triggers() const { return mTriggers; }
    const std::shared_ptr<eEventTrigger>& baseTrigger() const { return mBaseTrigger; }
    // Appends a named trigger; the kinds' constructors add theirs after
    // the base trigger, always in the same order.
    void addTrigger(const std::shared_ptr<eEventTrigger>& trigger);
    // The number of template events in all triggers together.
    int subEventCount() const;
    // Creates a trigger for the event's city named by the translation of
    // key and appends it.
    std::shared_ptr<eEventTrigger> addNamedTrigger(const std::string& key);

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

    // Dates the event from start plus its delay and places its warnings.
    void setDateFrom(const eDate& start);
    // Sets the date (placing the warnings), the repeats and both period
    // values.
    void setDateAndRepeats(const eDate& date, int period, int repeats);
    // Places every warning relative to the date and the warning months:
    // switched off, armed, or spent when its time has already passed.
    void scheduleWarnings();
    // The firing check of a day: sub-events, due warnings, then the event
    // itself once its date lies before the given one.
    void handleNewDate(const eDate& date);
    // True when a sub-event at any depth has not finished.
    bool hasUnfinishedSubEvent() const;
    // Ends the event and its sub-events when they are bound to the
    // episode.
    void stopIfEpisodeBound();
    // The event that started a chain of follow-ups: this event when it is
    // no follow-up, else the first parent up the chain that is none; null
    // when a parent on the way is gone.
    eGameEvent* mainEvent();
    // "+<years min>-<years max>  +<months>  +<days>  |  <long name>".
    std::string delayText() const;
    // A deep copy through the saved form, made by the factory and read
    // back with the references resolved; none when the event's saved form
    // does not fit the copy buffer or its type makes no event.
    std::shared_ptr<eGameEvent> clone() const { return clone(mBranch); }
    // The same copy made for the given branch.
    std::shared_ptr<eGameEvent> clone(int branch) const;

protected:
    // For a kind whose saved form does not hold its city: a sub-event is
    // read for its parent's city, and the kind finds its own again.
    void setCityId(eCityId id) { mCityId = id; }

private:
    eCityId mCityId;
    const int mType;
    const int mBranch;
    eGameBoard* const mBoard;
    bool mEpisodeBound = false;
    eStdPointer<eGameEvent> mParent;
    std::vector<std::shared_ptr<eGameEvent>> mSubEvents;
    std::vector<std::shared_ptr<eWarning>> mWarnings;
    std::vector<std::shared_ptr<eEventTrigger>> mTriggers;
    std::shared_ptr<eEventTrigger> mBaseTrigger;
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
    eDate mDate{1, 0, 1};
    int mIoId = -1;
};

// The event of the type number (0-40 but 4 and 6) with the self reference
// set and postCreate run; empty for any other number.
std::shared_ptr<eGameEvent> createGameEvent(eCityId cityId, int type, int branch,
                                            eGameBoard* board);

// Reads an event saved as its type number and body (and, with withBranch,
// the branch between them), made for the city; null after failing the
// stream for a number that makes no event, a bad branch or a damaged body.
std::shared_ptr<eGameEvent> readGameEvent(eReadStream& src, eCityId cityId, eGameBoard* board,
                                          int branch, bool withBranch);

// A board city's root events: a count, then each event's type number and
// body. Reading appends the events to the city's list, none when the read
// fails; references resolve when the stream's fix-ups run.
void writeCityRootEvents(const eBoardCity& city, eWriteStream& dst);
void readCityRootEvents(eBoardCity& city, eReadStream& src);

// Dates every root event of the list from start plus its own delay.
void scheduleRootEvents(const std::vector<std::shared_ptr<eGameEvent>>& events,
                        const eDate& start);

// The standard batch of a good: 8 for the foods (and the food mask), the
// raw goods, fleece, wood and bronze, 4 for marble and armor, 1 for
// sculpture, 500 for drachmas, 0 for any other value.
int resourceUnitSize(eResourceType type);

// Reads an int32 and fails the stream naming the field when it lies
// outside [minimum, maximum].
void readEventInt(eReadStream& src, int& value, int minimum, int maximum, const char* field);
