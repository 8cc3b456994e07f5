#pragma once

#include "events/ewarning.h"

// One of the five warnings of a monster invasion; kind 0 is the earliest.
// Firing it fixes the monster that will come.
class eMonsterInvasionWarning : public eWarning {
public:
    eMonsterInvasionWarning(eGameEvent* event, eCityId cityId, eGameBoard* board, int kind,
                            int months)
        : eWarning(event, cityId, board, kind == 0, months), mKind(kind) {}

    int kind() const { return mKind; }

    // Messages 25 (with the months) to 29 by kind to the owner of the
    // city, naming the monster; nothing when no monster can be chosen.
    void fire() override;

private:
    const int mKind;
};
