#include "buildings/houses/ehousebase.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"

eHouseBase::eHouseBase(eGameBoard* board, eBuildingType type, int width, int height,
                       const std::vector<int>& capacities, eCityId cityId)
    : eBuilding(board, type, width, height, cityId), mCapacities(capacities) {
    if(eBoardCity* const c = city()) c->changeVacancies(capacity());
}

eHouseBase::~eHouseBase() {
    // A board being torn down keeps no counters.
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    eBoardCity* const c = city();
    if(!c) return;
    c->changePopulation(-mPeople);
    c->setPopulationChanged(true);
    c->changeVacancies(-vacancies());
}

eBoardCity* eHouseBase::city() const {
    eGameBoard* const board = getBoard();
    return board ? board->boardCity(cityId()) : nullptr;
}

int eHouseBase::capacity() const {
    if(mLevel < 0 || mLevel >= static_cast<int>(mCapacities.size())) return 0;
    return mCapacities[mLevel];
}

void eHouseBase::setPeople(int n) {
    if(n == 0) setOnFire(false);
    if(n == mPeople) return;
    if(eBoardCity* const c = city()) {
        c->changePopulation(n - mPeople);
        c->setPopulationChanged(true);
        c->changeVacancies(mPeople - n);
    }
    mPeople = n;
}

void eHouseBase::setLevel(int level) {
    if(level == mLevel) return;
    const int before = vacancies();
    const int top = std::max(0, static_cast<int>(mCapacities.size()) - 1);
    mLevel = std::clamp(level, 0, top);
    if(eBoardCity* const c = city()) c->changeVacancies(vacancies() - before);
    if(mPeople > capacity()) setPeople(capacity());
}

int eHouseBase::cultureKinds() const {
    int n = 0;
    for(const int v : {mPhilosophy, mDrama, mAthletics, mCompetition}) {
        if(v > 0) n++;
    }
    return n;
}

void eHouseBase::leave() {
    if(mPeople <= 0) return;
    // The city's count of people who left and the walker who takes them
    // out of the city. // not yet available: wire in here
    setPeople(0);
}
