/*
 * Enters markers in the board's and the city's lists, takes them out again and makes them from a
 * type number. The lists hold plain pointers while the tile holds the owning one, so a marker's
 * destructor has to clear both lists. Within a city a new marker replaces an older one of the same
 * type and id.
 */
#include "buildings/markers/ebanner.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "board/ewritestream.h"
#include "buildings/markers/eanimalspawner.h"
#include "buildings/markers/eentrypoint.h"

eBanner::eBanner(int type, int id, eTile* tile, eGameBoard* board)
    : mType(type), mId(id), mTile(tile), mBoard(board) {
    // Returning here or below leaves mRegistered false, and the destructor then touches no list.
    if(!mBoard || !mBoard->alive() || !mTile) return;
    eBoardCity* const city = mBoard->boardCity(mTile->cityId());
    if(!city) return;
    mRegistered = true;
    // The id is kept so that the destructor looks in the list joined here without asking the tile
    // again.
    mCityId = city->id();
    mBoard->banners().push_back(this);
    auto& list = city->markers();
    const auto same = std::find_if(list.begin(), list.end(), [type, id](const eBanner* b) {
        return b->type() == type && b->id() == id;
    });
    if(same != list.end()) {
        // Found first, removed after: destroying the old marker changes the
        // list.
        eBanner* const old = *same;
        // Erasing drops just the plain pointer, so old can still be used to reach its tile. When
        // its destructor later searches the city list, it finds nothing left to remove.
        list.erase(same);
        if(eTile* const t = old->tile()) t->removeBanner(old);
    }
    list.push_back(this);
}

eBanner::~eBanner() {
    if(!mRegistered || !mBoard) return;
    eraseFirst(mBoard->banners(), this);
    if(eBoardCity* const city = mBoard->boardCity(mCityId)) eraseFirst(city->markers(), this);
}

void eBanner::read(eReadStream& src) { src.readInt(mIoId); }

void eBanner::write(eWriteStream& dst) const { dst.writeInt(mIoId); }

std::shared_ptr<eBanner> createBanner(int id, eTile* tile, eGameBoard* board, int type) {
    std::shared_ptr<eBanner> banner;
    switch(type) {
    case 0: banner = std::make_shared<eBoarSpawner>(id, tile, board); break;
    case 1: banner = std::make_shared<eDeerSpawner>(id, tile, board); break;
    case 2: banner = std::make_shared<eLandInvasionPoint>(id, tile, board); break;
    case 3: banner = std::make_shared<eEntryPoint>(id, tile, board); break;
    case 4: banner = std::make_shared<eExitPoint>(id, tile, board); break;
    case 5: banner = std::make_shared<eMonsterPoint>(id, tile, board); break;
    case 6: banner = std::make_shared<eDisasterPoint>(id, tile, board); break;
    case 7: banner = std::make_shared<eWolfSpawner>(id, tile, board); break;
    case 8: banner = std::make_shared<eSeaInvasionPoint>(id, tile, board); break;
    case 9: banner = std::make_shared<eDisembarkPoint>(id, tile, board); break;
    case 11: banner = std::make_shared<eRiverEntryPoint>(id, tile, board); break;
    case 12: banner = std::make_shared<eRiverExitPoint>(id, tile, board); break;
    case 13: banner = std::make_shared<eLandSlidePoint>(id, tile, board); break;
    default: return nullptr;
    }
    // The constructor has already removed an older twin by now, so the new marker is not caught by
    // that removal. Without a tile the returned pointer is the sole owner.
    if(tile) tile->addBanner(banner);
    return banner;
}
