#include "characters/actions/ecarttransporteraction.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ethreadboard.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "characters/actions/ecarttransporteractioncallbacks.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/citizens/ecarttransporter.h"

namespace {
bool cartStorageType(int type) { return type >= 35 && type <= 37; }

void cartCloseUp(eCharacter* c) {
    if(!c) return;
    if(auto* const f = dynamic_cast<eFollowAction*>(c->action().get())) f->setResume(true);
}
}

eCartTransporterAction::eCartTransporterAction(eCharacter* cart,
                                               eBuildingWithResource* building)
    : eActionWithComeback(cart, cart ? cart->tile() : nullptr,
                          eActionTypeId::cartTransporterAction),
      mBuilding(building) {}

eCartTransporter* eCartTransporterAction::cart() const {
    // Null once the character is gone, as character() is; while it lives
    // its class does not change.
    eCharacter* const c = character();
    if(!c) return nullptr;
    if(!mCartKnown) {
        mCart = dynamic_cast<eCartTransporter*>(c);
        mCartKnown = true;
    }
    return mCart;
}

int eCartTransporterAction::carryingLimit(eResourceType resource) {
    return resource == eResourceType::sculpture ? 1 : 4;
}

bool eCartTransporterAction::insideHome() const {
    const eCharacter* const c = character();
    if(!c) return false;
    // The same tile, the same home and no building moved or gone since
    // (the home still exists then): the answer stands.
    const eTile* const tile = c->tile();
    const uint64_t layout = eBuilding::layoutChanges();
    if(tile && tile == mHomeTestTile && mBuilding.raw() == mHomeTestHome &&
       layout == mHomeTestLayout) {
        return mHomeTestInside;
    }
    const eBuildingWithResource* const home = mBuilding.get();
    const bool inside = home && tileInRect(tile, home->tileRect());
    mHomeTestTile = tile;
    mHomeTestHome = mBuilding.raw();
    mHomeTestLayout = layout;
    mHomeTestInside = inside;
    return inside;
}

std::shared_ptr<eWalkableObject> eCartTransporterAction::cartWalkable() const {
    std::shared_ptr<eWalkableObject> w = std::make_shared<eWalkableObject>(3);
    const eBuildingWithResource* const home = mBuilding.get();
    if(!home) return w;
    w = makeRectWalkable(home->tileRect(), w);
    // A horse ranch's cart crosses the enclosure too.
    if(const auto* const ranch = dynamic_cast<const eHorseRanch*>(home)) {
        if(const eHorseRanchEnclosure* const e = ranch->enclosure()) {
            w = makeRectWalkable(e->tileRect(), w);
        }
    }
    return w;
}

void eCartTransporterAction::increment(int ms) {
    if(eCartTransporter* const c = cart()) c->setAtHome(insideHome() || mWaitingOutside);
    eActionWithComeback::increment(ms);
}

bool eCartTransporterAction::decide() {
    eCartTransporter* const c = cart();
    eBuildingWithResource* const home = mBuilding.get();
    if(!c) return true;
    if(!home) {
        // A cart without a home building (a damaged save) has nothing to do.
        setState(eCharacterActionState::failed);
        return true;
    }
    const bool inside = insideHome();
    bool canGoOn = mTask.amount > 0 && mTask.resource == c->resourceType();
    if(canGoOn) {
        canGoOn = mTask.kind == 0 ? carryingLimit(mTask.resource) - c->count() > 0
                                  : c->count() > 0;
    }

    // Away from home: on with the task, or back.
    if(!inside && !mWaitingOutside) {
        if(canGoOn && !mNoTarget) {
            findTarget({mTask});
            return true;
        }
        goBack(cartWalkable());
        mTarget = home;
        return true;
    }

    // At home.
    if(!mWaitingOutside) closeUpFollowers();
    if(mTask.amount > 0) {
        const eResourceType r = c->resourceType();
        if(c->count() > 0 && r == mTask.resource && mTask.kind == 0) {
            const int added = home->add(r, c->count());
            if(added > 0) c->takeResource(r, added);
        }
        if(c->count() == 0) c->setResource(eResourceType::wine, 0);
        mTask = eCartTask{};
        mTarget = nullptr;
        setCurrentAction(nullptr);
    }
    if(mNoTarget) {
        mNoTarget = false;
        if(c->count() > 0 && !mWaitingOutside) {
            // With no road next to the home the cart waits inside.
            if(!parkOutside()) wait(1000);
        } else {
            wait(1000);
        }
        mTarget = nullptr;
        return true;
    }
    if(c->count() <= 0) {
        plan();
        return true;
    }
    const eResourceType r = c->resourceType();
    if(c->tasks() & 1) {
        const int added = home->add(r, c->count());
        if(added > 0) c->takeResource(r, added);
        if(c->count() <= 0) return true;
    }
    if(home->returnMask() & r) {
        auto& returned = home->returnedGoods();
        const auto it = std::find_if(returned.begin(), returned.end(),
                                     [r](const auto& g) { return g.resource == r; });
        if(it == returned.end()) returned.push_back({r, c->count()});
        else it->count += c->count();
        c->takeResource(r, c->count());
    }
    if(c->count() > 0 && (c->tasks() & 2)) searchFromHome({eCartTask{1, r, c->count()}});
    return true;
}

