#include "buildings/emonument.h"

#include <cmath>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/sanctuaries/esanctbuilding.h"

eMonument::eMonument(eGameBoard* board, eBuildingType type, int width, int height,
                     int maxEmployees, eCityId cityId)
    : eEmployingBuilding(board, type, width, height, maxEmployees, cityId) {
    // Wood, marble, sculpture, orichalc and black marble.
    setReturnMask(958464);
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId)) {
        city->incMonumentChanges();
        city->monuments().push_back(this);
    }
}

eMonument::~eMonument() {
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) {
        city->incMonumentChanges();
        std::erase(city->monuments(), this);
    }
}

bool eMonument::isPart(const eBuilding* b) const {
    for(const auto& p : mParts) {
        if(p.get() == b) return true;
    }
    return false;
}

void eMonument::erase() {
    eGameBoard* const board = getBoard();
    const SDL_Rect rect = tileRect();
    for(int x = rect.x; x < rect.x + rect.w; x++) {
        for(int y = rect.y; y < rect.y + rect.h; y++) {
            eTile* const t = tileAtXY(board, x, y);
            if(!t) continue;
            t->setAltitude(2 * mGroundLevel);
            t->updateSlopeFlagsAround();
            t->setWalkableSlope(false);
            const auto b = t->building();
            if(b && b.get() != this && !isPart(b.get())) b->erase();
            if(static_cast<int>(t->terrain()) & 0x3fc0) t->setTerrain(eTerrain::dry);
        }
    }
    // The pieces and the monument go as plain buildings: a piece's own
    // erase would come back here.
    const auto parts = mParts;
    for(const auto& p : parts) p->eBuilding::erase();
    eBuilding::erase();
}

int eMonument::progress() const {
    long long done = 0;
    long long total = 0;
    for(const auto& p : mParts) {
        done += p->stagesDone();
        total += p->stageCount();
    }
    if(total <= 0) return 0;
    return static_cast<int>(std::round(100. * static_cast<double>(done) / static_cast<double>(total)));
}
