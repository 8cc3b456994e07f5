/*
 * Small helpers for events: passing messages on, working out dates and battle losses, and checking
 * values just read from a save. The checks change no value; they only mark the stream as failed,
 * and do nothing if it has failed already, so the first error is the one reported and the caller
 * must test the stream afterwards.
 */
#include "events/eeventactions.h"

#include <cstdint>

#include "board/edate.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "events/eeventvalues.h"

void sendEventMessage(const eGameBoard* board, eEvent code, eEventData& ed) {
    if(!board) return;
    if(const auto& handler = board->eventHandler()) handler(code, ed);
}

eDate eventDateIn(const eGameBoard* board, int days) {
    // Works on a copy, so the board's own date does not move.
    eDate d = board ? board->date() : eDate(1, 0, 1);
    d.addDays(days);
    return d;
}

double battleLossFraction(int64_t numerator, int64_t denominator) {
    if(denominator <= 0) return numerator > 0 ? 1. : 0.;
    // Equal sides give 0.5, 30 against 60 gives 0.25, and 150 against 60 gives 1.25, which is cut
    // to 1. Converting before the division keeps the fraction that integers would drop.
    const double f = static_cast<double>(numerator) * 0.5 / static_cast<double>(denominator);
    return f < 0. ? 0. : f > 1. ? 1. : f;
}

void checkEventCounts(eReadStream& src, const eCountEventValue& value, const char* event,
                      int most) {
    checkEventCountsWithin(src, value, event, 0, most);
}

void checkEventCountsWithin(eReadStream& src, const eCountEventValue& value, const char* event,
                            int least, int most) {
    if(src.failed()) return;
    const struct {
        int value;
        const char* name;
    } fields[] = {{value.count(), "count"},
                  {value.minCount(), "count minimum"},
                  {value.maxCount(), "count maximum"}};
    // Stops at the first field out of range. The order of minimum and maximum is not compared,
    // since choose copes with a reversed range.
    for(const auto& f : fields) {
        if(f.value >= least && f.value <= most) continue;
        src.fail(std::string(event) + " " + f.name + " " + std::to_string(f.value) +
                 " outside " + std::to_string(least) + "-" + std::to_string(most));
        return;
    }
}

void checkEventResource(eReadStream& src, int resource, bool allowFood, const char* field) {
    if(src.failed()) return;
    // As unsigned, a negative number becomes huge and fails the upper bound. The bit test then
    // accepts only powers of two: 4 & 3 is 0 and passes, 6 & 5 is 4 and fails. Zero would pass it
    // too, hence the separate test.
    const uint32_t u = static_cast<uint32_t>(resource);
    const bool single = u != 0 && u <= static_cast<uint32_t>(eResourceType::drachmas) &&
                        (u & (u - 1)) == 0;
    if(single || (allowFood && resource == eResourceType::food)) return;
    src.fail(std::string(field) + " " + std::to_string(resource) + " is not a single resource");
}
