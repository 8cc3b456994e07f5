/*
 * Brings wild animals onto the board around a marker. spawn gets an animal from makeAnimal, ties
 * it to the marker and gives it an action built on the marker's own tile; populate repeats spawn
 * until the marker's count is full. The boar, deer and wolf spawners differ just in their type
 * number, their tuning numbers and the animal they make.
 */
#include "buildings/markers/eanimalspawner.h"

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/ewolfaction.h"
#include "characters/animals/eboar.h"
#include "characters/animals/edeer.h"
#include "characters/animals/ewolf.h"
#include "characters/echaractertype.h"

void eAnimalSpawner::spawn(eTile* tile) {
    eGameBoard* const b = board();
    if(!b) return;
    const auto animal = makeAnimal(b);
    if(!animal) return;
    // The parameter hides the method tile(), hence this->. The two can differ: populate passes a
    // nearby tile to start on, while the action still gets the marker's coordinates.
    eTile* const home = this->tile();
    animal->setBoardCityId(home ? home->cityId() : -1);
    animal->setActionType(eCharacterActionType::stand);
    animal->setSpawner(this);
    animal->changeTile(tile);
    animal->setOrientation(randomInt() % 8);
    const int x = home ? home->x() : 0;
    const int y = home ? home->y() : 0;
    // A wolf hunts the herds from its marker; boars and deer only wander.
    if(animal->type() == static_cast<int>(eCharacterType::wolf)) {
        animal->setAction(makeSelfRef<eWolfAction>(animal.get(), x, y));
        return;
    }
    animal->setAction(makeSelfRef<eAnimalAction>(animal.get(), x, y,
                                                 std::make_shared<eWalkableObject>(0), 0));
}

void eAnimalSpawner::populate() {
    eTile* const home = tile();
    eGameBoard* const b = board();
    if(!home || !b) return;
    // Worked out once before the loop, because incCount changes count() on each pass. A maximum of
    // 6 with 4 out gives 2; a full marker gives 0 or less and places nothing.
    const int missing = maxCount() - count();
    for(int placed = 0; placed < missing;) {
        const int dx = randomInt() % 5;
        const int dy = randomInt() % 5;
        eTile* const t = tileAtXY(b, home->x() + dx, home->y() + dy);
        // A draw off the board does not raise placed, so it is simply drawn again. Nothing keeps
        // two animals from landing on the same tile.
        if(!t) continue;
        spawn(t);
        // Counted like a spawn of update, so that the animal's death
        // lowers the count it raised.
        incCount();
        placed++;
    }
}

eBoarSpawner::eBoarSpawner(int id, eTile* tile, eGameBoard* board)
    : eAnimalSpawner(0, id, tile, eNumbers::boar_max_count_i, eNumbers::boar_spawn_period_i,
                     board) {}

std::shared_ptr<eWildAnimal> eBoarSpawner::makeAnimal(eGameBoard* board) {
    return makeSelfRef<eBoar>(board);
}

eDeerSpawner::eDeerSpawner(int id, eTile* tile, eGameBoard* board)
    : eAnimalSpawner(1, id, tile, eNumbers::deer_max_count_i, eNumbers::deer_spawn_period_i,
                     board) {}

std::shared_ptr<eWildAnimal> eDeerSpawner::makeAnimal(eGameBoard* board) {
    return makeSelfRef<eDeer>(board);
}

eWolfSpawner::eWolfSpawner(int id, eTile* tile, eGameBoard* board)
    : eAnimalSpawner(7, id, tile, eNumbers::wolf_max_count_i, eNumbers::wolf_spawn_period_i,
                     board) {}

std::shared_ptr<eWildAnimal> eWolfSpawner::makeAnimal(eGameBoard* board) {
    return makeSelfRef<eWolf>(board);
}