SDL_Rect eCartTransporterAction::searchReach() const {
    const eBuildingWithResource* const home = mBuilding.get();
    const eCartTransporter* const c = cart();
    if(!home || !c) return {0, 0, 0, 0};
    // A search starts inside the home or beside it, where the cart waits,
    // and meets no tile farther than its distance in columns or rows.
    const SDL_Rect r = gridRectOf(home->tileRect());
    const int64_t margin = std::clamp<int64_t>(int64_t(c->maxFindDistance()) + 3, 0, INT_MAX / 4);
    const auto narrow = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, INT_MIN / 2, INT_MAX / 2));
    };
    const int left = narrow(r.x - margin);
    const int top = narrow(r.y - margin);
    return {left, top, narrow(int64_t(r.x) + r.w + margin) - left,
            narrow(int64_t(r.y) + r.h + margin) - top};
}

int64_t eCartTransporterAction::workSignal(const std::vector<eCartTask>& tasks) const {
    const eBuildingWithResource* const home = mBuilding.get();
    const eGameBoard* const b = board();
    const eBoardCity* const city = home && b ? b->boardCity(home->cityId()) : nullptr;
    return city ? city->cartWorkSignal(tasks, searchReach()) : -1;
}

void eCartTransporterAction::searchFromHome(const std::vector<eCartTask>& tasks) {
    const auto same = [](const std::vector<eCartTask>& a, const std::vector<eCartTask>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const eCartTask& x, const eCartTask& y) {
            // Any amount of at least one finds the same buildings.
            return x.kind == y.kind && x.resource == y.resource &&
                   (x.amount >= 1) == (y.amount >= 1);
        });
    };
    if(!tasks.empty() && mFailedSignal >= 0 && same(tasks, mFailedTasks) &&
       workSignal(tasks) == mFailedSignal) {
        wait(1000);
        return;
    }
    findTarget(tasks);
}

void eCartTransporterAction::closeUpFollowers() {
    eCartTransporter* const c = cart();
    if(!c) return;
    cartCloseUp(c->ox());
    cartCloseUp(c->trailer());
    for(const auto& f : c->followers()) cartCloseUp(f.get());
}

void eCartTransporterAction::plan() {
    eCartTransporter* const c = cart();
    eBuildingWithResource* const home = mBuilding.get();
    if(!c || !home) return;
    auto tasks = home->cartTasks();
    // Most carts wait at home with nothing to move: no search then.
    if(tasks.empty()) return;
    const int flags = c->tasks();
    if(flags != 3) {
        const auto mask = c->resourceMask();
        std::erase_if(tasks, [&](const eCartTask& t) {
            return !(t.resource & mask) || (t.kind == 0 && !(flags & 1)) ||
                   (t.kind == 1 && !(flags & 2));
        });
    }
    searchFromHome(tasks);
}

