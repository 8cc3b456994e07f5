#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/ewalkableobject.h"
#include "buildings/ebuilding.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/actions/ecomplexaction.h"
#include "characters/echaracter.h"

// Doubles for the tests of characters, actions and saved references.

// A board of the given size with no cities.
inline std::shared_ptr<eGameBoard> makeCharacterTestBoard(int columns, int rows,
                                                          eWorldBoard* world = nullptr) {
    auto board = makeSelfRef<eGameBoard>(world);
    board->resize(columns, rows);
    return board;
}

// A plain character of any type.
class eTestWalker : public eCharacter {
public:
    eTestWalker(eGameBoard* board, int type) : eCharacter(board, type) {}
};

inline std::shared_ptr<eTestWalker> makeWalker(eGameBoard& board, int type = 17) {
    return makeSelfRef<eTestWalker>(&board, type);
}

// A callback that counts its calls and runs an optional probe; never saved
// (its type id is one no factory makes).
class eCountingCallback : public eCharacterActionFunction {
public:
    explicit eCountingCallback(eGameBoard& board)
        : eCharacterActionFunction(board, static_cast<eActionCallbackId>(1000)) {}
    void call() override {
        fCalls++;
        if(fProbe) fProbe();
    }
    int fCalls = 0;
    std::function<void()> fProbe;
};

// A complex action whose decision is given by the test.
class eTestComplexAction : public eComplexAction {
public:
    explicit eTestComplexAction(eCharacter* character)
        : eComplexAction(character, eActionTypeId::patrolAction) {}
    bool decide() override {
        fDecisions++;
        if(fDecide) fDecide(*this);
        return false;
    }
    int fDecisions = 0;
    std::function<void(eTestComplexAction&)> fDecide;
};

// A leaf action that runs until told otherwise and counts its time.
class eTestLeafAction : public eCharacterAction {
public:
    explicit eTestLeafAction(eCharacter* character)
        : eCharacterAction(character, eActionTypeId::movePathAction) {}
    void increment(int ms) override {
        fElapsed += ms;
        fIncrements++;
        if(fOnIncrement) fOnIncrement();
    }
    int fElapsed = 0;
    int fIncrements = 0;
    std::function<void()> fOnIncrement;
};

// A building that takes at most fTakes of whatever a walker offers.
class eTakingBuilding : public eBuilding {
public:
    eTakingBuilding(eGameBoard* board, int takes)
        : eBuilding(board, static_cast<eBuildingType>(2), 1, 1, -1), fTakes(takes) {}
    int provide(int kind, int amount) override {
        fOffers.push_back({kind, amount});
        return std::min(fTakes, amount);
    }
    int fTakes;
    std::vector<std::pair<int, int>> fOffers;
};

// A walkable predicate decided by the test (saved as kind 13). Path
// searches read it on the workers, so the test's function may only read
// what does not change, or atomics.
class eTestWalkable : public eWalkableObject {
public:
    explicit eTestWalkable(std::function<bool(const eTileBase*)> pass)
        : eWalkableObject(13), mPass(std::move(pass)) {}
    bool test(const eTileBase* t) const override { return t && mPass(t); }

private:
    std::function<bool(const eTileBase*)> mPass;
};

// Passes only the listed tiles, given in test coordinates (x, y) that stand
// for board coordinates (x + offsetX, y).
std::shared_ptr<eWalkableObject> tilesOnly(int offsetX, std::set<std::pair<int, int>> tiles);

// The saved form of the action: its type id and fields.
std::vector<char> bytesOf(const eCharacterAction& a);

// Writes the action with its type id and reads it back for the character,
// expecting the read to succeed and use every byte; runs the fix-ups. The
// bytes written are stored in *bytes when given.
std::shared_ptr<eCharacterAction> roundTrip(const eCharacterAction& a, eCharacter* c,
                                            std::vector<char>* bytes = nullptr);
