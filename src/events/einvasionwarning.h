#pragma once

#include "events/ewarning.h"

// One of the five warnings of an invasion; kind 0 is the earliest and
// takes its lead time from the event's warning months.
class eInvasionWarning : public eWarning {
public:
    eInvasionWarning(eGameEvent* event, eCityId cityId, eGameBoard* board, int kind, int months)
        : eWarning(event, cityId, board, kind == 0, months), mKind(kind) {}

    int kind() const { return mKind; }

    // Plans the invasion when it is not yet planned and sends messages 33
    // (with the months) to 37 by kind, naming the attacker.
    void fire() override;

private:
    const int mKind;
};
