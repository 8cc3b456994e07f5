#include "board/eworkforce.h"

#include <algorithm>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eintmath.h"

namespace {
const double gWorkerFractions[6][5] = {
    {0.42, 0.37, 0.32, 0.29, 0.27},
    {0.46, 0.41, 0.36, 0.33, 0.31},
    {0.49, 0.44, 0.39, 0.36, 0.34},
    {0.52, 0.47, 0.42, 0.39, 0.37},
    {0.55, 0.50, 0.45, 0.42, 0.40},
    {0.57, 0.52, 0.47, 0.44, 0.42}};

const double gWageFactors[6] = {0., 2., 2.5, 3., 3.4, 4.};
}

double workerFraction(int wageLevel, int difficulty) {
    if(wageLevel < 0 || wageLevel > 5) return 0.;
    // A difficulty outside 0-4 (the active player may be given one) counts
    // as the first: a city without workers would stand still.
    if(difficulty < 0 || difficulty > 4) difficulty = 0;
    return gWorkerFractions[wageLevel][difficulty];
}

double wageFactor(int wageLevel) {
    if(wageLevel < 0 || wageLevel > 5) return 0.;
    return gWageFactors[wageLevel];
}

int eWorkforce::workers() const {
    if(!mPopulation || !mCity) return 0;
    const eBoardPlayer* const owner = mCity->ownerBoardPlayer();
    const int difficulty = owner ? owner->difficulty() : 0;
    const double f = workerFraction(mCity->wageLevel(), difficulty);
    return static_cast<int>(*mPopulation * f);
}

int eWorkforce::wages() const {
    if(!mCity) return 0;
    const double mult = mBoard ? mBoard->wageMultiplier() : 1.;
    const int paid = std::min(mJobs, workers());
    // Computed wide: a huge workforce pays the most an int holds, never a
    // wrapped-round income.
    return clampedInt(paid * (eNumbers::wage_mult_d * mult * wageFactor(mCity->wageLevel())));
}
