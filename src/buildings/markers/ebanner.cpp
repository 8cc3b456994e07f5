#include "buildings/markers/ebanner.h"

#include "board/egameboard.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"

eBanner::eBanner(int type, int id, eTile* tile, eGameBoard* board)
    : mType(type), mId(id), mTile(tile), mBoard(board) {
    if(mBoard) mBoard->banners().push_back(this);
}

eBanner::~eBanner() {
    if(!mBoard) return;
    eraseFirst(mBoard->banners(), this);
}

void eBanner::read(eReadStream&) {}

void eBanner::write(eWriteStream&) const {}

std::shared_ptr<eBanner> createBanner(int id, eTile* tile, eGameBoard* board, int type) {
    std::shared_ptr<eBanner> banner;
    switch(type) {
    // Markers that only mark a place: land invasion point, exit point,
    // monster point, disaster point, sea invasion point, disembark point,
    // river entry and exit points, landslide point.
    case 2:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
        banner = std::make_shared<eBanner>(type, id, tile, board);
        break;
    // 0 boar, 1 deer and 7 wolf spawners and 3 the entry point come with
    // the spawners. // not yet available: wire in here
    default:
        return nullptr;
    }
    banner->setIoId(id);
    if(tile) tile->addBanner(banner);
    return banner;
}
