#include "campaign/eworldcity.h"

#include <cmath>

namespace {
// Shares of infantry, cavalry and ranged soldiers by nationality 0-9.
const double sNationalityShares[10][3] = {
    {0.6, 0.2, 0.2},   // Greek
    {0.5, 0.3, 0.2},   // Trojan
    {0.3, 0.3, 0.4},   // Persian
    {0., 0.5, 0.5},    // Centaur
    {0.75, 0., 0.25},  // Amazon
    {0.5, 0.2, 0.3},   // Egyptian
    {0.25, 0., 0.75},  // Mayan
    {0., 0.3, 0.7},    // Phoenician
    {0.5, 0., 0.5},    // Oceanid
    {0.4, 0.3, 0.3},   // Atlantean
};

int worldCityShareOf(int total, double share) {
    if(share == 0.) return 0;
    return static_cast<int>(std::ceil(total * share));
}
}

void splitArmyByNationality(const eWorldCity* city, int total, int& infantry, int& cavalry,
                            int& ranged) {
    infantry = 0;
    cavalry = 0;
    ranged = 0;
    if(!city) return;
    const int n = city->nationality();
    if(n < 0 || n > 9) return;
    const double* const shares = sNationalityShares[n];
    infantry = worldCityShareOf(total, shares[0]);
    cavalry = worldCityShareOf(total, shares[1]);
    ranged = worldCityShareOf(total, shares[2]);
}
