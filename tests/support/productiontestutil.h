#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/estdpointer.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "board/poolboardtest.h"
#include "board/pooltestutil.h"
#include "buildings/buildingtestutil.h"
#include "buildings/eemployingbuilding.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"

// A board of 40 columns x 80 rows with a worker pool for the buildings that
// send walkers out over the land: tiles with x in 20..45 and y in 0..12
// exist; city 0 owns them all; the terrain is dry unless a test changes
// it; tuning numbers at their defaults and the shared generator seeded.
class eProductionTest : public ePoolBoardTest {
protected:
    void SetUp() override {
        seedRandom(7);
        ePoolBoardTest::SetUp();
    }

    // An employing building of the given footprint placed with its centre
    // tile at (x, y), given all its workers whenever the city shares out
    // its workforce anew (each tick).
    template <typename T, typename... Args>
    std::shared_ptr<T> staffed(int x, int y, int w, int h, Args&&... args) {
        const auto b = makeSelfRef<T>(fBoard.get(), std::forward<Args>(args)...);
        placeOnTiles(*fBoard, b, x, y, w, h);
        fStaffed.push_back(b.get());
        staff();
        return b;
    }
    void staff() {
        for(const auto& p : fStaffed) {
            if(auto* const b = dynamic_cast<eEmployingBuilding*>(p.get())) {
                b->setEmployees(b->maxEmployees());
                b->setWorking(true);
            }
        }
    }
    // Takes a building out of the staffed list and leaves it without
    // workers.
    void unstaff(eEmployingBuilding& b) {
        std::erase_if(fStaffed, [&](const eStdPointer<eBuilding>& p) { return p.get() == &b; });
        b.setEmployees(0);
        b.setWorking(false);
    }

    // One step of the game: the characters, then the buildings' own step;
    // the searches are delivered and the deleted objects freed. While
    // fCartsAway is set no cart waits at home before the buildings' step,
    // so that no cart takes the stocks a test counts.
    void tick(int ms = 50) {
        fBoard->incStateCounter();
        staff();
        const auto characters = fBoard->characters();
        for(eCharacter* const c : characters) c->incTime(ms);
        if(fCartsAway) {
            for(eCharacter* const c : fBoard->characters()) {
                if(auto* const cart = dynamic_cast<eCartTransporter*>(c)) cart->setAtHome(false);
            }
        }
        const auto buildings = fBoard->tickedBuildings();
        for(eBuilding* const b : buildings) b->timeChanged(ms);
        fBoard->waitForWorkers();
        fBoard->clearPendingDeletes();
    }
    // A decision taken outside a tick: the state counter moves on first, as
    // at every tick, so that the searches it queues see the board as it
    // is now.
    template <typename A>
    void decideNow(A& action) {
        fBoard->incStateCounter();
        action.decide();
    }
    bool runUntil(const std::function<bool()>& done, int limit = 4000) {
        for(int i = 0; i < limit; i++) {
            if(done()) return true;
            tick();
        }
        return done();
    }

    // A character made by its maker for city 0 on a tile, waiting there
    // without end until a test gives it something to do.
    template <typename T, typename... Args>
    std::shared_ptr<T> put(int x, int y, Args&&... args) {
        const auto c = makeSelfRef<T>(fBoard.get(), std::forward<Args>(args)...);
        c->setCityId(0);
        c->setBoardCityId(0);
        c->changeTile(at(x, y));
        c->setAction(makeSelfRef<eWaitAction>(c.get()));
        return c;
    }

    // The character was taken off the board (and maybe freed since).
    static bool gone(const std::weak_ptr<eCharacter>& c) {
        const auto held = c.lock();
        return !held || !held->tile() || held->deleted();
    }

    // The living characters of a type on the board.
    std::vector<eCharacter*> charactersOfType(int type) const {
        std::vector<eCharacter*> result;
        for(eCharacter* const c : fBoard->characters()) {
            if(c->type() == type && c->tile() && !c->deleted()) result.push_back(c);
        }
        return result;
    }

    std::vector<eStdPointer<eBuilding>> fStaffed;
    bool fCartsAway = true;
};

// The bytes with the int32 that starts fromEnd bytes before their end
// replaced by value: a damaged field of a saved record.
inline std::vector<char> withInt32(std::vector<char> bytes, size_t fromEnd, int32_t value) {
    EXPECT_GE(bytes.size(), fromEnd);
    if(bytes.size() >= fromEnd) std::memcpy(bytes.data() + bytes.size() - fromEnd, &value, 4);
    return bytes;
}

// Reads the bytes into the object and runs the fix-ups; the stream's error
// ("" when it did not fail). Every byte must be used when it did not fail.
template <typename T>
std::string productionReadError(T& o, const std::vector<char>& bytes) {
    eReadStream src(bytes.data(), bytes.size());
    o.read(src);
    src.handleFixups();
    if(!src.failed()) {
        EXPECT_EQ(src.remaining(), 0);
    }
    return src.failed() ? src.error() : "";
}