bool eCartTransporterAction::cartTargetTest(const eThreadTile* tile,
                                            const std::vector<eCartTask>& tasks,
                                            const SDL_Rect& homeRect, bool homeIsStorage,
                                            eSearchResult& result) {
    if(!tile || tileInRect(tile, homeRect)) return false;
    // The type kept on the tile first: most tiles a search visits are roads
    // and buildings that hold no goods, whose records lie elsewhere.
    if(!eThreadBuilding::holdsGoodsType(tile->buildingType())) return false;
    const eCartTask* const task = cartTaskServed(tile->building(), tasks, homeIsStorage);
    if(!task) return false;
    result.task = *task;
    result.x = tile->x();
    result.y = tile->y();
    return true;
}

const eCartTask* eCartTransporterAction::cartTaskServed(const eThreadBuilding& b,
                                                        const std::vector<eCartTask>& tasks,
                                                        bool homeIsStorage) {
    if(b.type() == eBuildingType::noBuilding) return nullptr;
    const bool storage = cartStorageType(static_cast<int>(b.type()));
    const int slots = b.slotCount();
    // Roads and most buildings hold nothing a cart could serve: the search
    // meets them thousands of times.
    if(!storage && slots == 0) return nullptr;
    for(const eCartTask& task : tasks) {
        int available = 0;
        if(task.kind == 0) {
            if(homeIsStorage && (b.getMask() & task.resource)) continue;
            bool qualifies = false;
            for(int i = 0; i < slots; i++) {
                const auto s = b.slot(i);
                if(s.count > 0 && (s.type & task.resource)) qualifies = true;
                if(storage && (s.type & task.resource)) available += s.count;
            }
            if(!qualifies) continue;
            if(!storage) {
                const auto s = b.slot(0);
                available = (s.type & task.resource) ? s.count : 0;
            }
        } else {
            if(b.emptyMask() & task.resource) continue;
            if(!storage || !(b.acceptedMask() & task.resource)) continue;
            available = b.spaceFor(task.resource);
            if(available < 1) continue;
        }
        if(std::min(task.amount, available) >= 1) return &task;
    }
    return nullptr;
}

bool eCartTransporterAction::anyCartTarget(const eThreadBoard& board,
                                           const std::vector<eCartTask>& tasks,
                                           const SDL_Rect& homeRect, bool homeIsStorage) {
    const eThreadBuilding* tested = nullptr;
    for(const auto& g : board.goodsTiles()) {
        // The tiles of one building give one answer: the home's tiles
        // never pass, another building's all alike.
        if(g.record == tested || rectContains(homeRect, g.x, g.y)) continue;
        if(cartTaskServed(*g.record, tasks, homeIsStorage)) return true;
        tested = g.record;
    }
    return false;
}

bool eCartTransporterAction::mayFindTarget(const std::vector<eCartTask>& tasks) const {
    const eCartTransporter* const c = cart();
    const eBuildingWithResource* const home = mBuilding.get();
    const eGameBoard* const b = board();
    const eTile* const t = c ? c->tile() : nullptr;
    const eBoardCity* const city = t && b ? b->boardCity(c->boardCityId()) : nullptr;
    // Without a start the search itself tells.
    if(!city || !home) return true;
    // The search meets no tile farther than its distance in columns or rows
    // from the start.
    const int64_t d = int64_t(c->maxFindDistance()) + 1;
    const int64_t c0 = t->column() - d;
    const int64_t c1 = t->column() + d;
    const int64_t r0 = t->row() - d;
    const int64_t r1 = t->row() + d;
    // A reach over the whole grid (a cart's usual one) meets every building.
    const bool everywhere = c0 <= 0 && r0 <= 0 && c1 >= b->width() && r1 >= b->height();
    const bool homeIsStorage = cartStorageType(static_cast<int>(home->type()));
    // Only buildings that hold or may take a task's goods are read.
    uint32_t fetched = 0;
    uint32_t delivered = 0;
    taskGoods(tasks, fetched, delivered);
    return city->anyGoodsBuilding(fetched, delivered, [&](const eBuilding* g) {
        if(g == home) return false;
        if(!everywhere) {
            const SDL_Rect r = gridRectOf(g->tileRect());
            if(r.x > c1 || int64_t(r.x) + r.w <= c0 || r.y > r1 || int64_t(r.y) + r.h <= r0) {
                return false;
            }
        }
        // The record a worker copy of its tiles holds.
        return cartTaskServed(*g->copyRecord(), tasks, homeIsStorage) != nullptr;
    });
}

