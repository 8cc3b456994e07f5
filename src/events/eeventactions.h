#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "board/eevent.h"
#include "board/estdselfref.h"

class eEventData;
class eGameBoard;
class eGameEvent;
class eReadStream;
class eCountEventValue;
struct eDate;

// Helpers shared by the event kinds that talk to the player through
// messages with buttons.

// Sends the code with the record to the board's event handler; nothing
// without a board or a handler.
void sendEventMessage(const eGameBoard* board, eEvent code, eEventData& ed);

// The board date moved on by the days; day 1 of month 0, year 1 without a
// board.
eDate eventDateIn(const eGameBoard* board, int days);

// The share of an army lost in a battle: numerator / 2 / denominator
// within 0..1. A denominator of 0 or less gives 1 for a positive numerator
// and 0 otherwise, never a value that is not a number.
double battleLossFraction(int64_t numerator, int64_t denominator);

// A button action bound weakly to the event: once the event is gone the
// action does nothing.
template <typename T, typename F>
std::function<void()> weakEventAction(T* event, F func) {
    const std::weak_ptr<eStdSelfRef> self = event->weakRef();
    return [self, event, func]() {
        const auto held = self.lock();
        if(!held) return;
        func(*event);
    };
}

// The largest amount a saved count value may hold: more than any game
// amount, small enough that sums of a few of them stay within an int.
constexpr int sMaxEventCount = 1000000;

// The most soldiers an invasion brings: more than the armies play raises
// itself, few enough that every soldier's search for a foe and its march
// stay quick (each soldier looks at the others). The reader refuses more;
// the import cuts larger amounts to it.
constexpr int sMaxInvasionArmy = 1000;

// Fails the stream naming the field when the count value's count, minimum
// or maximum lies outside least to most (0 to most in the first form).
void checkEventCounts(eReadStream& src, const eCountEventValue& value, const char* event,
                      int most = sMaxEventCount);
void checkEventCountsWithin(eReadStream& src, const eCountEventValue& value, const char* event,
                            int least, int most);

// Fails the stream naming the field when the resource is not one single
// good or drachmas (with allowFood, the food mask too).
void checkEventResource(eReadStream& src, int resource, bool allowFood, const char* field);
