#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "board/edate.h"
#include "board/estdselfref.h"

class eGameBoard;
class eGameEvent;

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

    // For each template: a copy named `name` with one repeat, dated from
    // `date` plus its delay, added to the owner's sub-events.
    void fire(eGameEvent* owner, const eDate& date, const std::string& name);

private:
    const eCityId mCityId;
    eGameBoard* const mBoard;
    std::string mName;
    std::vector<std::shared_ptr<eGameEvent>> mEvents;
};

std::shared_ptr<eEventTrigger> createEventTrigger(eCityId cityId, const std::string& name,
                                                  eGameBoard* board);
