/*
 * Runs a monument built from parts: the parts state the materials they need, and the monument
 * accepts deliveries up to that need. mStored holds what was delivered and waits, mUsed what
 * finished stages have consumed; the need minus both is the space left, which limits add() and
 * sets what cartTasks() asks for. The constructor and destructor keep the city's list of monuments
 * up to date, and erase() clears the whole site, parts included.
 */
#include "buildings/emonument.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/eboardcity.h"
#include "board/echeckedrefs.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "characters/citizens/ecarttransporter.h"

namespace {
// The column of one of the five materials in a record; null for anything
// else.
int* monumentMaterial(eSanctCost& cost, eResourceType type) {
    switch(static_cast<int32_t>(type)) {
    case eResourceType::wood: return &cost.wood;
    case eResourceType::marble: return &cost.marble;
    case eResourceType::sculpture: return &cost.sculpture;
    case eResourceType::orichalc: return &cost.orichalc;
    case eResourceType::blackMarble: return &cost.blackMarble;
    default: return nullptr;
    }
}

// Works on a copy so that the lookup above can be reused for constant records; a type outside the
// five materials counts as 0.
int monumentMaterial(const eSanctCost& cost, eResourceType type) {
    eSanctCost copy = cost;
    const int* const v = monumentMaterial(copy, type);
    return v ? *v : 0;
}

void monumentsChanged(eGameBoard* board) {
    if(board && board->availableBuildingsChanged()) board->availableBuildingsChanged()();
}
}

eMonument::eMonument(eGameBoard* board, eBuildingType type, int width, int height,
                     int maxEmployees, eCityId cityId)
    : eEmployingBuilding(board, type, width, height, maxEmployees, cityId) {
    // Wood, marble, sculpture, orichalc and black marble.
    setReturnMask(958464);
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId)) {
        city->incMonumentChanges();
        // The city keeps a plain pointer, which the destructor must take out again.
        city->monuments().push_back(this);
    }
    monumentsChanged(board);
}

eMonument::~eMonument() {
    // The cart does not outlive its monument on the map: it is taken off its tile here.
    if(eCharacter* const cart = mCart.get(); cart && cart->tile()) {
        // The tile may hold the cart's last owner.
        const auto keep = cart->ref<eCharacter>();
        cart->changeTile(nullptr);
    }
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) {
        city->incMonumentChanges();
        std::erase(city->monuments(), this);
    }
    monumentsChanged(board);
    board->buildingDestroyed(cityId(), type());
    mParts.clear();
}

bool eMonument::isPart(const eBuilding* b) const {
    for(const auto& p : mParts) {
        if(p.get() == b) return true;
    }
    return false;
}

void eMonument::setCart(eCharacter* c) { mCart = c; }

void eMonument::timeChanged(int ms) {
    // Runs on every tick without a cart, so a lost cart is replaced and a monument that had no
    // centre tile yet gets its first one. Flag 1 makes it a cart that only fetches goods.
    if(!mCart.get()) mCart = spawnCart(1).get();
    eEmployingBuilding::timeChanged(ms);
}

// Clears the whole rectangle of the site, not only the tiles the monument itself stands on, and
// removes the parts and the monument last.
void eMonument::erase() {
    eGameBoard* const board = getBoard();
    const SDL_Rect rect = tileRect();
    for(int x = rect.x; x < rect.x + rect.w; x++) {
        for(int y = rect.y; y < rect.y + rect.h; y++) {
            eTile* const t = tileAtXY(board, x, y);
            if(!t) continue;
            // The ground level counts double in altitude: level 3 gives altitude 6.
            t->setAltitude(2 * mGroundLevel);
            t->updateSlopeFlagsAround();
            t->setWalkableSlope(false);
            const auto b = t->building();
            // Other buildings inside the rectangle go through their own erase; the monument and
            // its parts are skipped here and handled after the loop.
            if(b && b.get() != this && !isPart(b.get())) b->erase();
            // Terrain with any of the bits in 0x3fc0 becomes dry land; other terrain is left as it
            // is.
            if(static_cast<int>(t->terrain()) & 0x3fc0) t->setTerrain(eTerrain::dry);
        }
    }
    // The pieces and the monument go as plain buildings: a piece's own
    // erase would come back here.
    const auto parts = mParts;
    // The loop runs over a copy, so it stays valid if mParts changes meanwhile. The qualified call
    // bypasses the virtual erase.
    for(const auto& p : parts) p->eBuilding::erase();
    eBuilding::erase();
}

// Percentage of stages done over all parts together, so a part with many stages weighs more: 3 of
// 4 and 0 of 2 stages give 3 / 6 = 50. A monument without stages is at 0.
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

// Summed anew on each call, so a part that joins raises the need at once.
eSanctCost eMonument::totalMaterials() const {
    eSanctCost total;
    for(const auto& p : mParts) total += p->totals();
    return total;
}

