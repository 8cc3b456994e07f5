/*
 * Runs the shared part of a shore building with a single travelling worker. launchWorker() puts
 * the worker on the tile in front and gives it a repeating collecting trip; a delivery reaches
 * addRaw(), which switches to the unpacking state, and unpackDone() later puts the units into
 * stock. The state, its time and the full flag are kept here for derived classes and saved with
 * the worker. Tiles follow the orientation as built, while sprites and overlay offsets follow the
 * rotated view.
 */
#include "buildings/production/equaybuilding.h"

#include <string>

#include "board/ereadchecks.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ehasresourceobject.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/actions/ecollectresourceaction.h"
#include "characters/citizens/eresourcecollector.h"
#include "textures/egametextures.h"

// The state starts at the lowest value that read() accepts for this kind.
eQuayBuilding::eQuayBuilding(eGameBoard* board, eBuildingType type, const eQuayKind& kind,
                             int orientation, eResourceType product, int resourceKind,
                             eCityId cityId)
    : eResourceCollectBuildingBase(board, type, 10, product, cityId), mKind(kind),
      mOrientation(orientation), mHasResource(std::make_shared<eHasResourceObject>(resourceKind)),
      mState(kind.minState) {}

eQuayBuilding::~eQuayBuilding() { takeWalkerOffBoard(mWorker.get()); }

int eQuayBuilding::rotatedOrientation() const {
    const eGameBoard* const board = getBoard();
    // The result stays within 0-3 even for a negative rotation, which the offset tables rely on:
    // orientation 3 with rotation 2 gives 1. Without a board the built orientation counts alone.
    return positiveModulo(static_cast<int64_t>(mOrientation) + (board ? board->rotation() : 0), 4);
}

std::shared_ptr<eTexture> eQuayBuilding::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    const eTextureCollection& sprites = t->*mKind.sprites;
    const int i = rotatedOrientation();
    if(i >= sprites.size()) return nullptr;
    return sprites.getTexture(i);
}

void eQuayBuilding::addOverlay(std::vector<eOverlay>& to,
                               const std::vector<eTextureCollection>& list, int index,
                               const double (&offsets)[4][2]) const {
    // The index picks the animation, while the rotated orientation picks the offset; the caller
    // chooses the index separately, and one outside the list draws nothing.
    if(index < 0 || index >= static_cast<int>(list.size())) return;
    auto frame = buildingAnimationFrame(*this, list[static_cast<size_t>(index)]);
    if(!frame) return;
    const int r = rotatedOrientation();
    to.push_back({offsets[r][0], offsets[r][1], std::move(frame), false});
}

void eQuayBuilding::addOverlay(std::vector<eOverlay>& to,
                               std::initializer_list<const eTextureCollection*> list, int index,
                               const double (&offsets)[4][2]) const {
    if(index < 0 || index >= static_cast<int>(list.size())) return;
    // The list holds pointers, so the collections are not copied; the second dereference reaches
    // the collection itself.
    auto frame = buildingAnimationFrame(*this, **(list.begin() + index));
    if(!frame) return;
    const int r = rotatedOrientation();
    to.push_back({offsets[r][0], offsets[r][1], std::move(frame), false});
}

eTile* eQuayBuilding::workerStartTile() const {
    eTile* const centre = centreTile();
    if(!centre) return nullptr;
    // Uses the built orientation, since turning the view does not move the quay on the board.
    switch(mOrientation) {
    case 0: return centre->tileRel(0, -2);
    case 1: return centre->tileRel(2, -1);
    case 2: return centre->tileRel(1, 1);
    case 3: return centre->tileRel(-1, 0);
    default: return nullptr;
    }
}

bool eQuayBuilding::workerAlive() const { return walkerAlive(mWorker.get()); }

void eQuayBuilding::launchWorker(
        const std::function<std::shared_ptr<eResourceCollector>()>& make, int unpackTime) {
    // Checking for a living worker first makes repeated calls harmless: they cannot put a second
    // worker out.
    if(workerAlive() || !make) return;
    eTile* const start = workerStartTile();
    // Without a tile in front of the quay no worker is made; a later tick
    // tries again.
    if(!start) return;
    const std::shared_ptr<eResourceCollector> worker = make();
    if(!worker) return;
    worker->setCityId(cityId());
    worker->setBoardCityId(cityId());
    mWorker = worker.get();
    worker->changeTile(start);
    // The trip gets this building, the worker and the resource object that tells it what to look
    // for.
    const auto trip = makeSelfRef<eCollectResourceAction>(this, worker.get(), mHasResource);
    // Deep water, and the start tile at the quay, which lies at the water's
    // edge: the paths the worker searches from there must be able to leave
    // it.
    const SDL_Rect startRect{start->x(), start->y(), 1, 1};
    trip->setWalkable(makeRectWalkable(startRect, std::make_shared<eWalkableObject>(10)));
    trip->setWaitTime(unpackTime);
    // Keeps the trip going after each delivery, so one launch serves for many rounds.
    trip->setFinishAfterDelivery(false);
    worker->setAction(trip);
}

void eQuayBuilding::refreshFull() { mFull = resourceCount() >= maxCount(); }

void eQuayBuilding::unpackDone() {
    // The flag is refreshed after the stock changes, because it is a stored copy of the comparison
    // and would otherwise be stale.
    addProduced(resourceType(), 3);
    refreshFull();
}

int eQuayBuilding::take(eResourceType mask, int n) {
    // Taking goods can make room, so the full flag is worked out again even when the base took
    // nothing.
    const int taken = eResourceCollectBuildingBase::take(mask, n);
    refreshFull();
    return taken;
}

int eQuayBuilding::addRaw() {
    mState = mKind.unpackingState;
    // Restarts the clock so that unpacking is timed from this delivery, not from the previous
    // state.
    mStateTime = 0;
    if(eCharacter* const w = mWorker.get()) {
        // The facing depends only on the axis of the quay: built orientations 0 and 2 give 6, 1
        // and 3 give 0.
        w->setOrientation(mOrientation == 0 || mOrientation == 2 ? 6 : 0);
    }
    return 0;
}

void eQuayBuilding::write(eWriteStream& dst) const {
    eResourceCollectBuildingBase::write(dst);
    dst.writeBool(mFull);
    dst.writeInt(mStateTime);
    dst.writeInt(mState);
    dst.writeCharacterRef(mWorker.get());
}

void eQuayBuilding::read(eReadStream& src) {
    eResourceCollectBuildingBase::read(src);
    src.readBool(mFull);
    src.readInt(mStateTime);
    src.readInt(mState);
    const std::string name = mKind.name;
    // Checked only while the stream is still good, so an earlier failure keeps its own message; a
    // bad state falls back to the minimum.
    if(!src.failed() && (mState < mKind.minState || mState > mKind.maxState)) {
        src.fail(name + " state " + std::to_string(mState) + " outside " +
                 std::to_string(mKind.minState) + "-" + std::to_string(mKind.maxState));
        mState = mKind.minState;
    }
    if(!src.failed() && mStateTime < 0) {
        src.fail(name + " state time " + std::to_string(mStateTime) + " below 0");
        mStateTime = 0;
    }
    // Copied to a local so that the check captures the value and does not reach through this
    // object when the reference is resolved.
    const int workerType = mKind.characterType;
    src.readCharacterRef(getBoard(), checkedRef<eCharacter, eCharacter>(
            src, weakRef(), mWorker, name + " worker", [workerType](const eCharacter& c) {
                return c.type() == workerType;
            }));
}
