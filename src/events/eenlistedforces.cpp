#include "events/eenlistedforces.h"

void eEnlistedForces::add(const eEnlistedForces& other) {
    banners.insert(banners.end(), other.banners.begin(), other.banners.end());
    heroes.insert(heroes.end(), other.heroes.begin(), other.heroes.end());
    allies.insert(allies.end(), other.allies.begin(), other.allies.end());
    if(!aresGoes && other.aresGoes) {
        aresGoes = true;
        aresCity = other.aresCity;
    }
}
