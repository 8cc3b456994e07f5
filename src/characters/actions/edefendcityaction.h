#pragma once

#include "board/estdpointer.h"
#include "characters/actions/edefendattackcityaction.h"

class eInvasionEvent;

// A god, hero or creature defends its city against the invasion about to
// land (action type id 46): it walks to the landing point, follows the
// nearest invader and fights the invaders' soldiers for at most
// "defend_city_max_killed_i" bouts ("defend_city_talos_max_killed_i" for
// the bronze giant), then walks back and leaves.
class eDefendCityAction : public eDefendAttackCityAction {
public:
    explicit eDefendCityAction(eCharacter* character);

    bool decide() override;
    // The base body, then the invasion event's number (-1 for none).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Walks to the imminent invasion of the owner city: its landing tile,
    // else the tile of its invasion point; without either (or without an
    // invasion) the stage becomes 5.
    void findInvasion();

    eInvasionEvent* invasionEvent() const { return mEvent.get(); }

private:
    eStdPointer<eInvasionEvent> mEvent;
};