void eCartTransporterAction::taskGoods(const std::vector<eCartTask>& tasks, uint32_t& fetched,
                                       uint32_t& delivered) {
    fetched = 0;
    delivered = 0;
    for(const eCartTask& t : tasks) {
        const auto bits = static_cast<uint32_t>(t.resource.value());
        if(t.kind == 0) fetched |= bits;
        else delivered |= bits;
    }
}

void eCartTransporterAction::searchFailed() {
    mNoTarget = true;
    mFailedTasks = mSearchTasks;
    mFailedSignal = mSearchSignal;
}

void eCartTransporterAction::findTarget(const std::vector<eCartTask>& tasks) {
    eCartTransporter* const c = cart();
    eBuildingWithResource* const home = mBuilding.get();
    eGameBoard* const b = board();
    if(tasks.empty() || !c || !home || !b) return;

    // What the worker's copy will show was current when the search was
    // queued: the signal is taken now. Only a search from home, within the
    // reach the signal covers, may keep the cart waiting when it fails.
    mSearchTasks = tasks;
    mSearchSignal = insideHome() || mWaitingOutside ? workSignal(tasks) : -1;
    if(!mayFindTarget(tasks)) {
        // No building the search could meet serves a task: it fails without
        // a search, and the cart decides at its next step as when a failed
        // search's answer comes.
        searchFailed();
        return;
    }

    const auto result = std::make_shared<eSearchResult>();
    const auto finish = std::make_shared<eCTA_findTargetFinish>(*b, this);
    const auto a = makeSelfRef<eMoveToAction>(c);
    a->setFinishAction(finish);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    a->setFoundAction([self, result, finish]() {
        finish->setTarget(result->x, result->y);
        const auto s = self.lock();
        if(!s) return;
        static_cast<eCartTransporterAction*>(s.get())->searchFound(*result);
    });
    a->setFindFailAction([self]() {
        const auto s = self.lock();
        if(s) static_cast<eCartTransporterAction*>(s.get())->searchFailed();
    });
    // The found tile belongs to a building: the cart stops beside it.
    a->setRemoveLastStep(true);
    a->setMaxFindDistance(c->maxFindDistance());

    // The test runs on a worker: it holds copies of everything it reads.
    const auto shared = std::make_shared<const std::vector<eCartTask>>(tasks);
    const SDL_Rect homeRect = home->tileRect();
    const bool homeIsStorage = cartStorageType(static_cast<int>(home->type()));
    // A stalled cart's search would otherwise cover every road it reaches.
    a->setAnyEndTest([shared, homeRect, homeIsStorage](eThreadBoard& board) {
        return anyCartTarget(board, *shared, homeRect, homeIsStorage);
    });
    a->start([shared, homeRect, homeIsStorage, result](eThreadTile* t) {
        return cartTargetTest(t, *shared, homeRect, homeIsStorage, *result);
    }, cartWalkable());
    setCurrentAction(a);
}

void eCartTransporterAction::searchFound(const eSearchResult& result) {
    mFailedSignal = -1;
    eCartTransporter* const c = cart();
    eGameBoard* const b = board();
    eTile* const t = b ? tileAtXY(b, result.x, result.y) : nullptr;
    mTarget = t ? t->building().get() : nullptr;
    mWaitingOutside = false;
    mTask = result.task;
    if(!c) return;
    if(c->count() == 0 && mTask.amount > 0) {
        if(mTask.kind == 1) {
            eBuildingWithResource* const home = mBuilding.get();
            const int want = std::min(mTask.amount, eResourceType::cartCapacity(mTask.resource));
            const int took = home && want > 0 ? home->take(mTask.resource, want) : 0;
            if(took <= 0) {
                // Nothing to carry: the trip is abandoned.
                mTask = eCartTask{};
                mTarget = nullptr;
                setCurrentAction(nullptr);
                return;
            }
            c->setResource(mTask.resource, took);
        } else if(mTask.kind == 0) {
            // The empty cart of the good it goes to fetch.
            c->setResource(mTask.resource, 0);
        }
    }
    c->setActionType(eCharacterActionType::walk);
}

