#pragma once

#include "characters/actions/edefendattackcityaction.h"

// A god or hero marching with an invading army (action type id 47): it
// appears on the attacked city's land, seeks out anything of an enemy side,
// fights the city's soldiers for at most "attack_city_max_killed_i" bouts
// ("attack_city_ares_max_killed_i" for Ares), then walks back and leaves.
// A walking god also looks for a god to fight.
class eAttackCityAction : public eDefendAttackCityAction {
public:
    // Draws the god fight time from the global generator (modulo 2,000).
    explicit eAttackCityAction(eCharacter* character);

    // A walking god first looks for a god fight; then the fight step.
    void increment(int ms) override;
    bool decide() override;
    // The base body, then the god fight time.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Searches square rings of growing radius around the character, on
    // tiles of its current board city, for the first character of a side
    // its owner city is at war with, and walks towards it. True when
    // nothing is left to find or the character stands there already.
    bool findTarget();

    int godFightTime() const { return mGodFightTime; }

private:
    int mGodFightTime = 0;
};
