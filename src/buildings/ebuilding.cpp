#include "buildings/ebuilding.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"

bool isUntickedBuildingType(eBuildingType type) {
    const int t = static_cast<int>(type);
    if(t == -1 || t == 1 || t == 41 || t == 57 || t == 59) return true;
    if(t == 69 || t == 70) return true;
    if(t >= 71 && t <= 95) return true;
    return t == 111 || t == 112 || t == 113 || t == 123 || t == 124;
}

eBuilding::eBuilding(eGameBoard* board, eBuildingType type, int width, int height,
                     eCityId cityId)
    : eObject(board), mType(type), mWidth(width), mHeight(height), mCityId(cityId) {
    mActivityTest = [this]() { return mWorking; };
    mSeed = randomInt();
    mFrameShift = randomInt() % 100;
    if(!board) return;
    eBoardCity* const city = board->boardCity(cityId);
    if(city) mAtlantean = city->atlantean();
    if(!board->alive()) return;
    board->buildings().push_back(this);
    if(!isUntickedBuildingType(type)) board->tickedBuildings().push_back(this);
    if(city) {
        city->registerBuilding(this);
        board->markHeatMapsDirty(cityId);
    }
}

eBuilding::~eBuilding() {
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    eraseFirst(board->buildings(), this);
    eraseFirst(board->tickedBuildings(), this);
    if(eBoardCity* const city = board->boardCity(mCityId)) {
        city->unregisterBuilding(this);
        board->markHeatMapsDirty(mCityId);
    }
}

std::shared_ptr<eTexture> eBuilding::getTexture(int) const { return nullptr; }

std::vector<eBuilding::eOverlay> eBuilding::getOverlays(int) const { return {}; }

eBuilding::eTextureEntry eBuilding::getTextureEntry(int x, int y, int size) const {
    eTextureEntry e;
    const SDL_Rect& r = mTileRect;
    if(x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
        e.texture = getTexture(size);
        e.drawOverlays = true;
        e.rect = r;
    }
    return e;
}

void eBuilding::timeChanged(int) {}

void eBuilding::nextMonth() {}

int eBuilding::provide(int kind, int) {
    if(kind != 1) return 0;
    const int added = 100 - mMaintenance;
    mMaintenance = 100;
    return added;
}

void eBuilding::erase() {
    deleteLater();
    for(eTile* const t : mUnderTiles) {
        t->setBuilding(nullptr);
    }
    mUnderTiles.clear();
}

void eBuilding::read(eReadStream&) {}

void eBuilding::write(eWriteStream&) const {}

void eBuilding::incTime(int ms) {
    if(mHitPoints <= 0) return;
    mTime += ms;
    if(mBlessingTime > 0) {
        mBlessingTime -= ms;
        if(mBlessingTime <= 0) mBlessing = 0;
    }
    timeChanged(ms);
}

void eBuilding::collapse() {
    mOnFire = false;
    erase();
}