void eCartTransporterAction::targetFound(int x, int y) {
    eGameBoard* const b = board();
    eTile* const t = b ? tileAtXY(b, x, y) : nullptr;
    const auto held = t ? t->building() : nullptr;
    auto* const target = dynamic_cast<eBuildingWithResource*>(held.get());
    if(!target) return;
    mTask.amount -= exchange(mTask, target);
    eCartTransporter* const c = cart();
    eBuildingWithResource* const home = mBuilding.get();
    if(!c || !home) return;
    const int flags = c->tasks();
    for(eCartTask task : home->cartTasks()) {
        if(task.kind == 1 && !(flags & 2)) continue;
        if(task.kind == 0) {
            if(!(flags & 1)) continue;
            if(c->count() > 0 && c->resourceType() == task.resource) task.amount -= c->count();
        }
        exchange(task, target);
    }
}

int eCartTransporterAction::exchange(const eCartTask& task, eBuildingWithResource* building) {
    eCartTransporter* const c = cart();
    if(!c || !building || task.amount <= 0) return 0;
    if(task.kind == 0) {
        // From the building onto the cart. A vendor's task names a whole
        // mask of goods, which the cart then carries as its load.
        if(c->count() > 0 && c->resourceType() != task.resource) return 0;
        const int room = carryingLimit(task.resource) - c->count();
        if(room <= 0) return 0;
        const int took = building->take(task.resource, std::min(task.amount, room));
        if(took <= 0) return 0;
        c->setResource(task.resource, c->count() + took);
        return took;
    }
    // From the cart into the building.
    if(c->count() <= 0 || c->resourceType() != task.resource) return 0;
    const int added = building->add(task.resource, std::min(task.amount, c->count()));
    if(added <= 0) return 0;
    c->takeResource(task.resource, added);
    return added;
}

bool eCartTransporterAction::parkOutside() {
    eCartTransporter* const c = cart();
    eBuildingWithResource* const home = mBuilding.get();
    eGameBoard* const b = board();
    if(!c || !home || !b) return false;
    for(eTile* const t : home->surroundingTiles()) {
        if(!t->hasRoad()) continue;
        mWaitingOutside = true;
        const auto a = makeSelfRef<eMoveToAction>(c);
        a->setChangeMask(4);
        const auto done = std::make_shared<eCTA_waitOutsideFinish>(*b, this);
        a->setFinishAction(done);
        a->setFailAction(done);
        a->startToTile(t, cartWalkable());
        setCurrentAction(a);
        return true;
    }
    return false;
}

void eCartTransporterAction::afterWaitOutside(bool moved) {
    (void)moved;
    // The cart stands ready outside.
    if(eCharacter* const c = character()) c->setActionType(eCharacterActionType::stand);
}

void eCartTransporterAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeBuildingRef(mBuilding.get());
    dst.writeInt(mTask.amount);
    dst.writeInt(mTask.resource);
    dst.writeInt(mTask.kind);
    dst.writeInt(mReserved);
    dst.writeBool(mNoTarget);
    dst.writeBool(mWaitingOutside);
    dst.writeBuildingRef(mTarget.get());
}

void eCartTransporterAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    eGameBoard* const b = board();
    src.readBuildingRef(b, [this, self](eBuilding* building) {
        if(!self.expired()) mBuilding = dynamic_cast<eBuildingWithResource*>(building);
    });
    src.readInt(mTask.amount);
    src.readInt(mTask.resource);
    src.readInt(mTask.kind);
    src.readInt(mReserved);
    src.readBool(mNoTarget);
    src.readBool(mWaitingOutside);
    if(src.formatVersion() >= 2) {
        src.readBuildingRef(b, [this, self](eBuilding* building) {
            if(!self.expired()) mTarget = building;
        });
    }
}
