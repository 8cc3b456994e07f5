#include "buildings/culture/ehippodromepiece.h"

#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/eroad.h"

namespace {
// Whether a piece of the kind is open on the side facing a neighbour that
// lies on `side` of it (0 smaller y, 1 larger x, 2 larger y, 3 smaller x
// as seen from the neighbour).
bool hippodromeKindOpenTowards(int kind, int side) {
    switch(side) {
    case 3: return kind == 0 || kind == 4 || kind == 5 || kind == 7;
    case 0: return kind == 1 || kind == 2 || kind == 6 || kind == 7;
    case 1: return kind == 0 || kind == 1 || kind == 3 || kind == 4;
    case 2: return kind == 2 || kind == 3 || kind == 5 || kind == 6;
    default: return false;
    }
}
}

eHippodromePiece::eHippodromePiece(eGameBoard* board, eCityId cityId)
    : eBuildingWithResource(board, eBuildingType::hippodromePiece, 4, 4, cityId) {
    setWorking(true);
    // The track, spectator, feces and finish sprites are loaded for every
    // enabled texture size. // not yet available: wire in here
}

eHippodromePiece::~eHippodromePiece() {
    if(mHippodrome) mHippodrome->stopRace();
}

std::vector<eHippodromePiece::eNeighbour> eHippodromePiece::neighbours() const {
    std::vector<eNeighbour> result;
    eGameBoard* const board = getBoard();
    if(!board) return result;
    const SDL_Rect& r = tileRect();
    const struct {
        int x;
        int y;
        int side;
    } looks[4] = {{r.x - 1, r.y, 3}, {r.x, r.y - 1, 0}, {r.x + r.w, r.y, 1}, {r.x, r.y + r.h, 2}};
    for(const auto& l : looks) {
        const eTile* const t = tileAtXY(board, l.x, l.y);
        if(!t) continue;
        eBuilding* b = t->building().get();
        if(const auto road = dynamic_cast<eRoad*>(b)) b = road->crossedPiece();
        const auto piece = dynamic_cast<eHippodromePiece*>(b);
        if(!piece || piece == this) continue;
        if(!hippodromeKindOpenTowards(piece->kind(), l.side)) continue;
        result.emplace_back(piece, l.side);
    }
    return result;
}
