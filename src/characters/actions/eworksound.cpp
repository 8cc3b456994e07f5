/*
 * Paces work sounds by summed square roots: from 0, steps of 100 ms add 10 each, so the eleventh,
 * reaching 110, is due.
 */
#include "characters/actions/eworksound.h"

#include <algorithm>
#include <climits>
#include <cmath>

bool workSoundDue(int& counter, int ms) {
    const double sum = counter + std::sqrt(std::max(ms, 0));
    counter = static_cast<int>(std::min(sum, static_cast<double>(INT_MAX)));
    if(counter <= 100) return false;
    counter = 0;
    return true;
}