int eMonument::spaceLeft(eResourceType type) const {
    // In 64 bits: the amounts may come from a damaged file.
    const int64_t needed = monumentMaterial(totalMaterials(), type);
    const int64_t left = needed - monumentMaterial(mUsed, type) - monumentMaterial(mStored, type);
    // A need of 40 with 25 used and 10 stored leaves 5. If more is held than needed, the result is
    // 0, not negative.
    return static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

int eMonument::add(eResourceType type, int count) {
    int* const stored = monumentMaterial(mStored, type);
    if(!stored || count <= 0) return 0;
    // With 5 left, a load of 8 is accepted for 5; the return value tells the caller that 3 remain
    // with it.
    const int accepted = std::min(count, spaceLeft(type));
    *stored += accepted;
    return accepted;
}

std::vector<eCartTask> eMonument::cartTasks() const {
    // Stopping deliveries only ends the requests; add() still accepts a load that arrives.
    if(mDeliveriesStopped) return {};
    std::vector<eCartTask> tasks;
    for(const eResourceType m : {eResourceType::marble, eResourceType::wood,
                                 eResourceType::sculpture, eResourceType::orichalc,
                                 eResourceType::blackMarble}) {
        const int space = spaceLeft(m);
        // Kind 0 asks for the material to be brought here; a material with no space left is not
        // requested.
        if(space > 0) tasks.push_back({0, m, space});
    }
    return tasks;
}

void eMonument::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    // read() takes these fields in the same order.
    dst.writeBool(mRotated);
    dst.writeBool(mDeliveriesStopped);
    mStored.write(dst);
    mUsed.write(dst);
    dst.writeInt(mGroundLevel);
    dst.writeCharacterRef(mCart.get());
}

void eMonument::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    if(src.failed()) return;
    src.readBool(mRotated);
    src.readBool(mDeliveriesStopped);
    mStored.read(src);
    mUsed.read(src);
    src.readInt(mGroundLevel);
    // Fix-ups run later, when the monument may already be gone; each tests this weak reference
    // before it touches a member.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    readCharacterRefOf<eCartTransporter>(src, getBoard(), "monument cart",
                                         [this, self](eCartTransporter* c) {
        if(!self.expired()) mCart = c;
    });
    if(src.failed()) return;
    // A negative amount would raise the space left above the real need: -10 stored of 40 needed
    // would ask for 50.
    if(mStored.anyNegative() || mUsed.anyNegative()) {
        src.fail(std::string("monument ") + (mStored.anyNegative() ? "stored" : "used") +
                 " amount below 0");
        mStored = {};
        mUsed = {};
    } else if(mGroundLevel < -64 || mGroundLevel > 63) {
        // Twice the level becomes a tile's altitude, a signed byte.
        src.fail("monument ground level " + std::to_string(mGroundLevel) + " outside -64-63");
        // Level 64 would give altitude 128, one more than a signed byte holds, while -64 gives
        // exactly -128.
        mGroundLevel = 0;
    }
    if(src.failed()) return;
    // What is stored and what was used of each material together never
    // pass what the parts need: deliveries stop there and a finished stage
    // only moves its materials from stored to used. The parts join the
    // monument in their own fix-ups, after this one: the test runs in a
    // fix-up queued behind them.
    eReadStream* const stream = &src;
    src.addFixup([this, self, stream]() {
        stream->addFixup([this, self, stream]() {
            // The stream is reached through a pointer, so it must still exist when its fix-ups
            // run.
            if(self.expired() || stream->failed()) return;
            const eSanctCost total = totalMaterials();
            static const std::pair<eResourceType, const char*> materials[] = {
                {eResourceType::wood, "wood"},
                {eResourceType::marble, "marble"},
                {eResourceType::sculpture, "sculpture"},
                {eResourceType::orichalc, "orichalc"},
                {eResourceType::blackMarble, "black marble"}};
            for(const auto& [m, name] : materials) {
                const eSanctCost& used = mUsed;
                const eSanctCost& stored = mStored;
                // Added in 64 bits, since two large amounts from a file could overflow an int.
                const int64_t held =
                        int64_t{monumentMaterial(used, m)} + monumentMaterial(stored, m);
                const int needed = monumentMaterial(total, m);
                // Holding exactly the need is valid: of 40 needed, 25 used and 15 stored pass,
                // while 16 stored fail.
                if(held <= needed) continue;
                stream->fail(std::string("monument used and stored ") + name + " " +
                             std::to_string(held) + " beyond the " + std::to_string(needed) +
                             " its parts need");
                mStored = {};
                mUsed = {};
                // The first excess ends the test, as both records are already cleared for all
                // materials.
                return;
            }
        });
    });
}
