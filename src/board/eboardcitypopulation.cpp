/*
 * Takes up to n residents out of the city's common houses, visited in random order and emptied one
 * after another; if the houses hold fewer, the rest of n is dropped.
 */
#include <algorithm>
#include <vector>

#include "board/eboardcity.h"
#include "board/erandom.h"
#include "buildings/houses/ehousebase.h"

void eBoardCity::removePopulation(int n) {
    std::vector<eBuilding*> shuffled = buildings();
    randomShuffle(shuffled);
    for(eBuilding* const b : shuffled) {
        if(n <= 0) return;
        if(b->type() != eBuildingType::commonHouse) continue;
        auto* const house = dynamic_cast<eHouseBase*>(b);
        if(!house) continue;
        const int m = std::min(house->people(), n);
        house->setPeople(house->people() - m);
        n -= m;
    }
}
