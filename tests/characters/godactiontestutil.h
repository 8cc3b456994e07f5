#pragma once

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "board/erandom.h"
#include "board/pooltestutil.h"
#include "buildings/eroad.h"
#include "characters/actions/egodaction.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/actions/ewaitaction.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodact.h"
#include "characters/gods/egodtype.h"
#include "militarytestutil.h"
#include "support/audiorecorder.h"

// Test tile (kGodX, kGodY) is board tile (45, 5) of the military world:
// the square of 21 tiles around it lies on the board.
constexpr int kGodX = 25;
constexpr int kGodY = 5;

// A god action whose decisions the test counts; its increment is the
// complex action's.
class eTestGodAction : public eGodAction {
public:
    explicit eTestGodAction(eCharacter* character)
        : eGodAction(character, eActionTypeId::godVisitAction) {}
    bool decide() override {
        fDecisions++;
        return false;
    }
    int fDecisions = 0;
};

// An act that counts the tiles it is asked about and offers a target on
// the tiles of fTargets.
class eTestCountingAct : public eGodAct {
public:
    explicit eTestCountingAct(eGameBoard* board) : eGodAct(board, 1) {}
    eGodActTarget find(eTile* tile) override {
        fAsked.push_back(tile);
        eGodActTarget target;
        for(eTile* const t : fTargets) {
            if(t == tile) target.tile = t;
        }
        return target;
    }
    void act() override {}
    std::vector<eTile*> fAsked;
    std::vector<eTile*> fTargets;
};

// What the cast the action holds will do: its pose time, the act it
// carries and how many casts its chain has (1 for a single cast). Empty
// (time -1) when the action holds no cast.
struct eTestCast {
    int time = -1;
    std::shared_ptr<eGodAct> act;
    int count = 0;
    std::shared_ptr<eCharacterActionFunction> finish;
};

inline eTestCast castOf(const eComplexAction& a) {
    eTestCast cast;
    const auto w = std::dynamic_pointer_cast<eWaitAction>(a.currentAction());
    if(!w) return cast;
    const auto end = std::dynamic_pointer_cast<eGMA_spawnMissileFinish>(w->finishAction());
    if(!end) return cast;
    cast.time = w->time();
    cast.act = end->act();
    const auto chain = std::dynamic_pointer_cast<eGMA_spawnMultipleMissilesFinish>(end->finish());
    cast.count = chain ? chain->count() : 1;
    cast.finish = chain ? chain->finish() : end->finish();
    return cast;
}

// The military world with gods in it: the view shows every tile, the
// tuning numbers are the defaults, the fight table is complete and the
// god sounds of sets 8 to 13 are recorded.
struct eGodWorld : eMilitaryWorld {
    eGodWorld() {
        eNumbers::setDefaults();
        fillGodFightTable();
        board->setTileVisible([](eTile*) { return true; });
        for(int g = 0; g < 14; g++) {
            for(int set = 8; set <= 13; set++) {
                sounds.god(g).set(set)->addFile("/nonexistent/god.wav");
            }
        }
    }

    // A god of the city, in the role, walking on the test tile (x, y).
    std::shared_ptr<eCharacter> god(eGodType type, int role, eCityId cityId, int x, int y) {
        auto g = createGod(type, board.get());
        g->setCityId(cityId);
        g->setBoardCityId(0);
        static_cast<eGod*>(g.get())->setRole(role);
        g->changeTile(tile(x, y));
        g->setActionType(eCharacterActionType::walk);
        return g;
    }

    // A new action of the class becomes the character's action.
    template <typename A>
    std::shared_ptr<A> drive(eCharacter& c) {
        auto a = makeSelfRef<A>(&c);
        c.setAction(a);
        return a;
    }

    // A long wait stands in for the walk the action runs.
    std::shared_ptr<eWaitAction> walk(eComplexAction& a) {
        auto w = makeSelfRef<eWaitAction>(a.character());
        w->setTime(1000000000);
        a.setCurrentAction(w);
        a.character()->setActionType(eCharacterActionType::walk);
        return w;
    }

    // n road tiles in a row from the test tile (x, y) along x.
    void roadRow(int x, int y, int n) {
        for(int i = 0; i < n; i++) {
            eTile* const t = tile(x + i, y);
            placeOnTiles(*board, makeSelfRef<eRoad>(board.get(), 0), t->x(), t->y(), 1, 1);
        }
    }

    // Water around the test tile, leaving it an island.
    void moat(int x, int y) {
        for(int i = -2; i <= 2; i++) {
            for(int j = -2; j <= 2; j++) {
                if(i != 0 || j != 0) tile(x + i, y + j)->setTerrain(eTerrain::water);
            }
        }
    }

    // How many sounds of the set of the god were played.
    int played(eGodType god, int set) const {
        const eSoundVector* const s = sounds.god(static_cast<int>(god)).set(set);
        int n = 0;
        for(const auto& p : recorder.fSounds) n += p.set == s;
        return n;
    }

    static eGodActTarget onTile(eTile* t) {
        eGodActTarget target;
        target.tile = t;
        return target;
    }

    eAudioRecorder recorder;
    mutable eSounds sounds;
};
