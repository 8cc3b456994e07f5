#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "board/edate.h"
#include "board/estdselfref.h"

class eGameBoard;
class eGameEvent;
class eReadStream;

// A named outcome of an event with the template events the author
// attached to it; firing it hangs a dated copy of every template under the
// owner.
class eEventTrigger : public eStdSelfRef {
public:
    eEventTrigger(eCityId cityId, const std::string& name, eGameBoard* board);

    eCityId cityId() const { return mCityId; }
    eGameBoard* board() const { return mBoard; }
    const std::string& name() const { return mName; }
    const std::vector<std::shared_ptr<eGameEvent>>& events() const { return mEvents; }
    void addEvent(const std::shared_ptr<eGameEvent>& event);
    // Takes the first template that is this very event out of the list;
    // nothing when it is not there.
    void removeEvent(const std::shared_ptr<eGameEvent>& event);

    // For each template: a copy named `name` with one repeat, dated from
    // `date` plus its delay, added to the owner's sub-events. The copies
    // rely on the owner having loaded the templates' resources.
    void fire(eGameEvent* owner, const eDate& date, const std::string& name);

    // Appends the templates saved by the owning event's write: a count,
    // then each template's type number and body, made for this trigger's
    // city with branch 2. A type number that makes no event fails the
    // stream. The trigger's name and place are fixed by the event's kind
    // and not saved.
    void read(eReadStream& src);

private:
    const eCityId mCityId;
    eGameBoard* const mBoard;
    std::string mName;
    std::vector<std::shared_ptr<eGameEvent>> mEvents;
};

std::shared_ptr<eEventTrigger> createEventTrigger(eCityId cityId, const std::string& name,
                                                  eGameBoard* board);
